#pragma once

#include <string>

#include "Items/ResultPanelBase.h"

namespace eng {
class Sprite;
}  // namespace eng

// The result panel dropped over a finished game: a success panel with 0 to 3 stars (or none for
// -1) or a failure panel, its sound, and home (confirmed first), restart and next buttons that
// report to the delegate. It swallows every touch; the scene's Next button is hidden meanwhile.
class GameFinishedLayer : public ResultPanelBase {
public:
    // Null when the veil cannot be made.
    static GameFinishedLayer* createWith(int stars, bool win);
    virtual bool initWith(int stars, bool win);

    // Plays the sound, adds the panel at kPopupZOrder to `node` (the scene layer) and drops it in.
    void showInNode(eng::Node* node);

    void onButtonsClicked(eng::Ref* sender, eng::PushButton::Event event) override;

    eng::Sprite* getPanel() const { return panel; }

protected:
    GameFinishedLayer() = default;

private:
    // The panel's picture and the factor of its height below the centre where home and restart stand.
    float addPanel();
    void playStarAnimation();
    void dismiss();
    void dispatchButtonAction(const std::string& name);

    bool win = false;
    int stars = 0;
    eng::Sprite* panel = nullptr;
};
