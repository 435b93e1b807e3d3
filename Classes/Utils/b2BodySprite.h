#pragma once

#include <string>

#include "sprite/Sprite.h"

class b2Body;

// A picture that leads its Box2D body: every positioning moves the body along, so timed moves
// and per-frame steps drive the physics, which only detects contacts. The body is not owned.
class b2BodySprite : public eng::Sprite {
public:
    // Null when the picture cannot be loaded.
    static b2BodySprite* create(const std::string& file);
    static b2BodySprite* createWithTexture(eng::Texture2D* texture);

    void setB2Body(b2Body* attached) { body = attached; }
    b2Body* getB2Body() const { return body; }
    void setPTMRatio(float ratio) { ptmRatio = ratio; }
    float getPTMRatio() const { return ptmRatio; }

    // The body goes to the picture's lower-left corner (the origin of the shape lists' pixel
    // space), angle 0.
    void setPosition(const eng::Vec2& position) override;
    // Centred: the body goes to the picture's centre; otherwise 50 points left of `position`.
    void setPositionWithBool(const eng::Vec2& position, bool centred);

protected:
    b2BodySprite() = default;

private:
    // Without a body or a ratio only the picture moves.
    bool canPlaceBody() const { return body != nullptr && ptmRatio > 0; }
    void placeBody(double x, double y);

    float ptmRatio = 0;
    b2Body* body = nullptr;
};
