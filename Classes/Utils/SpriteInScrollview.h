#pragma once

#include "sprite/Sprite.h"

// A free copy of a scroll-list icon's picture, dragged out by the finger. The owner moves it and
// sends it back to its start location after a wrong drop; it takes no touches of its own.
class SpriteInScrollview : public eng::Sprite {
public:
    // The whole texture at scale 1; null when the sprite cannot be made from it.
    static SpriteInScrollview* createWithTexture(eng::Texture2D* texture);
    // Null when the picture cannot be loaded.
    static SpriteInScrollview* create(const char* fileName);

    virtual bool initWithFile(const char* fileName);

    virtual eng::Vec2 getStartLocation() const { return startLocation; }
    // Only remembered: the copy stays where it is.
    virtual void setStartLocation(eng::Vec2 location) { startLocation = location; }

protected:
    SpriteInScrollview() = default;

private:
    eng::Vec2 startLocation;
};
