/*
 * Opens a FreeType face and hangs its release on the cairo face as user data, so one reference
 * count governs both.
 */
#include "FontFace.h"

#include <cairo-ft.h>

#include <stdexcept>

namespace assetgen {

namespace {
const cairo_user_data_key_t kFaceKey{};
void doneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }
}  // namespace

FontFace::FontFace(FT_Library library, const std::string& file) {
    if (FT_New_Face(library, file.c_str(), 0, &face_) != 0) throw std::runtime_error(file + ": cannot read the font");
    cairoFace_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
    if (cairo_font_face_set_user_data(cairoFace_, &kFaceKey, face_, doneFace) != CAIRO_STATUS_SUCCESS) {
        // The hook isn't in place, and a throwing constructor skips the destructor, so both faces
        // are released by hand.
        cairo_font_face_destroy(cairoFace_);
        FT_Done_Face(face_);
        throw std::runtime_error("cairo cannot hold the font face");
    }
}

FontFace::~FontFace() { cairo_font_face_destroy(cairoFace_); }

}  // namespace assetgen
