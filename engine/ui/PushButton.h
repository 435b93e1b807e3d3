#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "node/Node.h"

namespace eng {

class Touch;
class TouchEvent;

// A button with a background per state, centred on its position. It claims (and swallows) a touch
// only while enabled, shown with all its ancestors, running, not paused and hit; while pressed
// inside it shows the highlighted background and, unless switched off, grows to 1.1 x its scale.
class PushButton : public Node {
public:
    enum class State { Normal, Highlighted, Disabled };
    enum class Event { ReleasedInside };
    using Handler = std::function<void(Ref* sender, Event kind)>;

    static constexpr float kZoomFactor = 1.1f;

    // The normal background is required and gives the preferred size; a missing highlighted or
    // disabled background shows the normal one.
    static PushButton* create(Node* normal, Node* highlighted, Node* disabled);
    bool init(Node* normal, Node* highlighted, Node* disabled);

    // Replaces one state's background (e.g. a sound switch's picture).
    void setBackground(State state, Node* background);
    Node* getBackground(State state) const;
    Size getPreferredSize() const { return getContentSize(); }
    // An optional title, centred on the button.
    void setTitleLabel(Node* label);
    Node* getTitleLabel() const { return title_.get(); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }
    State getState() const;

    void setHandler(Event kind, Handler handler);

private:
    template <class Widget>
    friend void listenForTouches(Widget* widget);

    PushButton() = default;
    bool onTouchBegan(Touch* touch, TouchEvent* event);
    void onTouchMoved(Touch* touch, TouchEvent* event);
    void onTouchEnded(Touch* touch, TouchEvent* event);
    void onTouchCancelled(Touch* touch, TouchEvent* event);
    void finishTouch(Touch* touch, bool cancelled);
    bool isHit(const Touch* touch) const;
    void setZoomed(bool zoomed);
    void showState();

    RefPtr<Node> backgrounds_[3];
    RefPtr<Node> title_;
    Handler releasedInside_;
    bool enabled_ = true;
    bool zoomOnTouchDown_ = true;
    bool pressed_ = false;
    bool highlighted_ = false;
    bool zoomed_ = false;
    float unzoomedScaleX_ = 1, unzoomedScaleY_ = 1;
};

}  // namespace eng
