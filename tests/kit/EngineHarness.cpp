/*
 * Drives the engine's single Director for tests that need no picture. Construction resets it and
 * sets the view; after that, time passes only through step or advance, and input is handed over at
 * once without drawing a frame. A test therefore decides exactly which frame sees which event.
 */
#include "kit/EngineHarness.h"

#include <cmath>

#include "base/AutoreleasePool.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "input/InputEvent.h"
#include "input/KeyboardListener.h"

namespace kit {

using eng::Director;
using eng::InputEvent;
using eng::TouchEvent;

EngineHarness::EngineHarness(eng::Size design) {
    Director& director = Director::instance();
    director.reset();
    director.getView().setFrameSize(design);
    director.getView().setDesignResolution(design);
}

// The pool is drained last, so that objects still waiting in it after the reset are released too.
EngineHarness::~EngineHarness() {
    Director::instance().reset();
    eng::AutoreleasePool::instance().drain();
}

void EngineHarness::runScene(eng::Scene* scene) {
    Director::instance().runFirstScene(scene);
    step();
}

void EngineHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) Director::instance().drawFrame();
}

void EngineHarness::advance(double seconds) {
    // A plain cast could lose a frame when the division gives 2.9999 instead of 3. Less than half
    // a frame rounds to no step at all.
    step(static_cast<int>(std::lround(seconds / Director::instance().getFrameInterval())));
}

std::uint64_t EngineHarness::frame() const { return Director::instance().getFrameCount(); }

void EngineHarness::touchBegan(eng::Vec2 point, int id) {
    Director::instance().deliverInput(InputEvent::touch(TouchEvent::Code::Began, id, point));
}

void EngineHarness::touchMoved(eng::Vec2 point, int id) {
    Director::instance().deliverInput(InputEvent::touch(TouchEvent::Code::Moved, id, point));
}

void EngineHarness::touchEnded(eng::Vec2 point, int id) {
    Director::instance().deliverInput(InputEvent::touch(TouchEvent::Code::Ended, id, point));
}

void EngineHarness::touchCancelled(eng::Vec2 point, int id) {
    Director::instance().deliverInput(InputEvent::touch(TouchEvent::Code::Cancelled, id, point));
}

void EngineHarness::tap(eng::Vec2 point, int id) {
    touchBegan(point, id);
    touchEnded(point, id);
}

void EngineHarness::backKey() { Director::instance().deliverInput(InputEvent::key(eng::kKeyBack, false)); }

void EngineHarness::tilt(double x, double y, double z) {
    // The clock moves before the event is made, so the first reading is stamped one interval and
    // later ones keep rising.
    tiltClock_ += Director::instance().getEventDispatcher()->getAccelerometerInterval();
    Director::instance().deliverInput(InputEvent::tilt({x, y, z, tiltClock_}));
}

}  // namespace kit
