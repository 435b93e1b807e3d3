#include "Utils/EllipseAngular.h"

#include <cmath>

#include "node/Node.h"

// Polar form without tan: tan's sign flips just past a quarter turn in float, which threw the
// point across the ellipse for a frame.
eng::Vec2 EllipseAngular::pointAtPolarAngle(float theta, float a, float b) {
    const double c = std::cos(static_cast<double>(theta));
    const double s = std::sin(static_cast<double>(theta));
    const double r = double(a) * b / std::sqrt((b * c) * (b * c) + (a * s) * (a * s));
    return {static_cast<float>(r * c), static_cast<float>(r * s)};
}

void EllipseAngular::update(double t) {
    if (!target_) return;
    const auto theta = static_cast<float>(t * 6.283185307179586);
    target_->setPosition(center + pointAtPolarAngle(theta, radiusX, radiusY));
}
