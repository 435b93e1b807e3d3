#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "director/FadeTransition.h"
#include "director/View.h"
#include "input/InputQueue.h"
#include "math/Color.h"

namespace eng {

class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;
class FrameRenderer;

// Runs the frames: input, the main scheduler (which drives the main action manager), scene switches,
// drawing, and the end-of-frame release of autoreleased objects.
class Director {
public:
    static Director& instance();
    // Tears everything down and starts from a clean engine (scenes, services, frame count).
    void reset();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }
    View& getView() { return view_; }
    const View& getView() const { return view_; }
    Size getSceneSize() const { return view_.getDesignSize(); }
    Vec2 getVisibleOrigin() const { return view_.getVisibleOrigin(); }
    Size getVisibleSize() const { return view_.getVisibleSize(); }

    // Scene switches take effect in the next frame step after the scheduler.
    void runFirstScene(Scene* scene);
    void replaceScene(Scene* scene);
    void replaceSceneWithFade(Scene* scene, double duration = 1.0, const Color3B& color = Color3B::black());
    Scene* getRunningScene() const { return running_.get(); }
    // The fade being played, or null.
    const FadeTransition* getTransition() const { return transition_.get(); }
    bool isInTransition() const { return transition_ != nullptr; }
    // The scene to draw this frame (the transition decides while one runs).
    Scene* getSceneToShow() const;

    // One frame of the frame interval: input, scheduler, scene switch, draw, release.
    void drawFrame();
    double getFrameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    std::uint64_t getFrameCount() const { return frames_; }
    // Frames actually drawn: a frame equal to the one before is left out (nothing to present).
    std::uint64_t getDrawnFrameCount() const { return drawnFrames_; }
    bool wasFrameDrawn() const { return frameDrawn_; }

    // Stopped: no frames drawn, nothing scheduled runs.
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    // Finishes the current frame, then the host leaves its loop.
    void endRunLoop() { endRequested_ = true; }
    bool isRunLoopEnded() const { return endRequested_; }

    // Host events are queued and delivered at the start of the next frame.
    void postInput(const InputEvent& event) { input_.push(event); }
    // Delivers now (dropped while a fade runs).
    void deliverInput(const InputEvent& event);

    void setFrameRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    FrameRenderer* getFrameRenderer() const { return renderer_; }
    void setDisplayStats(bool) {}

private:
    struct Request {
        RefPtr<Scene> scene;
        bool fade = false;
        double duration = 0;
        Color3B color;
    };
    Director();
    void request(Request request);
    void applyPendingScene();
    void switchAtOnce(Scene* scene);
    void advanceTransition(double dt);
    void retire(RefPtr<Scene>& scene);

    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;
    RefPtr<EventDispatcher> dispatcher_;
    View view_;
    InputQueue input_;
    RefPtr<Scene> running_;
    std::unique_ptr<Request> pending_;
    std::unique_ptr<FadeTransition> transition_;
    FrameRenderer* renderer_ = nullptr;
    double frameInterval_ = 1.0 / 60;
    std::uint64_t frames_ = 0;
    std::uint64_t drawnFrames_ = 0;
    bool frameDrawn_ = false;
    bool animating_ = true;
    bool endRequested_ = false;
};

}  // namespace eng
