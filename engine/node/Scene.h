#pragma once

#include "node/Node.h"

namespace eng {

// The root of what is on screen: scene size, at the origin.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace eng
