/*
 * Implements the scene graph: transforms, child lists, entering and leaving the running scene,
 * drawing, and the link from a node to its scheduler, action manager and event dispatcher. A
 * parent holds one reference on each child and sends onEnter, onTransitionFinished, onExit and
 * cleanup down the tree over retained snapshots, because handlers may change the lists. Children
 * are sorted lazily through sortedChildren, which both drawing and event ordering read. Callbacks
 * and actions are held while a node is not running, and onEnter releases them.
 */
#include "node/Node.h"

#include <algorithm>

#include "action/Action.h"
#include "action/ActionManager.h"
#include "base/Autoreleased.h"
#include "base/Log.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "node/Component.h"
#include "scheduler/Scheduler.h"

namespace eng {
namespace {
// Arrival stamps order equal-z siblings: the latest add or z change is drawn above.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}
}  // namespace

Node::Node() {
    // A new node starts with the director's shared managers; setScheduler and setActionManager can
    // swap two of them later.
    Director& director = Director::instance();
    scheduler_ = director.getScheduler();
    actionManager_ = director.getActionManager();
    dispatcher_ = director.getEventDispatcher();
}

Node* Node::create() {
    return autoreleasedIfInit(new Node(), [](Node* node) { return node->init(); });
}

Node::~Node() {
    for (auto& component : components_) component->owner_ = nullptr;
    Scheduler::unscheduleEverywhere(this);
    if (actionManager_) actionManager_->removeAllActionsFromTarget(this);
    if (dispatcher_) dispatcher_->removeListenersForNode(this);
    std::vector<Node*> children;
    // The list is emptied before any child is released, so code that runs during a release finds
    // no children here. Clearing parent_ matters for a child that someone else retains and that
    // outlives this node.
    children.swap(children_);
    for (Node* child : children) {
        child->parent_ = nullptr;
        child->release();
    }
}

bool Node::init() { return true; }

void Node::setPosition(const Vec2& position) { position_ = position; }
Vec2 Node::getPosition() const { return position_; }
void Node::getPositionXY(float* x, float* y) const {
    // Either pointer may be null when the caller wants one coordinate.
    if (x) *x = position_.x;
    if (y) *y = position_.y;
}
float Node::getPositionX() const { return position_.x; }
float Node::getPositionY() const { return position_.y; }
void Node::setPositionX(float x) { setPosition({x, getPositionY()}); }
void Node::setPositionY(float y) { setPosition({getPositionX(), y}); }
void Node::setRotation(float degrees) { rotation_ = degrees; }
float Node::getRotation() const { return rotation_; }

void Node::setScale(float scale) { scaleX_ = scaleY_ = scale; }
void Node::setScaleX(float scale) { scaleX_ = scale; }
void Node::setScaleY(float scale) { scaleY_ = scale; }
void Node::setSquashX(float factor) { squashX_ = factor; }
void Node::setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
// An anchor of (0.5, 0.5) on a 200 by 100 node gives the point (100, 50).
Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}
void Node::setContentSize(const Size& size) { contentSize_ = size; }
void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
void Node::setVisible(bool visible) { visible_ = visible; }
void Node::setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
void Node::setColor(const Color3B& color) { color_ = color; }

// Keeps the z the child already has; a null child passes through to the report in the next
// overload.
void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

void Node::addChild(Node* child, int z) {
    if (!child) {
        ENG_REPORT(false, "Node: addChild with a null child");
        return;
    }
    // A child has to be removed from its old parent first; it is not moved over silently.
    if (child->parent_) {
        ENG_REPORT(false, "Node: the child already has a parent; not added");
        return;
    }
    // A child without a parent can still be the root above this node. If A holds B, then adding A
    // to B walks up from B, meets A and is refused, as is adding a node to itself.
    if (isSelfOrDescendantOf(child)) {
        ENG_CHECK(false, "Node: adding a node below itself would make a loop; not added");
        return;
    }
    insertChild(child, z);
}

void Node::addChild(Node* child, int z, int tag) {
    // Set before adding, because in a running parent the child's onEnter runs inside addChild and
    // may read the tag.
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, z);
}

bool Node::isSelfOrDescendantOf(const Node* node) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == node) return true;
    return false;
}

void Node::insertChild(Node* child, int z) {
    // The parent's own reference, given back by detachChild or the destructor.
    child->retain();
    children_.push_back(child);
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = nextArrival();
    childrenDirty_ = true;
    // In a parent that is not running the child waits, and the parent's onEnter brings it in
    // later.
    if (!running_) return;
    child->onEnter();
    // The parent has already passed this call down, so a child that joins late gets it here.
    if (transitionFinished_ && child->parent_ == this) child->onTransitionFinished();
}

// The new stamp is taken even when z is unchanged, so setting the same z again lifts the node
// above its equal-z siblings. Sorting itself waits for the next sortedChildren call.
void Node::setLocalZOrder(int z) {
    z_ = z;
    arrival_ = nextArrival();
    if (parent_) parent_->childrenDirty_ = true;
}

