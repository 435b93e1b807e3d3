/*
 * Creates text objects already handed to the autorelease pool; a caller keeping one must retain
 * it.
 */
#include "base/TextObject.h"

namespace eng {

TextObject* TextObject::create(std::string text) {
    auto* object = new TextObject(std::move(text));
    object->autorelease();
    return object;
}

}  // namespace eng
