/*
 * Queues one whole frame between pushing and popping the view's target, and runs it only at the
 * end. Queue order is drawing order, so the veil lands over the scene.
 */
#include "render/SceneRenderer.h"

#include <cmath>

#include "director/Director.h"
#include "node/Scene.h"
#include "render/Renderer.h"
#include "render/SpriteQuad.h"

namespace eng {
namespace {

RenderTarget viewTarget(const View& view, unsigned framebuffer) {
    const Rect& viewport = view.getViewport();
    RenderTarget target;
    target.framebuffer = framebuffer;
    // Position and size are rounded separately, halves away from zero: x 10.5 with width 99.5
    // becomes 11 and 100.
    target.x = static_cast<int>(std::lround(viewport.minX()));
    target.y = static_cast<int>(std::lround(viewport.minY()));
    target.width = static_cast<int>(std::lround(viewport.size.width));
    target.height = static_cast<int>(std::lround(viewport.size.height));
    target.area = view.getDesignSize();
    return target;
}

void drawVeil(Renderer& renderer, const FadeTransition& fade, const Size& sceneSize) {
    const Color3B& c = fade.getColor();
    SpriteQuad quad = SpriteQuad::make(Rect{Vec2{}, sceneSize}, AffineTransform::identity(),
                                       Color4B{c.r, c.g, c.b, fade.getVeilOpacity()});
    renderer.drawQuads(&quad, 1, nullptr, BlendFunc::alphaBlended());
}

}  // namespace

bool SceneRenderer::renderFrame(Director& director) {
    Renderer& renderer = Renderer::getInstance();
    renderer.pushTarget(viewTarget(director.getView(), framebuffer_));
    renderer.clear({0, 0, 0, 1});
    // With no scene to show, the frame is just the black clear, plus the veil if a fade is
    // running.
    if (Scene* scene = director.getSceneToShow()) scene->visit(renderer, AffineTransform::identity());
    if (const FadeTransition* fade = director.getTransition()) drawVeil(renderer, *fade, director.getSceneSize());
    renderer.popTarget();
    // False means the frame was dropped as unchanged.
    return renderer.executeFrame();
}

}  // namespace eng
