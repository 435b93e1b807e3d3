#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    // "#rrggbb" or "#rrggbbaa"; throws std::runtime_error otherwise.
    static Colour parse(const std::string& text);
    // A comma-separated list of colours.
    static std::vector<Colour> parseList(const std::string& text);
    Colour darker(double f) const { return {r * f, g * f, b * f, a}; }
    Colour lighter(double f) const { return {r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f, a}; }
    void use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
};

}  // namespace assetgen
