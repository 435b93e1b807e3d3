/*
 * Turns a touch into a press that changes the button's look and, on release inside, runs a
 * handler. The began handler sets the pressed and highlighted flags and the zoom, moves update
 * only the highlight, and finishTouch resets all of it before the handler runs. The background
 * shown is worked out afresh from the flags after each change.
 */
#include "ui/PushButton.h"

#include "base/Autoreleased.h"
#include "input/Touch.h"
#include "ui/TouchGate.h"
#include "ui/WidgetListener.h"

namespace eng {

PushButton* PushButton::create(Node* normal, Node* highlighted, Node* disabled) {
    return autoreleasedIfInit(new PushButton(),
                              [&](PushButton* button) { return button->init(normal, highlighted, disabled); });
}

bool PushButton::init(Node* normal, Node* highlighted, Node* disabled) {
    if (!normal || !Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // Set before the backgrounds, since setBackground centres them on half this size: 100 x 40
    // puts them at (50, 20).
    setContentSize(normal->getContentSize());
    setBackground(State::Normal, normal);
    setBackground(State::Highlighted, highlighted);
    setBackground(State::Disabled, disabled);

    listenForTouches(this);
    return true;
}

void PushButton::setBackground(State state, Node* background) {
    RefPtr<Node>& slot = backgrounds_[int(state)];
    if (slot) removeChild(slot.get());
    slot.reset(background);
    if (!background) return;
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition({getContentSize().width / 2, getContentSize().height / 2});
    // A z of -1 against the title's 1 keeps the title in front, whichever is set later.
    addChild(background, -1);
    showState();
}

Node* PushButton::getBackground(State state) const { return backgrounds_[int(state)].get(); }

void PushButton::setTitleLabel(Node* label) {
    if (title_) removeChild(title_.get());
    title_.reset(label);
    if (!label) return;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition({getContentSize().width / 2, getContentSize().height / 2});
    addChild(label, 1);
}

// Disabling during a press does not end it, but finishTouch tests enabled_, so that release runs
// no handler.
void PushButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

PushButton::State PushButton::getState() const {
    if (!enabled_) return State::Disabled;
    return highlighted_ ? State::Highlighted : State::Normal;
}

void PushButton::setHandler(Event, Handler handler) { releasedInside_ = std::move(handler); }

bool PushButton::onTouchBegan(Touch* touch, TouchEvent*) {
    if (!enabled_ || !isShownWithAncestors(this) || !isHit(touch)) return false;
    pressed_ = highlighted_ = true;
    setZoomed(zoomOnTouchDown_);
    showState();
    return true;
}

void PushButton::onTouchMoved(Touch* touch, TouchEvent*) {
    // Sliding off drops only the highlight. pressed_ and the zoom stay until the touch finishes,
    // so sliding back lights the button again.
    highlighted_ = pressed_ && isHit(touch);
    showState();
}

void PushButton::onTouchEnded(Touch* touch, TouchEvent*) { finishTouch(touch, false); }
void PushButton::onTouchCancelled(Touch* touch, TouchEvent*) { finishTouch(touch, true); }

void PushButton::finishTouch(Touch* touch, bool cancelled) {
    // Judged on the button as it is shown, zoom included.
    bool inside = !cancelled && pressed_ && enabled_ && isHit(touch);
    pressed_ = highlighted_ = false;
    setZoomed(false);
    showState();
    if (!inside || !releasedInside_) return;
    RefPtr<PushButton> keep(this);  // the handler may remove the button
    // Copied so that a handler which calls setHandler does not destroy the function it is running
    // in.
    Handler handler = releasedInside_;
    handler(this, Event::ReleasedInside);
}

bool PushButton::isHit(const Touch* touch) const {
    // The world transform includes the zoom, so a pressed button also has a larger hit area: one
    // 100 wide at scale 1 reaches 55 from its centre instead of 50.
    return worldContentRect(this).containsPoint(touch->getLocation());
}

void PushButton::setZoomed(bool zoomed) {
    // Without this test a second zoom would save the zoomed scale as the original and grow the
    // button to 1.21 times its size.
    if (zoomed == zoomed_) return;
    zoomed_ = zoomed;
    if (zoomed) {
        unzoomedScaleX_ = getScaleX();
        unzoomedScaleY_ = getScaleY();
        setScaleX(unzoomedScaleX_ * kZoomFactor);
        setScaleY(unzoomedScaleY_ * kZoomFactor);
    } else {
        setScaleX(unzoomedScaleX_);
        setScaleY(unzoomedScaleY_);
    }
}

void PushButton::showState() {
    State state = getState();
    Node* shown = backgrounds_[int(state)] ? backgrounds_[int(state)].get() : backgrounds_[0].get();
    for (const RefPtr<Node>& background : backgrounds_)
        if (background) background->setVisible(background.get() == shown);
}

}  // namespace eng
