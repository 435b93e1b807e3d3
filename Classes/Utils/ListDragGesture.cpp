/*
 * Sorts a finger's path on a list icon into a pull-out or a scroll and keeps that choice in mode_
 * until ended() resets it. An owner calls began(), then moved() for each move, then ended();
 * began() stores the touch in the event that moved() may later hand to the list as a touch-began.
 */
#include "Utils/ListDragGesture.h"

#include <cmath>
#include <cstdio>

#include "base/Log.h"
#include "input/Touch.h"
#include "ui/ScrollView.h"

namespace {
constexpr float kDecideDistance = 10.0f;
constexpr float kPullOutAngle = 60.0f;
// Not 180 / pi exactly: a move at exactly 60 degrees lands a hair above 60 and scrolls.
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

ListDragGesture::ListDragGesture(eng::ScrollView* list)
    : list_(list), forwardTouch_(eng::TouchEvent::create(eng::TouchEvent::Code::Began)) {}

float ListDragGesture::angleOf(const eng::Vec2& delta) { return std::atan2(delta.y, delta.x) * kDegreesPerRadian; }

// A delta of (3, 4) is about 53 degrees and pulls out; (3, 6) is about 63 and scrolls, as does a
// leftward (-5, 0) at 180.
ListDragGesture::Mode ListDragGesture::decide(const eng::Vec2& delta) {
    const float angle = angleOf(delta);
    char text[32];
    std::snprintf(text, sizeof text, "angle:%.2f", angle);
    eng::log("%s : %s", "operator()", text);
    return angle >= -kPullOutAngle && angle <= kPullOutAngle ? Mode::PullOut : Mode::Scroll;
}

void ListDragGesture::began(eng::Touch* touch) { forwardTouch_->setTouches({touch}); }

ListDragGesture::Step ListDragGesture::moved(eng::Touch* touch, eng::TouchEvent* event) {
    Step step = Step::None;
    if (mode_ == Mode::Undecided && touch->getStartLocation().distance(touch->getLocation()) > kDecideDistance) {
        mode_ = decide(touch->getDelta());
        if (mode_ == Mode::PullOut) step = Step::PullOut;
    } else if (mode_ == Mode::PullOut) {
        step = Step::Drag;
    }
    // Tested after the decision, so the deciding move itself already scrolls the list.
    if (mode_ == Mode::Scroll) {
        if (!listTouchBegan_) list_->onTouchBegan(touch, forwardTouch_.get());
        list_->onTouchMoved(touch, event);
    }
    listTouchBegan_ = true;
    return step;
}

ListDragGesture::Mode ListDragGesture::ended(eng::Touch* touch, eng::TouchEvent* event) {
    const Mode was = mode_;
    if (was == Mode::Scroll) list_->onTouchEnded(touch, event);
    mode_ = Mode::Undecided;
    listTouchBegan_ = false;
    return was;
}
