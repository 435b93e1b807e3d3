#pragma once

#include <cairo.h>

#include <string>

#include "Manifest.h"

namespace assetgen {

class FontFace;

// Draws one picture entry onto a fresh ARGB surface of the entry's size.
class Painter {
public:
    explicit Painter(const FontFace& font) : font_(font) {}
    // The caller owns the returned surface; throws std::runtime_error on a bad look.
    cairo_surface_t* paint(const Entry& entry) const;

private:
    void drawShape(cairo_t* cr, const Entry& entry, double w, double h) const;
    void drawLabel(cairo_t* cr, const Entry& entry, double w, double h) const;
    const FontFace& font_;
};

// Writes a surface as PNG or JPEG, by the path's extension, and destroys it (also on failure).
void savePicture(cairo_surface_t* surface, const std::string& path);

}  // namespace assetgen
