#pragma once

#include "ui/LayoutWidget.h"

namespace eng {
class Sprite;
}

// The good-job overlay: each time it enters the screen the picture drops to the centre, the
// completion sound plays and 100 balloons rise from below the screen, swaying. It takes no
// touches and does not pause, so the scene below goes on; it never removes itself.
class ShellBeachSucceed : public eng::LayoutWidget {
public:
    static constexpr int kBalloonCount = 100;
    static constexpr int kBalloonZOrder = 20;

    // Null when the container cannot be made.
    static ShellBeachSucceed* create();
    bool init() override;
    void onEnter() override;

    eng::Sprite* getGoodJobPicture() const { return goodJob; }

protected:
    ShellBeachSucceed() = default;

private:
    void createQiqiu();
    void addBalloon(int index);

    eng::Sprite* goodJob = nullptr;
};
