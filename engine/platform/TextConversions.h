#pragma once

#include <string_view>

#include "math/Rect.h"
#include "math/Vec2.h"

namespace eng {

// How data files spell numbers, flags and geometry. Numbers read their leading numeric part
// ("16", "16.0" and " 16px" all give 16); text that is no number gives 0.
float textToFloat(std::string_view text);
int textToInt(std::string_view text);
// "", "0" and "false" are false; anything else is true.
bool textToBool(std::string_view text);
// "{x,y}" with optional spaces; anything else gives (0,0).
Vec2 textToPoint(std::string_view text);
// "{{x,y},{w,h}}" with optional spaces; anything else gives the zero rectangle.
Rect textToRect(std::string_view text);

}  // namespace eng
