#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

struct Point {
    double x = 0, y = 0;
};

struct Size {
    int w = 0, h = 0;
};

// "WxH"; throws std::runtime_error naming the source on anything else.
Size parseSize(const std::string& text, const std::string& source);
// "x,y x,y ..."; throws on a malformed point.
std::vector<Point> parsePoints(const std::string& text, const std::string& source);

// A wall of a maze picture: lower-left and upper-right corners, in pixels from the lower-left.
struct Box {
    Point low, high;
};
// The entry's "walls": pairs of corner points "x0,y0 x1,y1 ..."; throws on an odd count or an
// empty box.
std::vector<Box> wallsOf(const Entry& picture);

// The collision outline of a picture, in its pixels from the lower-left corner: either one
// circle or convex polygons of 3 to 8 points, so that the shapes match what is drawn.
struct Outline {
    bool circle = false;
    Point centre;
    double radius = 0;
    std::vector<std::vector<Point>> polygons;
};

// Outline of a picture entry's shape (circle, ellipse, rect, round, star, polygon), or of its
// walls (one rectangle each) when it has them.
Outline outlineOf(const Entry& picture);

}  // namespace assetgen
