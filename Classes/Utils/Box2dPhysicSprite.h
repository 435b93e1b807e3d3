#pragma once

#include <string>

#include "sprite/Sprite.h"

class b2Body;

namespace eng {
class SpriteFrame;
}

// A picture that follows its Box2D body: position, rotation and drawn transform are read from
// the body, so forces and joints carry it. The body is not owned. The transform is the body's
// in the parent's space, so the parent should sit at the scene origin, unscaled and unrotated.
// Until a body (and a ratio) is attached it behaves as a plain sprite.
class Box2dPhysicSprite : public eng::Sprite {
public:
    static Box2dPhysicSprite* create();
    // Null when the picture cannot be loaded.
    static Box2dPhysicSprite* create(const std::string& file);
    static Box2dPhysicSprite* create(const std::string& file, const eng::Rect& rect);
    static Box2dPhysicSprite* createWithTexture(eng::Texture2D* texture);
    static Box2dPhysicSprite* createWithTexture(eng::Texture2D* texture, const eng::Rect& rect);
    static Box2dPhysicSprite* createWithSpriteFrame(eng::SpriteFrame* frame);
    static Box2dPhysicSprite* createWithSpriteFrameName(const char* name);

    void setB2Body(b2Body* attached) { body = attached; }
    b2Body* getB2Body() const { return body; }
    void setPTMRatio(float ratio) { ptmRatio = ratio; }
    float getPTMRatio() const { return ptmRatio; }
    // Set: the sprite's rotation is its own and never touches the body's angle.
    void setIgnoreBodyRotation(bool ignore) { ignoreBodyRotation = ignore; }
    bool isIgnoreBodyRotation() const { return ignoreBodyRotation; }

    // The body's position in points.
    eng::Vec2 getPosFromPhysics() const;

    void setPosition(const eng::Vec2& position) override;
    eng::Vec2 getPosition() const override;
    // Writes both only when both pointers are given.
    void getPosition(float* x, float* y) const { getPositionXY(x, y); }
    void getPositionXY(float* x, float* y) const override;
    float getPositionX() const override;
    float getPositionY() const override;
    // Degrees.
    void setRotation(float degrees) override;
    float getRotation() const override;

    // Built from the body at every query, so each draw follows it.
    eng::AffineTransform nodeToParentTransform() const override;
    virtual eng::AffineTransform syncPhysicsTransform() const;

protected:
    Box2dPhysicSprite() = default;

private:
    bool followsBody() const { return body != nullptr && ptmRatio != 0; }

    bool ignoreBodyRotation = false;
    b2Body* body = nullptr;
    float ptmRatio = 0;
};
