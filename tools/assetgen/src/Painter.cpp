/*
 * Renders a manifest entry into a cairo image and stores it as PNG or JPEG. paint sizes a surface
 * from the entry, then lays down shape, glyph and label in that order, so a later layer covers an
 * earlier one. Points in entries count from the lower-left while cairo's y axis points down, so
 * slots and polygons are flipped before drawing. The surface that paint returns goes to
 * savePicture, which picks the encoder by extension. Unknown names are reported by exception, and
 * both functions release the surface before passing one on.
 */
#include "Painter.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Colour.h"
#include "FontFace.h"
#include "Outline.h"
#include "Pen.h"
#include "art/Subject.h"

namespace assetgen {

namespace {

// Background: gradient sky, an optional ground band and a few soft circles.
void drawBackground(cairo_t* cr, const Entry& e, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    auto fills = Colour::parseList(e.get("fill", "#9fd8ff,#e8f6ff"));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    // Spreads the colours evenly from top to bottom, so three land at 0, 0.5 and 1. A single
    // colour takes stop 0, which avoids dividing by zero.
    for (size_t i = 0; i < fills.size(); ++i)
        cairo_pattern_add_color_stop_rgb(p, fills.size() == 1 ? 0 : double(i) / double(fills.size() - 1),
                                         fills[i].r, fills[i].g, fills[i].b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 6; ++i) {
        // The frame number shifts each circle among four heights. In frame 0 the six circles sit
        // at 0.3, 0.6, 0.5, 0.4, 0.3 and 0.6 of the height, and frame 4 looks like frame 0 again.
        double x = w * (0.1 + 0.16 * i), y = h * (0.3 + 0.1 * ((i * 7 + e.frame) % 4));
        cairo_arc(cr, x, y, h * 0.05 * (1 + i % 3), 0, 2 * kPi);
        fillWith(cr, Colour{1, 1, 1, 0.25});
    }
    if (e.has("ground")) {
        double top = h * e.number("groundtop", 0.72);
        cairo_move_to(cr, 0, top);
        // The ground's edge zigzags by 2 % of the height, and an odd frame swaps peaks and dips.
        // With h = 100 and the default top, the points alternate between 72 and 74.
        for (int i = 0; i <= 8; ++i) cairo_line_to(cr, w * i / 8.0, top + ((i + e.frame) % 2 ? h * 0.02 : 0));
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        fillWith(cr, Colour::parse(e.get("ground")));
    }
}

// Slot positions are pixels from the lower-left, hence h - p.y. The star is built twice because
// fillWith clears the path before the outline can be stroked.
void drawStarSlots(cairo_t* cr, const Entry& e, double h) {
    double r = e.number("slotsize", 45);
    for (const auto& p : parsePoints(e.get("slots"), e.source)) {
        starPath(cr, p.x, h - p.y, r, r * 0.45);
        fillWith(cr, Colour{0, 0, 0, 0.25});
        starPath(cr, p.x, h - p.y, r, r * 0.45);
        strokeWith(cr, Colour{1, 1, 1, 0.9}, 3);
    }
}

// Glyphs: white pictograms in a box of side g centred at (cx, cy).
void drawGlyph(cairo_t* cr, const std::string& glyph, double cx, double cy, double g) {
    const Colour white{1, 1, 1}, ink{0.2, 0.2, 0.25};
    // Glyph coordinates are in tenths of the box, so they run from about -5 to 5 around the centre
    // and scale with g.
    double u = g / 10;
    if (glyph == "house") {
        cairo_move_to(cr, cx - 4 * u, cy - 0.5 * u);
        cairo_line_to(cr, cx, cy - 4.5 * u);
        cairo_line_to(cr, cx + 4 * u, cy - 0.5 * u);
        cairo_close_path(cr);
        // The walls start 0.1 u above the roof's lower edge, and the overlap hides any seam when
        // both are filled together.
        cairo_rectangle(cr, cx - 2.8 * u, cy - 0.6 * u, 5.6 * u, 4.6 * u);
        fillWith(cr, white);
        cairo_rectangle(cr, cx - 0.8 * u, cy + 1.2 * u, 1.6 * u, 2.8 * u);
        fillWith(cr, ink);
    } else if (glyph == "arrow" || glyph == "back") {
        // Mirrors the x offsets, so one set of points serves both directions.
        double d = glyph == "arrow" ? 1 : -1;
        cairo_move_to(cr, cx - d * 3.5 * u, cy - 1.3 * u);
        cairo_line_to(cr, cx + d * 0.5 * u, cy - 1.3 * u);
        cairo_line_to(cr, cx + d * 0.5 * u, cy - 3.5 * u);
        cairo_line_to(cr, cx + d * 4 * u, cy);
        cairo_line_to(cr, cx + d * 0.5 * u, cy + 3.5 * u);
        cairo_line_to(cr, cx + d * 0.5 * u, cy + 1.3 * u);
        cairo_line_to(cr, cx - d * 3.5 * u, cy + 1.3 * u);
        cairo_close_path(cr);
        fillWith(cr, white);
    } else if (glyph == "restart") {
        // The arc runs from -54 to 252 degrees, clockwise on screen, and leaves a gap at the top.
        // The triangle below covers the arc's right-hand end as an arrowhead.
        cairo_arc(cr, cx, cy, 3 * u, -0.3 * kPi, 1.4 * kPi);
        strokeWith(cr, white, 1.3 * u);
        cairo_move_to(cr, cx + 1.2 * u, cy - 4.6 * u);
        cairo_line_to(cr, cx + 4 * u, cy - 2.6 * u);
        cairo_line_to(cr, cx + 0.9 * u, cy - 1.2 * u);
        cairo_close_path(cr);
        fillWith(cr, white);
    } else if (glyph == "speaker" || glyph == "mute") {
        cairo_move_to(cr, cx - 4 * u, cy - 1.3 * u);
        cairo_line_to(cr, cx - 2 * u, cy - 1.3 * u);
        cairo_line_to(cr, cx + 0.5 * u, cy - 3.8 * u);
        cairo_line_to(cr, cx + 0.5 * u, cy + 3.8 * u);
        cairo_line_to(cr, cx - 2 * u, cy + 1.3 * u);
        cairo_line_to(cr, cx - 4 * u, cy + 1.3 * u);
        cairo_close_path(cr);
        fillWith(cr, white);
        if (glyph == "speaker") {
            // Each wave is stroked before the next begins; in a shared path cairo_arc would join
            // the two with a straight line.
            for (double r : {2.0, 3.6}) {
                cairo_arc(cr, cx + 0.5 * u, cy, r * u, -0.3 * kPi, 0.3 * kPi);
                strokeWith(cr, white, 0.8 * u);
            }
        } else {
            cairo_move_to(cr, cx + 1.8 * u, cy - 2 * u);
            cairo_line_to(cr, cx + 4.4 * u, cy + 2 * u);
            cairo_move_to(cr, cx + 4.4 * u, cy - 2 * u);
            cairo_line_to(cr, cx + 1.8 * u, cy + 2 * u);
            strokeWith(cr, Colour{0.9, 0.1, 0.1}, 1.0 * u);
        }
    } else if (glyph == "play") {
        cairo_move_to(cr, cx - 2.5 * u, cy - 4 * u);
        cairo_line_to(cr, cx + 4 * u, cy);
        cairo_line_to(cr, cx - 2.5 * u, cy + 4 * u);
        cairo_close_path(cr);
        fillWith(cr, white);
    } else if (glyph == "dots") {
        for (int i = -1; i <= 1; ++i) {
            cairo_arc(cr, cx + i * 3 * u, cy, 1.2 * u, 0, 2 * kPi);
            fillWith(cr, white);
        }
    } else if (glyph == "check") {
        cairo_move_to(cr, cx - 3.5 * u, cy);
        cairo_line_to(cr, cx - 1 * u, cy + 2.8 * u);
        cairo_line_to(cr, cx + 3.8 * u, cy - 3 * u);
        strokeWith(cr, white, 1.6 * u);
    } else if (glyph == "cross") {
        cairo_move_to(cr, cx - 3 * u, cy - 3 * u);
        cairo_line_to(cr, cx + 3 * u, cy + 3 * u);
        cairo_move_to(cr, cx + 3 * u, cy - 3 * u);
        cairo_line_to(cr, cx - 3 * u, cy + 3 * u);
        strokeWith(cr, white, 1.6 * u);
    } else if (glyph == "star") {
        starPath(cr, cx, cy, 4.5 * u, 2 * u);
        fillWith(cr, Colour{1.0, 0.85, 0.1});
        starPath(cr, cx, cy, 4.5 * u, 2 * u);
        strokeWith(cr, Colour{0.7, 0.45, 0.0}, 0.5 * u);
    } else if (glyph != "none") {
        // "none" draws nothing, while a misspelt name stops the picture; paint catches the
        // exception and frees its surface.
        throw std::runtime_error("unknown glyph: " + glyph);
    }
}

}  // namespace

// Chooses the drawing by the "shape" value. The names tested here come before findSubject, so a
// subject with one of those names would not be reached, and a null result from it leads on to the
// "none" check.
void Painter::drawShape(cairo_t* cr, const Entry& e, double w, double h) const {
    const std::string shape = e.get("shape", "round");
    // A stroke is centred on its path, so shapes move in by half the line width to keep the
    // outline inside the picture. A 100 by 100 picture has a 5 pixel line by default and an inset
    // of 2.5, and the stroke then ends exactly at the edge.
    const double inset = lineWidth(e, w, h) / 2;
    if (shape == "bg") {
        drawBackground(cr, e, w, h);
    } else if (shape == "rect") {
        cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
        fillAndStroke(cr, e, w, h);
    } else if (shape == "round" || shape == "panel") {
        roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, std::min(w, h) * 0.18);
        fillAndStroke(cr, e, w, h);
        if (shape == "panel") {
            // The lighter inlay starts 7 % in, beyond the default 5 % outline, so a thin rim of
            // the fill colour stays visible between them.
            double m = std::min(w, h) * 0.07;
            roundedRect(cr, m, m, w - 2 * m, h - 2 * m, std::min(w, h) * 0.12);
            fillWith(cr, fillOf(e).lighter(0.55));
        }
    } else if (shape == "circle") {
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - inset, 0, 2 * kPi);
        fillAndStroke(cr, e, w, h);
    } else if (shape == "ellipse") {
        ellipsePath(cr, w / 2, h / 2, w / 2 - inset, h / 2 - inset);
        fillAndStroke(cr, e, w, h);
    } else if (shape == "star") {
        // The centre sits below the middle because a five-pointed star reaches a full radius up
        // but only about 0.81 of it down.
        starPath(cr, w / 2, h * 0.53, std::min(w, h) * 0.5 - inset, std::min(w, h) * 0.22);
        fillAndStroke(cr, e, w, h);
    } else if (shape == "polygon") {
        // The points are used as given, without the inset, so half of the outline's width falls
        // outside them.
        pointsPath(cr, parsePoints(e.get("points"), e.source), h);
        fillAndStroke(cr, e, w, h);
    } else if (SubjectDraw draw = findSubject(shape)) {
        draw(cr, e, w, h);
    } else if (shape != "none") {
        throw std::runtime_error("unknown shape: " + shape);
    }
    // Slots go on top of whichever shape was drawn, including "none".
    if (e.has("slots")) drawStarSlots(cr, e, h);
}

