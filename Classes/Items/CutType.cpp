#include "Items/CutType.h"

#include <cmath>
#include <cstdlib>

#include "Utils/UiHelper.h"
#include "platform/PlistValue.h"

namespace {

constexpr double kBladeDegrees = 20.2;
// Nearest a blade angle may come to a multiple of 90 degrees.
constexpr double kClearance = 1.0;
// The list is laid out on the design screen: every point, a knife's place on its line included,
// lies inside it. Anything else (not finite, or far off) would put a piece out of sight or at NaN.
constexpr double kBoxWidth = 1024;
constexpr double kBoxHeight = 768;

bool parseNumber(const char*& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    if (end == text) return false;
    text = end;
    return true;
}

void skipSpaces(const char*& text) {
    while (*text == ' ') ++text;
}

bool expect(const char*& text, char c) {
    skipSpaces(text);
    if (*text != c) return false;
    ++text;
    return true;
}

bool insideBox(double x, double y) { return x >= 0 && x <= kBoxWidth && y >= 0 && y <= kBoxHeight; }

// Exactly "{x,y}", spaces allowed around the parts, inside the box.
bool parsePoint(const eng::PlistValue& value, eng::Vec2& point) {
    if (value.kind() != eng::PlistValue::Kind::String) return false;
    const std::string text = value.asString();
    const char* p = text.c_str();
    double x = 0, y = 0;
    if (!expect(p, '{') || !parseNumber(p, x) || !expect(p, ',') || !parseNumber(p, y) || !expect(p, '}')) return false;
    skipSpaces(p);
    if (*p != '\0' || !insideBox(x, y)) return false;
    point = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// Read through its text like the C library's atof, but there must be a number.
bool parseRotation(const eng::PlistValue& value, float& rotation) {
    if (value.isNone()) return false;
    const std::string text = value.asString();
    const char* p = text.c_str();
    double r = 0;
    if (!parseNumber(p, r)) return false;
    rotation = static_cast<float>(r);
    return true;
}

bool bladeClearOfQuarterTurns(float rotation) {
    const double blade = std::fabs(rotation + kBladeDegrees);
    const double fromQuarter = std::fmod(blade, 90.0);
    return std::isfinite(blade) && fromQuarter >= kClearance && fromQuarter <= 90.0 - kClearance;
}

bool readKnife(const eng::PlistValue& entry, KnifeState& knife, std::string& fault) {
    if (entry.kind() != eng::PlistValue::Kind::Dict) return false;
    if (!parseRotation(entry["rotation"], knife.rotation) || !bladeClearOfQuarterTurns(knife.rotation)) {
        fault += "/rotation";
        return false;
    }
    if (!parsePoint(entry["pos"], knife.position)) {
        fault += "/pos";
        return false;
    }
    return true;
}

}  // namespace

bool CutType::read(const eng::PlistValue& list, const std::string& food, CutType& out, std::string& fault) {
    const eng::PlistValue& entry = list[food];
    fault = food;
    if (entry.kind() != eng::PlistValue::Kind::Dict) return false;
    CutType data;
    auto point = [&](const std::string& key, eng::Vec2& into) {
        fault = food + "/" + key;
        return parsePoint(entry[key], into);
    };
    if (!point("knife", data.knifePoint) || !point("line", data.linePoint)) return false;
    for (int i = 0; i <= 4; ++i) {
        eng::Vec2 p;
        if (!point(food + convertIntToString(i), p)) return false;
        data.piecePoints.push_back(p);
    }
    for (int j = 1; j <= 3; ++j) {
        KnifeState knife;
        fault = food + "/line" + convertIntToString(j);
        if (!readKnife(entry["line" + convertIntToString(j)], knife, fault)) return false;
        data.knifeStates.push_back(knife);
    }
    fault.clear();
    out = std::move(data);
    return true;
}
