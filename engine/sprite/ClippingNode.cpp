/*
 * Draws a subtree through a mask made by a separate stencil node. Each visit first draws the
 * stencil, then the content, inside one clip opened and closed on the renderer. The stencil has no
 * place among the children, so entry, exit and replacement pass its lifecycle calls on by hand.
 */
#include "sprite/ClippingNode.h"

#include "base/Autoreleased.h"
#include "base/Log.h"
#include "render/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    return autoreleasedIfInit(new ClippingNode(), [stencil](ClippingNode* clip) {
        if (!clip->init()) return false;
        clip->setStencil(stencil);
        return true;
    });
}

ClippingNode::~ClippingNode() {
    if (ownsStencilLifecycle() && stencil_->isRunning()) stencil_->onExit();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    // The old stencil exits before the assignment below, which may drop the last reference to it.
    if (isRunning() && ownsStencilLifecycle() && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (isRunning() && stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // A stencil already entered by its own parent is not entered a second time.
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (ownsStencilLifecycle() && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    AffineTransform world = parentToWorld * nodeToParentTransform();
    if (!stencil_) {
        drawSubtree(renderer, world);
        return;
    }
    // At the depth limit the content is still drawn, unmasked, and no clip is opened that would
    // need an endClip.
    if (!renderer.canClip()) {
        ENG_REPORT(false, "clipping nested deeper than %d levels draws unclipped", Renderer::kMaxClipDepth);
        drawSubtree(renderer, world);
        return;
    }
    renderer.beginClipStencil(alphaThreshold_);
    stencil_->visit(renderer, world);
    renderer.beginClipContent(inverted_);
    drawSubtree(renderer, world);
    renderer.endClip();
}

}  // namespace eng
