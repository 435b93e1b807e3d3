/*
 * Walks the modules loaded in the process and marks those with /dri/ in their path as never to be
 * unloaded.
 */
#include "host/DriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace eng {
namespace {

int pinIfDriver(dl_phdr_info* info, std::size_t, void*) {
    const char* path = info->dlpi_name;
    // RTLD_NOLOAD keeps this from loading anything new; it only adds the flag to a module already
    // present.
    if (path && std::strstr(path, "/dri/")) dlopen(path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void pinGraphicsDriver() {
    // Only the first call walks the list, so it has to come after the driver has loaded.
    static bool pinned = false;
    if (pinned) return;
    pinned = true;
    dl_iterate_phdr(pinIfDriver, nullptr);
}

}  // namespace eng
