/*
 * Plain colour values in bytes or floats. The three-channel type starts white, while both types
 * with alpha start at zero in every channel.
 */
#pragma once

#include <cstdint>

namespace eng {

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
    static constexpr Color3B gray() { return {166, 166, 166}; }
};

struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color4F&) const = default;
    // Dividing by 255 maps the full byte range onto 0 to 1: 51 becomes 0.2 and 255 becomes 1.
    static constexpr Color4F from(Color4B c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
};

}  // namespace eng
