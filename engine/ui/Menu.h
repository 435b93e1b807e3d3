#pragma once

#include <vector>

#include "base/RefPtr.h"
#include "node/Node.h"

namespace eng {

class MenuItemSprite;
class Touch;
class TouchEvent;

// Holds menu items and answers touches on them with its own swallowing listener: a touch that
// begins on an enabled, shown item selects it, sliding off unselects it, sliding back reselects
// it, and lifting the finger on it runs its callback. A disabled or hidden menu takes nothing.
class Menu : public Node {
public:
    static Menu* create(const std::vector<MenuItemSprite*>& items);
    bool init(const std::vector<MenuItemSprite*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    template <class Widget>
    friend void listenForTouches(Widget* widget);

    Menu() = default;
    bool onTouchBegan(Touch* touch, TouchEvent* event);
    void onTouchMoved(Touch* touch, TouchEvent* event);
    void onTouchEnded(Touch* touch, TouchEvent* event);
    void onTouchCancelled(Touch* touch, TouchEvent* event);
    void finishTouch(Touch* touch, bool cancelled);
    // The front-most enabled, visible item under the touch.
    MenuItemSprite* itemAt(const Touch* touch);

    RefPtr<MenuItemSprite> tracked_;
    bool enabled_ = true;
};

}  // namespace eng
