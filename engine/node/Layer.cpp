/*
 * Gives a node the size of the scene and connects it to touch and tilt input. Enabling an input
 * makes a listener bound to this layer whose handlers forward to the virtual on... methods, so
 * subclasses react by overriding them. Disabling removes and drops the listener, and the next
 * enabling makes a new one.
 */
#include "node/Layer.h"

#include "base/Autoreleased.h"
#include "director/Director.h"
#include "input/AccelerationListener.h"
#include "input/EventDispatcher.h"
#include "input/TouchListener.h"

namespace eng {

Layer* Layer::create() {
    return autoreleasedIfInit(new Layer(), [](Layer* layer) { return layer->init(); });
}

Layer::~Layer() {
    // The listeners call back into this layer: drop them before it is gone.
    if (EventDispatcher* dispatcher = getEventDispatcher()) {
        if (touchListener_) dispatcher->removeListener(touchListener_.get());
        if (accelerationListener_) dispatcher->removeListener(accelerationListener_.get());
    }
}

bool Layer::init() {
    setAnchorPoint({0.5f, 0.5f});
    // Position now means the lower-left corner, while rotation and scale still pivot on the centre
    // set above.
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getSceneSize());
    return Node::init();
}

void Layer::setTouchEnabled(bool enabled) {
    // Without this test a second enable would replace touchListener_ while the first listener
    // stayed registered, and touches would arrive twice.
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    EventDispatcher* dispatcher = getEventDispatcher();
    if (!dispatcher) return;
    if (!enabled) {
        dispatcher->removeListener(touchListener_.get());
        touchListener_.reset();
        return;
    }
    touchListener_ = TouchListener::create();
    touchListener_->setSwallowTouches(swallowsTouches_);
    // The handlers hold a plain this pointer and no reference, so the listener does not keep the
    // layer alive. That is why the destructor has to remove it.
    touchListener_->onBegan = [this](Touch* t, TouchEvent* e) { return onTouchBegan(t, e); };
    touchListener_->onMoved = [this](Touch* t, TouchEvent* e) { onTouchMoved(t, e); };
    touchListener_->onEnded = [this](Touch* t, TouchEvent* e) { onTouchEnded(t, e); };
    touchListener_->onCancelled = [this](Touch* t, TouchEvent* e) { onTouchCancelled(t, e); };
    dispatcher->addListenerWithNode(touchListener_.get(), this);
}

void Layer::setSwallowsTouches(bool swallow) {
    swallowsTouches_ = swallow;
    // A live listener changes at once; otherwise the stored flag is applied when setTouchEnabled
    // makes one.
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

// Refuses the touch, so an override must return true to receive the moved, ended and cancelled
// calls.
bool Layer::onTouchBegan(Touch*, TouchEvent*) { return false; }
void Layer::onTouchMoved(Touch*, TouchEvent*) {}
void Layer::onTouchEnded(Touch*, TouchEvent*) {}
void Layer::onTouchCancelled(Touch*, TouchEvent*) {}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerEnabled_) return;
    accelerometerEnabled_ = enabled;
    EventDispatcher* dispatcher = getEventDispatcher();
    if (!dispatcher) return;
    if (!enabled) {
        dispatcher->removeListener(accelerationListener_.get());
        accelerationListener_.reset();
        return;
    }
    accelerationListener_ = AccelerationListener::create([this](const Acceleration& a) { onAcceleration(a); });
    dispatcher->addListenerWithNode(accelerationListener_.get(), this);
}

void Layer::setAccelerometerInterval(double seconds) {
    // The interval is kept on the dispatcher, so layers that share one also share the latest value
    // set.
    if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->setAccelerometerInterval(seconds);
}

void Layer::onAcceleration(const Acceleration&) {}

}  // namespace eng
