#pragma once

#include <string>
#include <vector>

#include "Items/CutType.h"
#include "Scenes/GameLayerBase.h"
#include "Utils/MoveItemDelegate.h"

class MoveItem;
namespace eng {
class Layer;
class Scene;
class Sprite;
}  // namespace eng

// The cook branch's second step: three foods, each cut three times along its dashed lines by a
// knife that only slides along its own blade. Positions come from the cut-line list.
class BBQCutLayer : public GameLayerBase, public MoveItemDelegate {
public:
    static constexpr const char* kCutLineList = "8prepare_barbecue/CutLinePlist.plist";
    static constexpr int kFoodCount = 3;
    static constexpr int kCutsPerFood = 3;
    // A drag must carry the knife farther than this from where it began.
    static constexpr float kCutDistance = 50;

    static BBQCutLayer* create();
    // Null when the screen cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void onTransitionFinished() override;
    void nextClickEvent() override;
    void touchItembegan(MoveItem* item) override;
    void touchItemMove(MoveItem* item, eng::Touch* touch) override;
    void touchItemEnd(MoveItem* item) override;

    // Reads the list anew and fills cutType for the current food; a fault anywhere in the list is
    // logged once and leaves the step without data.
    void loadCurrentType();
    void addthingsonDish();
    // Lays out the current food, or finishes the step once all three are cut.
    void addCurrentTypeThins();
    void showHandTip(eng::Sprite* hand);
    void addFinishParticle(float dt);

    // The knife slides along (a, 1) with a = tan(rotation + 20.2 degrees).
    static float bladeFactor(float rotation);
    // The knife's move for a finger move `delta`: along the blade, led by the larger component.
    static eng::Vec2 bladeStep(eng::Vec2 delta, float a);
    // How far cut k (0..2) pushes its piece aside for a line of the given rotation.
    static eng::Vec2 pieceShift(int k, float rotation);
    // The hand hint's first stroke along the blade.
    static eng::Vec2 handStroke(float a);

    int getCurrentType() const { return currentType; }
    int getCutIndex() const { return cutIndex; }
    bool hasListData() const { return listUsable; }
    const CutType& getCutType() const { return cutType; }
    MoveItem* getKnife() const { return knife; }
    eng::Layer* getThingsLayer() const { return thingsLayer; }

private:
    BBQCutLayer() = default;
    // The current food's data from a list whose every food is whole; false after logging the fault.
    bool readList(CutType& current);
    void moveKnifeToLine(float delay);
    void enableKnifeOrHint();
    void acceptCut();
    void advanceToNextFood();
    void finish();
    eng::Vec2 knifeTarget(int state) const;

    int currentType = 0;
    std::vector<std::string> foodTypes;
    CutType cutType;
    eng::Layer* thingsLayer = nullptr;
    MoveItem* knife = nullptr;
    eng::Sprite* lineSprite = nullptr;
    eng::Vec2 dragStart;
    float currentRotation = 0;
    int cutIndex = 0;
    float maxDragDistance = 0;
    bool listUsable = false;
};
