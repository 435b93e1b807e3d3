/*
 * Opens a font file with FreeType, renders glyphs on first use and keeps them by code point. open
 * tries the requested file and then the fallback on the same object; load changes members only
 * after its FreeType calls have succeeded, so a failed first try leaves nothing behind. Metrics
 * and advances are turned from FreeType's 1/64 pixel units into whole pixels.
 */
#include "text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "base/Log.h"

namespace eng {

// FreeType handles, kept out of the header.
struct FontFace::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Library() {
        // The face goes first: FT_Done_FreeType also destroys the library's faces, so its handle
        // would be dead afterwards.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

std::unique_ptr<FontFace> FontFace::open(const std::string& path, int pixelSize) {
    std::unique_ptr<FontFace> font(new FontFace());
    if (font->load(path, pixelSize)) return font;
    ENG_REPORT(false, "font \"%s\" cannot be read; using \"%s\"", path.c_str(), kFallbackPath);
    if (font->load(kFallbackPath, pixelSize)) return font;
    ENG_REPORT(false, "fallback font \"%s\" cannot be read; text is not drawn", kFallbackPath);
    return nullptr;
}

// Defined here because destroying library_ needs the complete Library type, which the header only
// declares.
FontFace::~FontFace() = default;

bool FontFace::load(const std::string& path, int pixelSize) {
    auto library = std::make_unique<Library>();
    if (FT_Init_FreeType(&library->library) != 0) return false;
    if (FT_New_Face(library->library, path.c_str(), 0, &library->face) != 0) return false;
    if (FT_Set_Pixel_Sizes(library->face, 0, static_cast<FT_UInt>(pixelSize > 0 ? pixelSize : 1)) != 0) return false;
    const FT_Size_Metrics& metrics = library->face->size->metrics;
    // Rounds up to whole pixels: 1184 (18.5 px) gives (1184 + 63) >> 6 = 19.
    lineHeight_ = static_cast<int>((metrics.height + 63) >> 6);
    ascender_ = static_cast<int>((metrics.ascender + 63) >> 6);
    library_ = std::move(library);
    path_ = path;
    glyphs_.clear();
    return true;
}

const FontFace::Glyph& FontFace::glyph(char32_t codePoint) {
    auto found = glyphs_.find(codePoint);
    if (found != glyphs_.end()) return found->second;
    // The entry is made before rendering, so a glyph that fails to load is kept empty and not
    // tried again. References into the map survive later insertions, so callers may hold the
    // previous glyph while fetching the next.
    Glyph& glyph = glyphs_[codePoint];
    FT_Face face = library_->face;
    glyph.index = FT_Get_Char_Index(face, codePoint);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // A glyph in another pixel mode still moves the pen but has no coverage to draw.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int row = 0; row < glyph.height; ++row) {
        // Source rows are pitch bytes apart, which can exceed the width; the copy is packed
        // without padding.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width);
    }
    return glyph;
}

int FontFace::kerning(const Glyph& left, const Glyph& right) const {
    FT_Face face = library_->face;
    if (!FT_HAS_KERNING(face) || left.index == 0 || right.index == 0) return 0;
    FT_Vector delta{};
    if (FT_Get_Kerning(face, left.index, right.index, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return static_cast<int>(delta.x >> 6);
}

}  // namespace eng
