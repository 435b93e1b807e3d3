/*
 * Reports touches to a callback and passes a drag on to the enclosing scroll view. A touch starts
 * with the widget; once it moves beyond kHandOverDistance, the callback hears Cancelled and later
 * events for that touch id go to the scroll view. handedOver_ holds the ids passed on until they
 * end.
 */
#include "ui/LayoutWidget.h"

#include "base/Autoreleased.h"
#include "base/RefPtr.h"
#include "input/Touch.h"
#include "ui/ScrollView.h"
#include "ui/TouchGate.h"
#include "ui/WidgetListener.h"

namespace eng {

LayoutWidget* LayoutWidget::create() {
    return autoreleasedIfInit(new LayoutWidget(), [](LayoutWidget* w) { return w->init(); });
}

bool LayoutWidget::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    listenForTouches(this);
    return true;
}

bool LayoutWidget::onTouchBegan(Touch* touch, TouchEvent*) {
    if (!touchEnabled_ || !enabled_ || !isShownWithAncestors(this) || !isHit(touch)) return false;
    // Clears any mark left under this id, so a new touch starts with the widget.
    handedOver_.erase(touch->getId());
    notify(TouchKind::Began);
    return true;
}

void LayoutWidget::onTouchMoved(Touch* touch, TouchEvent* event) {
    ScrollView* scroll = enclosingScrollView();
    if (handedOver_.contains(touch->getId())) {
        if (scroll) scroll->onTouchMoved(touch, event);
        return;
    }
    // Measured from the start of the touch, so a slow drag made of small moves also counts.
    bool far = touch->getLocation().distance(touch->getStartLocation()) > kHandOverDistance;
    if (!scroll || !scroll->isTouchEnabled() || !far) {
        notify(TouchKind::Moved);
        return;
    }
    // Marked before the callback runs: the widget may be gone once notify returns, so only locals
    // are used after it.
    handedOver_.insert(touch->getId());
    RefPtr<ScrollView> keep(scroll);  // the callback may take the list down
    notify(TouchKind::Cancelled);
    scroll->onTouchMoved(touch, event);
}

void LayoutWidget::onTouchEnded(Touch* touch, TouchEvent* event) { finishTouch(touch, event, false); }
void LayoutWidget::onTouchCancelled(Touch* touch, TouchEvent* event) { finishTouch(touch, event, true); }

void LayoutWidget::finishTouch(Touch* touch, TouchEvent* event, bool cancelled) {
    // The erase both tests and clears the mark. The callback has already heard Cancelled for this
    // touch, so it is not called again.
    if (handedOver_.erase(touch->getId())) {
        if (ScrollView* scroll = enclosingScrollView()) {
            if (cancelled)
                scroll->onTouchCancelled(touch, event);
            else
                scroll->onTouchEnded(touch, event);
        }
        return;
    }
    // A widget disabled while the finger was down (another card chosen) selects nothing.
    bool inside = !cancelled && enabled_ && touchEnabled_ && isHit(touch);
    // A finger lifted outside the widget also reports Cancelled.
    notify(inside ? TouchKind::Ended : TouchKind::Cancelled);
}

bool LayoutWidget::isHit(const Touch* touch) const {
    return worldContentRect(this).containsPoint(touch->getLocation());
}

ScrollView* LayoutWidget::enclosingScrollView() const {
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* scroll = refCast<ScrollView>(node)) return scroll;
    return nullptr;
}

void LayoutWidget::notify(TouchKind kind) {
    if (!callback_) return;
    RefPtr<LayoutWidget> keep(this);  // the callback may remove the widget
    // Calls a copy, so the callback may replace callback_ while it is running.
    TouchCallback callback = callback_;
    callback(this, kind);
}

}  // namespace eng
