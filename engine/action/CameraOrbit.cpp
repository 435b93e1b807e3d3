/*
 * Swings the node's horizontal squash through an angle range. Just the z angle and its delta reach
 * the picture; the radius and x angle are carried so that clone and reverse can pass them on.
 */
#include "action/CameraOrbit.h"

#include <cmath>

#include "node/Node.h"

namespace eng {

CameraOrbit::CameraOrbit(double duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                         float angleX, float deltaAngleX)
    : IntervalAction(duration), radius_(radius), deltaRadius_(deltaRadius), angleZ_(angleZ),
      deltaAngleZ_(deltaAngleZ), angleX_(angleX), deltaAngleX_(deltaAngleX) {}

CameraOrbit* CameraOrbit::create(double duration, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
    auto* action = new CameraOrbit(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    action->autorelease();
    return action;
}

CameraOrbit* CameraOrbit::clone() const {
    return create(getDuration(), radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

CameraOrbit* CameraOrbit::reverse() const {
    // Starts where the forward orbit ends, with negated deltas: 0 by 90 becomes 90 by -90.
    return create(getDuration(), radius_ + deltaRadius_, -deltaRadius_, angleZ_ + deltaAngleZ_, -deltaAngleZ_,
                  angleX_ + deltaAngleX_, -deltaAngleX_);
}

void CameraOrbit::update(double t) {
    if (!target_) return;
    // From 0 by 180, t = 0.25 is 45 degrees, a factor of about 0.71; fabs keeps it from going
    // negative past 90.
    double degrees = angleZ_ + double(deltaAngleZ_) * t;
    target_->setSquashX(static_cast<float>(std::fabs(std::cos(degrees * 3.14159265358979323846 / 180))));
}

}  // namespace eng
