#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// Every harness defines this one entry point: libFuzzer calls it in the fuzzing build, and
// ReplayMain.cpp calls it with each kept input in the normal and sanitizer builds. An input that
// crashes, hangs or trips a sanitizer is a fault; any other outcome (a refusal included) is fine.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The bytes as a file, for readers that only take a path. One file a process, rewritten per input.
std::filesystem::path scratchFile(const std::uint8_t* data, std::size_t size, const char* name);

}  // namespace fuzz
