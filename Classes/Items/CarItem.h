#pragma once

#include <string>

#include "base/RefPtr.h"
#include "sprite/ColorLayer.h"

class b2Body;
namespace eng {
class Speed;
class Sprite;
}  // namespace eng

// A decorative car: an animated body over two turning wheels. It idles in place or drives a
// distance with its wheels slowing down, and can follow a physics body.
class CarItem : public eng::ColorLayer {
public:
    // Points per physics metre.
    static constexpr float kPointsPerMeter = 32;

    // Null when a picture is missing. The body pictures are "<folder>/car_1.png" to "car_4.png".
    static CarItem* createWithString(const std::string& folder, const std::string& wheelFile);
    bool initWithString(const std::string& folder, const std::string& wheelFile);

    // Body animation at 0.5 s a frame and wheels at full speed, in place.
    void rollingStatic();
    // Drives by `delta`; the wheels slow down from a tenth of the way on, ending turning backwards.
    void moveWithAnimation(float duration, eng::Vec2 delta);
    void updateSpeed(float dt);

    b2Body* getB2Body() const { return physicsBody; }
    void setB2Body(b2Body* body) { physicsBody = body; }
    // The node-to-parent transform the physics body gives.
    eng::AffineTransform syncPhysicsTransform() const;
    eng::AffineTransform nodeToParentTransform() const override;
    void draw(eng::Renderer& renderer, const eng::AffineTransform& world) override;

    eng::Sprite* getBody() const { return body; }
    eng::Sprite* getWheel1() const { return wheel1; }
    eng::Sprite* getWheel2() const { return wheel2; }
    eng::Speed* getWheelSpeed1() const { return wheelSpeed1.get(); }
    eng::Speed* getWheelSpeed2() const { return wheelSpeed2.get(); }

protected:
    CarItem() = default;

private:
    void animateBody(float delayPerFrame);
    // Replaces the wheels' turning with new actions at speed 1.
    void turnWheels();

    eng::RefPtr<eng::Speed> wheelSpeed1, wheelSpeed2;
    std::string folder;
    eng::Sprite* body = nullptr;
    eng::Sprite* wheel1 = nullptr;
    eng::Sprite* wheel2 = nullptr;
    b2Body* physicsBody = nullptr;
};
