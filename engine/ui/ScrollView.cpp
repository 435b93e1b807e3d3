/*
 * Moves one inner container inside a viewport, by finger or by a timed scroll, and draws it
 * clipped. Drags, jumps and timed scrolls pass their target through the same clamping, whose
 * limits come from the viewport size, the container size and the direction. A timed scroll stores
 * its start and target and is advanced by update until it ends or something stops it. Children
 * given to the view are passed on to the container, which is the view's own direct child.
 */
#include "ui/ScrollView.h"

#include <algorithm>

#include "action/Easing.h"
#include "input/Touch.h"
#include "render/Renderer.h"
#include "scheduler/Scheduler.h"
#include "ui/TouchGate.h"
#include "ui/WidgetListener.h"

namespace eng {

ScrollView* ScrollView::create(const Size& viewSize) {
    auto* view = new ScrollView();
    if (!view->init(viewSize)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::init(const Size& viewSize) {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    container_.reset(Node::create());
    // The qualified call is needed: the view's own addChild would add the container to itself.
    Node::addChild(container_.get());
    setContentSize(viewSize);
    setInnerContainerSize(viewSize);

    listenForTouches(this);
    return true;
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    // Setting the current offset again clamps it to the new direction's limits, which zeroes the
    // other axis.
    setContainerOffset(getContainerOffset());
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // There is no container until init makes one, so a size set before that reaches only the node.
    if (container_) setContainerOffset(getContainerOffset());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    // A running scroll has a target worked out for the old size, so it must end before the
    // container is resized and placed.
    stopScrolling();
    container_->setContentSize(size);
    container_->setPosition(topOffset());
}

void ScrollView::setContainerOffset(const Vec2& offset) { container_->setPosition(clamped(offset)); }

Vec2 ScrollView::minOffset() const {
    Size view = getContentSize(), inner = container_->getContentSize();
    // With a view 400 high, content of 1000 gives -600, the top end. Content of 300 gives +100,
    // which lifts the container so that its top edge meets the view's.
    if (direction_ == Direction::Vertical) return {0, view.height - inner.height};
    return {std::min(0.0f, view.width - inner.width), 0};
}

Vec2 ScrollView::maxOffset() const {
    Vec2 low = minOffset();
    // For short content the upper limit rises to the lower one, so the range is a single point.
    // This also keeps low <= high, which std::clamp requires.
    return direction_ == Direction::Vertical ? Vec2(0, std::max(0.0f, low.y)) : Vec2(0, 0);
}

Vec2 ScrollView::clamped(const Vec2& offset) const {
    Vec2 low = minOffset(), high = maxOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

Vec2 ScrollView::topOffset() const { return direction_ == Direction::Vertical ? minOffset() : Vec2(0, 0); }

void ScrollView::jumpToTop() { scrollTo(topOffset(), 0); }
void ScrollView::jumpToBottom() { scrollTo(maxOffset(), 0); }
void ScrollView::scrollToTop(double duration) { scrollTo(topOffset(), duration); }
void ScrollView::scrollToBottom(double duration) { scrollTo(maxOffset(), duration); }

void ScrollView::scrollToPercentVertical(float percent, double duration) {
    float range = container_->getContentSize().height - getContentSize().height;
    // With content 1000 and view 400 the range is 600: 0 percent gives -600, 25 gives -450 and 100
    // gives 0. Percentages outside 0 to 100 are clamped by scrollTo.
    scrollTo({getContainerOffset().x, -range * (1 - percent / 100)}, duration);
}

void ScrollView::scrollTo(const Vec2& offset, double duration) {
    stopScrolling();
    Vec2 target = clamped(offset);
    // Zero or negative durations jump at once, so update never divides by zero.
    if (duration <= 0) {
        container_->setPosition(target);
        return;
    }
    scroll_ = {getContainerOffset(), target, duration, 0};
    scrolling_ = true;
    scheduleUpdate();
}

void ScrollView::stopScrolling() {
    if (!scrolling_) return;
    scrolling_ = false;
    unscheduleUpdate();
}

void ScrollView::update(float dt) {
    Node::update(dt);
    if (!scrolling_) return;
    scroll_.elapsed += dt;
    // The tolerance lets a scroll end on the frame that falls short only by rounding, and the
    // container is put exactly on its target.
    if (scroll_.elapsed + Scheduler::kTimeEpsilon >= scroll_.duration) {
        container_->setPosition(scroll_.to);
        stopScrolling();
        return;
    }
    // Cubic ease-out covers most of the way early: at half the time it is at 0.875, so a scroll
    // from -600 to 0 stands at -75.
    float eased = float(ease(Easing::CubicOut, 0, scroll_.elapsed / scroll_.duration));
    container_->setPosition(scroll_.from + (scroll_.to - scroll_.from) * eased);
}

bool ScrollView::onTouchBegan(Touch* touch, TouchEvent*) {
    if (!touchEnabled_ || !isShownWithAncestors(this)) return false;
    if (!worldContentRect(this).containsPoint(touch->getLocation())) return false;
    // A finger put down during a timed scroll catches the content where it is.
    stopScrolling();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, TouchEvent*) {
    if (!touchEnabled_) return;
    stopScrolling();
    // Both points are converted to the view's space before subtracting, which takes the scale out:
    // 20 world points in a view scaled by 2 drag the content by 10.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (direction_ == Direction::Vertical)
        delta.x = 0;
    else
        delta.y = 0;
    setContainerOffset(getContainerOffset() + delta);
}

// No inertia and no bounce: the container stays where the finger left it.
void ScrollView::onTouchEnded(Touch*, TouchEvent*) {}
void ScrollView::onTouchCancelled(Touch*, TouchEvent*) {}

void ScrollView::addChild(Node* child) { container_->addChild(child); }
void ScrollView::addChild(Node* child, int z) { container_->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { container_->addChild(child, z, tag); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { container_->addChild(child, z, name); }
Node* ScrollView::getChildByTag(int tag) const { return container_->getChildByTag(tag); }
Node* ScrollView::getChildByName(const std::string& name) const { return container_->getChildByName(name); }
std::vector<Node*> ScrollView::getChildren() const { return container_->getChildren(); }
void ScrollView::removeChild(Node* child, bool cleanup) { container_->removeChild(child, cleanup); }
void ScrollView::removeChildByTag(int tag, bool cleanup) { container_->removeChildByTag(tag, cleanup); }
void ScrollView::removeAllChildren(bool cleanup) { container_->removeAllChildren(cleanup); }

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible() || !renderer.canClip()) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    SpriteQuad viewport = SpriteQuad::make(Rect(Vec2(), getContentSize()), parentToWorld * nodeToParentTransform(),
                                           {255, 255, 255, 255});
    // The order matters: the viewport quad drawn between these two begin calls is the mask, the
    // visit draws the content through it, and endClip must follow so that later nodes are not
    // clipped.
    renderer.beginClipStencil(1);
    renderer.drawQuads(&viewport, 1, nullptr, BlendFunc::premultiplied());
    renderer.beginClipContent(false);
    Node::visit(renderer, parentToWorld);
    renderer.endClip();
}

}  // namespace eng
