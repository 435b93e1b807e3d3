#pragma once

#include <string>
#include <vector>

#include "Items/MazeFinishedDelegate.h"
#include "Scenes/GameLayerBase.h"
#include "Utils/MoveItemDelegate.h"
#include "base/RefPtr.h"

class BBQItem;
namespace eng {
class ProgressBar;
class Scene;
class Sprite;
}  // namespace eng

// The grill: six foods in a row on a flickering grill. After the instruction card and its ready-go
// countdown they all cook; every served food adds 5 to the bar and makes way for a random new one
// in its place, a burnt one goes up in flames and is replaced too. A full bar stops the foods and
// drops the good-job overlay. Next leads to the eating contest at any time.
class BBQBarbequeLayer : public GameLayerBase, public MoveItemDelegate, public MazeFinishedDelegate {
public:
    static eng::Scene* scene();
    static BBQBarbequeLayer* create();

    bool init() override;
    void onTransitionFinished() override;
    void nextClickEvent() override;
    // The base's, then the foods in the six places stop or go on cooking; flicker and frying go on.
    void onPause() override;
    void onResume() override;

    void addAllItems();
    void addProgressTimer();
    void promptClosedStartGrill();
    void starttheGame(float dt);
    // A food's ending: served, or burnt.
    void bbqItemCallBack(BBQItem* item, bool served);
    // A random food at `position` named `name`, cooking at once; nothing once the grill is won.
    void addrandomItem(const eng::Vec2& position, const std::string& name);
    void gameOverCenter(bool win);
    // Turns a picture over as a food turns (0.7 s).
    void flipAction1(eng::Sprite* sprite);

    // The grill makes no draggable item: nothing to follow.
    void touchItembegan(MoveItem*) override {}
    void touchItemEnd(MoveItem*) override {}

    void onFinishHomeClicked() override;
    void onFinishNextClicked(bool win) override;
    void onFinishRestartClicked() override;

    float getItemGap() const { return itemGap; }
    eng::ProgressBar* getProgressBar() const { return progressBar; }
    const std::vector<eng::RefPtr<BBQItem>>& getGrillItems() const { return grillItems; }
    bool isWon() const { return won; }

    static constexpr int kFoodCount = 6;
    // Served foods fill the bar by this much; 100 wins.
    static constexpr float kServeShare = 5;

private:
    BBQBarbequeLayer() = default;
    void finishCookedItem(BBQItem* item);
    void stopAllFoods();
    // Takes the food off the cooking list for good.
    void retire(BBQItem* item);
    BBQItem* addFood(int index, const std::string& name, const eng::Vec2& position);

    std::vector<eng::RefPtr<BBQItem>> grillItems;
    float itemGap = 0;
    eng::ProgressBar* progressBar = nullptr;
    // Set by the win: a food burning just before it must not bring a new one under the overlay.
    bool won = false;
};
