/*
 * Writes an input's bytes to a named file in a temporary folder shared by all calls in the
 * process, so a repeated name replaces the previous input.
 */
#include <fstream>

#include "FuzzTarget.h"
#include "kit/TempDir.h"

namespace fuzz {

std::filesystem::path scratchFile(const std::uint8_t* data, std::size_t size, const char* name) {
    static kit::TempDir folder;
    std::filesystem::path file = folder / name;
    // The unnamed stream closes at the end of this statement, so the bytes are flushed before the
    // caller opens the path.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzz
