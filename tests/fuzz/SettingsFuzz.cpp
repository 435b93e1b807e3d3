// The settings file: any content gives a store (its own or the defaults), and a flush after a
// change reads back with that change.
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"
#include "platform/UserDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::scratchFile(data, size, "UserDefaults.plist");
    {
        eng::UserDefaults store(file);
        store.getBool("musicOn", true);
        store.setBool("fuzzed", true);
        if (!store.flush()) std::abort();
    }
    if (!eng::UserDefaults(file).getBool("fuzzed", false)) {
        std::fprintf(stderr, "a flushed setting was lost\n");
        std::abort();
    }
    return 0;
}
