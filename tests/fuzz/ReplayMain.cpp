// Replays kept inputs through a harness, as the fuzzer would, for the builds without libFuzzer.
// Usage: HARNESS [--only .ext,...] PATH...; a folder stands for every file below it. A path that
// does not exist, or no input at all, fails: a corpus that went missing must not pass unnoticed.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

bool wanted(const fs::path& file, const std::string& suffixes) {
    if (suffixes.empty()) return true;
    const std::string ext = file.extension().string();
    std::size_t start = 0;
    while (start <= suffixes.size()) {
        std::size_t comma = std::min(suffixes.find(',', start), suffixes.size());
        if (suffixes.compare(start, comma - start, ext) == 0) return true;
        start = comma + 1;
    }
    return false;
}

bool collect(const fs::path& path, const std::string& suffixes, std::vector<fs::path>& files) {
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        files.push_back(path);
        return true;
    }
    if (!fs::is_directory(path, error)) return false;
    for (const auto& entry : fs::recursive_directory_iterator(path, error))
        if (entry.is_regular_file() && wanted(entry.path(), suffixes)) files.push_back(entry.path());
    return !error;
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    std::string suffixes;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc) {
            suffixes = argv[++i];
        } else if (!collect(arg, suffixes, files)) {
            std::fprintf(stderr, "%s: no such file or folder\n", arg.c_str());
            return 1;
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::vector<std::uint8_t> bytes = bytesOf(file);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%zu inputs replayed\n", files.size());
    return 0;
}
