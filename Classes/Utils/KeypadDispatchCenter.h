#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"

namespace eng {
class EventDispatcher;
class KeyboardListener;
}  // namespace eng

// Hands each back-key press to the newest registered KeypadDelegate only. One per process, made
// on first use and never destroyed; the list holds a reference on each registered object.
class KeypadDispatchCenter : public eng::Ref {
public:
    static KeypadDispatchCenter* getInstance();
    // Never runs in the game (the one dispatcher lives to the end); it takes the listener off.
    ~KeypadDispatchCenter() override;

    // Appends (the same object twice stands twice); callers pass themselves.
    void addDelegate(eng::Ref* delegate);
    // Drops the oldest entry that is `delegate`; an unknown object is ignored.
    void removeDelegate(eng::Ref* delegate);
    // Calls onKeyBackClicked() on the newest entry that is a KeypadDelegate, and on no other.
    virtual void keyBackClicked();
    // The menu key is not used.
    virtual void keyMenuClicked();

    std::size_t delegateCount() const { return delegates.size(); }

private:
    KeypadDispatchCenter();
    void onKey(int keyCode, bool pressed);
    // The engine may be restarted with a new event dispatcher; the listener follows it.
    void attachListener();

    std::vector<eng::RefPtr<eng::Ref>> delegates;
    eng::RefPtr<eng::KeyboardListener> keyboardListener;
    eng::RefPtr<eng::EventDispatcher> attachedTo;
    // A host that reports both edges of one press: the press walks, its release does not.
    bool backHeld = false;
};
