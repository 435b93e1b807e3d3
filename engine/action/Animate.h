#pragma once

#include "action/IntervalAction.h"
#include "base/RefPtr.h"
#include "sprite/Animation.h"

namespace eng {

// Shows an animation's frames on a sprite: frame k from k x delay in each loop. At the end the last
// frame stays, or the sprite's picture from before comes back when the animation restores it;
// stopping early does the same. Targets that are not sprites are left alone.
class Animate : public IntervalAction {
public:
    // Null when `animation` is null.
    static Animate* create(Animation* animation);
    Animate* clone() const override { return create(animation_.get()); }
    // The frames in the opposite order.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;
    bool isEndless() const override { return animation_->getLoops() == Animation::kLoopForever; }

    Animation* getAnimation() const { return animation_.get(); }

private:
    explicit Animate(Animation* animation) : IntervalAction(animation->getDuration()), animation_(animation) {}
    void show(SpriteFrame* frame);

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> original_;
    SpriteFrame* shown_ = nullptr;
};

}  // namespace eng
