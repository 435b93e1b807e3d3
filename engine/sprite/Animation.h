#pragma once

#include <limits>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "sprite/SpriteFrame.h"

namespace eng {

// Frames shown one after the other, each for the same delay, a number of times over.
class Animation : public Ref {
public:
    // This many loops never end.
    static constexpr unsigned kLoopForever = std::numeric_limits<unsigned>::max();

    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops = 1);

    // The whole picture, through the texture cache. False (the cache reports the path) when it
    // cannot be loaded; the frame is then left out.
    bool addSpriteFrameWithFile(const std::string& picture);
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delay_ = seconds; }
    float getDelayPerUnit() const { return delay_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // Whether the sprite goes back to the picture it had before the animation at the end.
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    bool getRestoreOriginalFrame() const { return restore_; }

    // Frames x delay x loops, in double so the endless count stays exact enough.
    double getDuration() const { return static_cast<double>(frames_.size()) * delay_ * loops_; }

private:
    Animation() = default;
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

}  // namespace eng