void Painter::drawLabel(cairo_t* cr, const Entry& e, double w, double h) const {
    const std::string text = e.get("label");
    if (text.empty()) return;
    // A label shares the picture with a glyph by moving to the bottom, unless the entry says
    // otherwise.
    const std::string pos = e.get("labelpos", e.has("glyph") ? "bottom" : "center");
    cairo_set_font_face(cr, font_.cairo());
    // The 72 cap applies to the default size only: a centred label gets 35 at h = 100 and 72 at h
    // = 400. An explicit labelsize is still shrunk by the loop below.
    double size = e.number("labelsize", std::min(h * (pos == "center" ? 0.35 : 0.22), 72.0));
    cairo_text_extents_t ext;
    // Shrinks in 10 % steps until the text fits 90 % of the width or the size drops below 6, where
    // a long text may still be too wide. Leaving before the next step keeps size, the font setting
    // and ext in agreement for the code below.
    for (;; size *= 0.9) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
        if (ext.width <= w * 0.9 || size < 6) break;
    }
    // Places the ink rather than the baseline; y_bearing runs from the baseline to the ink's top
    // and is normally negative. With h = 100, y_bearing = -20 and height = 25, a centred baseline
    // is 57.5 and the ink spans 37.5 to 62.5.
    double baseline = pos == "top" ? h * 0.06 - ext.y_bearing
                      : pos == "bottom" ? h * 0.94 - (ext.height + ext.y_bearing)
                                        : h / 2 - (ext.y_bearing + ext.height / 2);
    cairo_move_to(cr, w / 2 - (ext.x_bearing + ext.width / 2), baseline);
    cairo_text_path(cr, text.c_str());
    Colour::parse(e.get("labelcolour", "#ffffff")).use(cr);
    // The path must survive the fill, since the same letter shapes are stroked next.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, size * 0.06));
    Colour::parse(e.get("labeloutline", "#333333")).use(cr);
    cairo_stroke(cr);
}

