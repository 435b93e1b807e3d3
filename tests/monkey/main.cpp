// Writes a monkey's replay: replay-monkey SEED SECONDS, the text on standard output.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "Monkey.h"

namespace {

template <typename T>
bool parse(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    // from_chars stops at the first character it cannot use, so the end check turns down "12x" as
    // well as an empty argument.
    const auto [rest, error] = std::from_chars(text, end, out);
    return error == std::errc() && rest == end;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint32_t seed = 0;
    double seconds = 0;
    // from_chars also reads "nan" and "inf" as doubles; these two comparisons reject both, so the
    // generator's loop gets a finite length.
    const bool good = argc == 3 && parse(argv[1], seed) && parse(argv[2], seconds) && seconds > 0 &&
                      seconds <= 3600;
    if (!good) {
        std::fprintf(stderr, "usage: replay-monkey SEED SECONDS (0 < SECONDS <= 3600)\n");
        return 2;
    }
    std::cout << monkey::randomReplay(seed, seconds);
    return std::cout.good() ? 0 : 1;
}
