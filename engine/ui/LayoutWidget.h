#pragma once

#include <functional>
#include <set>

#include "node/Node.h"

namespace eng {

class ScrollView;
class Touch;
class TouchEvent;

// A container with its own content size, positioned by its lower-left corner unless the anchor is
// switched on. It takes no touches until touch is enabled; then, while enabled and shown, it claims
// (and swallows) touches on its world rectangle and reports them to its callback: "ended" for a
// release inside, "cancelled" for one outside. Inside a scroll view, a touch that moves more than
// 10 points from its start is handed to the scroll view and the widget gets "cancelled".
class LayoutWidget : public Node {
public:
    enum class TouchKind { Began, Moved, Ended, Cancelled };
    using TouchCallback = std::function<void(Ref* sender, TouchKind kind)>;

    static constexpr float kHandOverDistance = 10;

    static LayoutWidget* create();
    bool init() override;

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setTouchCallback(TouchCallback callback) { callback_ = std::move(callback); }

protected:
    LayoutWidget() = default;

private:
    template <class Widget>
    friend void listenForTouches(Widget* widget);

    bool onTouchBegan(Touch* touch, TouchEvent* event);
    void onTouchMoved(Touch* touch, TouchEvent* event);
    void onTouchEnded(Touch* touch, TouchEvent* event);
    void onTouchCancelled(Touch* touch, TouchEvent* event);
    void finishTouch(Touch* touch, TouchEvent* event, bool cancelled);
    bool isHit(const Touch* touch) const;
    ScrollView* enclosingScrollView() const;
    void notify(TouchKind kind);

    TouchCallback callback_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    std::set<int> handedOver_;  // touch ids the scroll view has taken
};

}  // namespace eng
