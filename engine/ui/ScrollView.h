#pragma once

#include <string>
#include <vector>

#include "base/RefPtr.h"
#include "node/Node.h"

namespace eng {

class Touch;
class TouchEvent;

// A viewport onto an inner container that the finger drags along one axis. Children added,
// found or removed through the scroll view live in the container; drawing is clipped to the
// viewport, hit tests are not. Offsets: vertical y in [viewH - contentH, 0] (0 = the bottom end
// in view), horizontal x in [viewW - contentW, 0] (0 = the left end); a container smaller than
// the viewport sits at the top, or at the left.
class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal };

    static ScrollView* create(const Size& viewSize);
    bool init(const Size& viewSize);

    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    // The viewport is the node's content size.
    void setViewSize(const Size& size) { setContentSize(size); }
    void setContentSize(const Size& size) override;
    // Puts the container at the top (vertical) or the left end (horizontal).
    void setInnerContainerSize(const Size& size);
    Size getInnerContainerSize() const { return container_->getContentSize(); }
    Node* getInnerContainer() const { return container_.get(); }
    // Set offsets are kept in range.
    void setContainerOffset(const Vec2& offset);
    Vec2 getContainerOffset() const { return container_->getPosition(); }

    void jumpToTop();
    void jumpToBottom();
    // Eased (cubic ease-out) over the duration; 0 jumps.
    void scrollToTop(double duration);
    void scrollToBottom(double duration);
    // 0 = the top in view, 100 = the bottom in view.
    void scrollToPercentVertical(float percent, double duration);

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }

    // Touch handlers the game may call itself: a move drags by the touch's delta even without a
    // began; an end or cancel without a began does nothing.
    bool onTouchBegan(Touch* touch, TouchEvent* event);
    void onTouchMoved(Touch* touch, TouchEvent* event);
    void onTouchEnded(Touch* touch, TouchEvent* event);
    void onTouchCancelled(Touch* touch, TouchEvent* event);

    // The children act on the container (these hide the node's own).
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    std::vector<Node*> getChildren() const;
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    struct Scroll {
        Vec2 from, to;
        double duration = 0, elapsed = 0;
    };

    ScrollView() = default;
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    Vec2 clamped(const Vec2& offset) const;
    Vec2 topOffset() const;
    void scrollTo(const Vec2& offset, double duration);
    void stopScrolling();

    RefPtr<Node> container_;
    Direction direction_ = Direction::Vertical;
    bool touchEnabled_ = true;
    bool scrolling_ = false;
    Scroll scroll_;
};

}  // namespace eng
