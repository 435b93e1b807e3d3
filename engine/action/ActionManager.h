#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"

namespace eng {

class Action;
class Node;

// Steps actions on their targets. The main one is driven by the main scheduler before anything else;
// private ones are driven by a private scheduler. A target is kept alive while it has actions.
class ActionManager : public Ref {
public:
    static ActionManager* create();
    ~ActionManager() override;

    // `held` = the target is not running yet; entering releases it. An action already running here
    // is refused (reported).
    void addAction(Action* action, Node* target, bool held);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    // Every added and unfinished action of the target, paused or not.
    std::size_t getNumberOfRunningActionsInTarget(Node* target) const;

    // Game-level pause of the actions the target has now; later ones run normally.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Held while the target is off screen; release lets only the held actions go.
    void holdTarget(Node* target);
    void releaseTarget(Node* target);
    // Pauses every target that has a running action and returns exactly those targets.
    std::vector<RefPtr<Node>> pauseAllRunningActions();
    void resumeTargets(const std::vector<RefPtr<Node>>& targets);

    // Steps actions in the order they were added; finished ones are dropped after their last step.
    void update(double dt);

private:
    struct Entry;
    ActionManager() = default;
    void purgeRemoved();
    template <class F>
    void forEach(F&& apply);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> pending_;
    bool updating_ = false;
};

}  // namespace eng
