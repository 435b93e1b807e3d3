#pragma once

#include "base/RefPtr.h"
#include "math/Color.h"
#include "node/Scene.h"

namespace eng {

// A plain fade through a colour: the outgoing scene under a veil going opaque, then the incoming one
// under a veil clearing. Both scenes keep running underneath.
class FadeTransition {
public:
    FadeTransition(Scene* outgoing, Scene* incoming, double duration, const Color3B& color);

    // Enters the incoming scene.
    void start();
    // Advances the clock; true once the fade has reached its end.
    bool advance(double dt);
    // At the end: the outgoing scene leaves (exit, then cleanup).
    void finishOutgoing();

    Scene* getOutgoing() const { return outgoing_.get(); }
    Scene* getIncoming() const { return incoming_.get(); }
    // What to draw now: the outgoing scene in the first half, the incoming one after.
    Scene* getSceneToShow() const;
    // 0..255: rising over the first half, falling over the second.
    std::uint8_t getVeilOpacity() const;
    const Color3B& getColor() const { return color_; }
    double getDuration() const { return duration_; }
    double getElapsed() const { return elapsed_; }

private:
    RefPtr<Scene> outgoing_;
    RefPtr<Scene> incoming_;
    double duration_;
    Color3B color_;
    double elapsed_ = 0;
};

}  // namespace eng
