/*
 * Parses sizes and points and derives an entry's collision outline, either a circle or a set of
 * convex polygons. outlineOf takes the first source that applies: a hitbox, then walls, then the
 * shape. Polygons from any of them pass the same final check on point count and convexity. Derived
 * shapes are laid out in the picture's own units with y counting up from the bottom.
 */
#include "Outline.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Keeps one decimal: 12.34 becomes 12.3.
double rounded(double v) { return std::round(v * 10) / 10; }

// Eight points, the most outlineOf accepts, 45 degrees apart and anticlockwise from the right.
// With centre 50,30 and radii 50 and 30 the second point is 85.4,51.2.
std::vector<Point> ellipsePoints(double cx, double cy, double rx, double ry) {
    std::vector<Point> points;
    for (int i = 0; i < 8; ++i) {
        double a = i * kPi / 4;
        points.push_back({rounded(cx + rx * std::cos(a)), rounded(cy + ry * std::sin(a))});
    }
    return points;
}

// The drawn star (tip up) as five tip triangles around the inner pentagon, all convex.
std::vector<std::vector<Point>> starPieces(double cx, double cy, double outer, double inner) {
    // Point i of ten around the star, clockwise from the top in steps of 36 degrees; even numbers
    // are used for tips and odd ones for inner corners. Tip 2 lies at 90 - 72 = 18 degrees.
    auto at = [&](int i, double r) {
        double a = kPi / 2 - i * kPi / 5;  // y up
        return Point{rounded(cx + r * std::cos(a)), rounded(cy + r * std::sin(a))};
    };
    std::vector<std::vector<Point>> pieces;
    std::vector<Point> pentagon;
    // Counting down against the clockwise numbering makes the pentagon run anticlockwise, as the
    // tips below do.
    for (int i = 9; i >= 1; i -= 2) pentagon.push_back(at(i, inner));
    pieces.push_back(pentagon);
    // Ten steps make a full turn, so i + 9 is the corner before i: tip 0 joins corners 1 and 9.
    for (int i = 0; i < 10; i += 2) pieces.push_back({at(i + 1, inner), at(i, outer), at(i + 9, inner)});
    return pieces;
}
// Every turn the same way and none straight, as the physics engine needs.
bool convex(const std::vector<Point>& polygon) {
    int sign = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        const Point& c = polygon[(i + 2) % polygon.size()];
        // The cross product of two successive edges is positive for a left turn with y up, and
        // zero for a straight corner or a repeated point. From 0,0 over 4,0 to 4,3 it is 4 * 3 - 0
        // * 0 = 12, a left turn.
        double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        int turn = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (turn == 0 || (sign != 0 && turn != sign)) return false;
        sign = turn;
    }
    return true;
}
}  // namespace

Size parseSize(const std::string& text, const std::string& source) {
    auto x = text.find('x');
    Size size;
    try {
        // Thrown inside the try, so a missing x ends in the same message as a bad number.
        if (x == std::string::npos) throw std::invalid_argument("no x");
        size.w = std::stoi(text.substr(0, x));
        size.h = std::stoi(text.substr(x + 1));
    } catch (const std::exception&) {
        throw std::runtime_error(source + ": size must be WxH, got \"" + text + "\"");
    }
    if (size.w <= 0 || size.h <= 0 || size.w > 4096 || size.h > 4096)
        throw std::runtime_error(source + ": size out of range: " + text);
    return size;
}

// Points are split at white space, so "0, 5" is two tokens and fails. Empty text gives no points,
// which leaves the count for callers to check.
std::vector<Point> parsePoints(const std::string& text, const std::string& source) {
    std::vector<Point> points;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        auto comma = token.find(',');
        try {
            if (comma == std::string::npos) throw std::invalid_argument("no comma");
            points.push_back({std::stod(token.substr(0, comma)), std::stod(token.substr(comma + 1))});
        } catch (const std::exception&) {
            throw std::runtime_error(source + ": bad point \"" + token + "\"");
        }
    }
    return points;
}

std::vector<Box> wallsOf(const Entry& e) {
    auto corners = parsePoints(e.get("walls"), e.source);
    // An odd corner would have no partner, and the loop below would read past the end.
    if (corners.size() % 2 != 0) throw std::runtime_error(e.source + ": walls come in pairs of corners");
    std::vector<Box> walls;
    for (size_t i = 0; i < corners.size(); i += 2) {
        const Box box{corners[i], corners[i + 1]};
        if (box.high.x <= box.low.x || box.high.y <= box.low.y)
            throw std::runtime_error(e.source + ": a wall's second corner must lie above and right of its first");
        walls.push_back(box);
    }
    return walls;
}

Outline outlineOf(const Entry& e) {
    // The size is required and checked even where a hitbox or walls then decide the outline.
    Size size = parseSize(e.get("size"), e.source);
    const double w = size.w, h = size.h, m = std::min(w, h);
    const std::string shape = e.get("shape", "round");
    Outline outline;
    if (e.has("hitbox")) {
        // Polygons separated by '|', when the body must be smaller than the picture.
        std::istringstream parts(e.get("hitbox"));
        std::string polygon;
        while (std::getline(parts, polygon, '|')) outline.polygons.push_back(parsePoints(polygon, e.source));
    } else if (e.has("walls")) {
        for (const Box& b : wallsOf(e))
            outline.polygons.push_back({b.low, {b.high.x, b.low.y}, b.high, {b.low.x, b.high.y}});
    } else if (shape == "circle" || shape == "balloon") {
        // The polygon list stays empty, so the check at the end has nothing to test. The radius
        // follows the shorter side: 60x40 gives 20.
        outline.circle = true;
        outline.centre = {w / 2, h / 2};
        outline.radius = rounded(m / 2);
    } else if (shape == "ellipse" || shape == "ring") {
        outline.polygons.push_back(ellipsePoints(w / 2, h / 2, w / 2, h / 2));
    } else if (shape == "rect" || shape == "round") {
        outline.polygons.push_back({{0, 0}, {w, 0}, {w, h}, {0, h}});
    } else if (shape == "star") {
        // For a 100x100 picture the centre is at height 47, the top tip at 97 and the inner
        // corners 22 from the centre.
        outline.polygons = starPieces(w / 2, h - h * 0.53, m * 0.5, m * 0.22);
    } else if (shape == "polygon" || e.has("points")) {
        // Any shape not named above also lands here if the entry has points; the shapes above
        // ignore that key.
        outline.polygons.push_back(parsePoints(e.get("points"), e.source));
    } else {
        throw std::runtime_error(e.source + ": no collision outline for shape " + shape);
    }
    // The count is tested first because convex would accept an empty polygon.
    for (const auto& polygon : outline.polygons)
        if (polygon.size() < 3 || polygon.size() > 8 || !convex(polygon))
            throw std::runtime_error(e.source + ": an outline needs 3 to 8 points, convex");
    return outline;
}

}  // namespace assetgen
