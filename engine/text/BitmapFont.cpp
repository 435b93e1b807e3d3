/*
 * Reads the text form of a bitmap font into glyph, kerning and page tables, and lays strings out
 * with them. parse takes the text line by line: splitRecord breaks a line into a tag and fields,
 * and apply stores them by tag. Checks that need the whole text, such as glyphs fitting the page,
 * wait for the last line because records may come in any order. layout then reads the tables
 * through glyph and kerning and changes nothing.
 */
#include "text/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "render/Image.h"

namespace eng {
namespace {

using Fields = std::map<std::string, std::string, std::less<>>;

// Counting the carriage return as space lets lines ending in CR LF parse like the others.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits "tag key=value key="quoted value" ..." into the tag and its fields.
bool splitRecord(std::string_view line, std::string_view& tag, Fields& fields) {
    size_t i = 0;
    auto skipSpaces = [&] { while (i < line.size() && isSpace(line[i])) ++i; };
    skipSpaces();
    size_t start = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    // A blank line yields an empty tag and no fields, which apply ignores.
    tag = line.substr(start, i - start);
    while (true) {
        skipSpaces();
        if (i >= line.size()) return true;
        size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && !isSpace(line[i])) ++i;
        // A key must be followed directly by its equals sign, so a lone word or "key =value" fails
        // the record.
        if (i >= line.size() || line[i] != '=') return false;
        std::string key(line.substr(keyStart, i - keyStart));
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            // Quoted values may hold spaces. There is no escape: the next quote ends the value,
            // and a missing one fails the record.
            size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t valueStart = i;
            while (i < line.size() && !isSpace(line[i])) ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        // When a key is repeated, the last value wins.
        fields[key] = value;
    }
}

// Reads an integer field; an absent optional field keeps `out`.
bool readInt(const Fields& fields, std::string_view key, int& out, bool required) {
    auto found = fields.find(key);
    if (found == fields.end()) return !required;
    const std::string& text = found->second;
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be the number: "12px", "+5", an empty value and one too large for int
    // all fail. `out` may already have changed by then, so callers discard it on failure.
    return status == std::errc() && end == text.data() + text.size();
}

// Far enough for any real font, near enough that no sum of them in a label's layout overflows.
bool withinPage(int value) { return std::abs(static_cast<long long>(value)) <= Image::kLargestSide; }

bool readGlyph(const Fields& fields, char32_t& codePoint, BitmapGlyph& glyph) {
    int id = 0, page = 0;
    // A glyph without a page field counts as on page 0, the one page supported; any other page
    // fails the record.
    bool ok = readInt(fields, "id", id, true) && id >= 0 && readInt(fields, "page", page, false) && page == 0;
    ok = ok && readInt(fields, "x", glyph.x, true) && readInt(fields, "y", glyph.y, true);
    ok = ok && readInt(fields, "width", glyph.width, true) && readInt(fields, "height", glyph.height, true);
    ok = ok && readInt(fields, "xoffset", glyph.xOffset, false) && readInt(fields, "yoffset", glyph.yOffset, false);
    ok = ok && readInt(fields, "xadvance", glyph.xAdvance, true);
    // Converted even after a failure; the caller uses it only when the result is true.
    codePoint = static_cast<char32_t>(id);
    ok = ok && withinPage(glyph.xOffset) && withinPage(glyph.yOffset) && withinPage(glyph.xAdvance);
    return ok && glyph.width >= 0 && glyph.height >= 0;
}

}  // namespace

// `error` must be empty on entry, since text in it counts as a failure here and in apply.
std::optional<BitmapFont> BitmapFont::parse(std::string_view text, std::string& error) {
    BitmapFont font;
    bool sawCommon = false;
    int lineNumber = 0;
    size_t start = 0;
    // The bound is inclusive so that empty text and the end after a final newline still give one
    // empty line. The last line sets `start` past the size, which ends the loop: "a\nb" has starts
    // 0 and 2, then 4.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        std::string_view tag;
        Fields fields;
        if (!splitRecord(line, tag, fields) || !font.apply(tag, fields, error)) {
            if (error.empty()) error = "malformed record";
            error = "line " + std::to_string(lineNumber) + ": " + error;
            return std::nullopt;
        }
        sawCommon = sawCommon || tag == "common";
    }
    if (!sawCommon) error = "no \"common\" record";
    else if (font.pageFile_.empty()) error = "no page picture (\"page id=0 file=...\")";
    // The page size may come after the glyphs, so they are checked once everything is read.
    if (!error.empty() || !font.glyphsOnPage(error)) return std::nullopt;
    return font;
}

