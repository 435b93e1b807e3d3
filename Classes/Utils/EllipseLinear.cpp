#include "Utils/EllipseLinear.h"

#include <cmath>

#include "node/Node.h"

float EllipseLinear::rotationAt(double t) {
    if (t <= 0.5) return static_cast<float>(t * -240 + 60);
    return static_cast<float>((t - 0.5) * -240 - 120);
}

// cos and sin rather than tan: tan's sign flips just past a quarter turn in float.
void EllipseLinear::update(double t) {
    if (!target_) return;
    const auto theta = static_cast<float>(t * 6.283185307179586);
    const eng::Vec2 offset{radiusX * std::cos(theta), radiusY * std::sin(theta)};
    target_->setPosition(center + offset);
    target_->setRotation(rotationAt(t));
}
