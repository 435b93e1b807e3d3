#pragma once

namespace eng {

class Director;

// Draws one frame of what the director shows; called at the draw step of every frame when set.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    // False when the frame was left out because it would have drawn the last one again.
    virtual bool renderFrame(Director& director) = 0;
};

}  // namespace eng
