/*
 * Turns hex colour text into channels from 0 to 1, singly or as a comma-separated list.
 */
#include "Colour.h"

#include <stdexcept>

namespace assetgen {

Colour Colour::parse(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) throw std::runtime_error("bad colour: " + text);
    if (text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw std::runtime_error("bad colour: " + text);
    // Two hex digits over 255: "80" gives 128 / 255, about 0.502.
    auto channel = [&](size_t i) { return std::stoi(text.substr(i, 2), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0};
}

std::vector<Colour> Colour::parseList(const std::string& text) {
    std::vector<Colour> colours;
    size_t start = 0;
    for (;;) {
        auto comma = text.find(',', start);
        // After the last comma the count is huge and substr takes the rest; an empty item, as
        // after a trailing comma, throws in parse.
        colours.push_back(parse(text.substr(start, comma - start)));
        if (comma == std::string::npos) return colours;
        start = comma + 1;
    }
}

}  // namespace assetgen
