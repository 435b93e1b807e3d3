#pragma once

namespace eng {

class Director;

// Draws one frame of what the director shows; called at the draw step of every frame when set.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void renderFrame(Director& director) = 0;
};

}  // namespace eng
