/*
 * Creates autoreleased touches and moves them, saving the old location first so that getDelta
 * covers the latest step.
 */
#include "input/Touch.h"

namespace eng {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& location) {
    previous_ = location_;
    location_ = location;
}

}  // namespace eng
