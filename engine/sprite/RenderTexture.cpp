/*
 * Wraps a texture in a framebuffer so that drawing can be sent into it, and shows the result
 * through a child sprite. Initialisation makes texture, framebuffer and sprite in that order.
 * Afterwards begin and end push and pop the canvas as the renderer's target, so they must be
 * paired. Reading back goes to the framebuffer directly, past the renderer's queue.
 */
#include "sprite/RenderTexture.h"

#include <GLES2/gl2.h>

#include "base/Autoreleased.h"
#include "base/Log.h"
#include "render/Renderer.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    return autoreleasedIfInit(new RenderTexture(), [&](RenderTexture* canvas) {
        return canvas->initWithWidthAndHeight(width, height, PixelFormat::kRGBA8888, 0);
    });
}

RenderTexture::~RenderTexture() {
    // Zero means that initialisation stopped before a framebuffer was generated.
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat, unsigned depthStencilFormat) {
    if (depthStencilFormat != 0) {
        ENG_REPORT(false, "render textures have no depth or stencil buffer");
        return false;
    }
    if (!Node::init()) return false;
    texture_ = Texture2D::createEmpty(width, height);
    if (!texture_) return false;
    GLint previous = 0;
    // The current binding is remembered because setting up the canvas replaces it.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // A complete canvas starts out transparent.
    if (complete) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        texture_->getCanvasInk()->clear(true);
    }
    // Restored before the result is looked at, so that a failure too leaves the binding as it was
    // found.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        ENG_REPORT(false, "canvas framebuffer %dx%d is incomplete", width, height);
        return false;
    }
    Size size = texture_->getContentSize();
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    sprite_ = Sprite::createWithTexture(texture_.get());
    sprite_->setFlippedY(true);  // GL rows start at the bottom
    // The sprite's anchor is its centre, so half the size makes it cover the canvas exactly.
    sprite_->setPosition({size.width / 2, size.height / 2});
    addChild(sprite_.get());
    return true;
}

RenderTarget RenderTexture::target() const {
    RenderTarget canvas;
    canvas.framebuffer = framebuffer_;
    canvas.width = texture_->getPixelsWide();
    canvas.height = texture_->getPixelsHigh();
    canvas.area = texture_->getContentSize();
    canvas.ink = texture_->getCanvasInk();
    return canvas;
}

void RenderTexture::begin() {
    texture_->markContentChanged();
    Renderer::getInstance().pushTarget(target());
}

void RenderTexture::end() { Renderer::getInstance().popTarget(); }

void RenderTexture::drawNode(Node* node) {
    Node* parent = node->getParent();
    // visit applies the node's own transform itself, so it is handed the parent's only. A node at
    // (10, 20) without a parent therefore lands at canvas point (10, 20).
    node->visit(Renderer::getInstance(), parent != nullptr ? parent->nodeToWorldTransform() : AffineTransform::identity());
}

// Pushes its own target, so it needs no begin around it.
void RenderTexture::clear(const Color4F& color) {
    begin();
    Renderer::getInstance().clear(color);
    end();
}

RefPtr<Image> RenderTexture::newImage() const {
    return reader_.read(framebuffer_, 0, 0, texture_->getPixelsWide(), texture_->getPixelsHigh());
}

}  // namespace eng
