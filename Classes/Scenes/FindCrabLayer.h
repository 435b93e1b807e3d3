#pragma once

#include "Items/MazeFinishedDelegate.h"
#include "Scenes/GameLayerBase.h"
#include "Utils/ItemBeginTouchDelegate.h"
#include "Utils/MoveItemDelegate.h"
#include "base/RefPtr.h"
#include "math/Rect.h"
#include "render/Image.h"

class MoveItem;
namespace eng {
class BitmapLabel;
class ClippingNode;
class Scene;
class Sprite;
class Touch;
class TouchEvent;
}  // namespace eng

// The shell beach's second step: a tap that ends on sand digs up a crab (40 in 100) or an insect.
// Crabs carried into the barrel count (20 win); touching an insect costs one of three hearts (the
// third loses and freezes the beach). The light switch darkens the beach but for the light spots.
// Both endings show the win-or-lose panel; Next leads to the map at any time.
class FindCrabLayer : public GameLayerBase,
                      public MoveItemDelegate,
                      public MazeFinishedDelegate,
                      public ItemBeginTouchDelegate {
public:
    static constexpr int kHoleZOrder = 1;
    static constexpr int kNightZOrder = 2;
    static constexpr int kCreatureZOrder = 2;
    static constexpr int kBarrelBackZOrder = 3;
    static constexpr int kInBarrelZOrder = 4;
    static constexpr int kBarrelFrontZOrder = 5;
    static constexpr int kHeldCrabZOrder = 6;
    static constexpr int kBoardZOrder = 15;
    static constexpr int kBurstZOrder = 16;
    static constexpr int kCrabsToWin = 20;
    static constexpr int kHearts = 3;

    static FindCrabLayer* create();
    // Null when the screen cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void onTransitionFinished() override;
    bool onTouchBegan(eng::Touch* touch, eng::TouchEvent* event) override;
    void onTouchEnded(eng::Touch* touch, eng::TouchEvent* event) override;

    // Whether a scene point is diggable sand of the background (never outside the picture).
    bool isSandAt(eng::Vec2 point) const;
    void lightButtonClicked();
    eng::Sprite* playAnimationAt(eng::Vec2 point);

    bool itemTouchBegan(MoveItem* item) override;
    void touchItembegan(MoveItem* item) override;
    void touchItemMove(MoveItem* item, eng::Touch* touch) override;
    void touchItemEnd(MoveItem* item) override;
    void increaseBlood();
    void increaseCount();

    void onFinishHomeClicked() override;
    void onFinishNextClicked(bool win) override;
    void onFinishRestartClicked() override;

    bool getCanTouch() const { return canTouch; }
    bool getIsLightOn() const { return isLightOn; }
    bool getIsFinished() const { return isFinished; }
    int getHearts() const { return hearts; }
    int getCrabsLeft() const { return crabsLeft; }
    const eng::Rect& getBarrelRect() const { return barrelRect; }
    eng::BitmapLabel* getCountLabel() const { return countLabel; }
    eng::Sprite* getHeartsSprite() const { return heartsSprite; }
    eng::Node* getLightLayer() const { return lightLayer.get(); }
    eng::Node* getLightStencil() const { return lightStencil.get(); }
    eng::ClippingNode* getNightNode() const { return nightNode; }
    eng::Sprite* getBarrelBack() const { return barrelBack; }
    eng::Sprite* getBarrelFront() const { return barrelFront; }
    eng::PushButton* getLightButton() const { return lightButton; }

private:
    FindCrabLayer() = default;
    // Each false when a picture it needs is missing (the engine has named it).
    bool addlightFlash();
    bool addtheBarrel();
    bool addBlood();
    bool addCounting();
    bool addlightButton();
    // A glow in the light layer and a hole in the stencil at a scene point.
    bool addLightSpot(eng::Vec2 point, eng::Node*& glow, eng::Node*& hole);
    void dig(eng::Vec2 point);
    void attachComp(MoveItem* creature, eng::Sprite* digHole, eng::Node* glow, eng::Node* hole);
    void touchInsect(MoveItem* insect);
    void resumeInsect(MoveItem* insect);
    void pickUpCrab(MoveItem* crab);
    void dropInBarrel(MoveItem* crab);
    void onCrabInBarrel();
    void checkAllCrabsCaught();
    void freezeBeach();
    void showResult(bool win);

    bool canTouch = true;
    bool isLightOn = false;
    bool isFinished = false;
    eng::BitmapLabel* countLabel = nullptr;
    eng::Sprite* heartsSprite = nullptr;
    int hearts = kHearts;
    int crabsLeft = kCrabsToWin;
    eng::Rect barrelRect;
    eng::RefPtr<eng::Node> lightLayer;
    eng::RefPtr<eng::Node> lightStencil;
    bool isSand = false;
    eng::ClippingNode* nightNode = nullptr;
    eng::RefPtr<eng::Image> bgImage;
    eng::Sprite* barrelBack = nullptr;
    eng::Sprite* barrelFront = nullptr;
    eng::PushButton* lightButton = nullptr;
    // Every part of the beach was built; without one the screen keeps only Home and Next.
    bool ready = false;
};
