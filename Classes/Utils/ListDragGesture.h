#pragma once

#include "base/RefPtr.h"
#include "input/TouchEvent.h"
#include "math/Vec2.h"

namespace eng {
class ScrollView;
class Touch;
}  // namespace eng

// A finger on an icon of a scroll list either pulls the icon's piece out into the scene or scrolls
// the list. The first move that takes the finger more than 10 points from where it began decides,
// by the direction of that one move (not of the whole path): within 60 degrees of rightwards it is
// a pull-out, anything else a scroll. The decision holds until the finger lifts.
//
// While scrolling, the gesture hands the touch to the list itself: a touch-began only when the
// deciding move was the touch's first move, then every move, then the end. The list may therefore
// see moves and an end without a began.
class ListDragGesture {
public:
    enum class Mode { Undecided, PullOut, Scroll };
    // What one move means to the owner.
    enum class Step {
        None,     // undecided yet, or the list scrolled
        PullOut,  // this move decided a pull-out: make the piece, then move it by the delta
        Drag,     // a later move of a pull-out: move the piece by the delta
    };

    // The list is not owned; it must outlive the gesture's touches.
    explicit ListDragGesture(eng::ScrollView* list);

    // The direction rule alone: the move's angle in degrees, in (-180, 180].
    static float angleOf(const eng::Vec2& delta);
    static Mode decide(const eng::Vec2& delta);

    // A touch began on an icon (whether or not the icon claims it).
    void began(eng::Touch* touch);
    Step moved(eng::Touch* touch, eng::TouchEvent* event);
    // Ends the touch (a cancel too) and returns the mode it had, so the owner can drop the piece.
    Mode ended(eng::Touch* touch, eng::TouchEvent* event);

    Mode mode() const { return mode_; }

private:
    eng::ScrollView* list_;
    eng::RefPtr<eng::TouchEvent> forwardTouch_;
    Mode mode_ = Mode::Undecided;
    bool listTouchBegan_ = false;
};
