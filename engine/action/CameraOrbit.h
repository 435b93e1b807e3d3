#pragma once

#include "action/IntervalAction.h"

namespace eng {

// A camera circling the node, drawn flat: the node is squashed horizontally by |cos(z angle)|
// (edge-on at 90 degrees). Radius and x angle have no visible effect without perspective.
class CameraOrbit : public IntervalAction {
public:
    static CameraOrbit* create(double duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    CameraOrbit* clone() const override;
    CameraOrbit* reverse() const override;
    void update(double t) override;

private:
    CameraOrbit(double duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                float deltaAngleX);
    float radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_;
};

}  // namespace eng
