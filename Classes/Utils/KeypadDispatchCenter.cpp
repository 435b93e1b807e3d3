/*
 * Turns back-key edges from the engine's keyboard listener into single calls on one registered
 * object. The listener's callbacks go to onKey(), which decides whether an edge counts, and
 * keyBackClicked() then searches the list from its newest end. Each getInstance() call also checks
 * that the listener sits on the director's current event dispatcher, so registering a delegate is
 * enough to follow a replaced one.
 */
#include "Utils/KeypadDispatchCenter.h"

#include "Utils/KeypadDelegate.h"
#include "base/Log.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "input/KeyboardListener.h"

KeypadDispatchCenter* KeypadDispatchCenter::getInstance() {
    static KeypadDispatchCenter* instance = new KeypadDispatchCenter();
    instance->attachListener();
    return instance;
}

KeypadDispatchCenter::KeypadDispatchCenter() {
    eng::log("%s", "KeypadDispatchCenter");
    keyboardListener = eng::KeyboardListener::create();
    keyboardListener->onPressed = [this](int keyCode) {
        eng::log("%s %d onKeyPressed", "operator()", keyCode);
        onKey(keyCode, true);
    };
    keyboardListener->onReleased = [this](int keyCode) {
        eng::log("%s %d onKeyReleased", "operator()", keyCode);
        onKey(keyCode, false);
    };
}

KeypadDispatchCenter::~KeypadDispatchCenter() {
    if (attachedTo) attachedTo->removeListener(keyboardListener.get());
    delegates.clear();
}

void KeypadDispatchCenter::attachListener() {
    eng::EventDispatcher* current = eng::Director::instance().getEventDispatcher();
    if (current == attachedTo.get()) return;
    if (attachedTo) attachedTo->removeListener(keyboardListener.get());
    current->addListenerWithFixedPriority(keyboardListener.get(), 1);
    attachedTo = current;
    // A press seen by the old dispatcher may never get its release; left true, the flag would
    // swallow the next lone release.
    backHeld = false;
}

// With backHeld starting false, a press walks and its release does not; a lone release walks,
// since no press came before it.
void KeypadDispatchCenter::onKey(int keyCode, bool pressed) {
    if (keyCode != eng::kKeyBack) return;
    // One walk per press: the press itself, or a release that no press announced.
    bool walk = pressed || !backHeld;
    backHeld = pressed;
    if (walk) keyBackClicked();
}

void KeypadDispatchCenter::addDelegate(eng::Ref* delegate) {
    eng::log("添加返回键监听事件");
    delegates.emplace_back(delegate);
}

void KeypadDispatchCenter::removeDelegate(eng::Ref* delegate) {
    eng::log("释放监听");
    for (auto entry = delegates.begin(); entry != delegates.end(); ++entry) {
        if (entry->get() == delegate) {
            delegates.erase(entry);
            // erase() invalidates the iterator, so the loop must stop here; a second entry for the
            // same object stays.
            return;
        }
    }
}

void KeypadDispatchCenter::keyBackClicked() {
    eng::log("%s size:%d", "keyBackClicked", static_cast<int>(delegates.size()));
    for (auto entry = delegates.rbegin(); entry != delegates.rend(); ++entry) {
        auto* delegate = dynamic_cast<KeypadDelegate*>(entry->get());
        if (!delegate) continue;
        // Held for the call: the delegate may unregister (and lose its last owner) inside it.
        eng::RefPtr<eng::Ref> keep = *entry;
        delegate->onKeyBackClicked();
        // The callback may have changed the list, so the iterators must not be used again.
        return;
    }
}

void KeypadDispatchCenter::keyMenuClicked() {}
