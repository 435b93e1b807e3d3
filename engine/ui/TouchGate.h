#pragma once

#include "math/Rect.h"

namespace eng {

class Node;

// Widgets take a touch only while they and every ancestor are shown (opacity never counts).
bool isShownWithAncestors(const Node* node);

// The node's content rectangle (0, 0, w, h) through its world transform.
Rect worldContentRect(const Node* node);

}  // namespace eng