cairo_surface_t* Painter::paint(const Entry& e) const {
    // Parsed before anything is allocated, so a bad size can throw with nothing to release.
    Size size = parseSize(e.get("size"), e.source);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.w, size.h);
    cairo_t* cr = cairo_create(surface);
    const bool hard = e.get("hard") == "1";
    if (hard) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    double w = size.w, h = size.h;
    try {
        // A faded picture is the pale outline a thing leaves where it stood.
        if (e.has("faded")) cairo_push_group(cr);
        drawShape(cr, e, w, h);
        // Drawing into a group first fades fill and outline as one image; fading them separately
        // would let the fill show through the stroke. The glyph and label come later and keep full
        // strength.
        if (e.has("faded")) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.35);
        }
        if (e.has("glyph")) {
            // A label takes room from the glyph: in a 200 by 100 picture the glyph box shrinks
            // from 70 to 50 and its centre rises from 50 to 42.
            double g = std::min(w, h) * (e.has("label") ? 0.5 : 0.7);
            drawGlyph(cr, e.get("glyph"), w / 2, e.has("label") ? h * 0.42 : h / 2, g);
        }
        if (!hard) drawLabel(cr, e, w, h);
    } catch (...) {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        throw;
    }
    cairo_destroy(cr);
    // Pending drawing must reach the pixel memory before writeJpeg reads it directly.
    cairo_surface_flush(surface);
    return surface;
}

