#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// A TrueType/OpenType face at one pixel size, with its rendered glyphs kept for reuse.
class FontFace {
public:
    // Used when a label's own font file is missing or unreadable.
    static constexpr const char* kFallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    struct Glyph {
        unsigned index = 0;  // the face's glyph index, for kerning
        int advance = 0;     // pixels the pen moves
        int left = 0;        // bitmap offset right of the pen
        int top = 0;         // bitmap top above the baseline
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;  // width x height, rows top first
    };

    // The face at `path`; falls back to kFallbackPath with a report naming both files. Null (with a
    // report) only when neither can be read.
    static std::unique_ptr<FontFace> open(const std::string& path, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const Glyph& glyph(char32_t codePoint);
    int kerning(const Glyph& left, const Glyph& right) const;
    int lineHeight() const { return lineHeight_; }
    int ascender() const { return ascender_; }
    // The file actually in use (the fallback's when the requested one failed).
    const std::string& path() const { return path_; }

private:
    struct Library;
    FontFace() = default;
    bool load(const std::string& path, int pixelSize);

    std::unique_ptr<Library> library_;
    std::string path_;
    int lineHeight_ = 0;
    int ascender_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace eng
