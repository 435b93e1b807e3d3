#pragma once

#include "base/RefPtr.h"
#include "math/Color.h"
#include "node/Node.h"
#include "render/Image.h"
#include "render/PixelReader.h"
#include "render/RenderTarget.h"
#include "render/Texture2D.h"
#include "sprite/Sprite.h"

namespace eng {

// A canvas: an RGBA texture that drawing can go into, shown by a sprite centred on this node.
// The node's space is canvas coordinates (points, origin bottom-left); content size = canvas size,
// anchor at the centre. Canvas drawing is queued in call order like all drawing; read-back sees
// only what has been executed.
class RenderTexture : public Node {
public:
    enum class PixelFormat { kRGBA8888 };

    // Null when the canvas cannot be made.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    // RGBA 8 bits a channel; depth and stencil buffers are not offered (any other value fails).
    virtual bool initWithWidthAndHeight(int width, int height, PixelFormat format, unsigned depthStencilFormat);

    // Drawing queued between begin and end goes into the canvas.
    void begin();
    void end();
    // Queues `node`'s drawing; a node without a parent is drawn with its own transform read as
    // canvas coordinates. Call between begin and end.
    void drawNode(Node* node);
    // Queues a clear of the whole canvas (its own begin and end).
    void clear(const Color4F& color);

    // The executed canvas as an RGBA image, rows top first; a picture still held from an earlier
    // call is never changed by a later one.
    RefPtr<Image> newImage() const;
    Texture2D* getTexture() const { return texture_.get(); }
    Sprite* getSprite() const { return sprite_.get(); }

protected:
    RenderTexture() = default;

private:
    RenderTarget target() const;

    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    unsigned framebuffer_ = 0;
    mutable PixelReader reader_;  // reading back changes no drawn state
};

}  // namespace eng
