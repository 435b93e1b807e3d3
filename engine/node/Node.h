#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"
#include "math/AffineTransform.h"
#include "math/Color.h"
#include "math/Rect.h"

namespace eng {

class Renderer;
class Scheduler;
class ActionManager;
class Action;
class Component;
class EventDispatcher;

// A node of the scene graph: geometry, children, lifecycle, and the timers and actions that run on it.
class Node : public Ref {
public:
    static Node* create();
    ~Node() override;
    virtual bool init();

    // Geometry. Position and rotation are virtual, and every engine path goes through them.
    virtual void setPosition(const Vec2& position);
    virtual Vec2 getPosition() const;
    virtual void getPositionXY(float* x, float* y) const;
    virtual float getPositionX() const;
    virtual float getPositionY() const;
    void setPositionX(float x);
    void setPositionY(float y);
    // Degrees, positive turns clockwise on screen.
    virtual void setRotation(float degrees);
    virtual float getRotation() const;

    void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Horizontal squash after rotation, used to fake an orbiting camera (1 = none).
    void setSquashX(float factor);
    float getSquashX() const { return squashX_; }

    void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Opacity and colour belong to this node only; children keep their own.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Children, drawn by (z, arrival); among equal z the last add or z change is above.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, const std::string& name);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // A copy, safe to iterate while children change.
    std::vector<Node*> getChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Children in draw order (sorts if needed).
    const std::vector<Node*>& sortedChildren();

    // Transforms. The node-to-parent query is virtual so a subclass can supply its own.
    virtual AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The content rectangle through the node-to-parent transform, in the parent's space.
    Rect getBoundingBox() const;

    // Lifecycle; overrides call the base.
    virtual void onEnter();
    virtual void onTransitionFinished();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Drawing: children with negative z, then draw(), then the rest. Invisible nodes draw nothing.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& world);
    // The children and this node's own drawing under a world transform the caller chose.
    void drawSubtree(Renderer& renderer, const AffineTransform& world);

    // Scheduler and action manager this node's timers and actions run on (retained; null allowed).
    void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const { return scheduler_.get(); }
    void setActionManager(ActionManager* manager);
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }

    // Actions: never stepped at once; the first step comes in the manager's next update.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Per-frame update (calls update(dt)) and timers keyed by name.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    // Default: runs each enabled component.
    virtual void update(float dt);
    using TimerCallback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    void schedule(TimerCallback callback, const std::string& key, double interval = 0,
                  unsigned repeat = kRepeatForever, double delay = 0);
    void scheduleOnce(TimerCallback callback, const std::string& key, double delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Game-level pause: freezes the actions, timers and listeners this node has now.
    void pause();
    void resume();

    // Components, owned by the node.
    bool addComponent(Component* component);
    Component* getComponent(const std::string& name) const;
    bool removeComponent(const std::string& name);

protected:
    Node();

private:
    bool isSelfOrDescendantOf(const Node* node) const;
    void insertChild(Node* child, int z);
    void detachChild(std::size_t index, bool cleanup);
    void sortChildrenIfNeeded();
    void stopAndUnscheduleAll();

    Vec2 position_;
    float rotation_ = 0;
    float scaleX_ = 1, scaleY_ = 1, squashX_ = 1;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
    int tag_ = -1;
    std::string name_;
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // retained
    bool childrenDirty_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;
    RefPtr<EventDispatcher> dispatcher_;
    std::vector<RefPtr<Component>> components_;
};

}  // namespace eng