// Looks at direct children and returns the first match in list order, which sorting can change
// when tags repeat.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// A copy of the list, so the caller may add or remove children while looping over it. The pointers
// in it are not retained.
std::vector<Node*> Node::getChildren() const { return children_; }

void Node::removeChild(Node* child, bool cleanup) {
    // A node that is not a child here, null included, is not found and nothing happens.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Retained and copied, because exit and cleanup handlers may remove siblings; removeChild then
    // finds nothing for those already gone.
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (auto& child : snapshot) removeChild(child.get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    // Keeps the child alive to the end, past the release of the parent's reference. Exit and
    // cleanup run while the child is still in the list and still has its parent, so their handlers
    // can use getParent-style lookups through parent_.
    RefPtr<Node> child(children_[index]);
    if (child->running_) child->onExit();
    // Without cleanup, actions and callbacks stay registered but held since onExit, and they go on
    // when the node enters a scene again.
    if (cleanup) child->cleanup();
    // Handlers above may have changed the child list.
    auto it = std::find(children_.begin(), children_.end(), child.get());
    // A handler has already removed the child, and that call released the parent's reference; a
    // second release would be one too many.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::sortChildrenIfNeeded() {
    if (!childrenDirty_) return;
    // Stamps are unique, so the order is fixed even though std::sort is not stable. A child at z
    // -1 with stamp 9 comes before two at z 0 with stamps 4 and 7.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

// Returns the live list. Adding or removing children invalidates a loop over it, so code that runs
// handlers copies it first.
const std::vector<Node*>& Node::sortedChildren() {
    sortChildrenIfNeeded();
    return children_;
}

AffineTransform Node::nodeToParentTransform() const {
    // Read from the right, the product moves the anchor to the origin, scales, rotates, squashes
    // along the parent's x axis and then moves to the position. For a 200 by 100 node anchored at
    // its centre with position (10, 20) and no scale or rotation, the lower-left corner lands on
    // (-90, -30). With the anchor ignored for position the translation becomes (110, 70) and that
    // corner lands on (10, 20).
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 position = getPosition();
    if (ignoreAnchor_) position += anchor;
    return AffineTransform::translation(position.x, position.y) * AffineTransform::scaling(squashX_, 1) *
           AffineTransform::rotationClockwise(getRotation()) * AffineTransform::scaling(scaleX_, scaleY_) *
           AffineTransform::translation(-anchor.x, -anchor.y);
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform transform = nodeToParentTransform();
    // Each parent goes on the left, so the node's own map acts first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) transform = p->nodeToParentTransform() * transform;
    return transform;
}

// A node with zero scale on an axis has no inverse; inverted then gives identity, and
// convertToNodeSpace returns the world point unchanged.
AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

// In the parent's coordinates, and from this node's content size alone; children are not included.
Rect Node::getBoundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::onEnter() {
    // Set first, so a child added by a handler below enters at once through insertChild. The
    // running_ test in the loop then keeps such a child, or one already entered, from entering
    // twice.
    running_ = true;
    std::vector<RefPtr<Node>> snapshot(sortedChildren().begin(), sortedChildren().end());
    for (auto& child : snapshot)
        if (child->parent_ == this && !child->running_) child->onEnter();
    // Released after the children have entered. Running state uses hold and release, while pause
    // and resume go through separate calls.
    if (scheduler_) scheduler_->releaseTarget(this);
    if (actionManager_) actionManager_->releaseTarget(this);
}

void Node::onTransitionFinished() {
    transitionFinished_ = true;
    std::vector<RefPtr<Node>> snapshot(sortedChildren().begin(), sortedChildren().end());
    for (auto& child : snapshot)
        if (child->parent_ == this) child->onTransitionFinished();
}

void Node::onExit() {
    // Cleared first, so a child added by a handler during the exit is not entered.
    running_ = false;
    transitionFinished_ = false;
    if (scheduler_) scheduler_->holdTarget(this);
    if (actionManager_) actionManager_->holdTarget(this);
    std::vector<RefPtr<Node>> snapshot(sortedChildren().begin(), sortedChildren().end());
    for (auto& child : snapshot)
        if (child->parent_ == this && child->running_) child->onExit();
}

// Stops actions and callbacks in the whole subtree. Event listeners are not removed here; they
// stay registered and are inactive while the node is not running.
void Node::cleanup() {
    stopAndUnscheduleAll();
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (auto& child : snapshot) child->cleanup();
}

void Node::stopAndUnscheduleAll() {
    stopAllActions();
    unscheduleAllCallbacks();
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Hides the whole subtree, since children are reached through drawSubtree.
    if (!visible_) return;
    drawSubtree(renderer, parentToWorld * nodeToParentTransform());
}

void Node::drawSubtree(Renderer& renderer, const AffineTransform& world) {
    // This is the live list, so draw and the children's visits must not change it. The order,
    // negative z, then the node, then the rest, is the one that numberInDrawOrder in the event
    // dispatcher repeats.
    const std::vector<Node*>& children = sortedChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->z_ < 0; ++i) children[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children.size(); ++i) children[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

void Node::setScheduler(Scheduler* scheduler) {
    if (scheduler == scheduler_.get()) return;
    // Keeps the old scheduler alive through the last call. Its callbacks for this node are
    // dropped, not carried over to the new one.
    RefPtr<Scheduler> old = scheduler_;
    scheduler_ = scheduler;
    if (old) old->unscheduleAllForTarget(this);
}

void Node::setActionManager(ActionManager* manager) {
    if (manager == actionManager_.get()) return;
    RefPtr<ActionManager> old = actionManager_;
    actionManager_ = manager;
    // Last: the old manager may hold the last reference to this node.
    if (old) old->removeAllActionsFromTarget(this);
}

Action* Node::runAction(Action* action) {
    if (!actionManager_) {
        ENG_REPORT(false, "Node: runAction without an action manager");
        return action;
    }
    // The last argument tells the manager that the node is not running yet; onEnter later releases
    // its target.
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) {
    if (actionManager_) actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (actionManager_) actionManager_->removeActionByTag(tag, this);
}

void Node::stopAllActions() {
    if (actionManager_) actionManager_->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager_ ? actionManager_->getActionByTag(tag, const_cast<Node*>(this)) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager_ ? actionManager_->getNumberOfRunningActionsInTarget(const_cast<Node*>(this)) : 0;
}

void Node::scheduleUpdate(int priority) {
    if (!scheduler_) return;
    // The callback holds a plain this pointer, so it does not keep the node alive; the destructor
    // unschedules it.
    scheduler_->scheduleUpdate(this, priority, false, [this](double dt) { update(static_cast<float>(dt)); });
    // Scheduling before the node runs is allowed: the target is held until onEnter releases it.
    if (!running_) scheduler_->holdTarget(this);
}

void Node::unscheduleUpdate() {
    if (scheduler_) scheduler_->unscheduleUpdate(this);
}

bool Node::isUpdateScheduled() const { return scheduler_ && scheduler_->isUpdateScheduled(const_cast<Node*>(this)); }

void Node::update(float dt) {
    // A component may remove this node or itself during its update, so both the node and the
    // component list are retained for the pass. The owner test skips components that an earlier
    // one removed.
    RefPtr<Node> self(this);
    std::vector<RefPtr<Component>> snapshot = components_;
    for (auto& component : snapshot)
        if (component->owner_ == this && component->isEnabled()) component->update(dt);
}

void Node::schedule(TimerCallback callback, const std::string& key, double interval, unsigned repeat, double delay) {
    if (!scheduler_) return;
    scheduler_->schedule(std::move(callback), this, key, interval, repeat, delay, false);
    // Same rule as in scheduleUpdate: no ticks before the node enters.
    if (!running_) scheduler_->holdTarget(this);
}

// A one-shot is a timer with no interval and no repeats, just the delay.
void Node::scheduleOnce(TimerCallback callback, const std::string& key, double delay) {
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    if (scheduler_) scheduler_->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler_ && scheduler_->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    if (scheduler_) scheduler_->unscheduleAllForTarget(this);
}

// Affects this node alone; children keep running unless they are paused themselves.
void Node::pause() {
    if (scheduler_) scheduler_->pauseTarget(this);
    if (actionManager_) actionManager_->pauseTarget(this);
    if (dispatcher_) dispatcher_->pauseListenersForNode(this);
}

void Node::resume() {
    if (scheduler_) scheduler_->resumeTarget(this);
    if (actionManager_) actionManager_->resumeTarget(this);
    if (dispatcher_) dispatcher_->resumeListenersForNode(this);
}

bool Node::addComponent(Component* component) {
    // Names act as keys within a node, so a second component with the same name is refused.
    if (!component || component->owner_ || getComponent(component->getName())) {
        ENG_REPORT(false, "Node: component is null, already owned, or its name is taken");
        return false;
    }
    components_.emplace_back(component);
    // Set before onAttach, so the component can already use getOwner there.
    component->owner_ = this;
    component->onAttach();
    return true;
}

Component* Node::getComponent(const std::string& name) const {
    for (const auto& component : components_)
        if (component->getName() == name) return component.get();
    return nullptr;
}

bool Node::removeComponent(const std::string& name) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const RefPtr<Component>& c) { return c->getName() == name; });
    if (it == components_.end()) return false;
    // Keeps the component alive after its entry is erased. During onDetach it still has its owner
    // but can no longer be found by name.
    RefPtr<Component> component = *it;
    components_.erase(it);
    component->onDetach();
    component->owner_ = nullptr;
    return true;
}

}  // namespace eng
