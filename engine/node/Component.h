#pragma once

#include <string>

#include "base/Ref.h"

namespace eng {

class Node;

// Behaviour attached to a node by name; updated by the owner's per-frame update while enabled.
class Component : public Ref {
public:
    static Component* create(const std::string& name);
    ~Component() override = default;

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    Node* getOwner() const { return owner_; }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    // Called at once when added (the owner may not be running yet) and when removed or the owner dies.
    virtual void onAttach() {}
    virtual void onDetach() {}
    virtual void update(float dt);

protected:
    Component() = default;
    explicit Component(const std::string& name) : name_(name) {}

private:
    friend class Node;
    std::string name_;
    Node* owner_ = nullptr;
    bool enabled_ = true;
};

}  // namespace eng
