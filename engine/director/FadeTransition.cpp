/*
 * Times a fade between two scenes and answers which scene to show and how opaque the veil over it
 * is. Director calls start once, advances the fade each frame, and calls finishOutgoing at the end
 * or on a reset.
 */
#include "director/FadeTransition.h"

#include <algorithm>
#include <cmath>

#include "scheduler/Scheduler.h"

namespace eng {

FadeTransition::FadeTransition(Scene* outgoing, Scene* incoming, double duration, const Color3B& color)
    : outgoing_(outgoing), incoming_(incoming), duration_(std::max(0.0, duration)), color_(color) {}

void FadeTransition::start() { incoming_->onEnter(); }

bool FadeTransition::advance(double dt) {
    elapsed_ += dt;
    // The tolerance absorbs rounding in the summed frame steps, which could otherwise cost an
    // extra frame.
    return elapsed_ >= duration_ - Scheduler::kTimeEpsilon;
}

void FadeTransition::finishOutgoing() {
    if (!outgoing_) return;
    outgoing_->onExit();
    outgoing_->cleanup();
}

Scene* FadeTransition::getSceneToShow() const {
    return elapsed_ < duration_ / 2 - Scheduler::kTimeEpsilon && outgoing_ ? outgoing_.get() : incoming_.get();
}

std::uint8_t FadeTransition::getVeilOpacity() const {
    if (duration_ <= 0) return 0;
    double half = duration_ / 2;
    double t = elapsed_ < half ? elapsed_ / half : (duration_ - elapsed_) / half;
    // In a 1 s fade, 0.25 s gives 128 (127.5 rounded up), 0.5 s gives 255 and 0.75 s gives 128
    // again. Past the end t is negative and clamps to 0.
    return static_cast<std::uint8_t>(std::lround(std::clamp(t, 0.0, 1.0) * 255));
}

}  // namespace eng
