#pragma once

#include "node/Layer.h"

namespace eng {

// A layer filled with one colour at the node's opacity, blended (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
// Scene size unless given a size; opacity belongs to the layer alone.
class ColorLayer : public Layer {
public:
    // Transparent black.
    static ColorLayer* create();
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& world) override;

protected:
    ColorLayer() = default;
};

}  // namespace eng
