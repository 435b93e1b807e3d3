/*
 * Turns progress into a frame index and hands that frame to the target sprite. Start saves the
 * sprite's texture region, update picks the frames, and stop or the last update puts the saved
 * picture back if the animation asks for it.
 */
#include "action/Animate.h"

#include <cmath>

#include "scheduler/Scheduler.h"
#include "sprite/Sprite.h"

namespace eng {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* action = new Animate(animation);
    action->autorelease();
    return action;
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    const auto& forward = animation_->getFrames();
    for (auto it = forward.rbegin(); it != forward.rend(); ++it) frames.push_back(it->get());
    Animation* backward = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    backward->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(backward);
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Forgetting the last frame makes the first show of a new run reach the sprite.
    shown_ = nullptr;
    original_.reset();
    if (auto* sprite = refCast<Sprite>(target); sprite && sprite->getTexture())
        original_ = SpriteFrame::create(sprite->getTexture(), sprite->getTextureRect());
}

void Animate::update(double t) {
    const auto& frames = animation_->getFrames();
    if (frames.empty()) return;
    if (t >= 1) {
        show(animation_->getRestoreOriginalFrame() && original_ ? original_.get() : frames.back().get());
        return;
    }
    // The tolerance lets sums of 1/60 s reach a frame's start on the frame it is due.
    double elapsed = t * getDuration() + Scheduler::kTimeEpsilon;
    // With a 0.1 s delay and 4 frames, an elapsed time of 0.55 gives 5, which wraps to frame 1 of
    // the second loop.
    auto index = static_cast<std::size_t>(std::floor(elapsed / animation_->getDelayPerUnit())) % frames.size();
    show(frames[index].get());
}

void Animate::stop() {
    // After a full run this changes nothing, since show skips the frame already up.
    if (animation_->getRestoreOriginalFrame() && original_) show(original_.get());
    IntervalAction::stop();
}

void Animate::show(SpriteFrame* frame) {
    auto* sprite = refCast<Sprite>(target_);
    if (!sprite || frame == shown_) return;
    shown_ = frame;
    sprite->setSpriteFrame(*frame);
}

}  // namespace eng
