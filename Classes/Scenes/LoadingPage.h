#pragma once

#include "node/Layer.h"

namespace eng {
class Scene;
}  // namespace eng

// The start-up page: the logo on blue for half a second, then the news pop-up is asked for and the
// title screen takes over without a fade. It takes no back key.
class LoadingPage : public eng::Layer {
public:
    static LoadingPage* create();
    // Null when the page cannot be made.
    static eng::Scene* scene();

    bool init() override;
    void _toMain();

private:
    LoadingPage() = default;
};
