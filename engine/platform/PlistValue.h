#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "math/Rect.h"
#include "math/Vec2.h"

namespace eng {

// One value of a property list: text, integer, real, flag, array or dictionary (ordered by key),
// nested freely. A missing entry reads as a None value, which converts to "", 0 and false.
class PlistValue {
public:
    enum class Kind { None, String, Integer, Real, Bool, Array, Dict };
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue>;

    PlistValue() = default;
    PlistValue(std::string text) : data_(std::move(text)) {}  // NOLINT: implicit on purpose
    PlistValue(const char* text) : data_(std::string(text)) {}  // NOLINT
    PlistValue(std::int64_t number) : data_(number) {}  // NOLINT
    PlistValue(int number) : data_(std::int64_t{number}) {}  // NOLINT
    PlistValue(double number) : data_(number) {}  // NOLINT
    PlistValue(bool flag) : data_(flag) {}  // NOLINT
    PlistValue(Array items) : data_(std::move(items)) {}  // NOLINT
    PlistValue(Dict entries) : data_(std::move(entries)) {}  // NOLINT

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNone() const { return kind() == Kind::None; }

    // Every scalar goes through its text, so "16", 16 and 16.0 read alike.
    std::string asString() const;
    float asFloat() const;
    int asInt() const;
    bool asBool() const;
    Vec2 asPoint() const;
    Rect asRect() const;

    // Empty for values of another kind.
    const Array& asArray() const;
    const Dict& asDict() const;
    // The entry of a dictionary, or None.
    const PlistValue& operator[](const std::string& key) const;

    bool operator==(const PlistValue&) const = default;

private:
    std::variant<std::monostate, std::string, std::int64_t, double, bool, Array, Dict> data_;
};

}  // namespace eng
