/*
 * Creates autoreleased components by name; the base update does nothing until a subclass overrides
 * it.
 */
#include "node/Component.h"

namespace eng {

Component* Component::create(const std::string& name) {
    auto* component = new Component(name);
    component->autorelease();
    return component;
}

void Component::update(float) {}

}  // namespace eng
