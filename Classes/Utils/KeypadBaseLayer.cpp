/*
 * Ties back-key registration to the layer's stay on screen, so the registered layer that entered
 * last hears the key first.
 */
#include "Utils/KeypadBaseLayer.h"

#include "Utils/KeypadDispatchCenter.h"

void KeypadBaseLayer::onEnter() {
    eng::Layer::onEnter();
    KeypadDispatchCenter::getInstance()->addDelegate(this);
}

void KeypadBaseLayer::onExit() {
    eng::Layer::onExit();
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}
