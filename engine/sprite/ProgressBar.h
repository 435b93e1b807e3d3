#pragma once

#include "base/RefPtr.h"
#include "node/Node.h"
#include "sprite/Sprite.h"

namespace eng {

// A bar that shows part of a sprite's picture. Along each axis the change rate says how much the
// percentage shrinks the shown part (1 = fully, 0 = not at all) and the midpoint says where the
// shown part is anchored (0 = left/bottom edge, 1 = right/top). Midpoint (0, 1) with rate (1, 0)
// fills from the left edge and shrinks towards it.
class ProgressBar : public Node {
public:
    // Null when `sprite` is null.
    static ProgressBar* create(Sprite* sprite);

    // Stored clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return rate_; }
    Sprite* getSprite() const { return sprite_.get(); }

    // The part of the picture shown, in the bar's points.
    Rect shownRect() const;

    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    explicit ProgressBar(Sprite* sprite) : sprite_(sprite) {}

    RefPtr<Sprite> sprite_;
    float percentage_ = 0;
    Vec2 midpoint_{0, 1};
    Vec2 rate_{1, 0};
};

}  // namespace eng
