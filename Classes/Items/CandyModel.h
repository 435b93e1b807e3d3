#pragma once

#include "base/RefPtr.h"
#include "node/Layer.h"

namespace eng {
class Animate;
class Sprite;
}  // namespace eng

// The chosen princess at the candy table, a lollipop in her hand. She blinks on a timer of her
// own (2.0 to 2.9 s, drawn once); a tap makes her eat for 0.35 s, during which she takes no taps,
// then bites the lollipop, which springs back.
class CandyModel : public eng::Layer {
public:
    // Null when the layer cannot be made.
    static CandyModel* createWithIndex(int index);
    bool initWithIndex(int index);

    void updateFace(float dt);
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;

    eng::Sprite* getFaceSprite() const { return faceSprite; }
    eng::Sprite* getLollipopSprite() const { return lollipopSprite; }
    eng::Animate* getEatAnimate() const { return eatAnimate.get(); }
    int getModelIndex() const { return modelIndex; }
    double getBlinkInterval() const { return blinkInterval; }

private:
    CandyModel() = default;
    std::string picture(const char* suffix) const;
    void restoreNormalFace();
    void candyTouchDone();

    eng::Sprite* lollipopSprite = nullptr;
    eng::RefPtr<eng::Animate> eatAnimate;
    eng::Sprite* faceSprite = nullptr;
    int modelIndex = 1;
    double blinkInterval = 2.0;
};
