#pragma once

#include "Scenes/GameLayerBase.h"
#include "Utils/MoveItemDelegate.h"

class MoveItem;
namespace eng {
class Scene;
class Speed;
class Sprite;
}  // namespace eng

// The cook branch's first step: the vegetable and the bottle's water go into the pot, then the
// player stirs by circling a finger in the pot until the vegetable is clean.
class BBQWashLayer : public GameLayerBase, public MoveItemDelegate {
public:
    static constexpr int kVegetableTag = 12;
    static constexpr int kBottleTag = 13;
    static constexpr int kStirAreaTag = 14;

    static BBQWashLayer* create();
    // Null when the screen cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void onTransitionFinished() override;
    void nextClickEvent() override;
    void showHandTip();
    void touchItembegan(MoveItem* item) override;
    void touchItemMove(MoveItem* item, eng::Touch* touch) override;
    void touchItemEnd(MoveItem* item) override;
    // Turns the vegetable and the water by the latest stirring move and counts it.
    void runAnimationDegree(float change);
    void checkNeedShowHand();
    void checkCount();

    int getStirCount() const { return stirCount; }
    MoveItem* getVegetable() const { return vegetableItem; }
    MoveItem* getBottle() const { return bottleItem; }
    eng::Sprite* getPot() const { return potSprite; }
    eng::Sprite* getWater() const { return waterSprite; }
    eng::Sprite* getStirHand() const { return stirHand; }
    eng::Speed* getWaterSpeed() const { return waterSpeed; }

private:
    BBQWashLayer() = default;
    void dragPiece(MoveItem* item, eng::Touch* touch);
    void stir(eng::Touch* touch);
    void dropPiece(MoveItem* item);
    void vegetableInPot();
    void pourWater();
    void bottleReturned();

    eng::Sprite* stirHand = nullptr;
    int stirCount = 0;
    bool isVegetableIn = false;
    bool isWaterIn = false;
    MoveItem* vegetableItem = nullptr;
    MoveItem* bottleItem = nullptr;
    eng::Sprite* potSprite = nullptr;
    eng::Sprite* waterSprite = nullptr;
    float angleChange = 0;
    float lastAngleChange = 0;
    eng::Speed* waterSpeed = nullptr;
};
