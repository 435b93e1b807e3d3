#pragma once

#include "Utils/EllipseMove.h"

// Moves its target once around an ellipse about `center`, counter-clockwise from the right end:
// at share t it stands on the ray of polar angle t x 360 degrees.
class EllipseAngular : public EllipseMove<EllipseAngular> {
public:
    void update(double t) override;

    // The point of polar angle theta on the ellipse with semi-axes a, b about the origin.
    static eng::Vec2 pointAtPolarAngle(float theta, float a, float b);

private:
    friend class EllipseMove<EllipseAngular>;
    using EllipseMove::EllipseMove;
};
