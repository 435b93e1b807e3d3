#pragma once

#include <functional>

#include "ui/PushButton.h"

class AlertViewLayer;
namespace eng {
class IntervalAction;
class Node;
}  // namespace eng

// What the title screens share: the dropping logo, the "start" / "sound" / "more" row, the
// press guard, the answers of "sound" and "more", and the quit question of the back key.
class TitleSteps {
public:
    static constexpr int kQuitDialogZOrder = 110;

    // The logo falls from just above the visible top by `firstDrop` less its height, bounces,
    // and rests there; then `landed` runs.
    static void addLogo(eng::Node* layer, float firstDrop, std::function<void()> landed);
    // "start" grows in spinning at the centre; "sound" and "more" stand on a row near the bottom.
    // Each calls `onPress` on release.
    static void addAllButtons(eng::Node* layer, const eng::PushButton::Handler& onPress);
    // Drops a press on a button still moving or while `enabled` is off; else clears `enabled`,
    // squashes the button with `jelly`, runs `dispatch` and sets `enabled` again 1 s later.
    static void press(eng::Ref* sender, bool& enabled, eng::IntervalAction* jelly,
                      std::function<void(eng::PushButton*)> dispatch);
    // "start" is disabled for good and its sound played before `started` runs; "more" opens the
    // more-games page; "sound" switches all sound and shows its new picture. Other names: nothing.
    static void dispatch(eng::PushButton* button, const std::function<void()>& started);
    static void addQuitDialog(eng::Node* layer, std::function<void(AlertViewLayer*, int)> answered);
    // Yes ends the analytics and the run loop; any other answer leaves things as they are.
    static void quitOnYes(int index);
};
