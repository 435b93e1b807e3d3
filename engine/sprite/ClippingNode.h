#pragma once

#include "base/RefPtr.h"
#include "node/Node.h"

namespace eng {

// Shows its children only where its stencil node draws (or only where it does not, inverted).
// The stencil is retained, not a child: it follows this node's transform, entry and exit, and may
// at the same time be a child somewhere else. With an alpha threshold below 1 only stencil texels
// whose alpha is above it count; at 1 the stencil's whole drawn rectangles do.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    ClippingNode() = default;

private:
    // A stencil that is also a child elsewhere gets its entry and exit from its own parent.
    bool ownsStencilLifecycle() const { return stencil_ && stencil_->getParent() == nullptr; }

    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace eng
