#pragma once

#include <cstdint>

#include "input/Acceleration.h"
#include "math/Size.h"
#include "math/Vec2.h"

namespace eng {
class Scene;
}

namespace kit {

// Boots a clean engine with no renderer on a fixed 1/60 s clock; tears it down again on destruction.
class EngineHarness {
public:
    explicit EngineHarness(eng::Size design = {1024, 768});
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    // Runs the scene as the first one and steps the frame that makes it enter.
    void runScene(eng::Scene* scene);
    void step(int frames = 1);
    // Whole frames of 1/60 s, rounded to the nearest.
    void advance(double seconds);
    std::uint64_t frame() const;

    // Injected between frames, at scene points, as the host would deliver them.
    void touchBegan(eng::Vec2 point, int id = 0);
    void touchMoved(eng::Vec2 point, int id = 0);
    void touchEnded(eng::Vec2 point, int id = 0);
    void touchCancelled(eng::Vec2 point, int id = 0);
    void tap(eng::Vec2 point, int id = 0);
    // One released event, as the phone's back button sends.
    void backKey();
    void tilt(double x, double y, double z);

private:
    double tiltClock_ = 0;
};

}  // namespace kit
