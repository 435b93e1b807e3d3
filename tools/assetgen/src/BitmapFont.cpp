/*
 * Renders a set of characters with FreeType into one PNG page and writes a text .fnt description
 * that locates each glyph on it. Glyphs are rasterised first, then packed, which fills in their
 * positions and fixes the page height; both the image and the description are written from those
 * same records. Output paths are relative to the given root, and failures are thrown as
 * runtime_error.
 */
#include "BitmapFont.h"

#include <cairo.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Colour.h"
#include "FontFace.h"

namespace assetgen {

namespace {

constexpr int kPageWidth = 512;
constexpr int kPadding = 2;

struct Glyph {
    unsigned code = 0;
    int x = 0, y = 0, w = 0, h = 0, left = 0, top = 0, advance = 0;
    std::vector<unsigned char> coverage;
};

Glyph render(FT_Face face, unsigned code, const std::string& source) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0)
        throw std::runtime_error(source + ": the font has no glyph " + std::to_string(code));
    const FT_Bitmap& bm = face->glyph->bitmap;
    Glyph g;
    g.code = code;
    g.w = static_cast<int>(bm.width);
    g.h = static_cast<int>(bm.rows);
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    // FreeType gives the advance in 64ths of a pixel, so 640 becomes 10.
    g.advance = static_cast<int>(face->glyph->advance.x >> 6);
    // Copied because the face's glyph slot is reused by the next load. Source rows lie pitch bytes
    // apart, while the copy is packed to g.w per row, the layout writePage indexes.
    for (int row = 0; row < g.h; ++row)
        for (int col = 0; col < g.w; ++col) g.coverage.push_back(bm.buffer[row * bm.pitch + col]);
    return g;
}

// Shelf packing, left to right then down; returns the page height.
int pack(std::vector<Glyph>& glyphs) {
    int x = kPadding, y = kPadding, shelf = 0;
    for (auto& g : glyphs) {
        // The right padding must fit too: at x = 480 a glyph 30 wide just fits in 512, at 481 it
        // starts a new shelf below the tallest glyph of this one.
        if (x + g.w + kPadding > kPageWidth) x = kPadding, y += shelf + kPadding, shelf = 0;
        g.x = x, g.y = y;
        x += g.w + kPadding;
        shelf = std::max(shelf, g.h);
    }
    // Doubles from 16 to a power of two: one shelf 24 high needs 2 + 24 + 2 = 28, so the page is
    // 32.
    int height = 16;
    while (height < y + shelf + kPadding) height *= 2;
    return height;
}

void writePage(const std::vector<Glyph>& glyphs, int height, const Colour& colour, const std::string& path) {
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPageWidth, height);
    cairo_surface_flush(page);
    unsigned char* data = cairo_image_surface_get_data(page);
    const int stride = cairo_image_surface_get_stride(page);
    for (const auto& g : glyphs)
        for (int row = 0; row < g.h; ++row)
            for (int col = 0; col < g.w; ++col) {
                double a = g.coverage[static_cast<size_t>(row * g.w + col)] / 255.0;
                auto* px = reinterpret_cast<uint32_t*>(data + (g.y + row) * stride) + g.x + col;
                // Cairo's ARGB32 holds premultiplied colour, so each channel is scaled by
                // coverage: at coverage 128, alpha is 128 and a channel of 0.5 becomes 64.
                auto ch = [&](double c) { return static_cast<uint32_t>(c * a * 255 + 0.5); };
                *px = ch(1) << 24 | ch(colour.r) << 16 | ch(colour.g) << 8 | ch(colour.b);
            }
    // Cairo must be told that the pixels changed behind its back before it reads the surface
    // again.
    cairo_surface_mark_dirty(page);
    cairo_status_t status = cairo_surface_write_to_png(page, path.c_str());
    cairo_surface_destroy(page);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(path + ": cannot write");
}

}  // namespace

std::vector<std::string> writeBitmapFont(const Entry& e, const FontFace& font, const std::string& root) {
    const int size = static_cast<int>(e.number("size", 32));
    FT_Face face = font.face();
    // Must come before any render call, as glyphs load at the face's current size; the line
    // metrics below depend on it too.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0)
        throw std::runtime_error(e.source + ": the font cannot take size " + std::to_string(size));
    const std::string chars = e.get("chars", "0123456789");
    std::vector<Glyph> glyphs;
    // One glyph per byte; unsigned char keeps bytes above 127 from widening to huge codes.
    for (unsigned char c : chars) glyphs.push_back(render(face, c, e.source));
    const int height = pack(glyphs);
    const std::string page = e.path.substr(0, e.path.rfind('.')) + ".png";
    const std::string pageName = page.substr(page.rfind('/') + 1);
    writePage(glyphs, height, Colour::parse(e.get("fill", "#ffffff")), root + "/" + page);

    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    const int base = static_cast<int>(face->size->metrics.ascender >> 6);
    std::ostringstream fnt;
    fnt << "info face=\"" << face->family_name << "\" size=" << size << "\n"
        << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << kPageWidth
        << " scaleH=" << height << " pages=1\n"
        << "page id=0 file=\"" << pageName << "\"\n"
        << "chars count=" << glyphs.size() << "\n";
    // FreeType's top is measured up from the baseline, yoffset down from the line's top: base 30
    // and top 24 give 6.
    for (const auto& g : glyphs)
        fnt << "char id=" << g.code << " x=" << g.x << " y=" << g.y << " width=" << g.w << " height=" << g.h
            << " xoffset=" << g.left << " yoffset=" << base - g.top << " xadvance=" << g.advance << " page=0\n";
    std::ofstream out(root + "/" + e.path, std::ios::binary);
    out << fnt.str();
    if (!out.flush()) throw std::runtime_error(e.path + ": cannot write");
    return {e.path, page};
}

}  // namespace assetgen
