/*
 * Decodes UTF-8 into code points, putting U+FFFD in place of malformed input. The lead byte sets
 * the expected length, continuation bytes add six bits each, and the finished value is checked
 * before it is kept.
 */
#include "text/Utf8.h"

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte opens, 0 when the byte cannot open one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only open overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Rejects overlong forms, surrogates and values past U+10FFFF.
bool isValidScalar(char32_t cp, int length) {
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= kMinimum[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = sequenceLength(lead);
        if (length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        // Keeps the lead's payload bits. E2 82 AC: 0x2, then 0x82, then 0x20AC.
        char32_t cp = lead & (0x7F >> length);
        int taken = 1;
        while (taken < length && i + taken < text.size() &&
               isContinuation(static_cast<unsigned char>(text[i + taken]))) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        out.push_back(taken == length && isValidScalar(cp, length) ? cp : kReplacement);
        // Skips only the bytes taken, so a byte that broke the sequence is decoded afresh: E2 82
        // 41 gives U+FFFD and "A".
        i += taken;
    }
    return out;
}

}  // namespace eng
