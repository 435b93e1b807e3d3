/*
 * Tests visibility by walking up the parents to the first hidden node, and gives hit tests a
 * rectangle in world space.
 */
#include "ui/TouchGate.h"

#include "node/Node.h"

namespace eng {

bool isShownWithAncestors(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

Rect worldContentRect(const Node* node) {
    return node->nodeToWorldTransform().apply(Rect(Vec2(), node->getContentSize()));
}

}  // namespace eng
