#pragma once

#include "Utils/EllipseMove.h"

// Moves its target once around an ellipse about `center` by eccentric angle (radiusX cos theta,
// radiusY sin theta) with theta = t x 360 degrees, turning it from 60 down to -60 degrees over the
// first half and from -120 down to -240 over the second.
class EllipseLinear : public EllipseMove<EllipseLinear> {
public:
    void update(double t) override;

    static float rotationAt(double t);

private:
    friend class EllipseMove<EllipseLinear>;
    using EllipseMove::EllipseMove;
};
