/*
 * Converts property list values by first writing a scalar as text and then parsing that text with
 * the shared conversions. Array and dictionary access instead returns references, falling back to
 * shared empty objects, so lookups can be chained without checks.
 */
#include "platform/PlistValue.h"

#include <charconv>

#include "platform/TextConversions.h"

namespace eng {
namespace {

std::string realText(double value) {
    char buffer[32];
    // Writes the shortest text that reads back to the same double, so 16.0 becomes "16"; 32
    // characters are enough for any value.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string PlistValue::asString() const {
    switch (kind()) {
        case Kind::String: return std::get<std::string>(data_);
        case Kind::Integer: return std::to_string(std::get<std::int64_t>(data_));
        case Kind::Real: return realText(std::get<double>(data_));
        case Kind::Bool: return std::get<bool>(data_) ? "true" : "false";
        default: return {};
    }
}

// Going through text means a Bool true reads as 0 here and in asInt(), since "true" is no number.
float PlistValue::asFloat() const { return textToFloat(asString()); }
int PlistValue::asInt() const { return textToInt(asString()); }
bool PlistValue::asBool() const { return textToBool(asString()); }
Vec2 PlistValue::asPoint() const { return textToPoint(asString()); }
Rect PlistValue::asRect() const { return textToRect(asString()); }

const PlistValue::Array& PlistValue::asArray() const {
    static const Array empty;
    const auto* items = std::get_if<Array>(&data_);
    return items ? *items : empty;
}

const PlistValue::Dict& PlistValue::asDict() const {
    static const Dict empty;
    const auto* entries = std::get_if<Dict>(&data_);
    return entries ? *entries : empty;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    // Static, so the returned reference stays valid; v["a"]["b"] gives None even when "a" is
    // missing.
    static const PlistValue none;
    const auto& entries = asDict();
    auto found = entries.find(key);
    return found == entries.end() ? none : found->second;
}

}  // namespace eng
