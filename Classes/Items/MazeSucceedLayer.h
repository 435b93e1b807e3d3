#pragma once

#include <string>

#include "Items/ResultPanelBase.h"

class AppleBanner;
namespace eng {
class Sprite;
}  // namespace eng

// The overlay that ends a maze level: a success panel with its row of apple slots filling up, or
// the failure picture, then restart, home (confirmed first) and next, which report to the
// delegate. It never removes itself: the delegate changes the scene.
class MazeSucceedLayer : public ResultPanelBase {
public:
    static constexpr int kFailed = -1;

    // `count` apple slots of which `got` fill; got = kFailed makes the failure panel.
    static MazeSucceedLayer* createWithCount(int count, int got);
    bool initWithCount(int count, int got);
    // Adds the overlay at kPopupZOrder to `parent` (the maze layer), plays its sound and drops the panel.
    void showInNode(eng::Node* parent);

    void onButtonsClicked(eng::Ref* sender, eng::PushButton::Event event) override;

    eng::Sprite* getPanel() const { return panelSprite; }
    AppleBanner* getAppleBanner() const { return appleBanner; }
    bool isFailed() const { return failed; }

private:
    MazeSucceedLayer() = default;
    void dispatchButtonAction(const std::string& name);

    bool failed = false;
    AppleBanner* appleBanner = nullptr;
    eng::Sprite* panelSprite = nullptr;
    int applesGot = 0;
};