namespace {

void writeJpeg(cairo_surface_t* surface, const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) throw std::runtime_error(path + ": cannot write");
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the stride in bytes, which cairo chooses, not by the width.
        const uint32_t* px = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // A pixel is a native 32-bit word with alpha in the top byte, so shifting works in
            // either byte order. Alpha is dropped and the colours are premultiplied, so
            // transparent areas come out as if over black: half-transparent white, 0x80808080,
            // becomes grey 128.
            row[x * 3] = (px[x] >> 16) & 0xff;
            row[x * 3 + 1] = (px[x] >> 8) & 0xff;
            row[x * 3 + 2] = px[x] & 0xff;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out the remaining data, so it must run while the file is still open; the file closes
    // when the function returns.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

void writePicture(cairo_surface_t* surface, const std::string& path) {
    // The extension keeps its dot and is compared with case, so "a.PNG" is refused.
    auto dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot);
    if (ext == ".jpg" || ext == ".jpeg") {
        writeJpeg(surface, path);
    } else if (ext == ".png") {
        if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(path + ": cannot write");
    } else {
        throw std::runtime_error(path + ": pictures are .png or .jpg");
    }
}

}  // namespace

void savePicture(cairo_surface_t* surface, const std::string& path) {
    try {
        writePicture(surface, path);
    } catch (...) {
        // Ownership ends here on failure as well as on success, so a caller must not touch the
        // surface after the call.
        cairo_surface_destroy(surface);
        throw;
    }
    cairo_surface_destroy(surface);
}

}  // namespace assetgen
