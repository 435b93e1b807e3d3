#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace assetgen {

// One FreeType face of the label font, usable by cairo. Faces are made and dropped on the main
// thread and each used by one worker (FreeType faces are not shared between threads). cairo may
// keep the face after this object is gone; it frees the FreeType face when it lets go.
class FontFace {
public:
    FontFace(FT_Library library, const std::string& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    cairo_font_face_t* cairo() const { return cairoFace_; }
    FT_Face face() const { return face_; }

private:
    FT_Face face_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
};

}  // namespace assetgen
