/*
 * Fills a rectangle with one colour and no texture. Initialisation splits the given colour into
 * the node's colour and opacity, and draw joins them again, so later changes to either show in the
 * next draw.
 */
#include "sprite/ColorLayer.h"

#include "base/Autoreleased.h"
#include "input/AccelerationListener.h"  // Layer holds its listeners by handle
#include "input/TouchListener.h"
#include "render/Renderer.h"
#include "render/SpriteQuad.h"

namespace eng {

ColorLayer* ColorLayer::create() {
    return autoreleasedIfInit(new ColorLayer(), [](ColorLayer* l) { return l->init(); });
}

ColorLayer* ColorLayer::create(const Color4B& color) {
    return autoreleasedIfInit(new ColorLayer(), [&](ColorLayer* l) { return l->initWithColor(color); });
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return autoreleasedIfInit(new ColorLayer(), [&](ColorLayer* l) { return l->initWithColor(color, width, height); });
}

bool ColorLayer::init() { return initWithColor(Color4B{0, 0, 0, 0}); }

bool ColorLayer::initWithColor(const Color4B& color) {
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

// The size is set last so that it replaces the one left by Layer::init.
bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!initWithColor(color)) return false;
    setContentSize({width, height});
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& world) {
    const Color3B& c = getColor();
    // The colour is passed unmultiplied because the blend function multiplies by alpha: red 200 at
    // opacity 128 stays 200 in the vertex.
    SpriteQuad quad = SpriteQuad::make(Rect{Vec2{}, getContentSize()}, world, Color4B{c.r, c.g, c.b, getOpacity()});
    renderer.drawQuads(&quad, 1, nullptr, BlendFunc::alphaBlended());
}

}  // namespace eng