bool BitmapFont::apply(std::string_view tag, const Fields& fields, std::string& error) {
    if (tag == "common") {
        // A size left out means the largest side allowed, also when a second "common" record
        // follows one that had sizes.
        pageWidth_ = pageHeight_ = Image::kLargestSide;
        bool ok = readInt(fields, "lineHeight", lineHeight_, true) && readInt(fields, "base", base_, false) &&
                  readInt(fields, "scaleW", pageWidth_, false) && readInt(fields, "scaleH", pageHeight_, false);
        // These limits keep the page bounds and the sums in layout small.
        ok = ok && lineHeight_ > 0 && withinPage(lineHeight_) && base_ >= 0 && withinPage(base_);
        ok = ok && pageWidth_ > 0 && withinPage(pageWidth_) && pageHeight_ > 0 && withinPage(pageHeight_);
        if (!ok) error = "bad \"common\" record";
    } else if (tag == "page") {
        int id = -1;
        auto file = fields.find("file");
        // Pages other than 0 are accepted and ignored.
        if (!readInt(fields, "id", id, true) || file == fields.end() || file->second.empty()) error = "bad \"page\" record";
        else if (id == 0) pageFile_ = file->second;
    } else if (tag == "char") {
        char32_t codePoint = 0;
        BitmapGlyph glyph;
        // A later record for the same code point replaces the earlier one.
        if (readGlyph(fields, codePoint, glyph)) glyphs_[codePoint] = glyph;
        else error = "bad \"char\" record";
    } else if (tag == "kerning") {
        int first = 0, second = 0, amount = 0;
        bool ok = readInt(fields, "first", first, true) && readInt(fields, "second", second, true) &&
                  readInt(fields, "amount", amount, true);
        if (ok && withinPage(amount)) kernings_[{static_cast<char32_t>(first), static_cast<char32_t>(second)}] = amount;
        else error = "bad \"kerning\" record";
    }
    return error.empty();
}

bool BitmapFont::glyphsOnPage(std::string& error) const {
    for (const auto& [codePoint, g] : glyphs_) {
        // The sum is made in long long because x and width may each be as large as an int. On a
        // page 256 wide, x 250 with width 6 just fits and width 7 does not.
        const bool across = g.x >= 0 && static_cast<long long>(g.x) + g.width <= pageWidth_;
        const bool down = g.y >= 0 && static_cast<long long>(g.y) + g.height <= pageHeight_;
        if (!across || !down) {
            error = "\"char id=" + std::to_string(codePoint) + "\" lies outside the " + std::to_string(pageWidth_) +
                    " x " + std::to_string(pageHeight_) + " page";
            return false;
        }
    }
    return true;
}

// The pointer leads into this font's own table and must not outlive it.
const BitmapGlyph* BitmapFont::glyph(char32_t codePoint) const {
    auto found = glyphs_.find(codePoint);
    return found == glyphs_.end() ? nullptr : &found->second;
}

// Order matters: a pair stored as (A, V) says nothing about (V, A).
int BitmapFont::kerning(char32_t first, char32_t second) const {
    auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

BitmapTextLayout BitmapFont::layout(const std::u32string& text) const {
    BitmapTextLayout result;
    int lines = 1;
    // Empty text still has one line, and a newline at the end adds an empty one.
    for (char32_t c : text) lines += c == U'\n' ? 1 : 0;
    float height = static_cast<float>(lines * lineHeight_);
    int line = 0, penX = 0, widest = 0;
    char32_t previous = 0;
    for (char32_t c : text) {
        if (c == U'\n') {
            ++line;
            penX = 0;
            // Zero stands for no neighbour, so kerning does not reach across lines.
            previous = 0;
            continue;
        }
        const BitmapGlyph* g = glyph(c);
        if (!g) {
            // Each occurrence is listed, takes no width and breaks the kerning between its
            // neighbours.
            result.missing.push_back(c);
            previous = 0;
            continue;
        }
        // If A advances by 10 and the pair (A, V) has kerning -2, V starts at pen 8; with an
        // advance of 9 the line is 17 wide.
        if (previous) penX += kerning(previous, c);
        // Offsets run down from the line's top while the layout's y runs up. With two lines of
        // height 20, a glyph on the second with offset 3 and height 10 has its top at 40 - 23 = 17
        // and its bottom at 7.
        float top = height - static_cast<float>(line * lineHeight_ + g->yOffset);
        result.glyphs.push_back({Rect(g->x, g->y, g->width, g->height),
                                 Rect(penX + g->xOffset, top - g->height, g->width, g->height)});
        penX += g->xAdvance;
        // The width follows the pen, not the glyph's edge, so a picture reaching past its advance
        // sticks out of the size.
        widest = std::max(widest, penX);
        previous = c;
    }
    result.size = Size(static_cast<float>(widest), height);
    return result;
}

}  // namespace eng
