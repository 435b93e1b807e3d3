// The asset generator's manifest: a malformed line is a runtime_error naming it, nothing else.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "FuzzTarget.h"
#include "Manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::text(data, size);
    assetgen::Manifest manifest;
    std::size_t start = 0;
    for (int number = 1; start <= text.size(); ++number) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        try {
            manifest.parseLine(text.substr(start, end - start), "fuzz.txt:" + std::to_string(number));
        } catch (const std::runtime_error&) {
        }
        start = end + 1;
    }
    return 0;
}
