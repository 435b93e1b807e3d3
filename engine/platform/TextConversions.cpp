/*
 * Parses numbers, flags, points and rectangles from text without depending on the locale. The
 * helpers build on one another: leadingNumber() reads a numeric prefix, wholeNumber() demands that
 * nothing follows it, and pair() needs two such numbers in braces. The public functions replace a
 * failed parse with zero values, so callers cannot tell it from a real zero.
 */
#include "platform/TextConversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace eng {
namespace {

std::string_view trimmed(std::string_view text) {
    const char* space = " \t\r\n";
    auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The number at the start of the text, and where it ended.
std::optional<double> leadingNumber(std::string_view text, const char** end) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    *end = result.ptr;
    // Only text with no number is rejected. One outside double's range, such as "1e999", leaves
    // value at 0 and is returned as that.
    if (result.ec == std::errc::invalid_argument) return std::nullopt;
    return value;
}

std::optional<double> wholeNumber(std::string_view text) {
    // Trimmed here as well so that the end of this view can be compared with where parsing
    // stopped: "16 " passes, while "16px" stops before the 'p' and fails.
    text = trimmed(text);
    const char* end = nullptr;
    auto value = leadingNumber(text, &end);
    if (!value || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "{a,b}" -> (a, b) when both parts are whole numbers.
std::optional<Vec2> pair(std::string_view text) {
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return std::nullopt;
    std::string_view inner = text.substr(1, text.size() - 2);
    // Splitting at the first comma rejects "{1,2,3}", as "2,3" is not one whole number.
    auto comma = inner.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = wholeNumber(inner.substr(0, comma));
    auto y = wholeNumber(inner.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vec2(static_cast<float>(*x), static_cast<float>(*y));
}

}  // namespace

float textToFloat(std::string_view text) {
    const char* end = nullptr;
    return static_cast<float>(leadingNumber(text, &end).value_or(0));
}

int textToInt(std::string_view text) {
    const char* end = nullptr;
    double value = std::trunc(leadingNumber(text, &end).value_or(0));
    if (std::isnan(value)) return 0;
    // The limits are checked before the cast, which is undefined for values an int cannot hold.
    // "3e9" gives 2147483647, and "-2.7" was already cut to -2.
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The text is compared exactly, without trimming, so " 0" and "0.0" are true.
bool textToBool(std::string_view text) { return !(text.empty() || text == "0" || text == "false"); }

Vec2 textToPoint(std::string_view text) { return pair(text).value_or(Vec2()); }

Rect textToRect(std::string_view text) {
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return {};
    std::string_view inner = text.substr(1, text.size() - 2);
    // For "{{1,2},{3,4}}" the inner text is "{1,2},{3,4}". Its first '}' ends the origin "{1,2}",
    // and what follows must be a comma and then the size "{3,4}".
    auto split = inner.find('}');
    if (split == std::string_view::npos) return {};
    auto rest = trimmed(inner.substr(split + 1));
    if (rest.empty() || rest.front() != ',') return {};
    auto origin = pair(inner.substr(0, split + 1));
    auto size = pair(rest.substr(1));
    if (!origin || !size) return {};
    return Rect(origin->x, origin->y, size->x, size->y);
}

}  // namespace eng
