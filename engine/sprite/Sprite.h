#pragma once

#include <string>

#include "base/RefPtr.h"
#include "node/Node.h"
#include "render/BlendFunc.h"
#include "render/ProgramState.h"
#include "render/Texture2D.h"

namespace eng {

class SpriteFrame;

// A picture: a rectangle of a texture, drawn at its content size with the node's colour and
// opacity. Anchor at the centre.
class Sprite : public Node {
public:
    // A sprite with no picture (draws nothing until given one).
    static Sprite* create();
    // Through the texture cache; null (with a report naming the path) when it cannot be loaded.
    static Sprite* create(const std::string& file);
    // The whole texture.
    static Sprite* createWithTexture(Texture2D* texture);
    // `rect` in texture pixels, origin at the picture's top-left corner.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    // The frame's texture and rectangle; null when `frame` is null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the frame cache; null when the cache has none of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);

    // Picture swaps: texture, rectangle and content size become the new picture's; position kept.
    // A file that cannot be loaded keeps the old picture, reports and answers false.
    bool setTexture(const std::string& file);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    void setTextureRect(const Rect& rect);
    // Shows the frame's texture and rectangle, position kept.
    void setSpriteFrame(const SpriteFrame& frame);
    const Rect& getTextureRect() const { return rect_; }

    // Mirroring swaps texture coordinates only; the bounding box stays.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // The program and uniform values this sprite draws with; null = the engine's sprite program.
    void setProgramState(ProgramState* state) { programState_ = state; }
    ProgramState* getProgramState() const { return programState_.get(); }

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    Sprite() = default;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_ = BlendFunc::premultiplied();
    RefPtr<ProgramState> programState_;
};

}  // namespace eng
