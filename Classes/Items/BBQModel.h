#pragma once

#include <functional>

#include "node/Layer.h"

namespace eng {
class Sprite;
}

// A princess of the picnic park. Select mode: a portrait that answers one tap by turning grey and,
// 0.2 s later, running its click callback; it never answers again.
class BBQModel : public eng::Layer {
public:
    // Null when the layer cannot be made.
    static BBQModel* createWithIndex(int index, bool eatMode);
    bool initWithIndex(int index, bool eatMode);

    void setClickCallBack(std::function<void()> callback) { clickCallBack = std::move(callback); }
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;

    int getModelIndex() const { return modelIndex; }
    bool isEatModel() const { return isEatMode; }
    eng::Sprite* getFaceSprite() const { return faceSprite; }

private:
    BBQModel() = default;
    bool initSelectMode();
    bool selectTouchBegan(const eng::Vec2& location);
    void portraitClicked();

    std::function<void()> clickCallBack;
    bool isEatMode = false;
    eng::Sprite* faceSprite = nullptr;
    int modelIndex = 1;
};
