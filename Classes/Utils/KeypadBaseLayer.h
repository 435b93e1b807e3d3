#pragma once

#include "Utils/KeypadDelegate.h"
#include "node/Layer.h"

// A layer that takes the back key while it is on screen (registered from entering to leaving).
class KeypadBaseLayer : public eng::Layer, public KeypadDelegate {
public:
    void onEnter() override;
    void onExit() override;

protected:
    KeypadBaseLayer() = default;
};
