#pragma once

#include "sprite/ColorLayer.h"

// Base of the game's overlays: a colour layer that freezes its own node (actions, timers,
// listeners) while the scene below is paused, i.e. between "pauseTip" and "resumeTip".
class BaseAdColorLayer : public eng::ColorLayer {
public:
    ~BaseAdColorLayer() override;

    // The notification's object is not used.
    virtual void onPauseGame(eng::Ref* sender);
    virtual void onResumeGame(eng::Ref* sender);

protected:
    BaseAdColorLayer();
};
