#pragma once

#include <string>
#include <vector>

#include "Scenes/GameLayerBase.h"
#include "Utils/MoveItemDelegate.h"

class MoveItem;
namespace eng {
class Layer;
class Scene;
class Sprite;
}  // namespace eng

// The cook branch's last step: eight ingredients into the pot, then a brush rubbed over the pot
// stirs them together in two picture stages.
class BBQStriLayer : public GameLayerBase, public MoveItemDelegate {
public:
    static constexpr int kBrushTag = 18;

    static BBQStriLayer* create();
    // Null when the screen cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void onTransitionFinished() override;
    void nextClickEvent() override;
    void addallThings();
    void touchItembegan(MoveItem* item) override;
    void touchItemMove(MoveItem* item, eng::Touch* touch) override;
    void touchItemEnd(MoveItem* item) override;
    void checkNeedShowSpoon();
    void checkBrushCount();

    // A design point of the arrangement, moved with the drumstick.
    eng::Vec2 layoutPoint(eng::Vec2 design) const;
    const std::vector<eng::Vec2>& getStartPoints() const { return startPoints; }
    const std::vector<eng::Vec2>& getPotPoints() const { return potPoints; }
    eng::Layer* getPotLayer() const { return potLayer; }
    eng::Sprite* getPot() const { return potSprite; }
    int getPlacedCount() const { return placedCount; }
    int getBrushCount() const { return brushCount; }
    bool canTouchPieces() const { return canTouch; }

private:
    BBQStriLayer() = default;
    bool isBrush(const MoveItem* item) const;
    MoveItem* addIngredient(int tag, eng::Vec2 at);
    void dropIngredient(MoveItem* item);
    void placeIngredientInPot(MoveItem* item);
    eng::Vec2 inPotLayer(eng::Vec2 layerPoint) const;

    eng::Layer* potLayer = nullptr;
    std::vector<std::string> ingredientNames;
    std::vector<eng::Vec2> startPoints;
    std::vector<eng::Vec2> potPoints;
    bool canTouch = false;
    MoveItem* drumstickItem = nullptr;
    eng::Sprite* potSprite = nullptr;
    eng::Vec2 drumstickHome;
    int placedCount = 0;
    int brushCount = 0;
};
