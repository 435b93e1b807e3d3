// Property lists: whatever the reader takes, the writer writes out and reads back as the same list.
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"
#include "platform/PlistReader.h"
#include "platform/PlistWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto value = eng::PlistReader::parse(fuzz::text(data, size));
    if (!value) return 0;
    // Compared as written text: a NaN read from the list is never equal to itself.
    const std::string written = eng::PlistWriter::toXml(*value);
    auto again = eng::PlistReader::parse(written);
    if (!again || eng::PlistWriter::toXml(*again) != written) {
        std::fprintf(stderr, "the list does not read back as written:\n%s\n", written.c_str());
        std::abort();
    }
    return 0;
}
