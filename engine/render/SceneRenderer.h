#pragma once

#include "director/FrameRenderer.h"

namespace eng {

// Draws the director's frame into a framebuffer: black clear, the scene to show projected over the
// scene size onto the view's viewport, the fade's veil on top, then runs the queue as a frame
// (left out when it equals the last one).
class SceneRenderer : public FrameRenderer {
public:
    explicit SceneRenderer(unsigned framebuffer) : framebuffer_(framebuffer) {}
    bool renderFrame(Director& director) override;

private:
    unsigned framebuffer_;
};

}  // namespace eng
