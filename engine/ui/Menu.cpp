/*
 * Puts ready-made items into one node and carries a single press at a time through them. The began
 * handler keeps the item under the finger in tracked_, moves switch its selection, and the end or
 * cancel empties tracked_ before the item may run its callback. Moves and ends without a tracked
 * item do nothing.
 */
#include "ui/Menu.h"

#include "base/Autoreleased.h"
#include "input/Touch.h"
#include "ui/MenuItemSprite.h"
#include "ui/TouchGate.h"
#include "ui/WidgetListener.h"

namespace eng {

Menu* Menu::create(const std::vector<MenuItemSprite*>& items) {
    return autoreleasedIfInit(new Menu(), [&](Menu* m) { return m->init(items); });
}

bool Menu::init(const std::vector<MenuItemSprite*>& items) {
    if (!Node::init()) return false;
    for (MenuItemSprite* item : items)
        if (item) addChild(item);
    listenForTouches(this);
    return true;
}

bool Menu::onTouchBegan(Touch* touch, TouchEvent*) {
    // While tracked_ is set a second finger is refused, so it cannot replace the item being
    // pressed.
    if (!enabled_ || tracked_ || !isShownWithAncestors(this)) return false;
    MenuItemSprite* item = itemAt(touch);
    if (!item) return false;
    tracked_.reset(item);
    item->setSelected(true);
    return true;
}

void Menu::onTouchMoved(Touch* touch, TouchEvent*) {
    if (tracked_) tracked_->setSelected(itemAt(touch) == tracked_.get());
}

void Menu::onTouchEnded(Touch* touch, TouchEvent*) { finishTouch(touch, false); }
void Menu::onTouchCancelled(Touch* touch, TouchEvent*) { finishTouch(touch, true); }

void Menu::finishTouch(Touch* touch, bool cancelled) {
    RefPtr<MenuItemSprite> item = std::move(tracked_);
    if (!item) return;
    bool over = !cancelled && enabled_ && itemAt(touch) == item.get();
    item->setSelected(false);
    // Comes last because the callback may destroy the menu; no member is read after it.
    if (over) item->activate();
}

MenuItemSprite* Menu::itemAt(const Touch* touch) {
    Vec2 point = convertToNodeSpace(touch->getLocation());
    const std::vector<Node*>& children = sortedChildren();
    // Walked from the back of the sorted list, so the front item wins an overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = refCast<MenuItemSprite>(*it);
        if (item && item->isEnabled() && item->isVisible() && item->getBoundingBox().containsPoint(point))
            return item;
    }
    return nullptr;
}

}  // namespace eng
