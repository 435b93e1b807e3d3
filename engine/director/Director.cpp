/*
 * Steps the engine one frame at a time and carries out scene changes between the update and the
 * drawing. A requested change waits in pending_, where a later request replaces an earlier one,
 * until applyPendingScene either switches at once or starts a fade, which advanceTransition later
 * completes. Replaced scenes pass through retire into the autorelease pool, which is drained at
 * the end of the frame, so they outlive the code that is replacing them.
 */
#include "director/Director.h"

#include "action/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "director/FrameRenderer.h"
#include "input/EventDispatcher.h"
#include "node/Scene.h"
#include "scheduler/Scheduler.h"

namespace eng {

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director() { reset(); }

void Director::reset() {
    pending_.reset();
    if (transition_) {
        // During a fade both scenes have been entered. The outgoing one exits here and the
        // incoming one becomes running_, so the block below exits that one too.
        transition_->finishOutgoing();
        retire(running_);
        running_ = transition_->getIncoming();
        transition_.reset();
    }
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_.reset();
    if (actionManager_) actionManager_->removeAllActions();
    if (scheduler_) scheduler_->unscheduleAll();
    // Releases what the teardown autoreleased while the old scheduler, action manager and
    // dispatcher are still held.
    AutoreleasePool::instance().drain();

    scheduler_ = Scheduler::create();
    actionManager_ = ActionManager::create();
    dispatcher_ = EventDispatcher::create();
    // The scheduler is new, so the action manager must be registered again; without this no action
    // would advance.
    scheduler_->scheduleUpdate(actionManager_.get(), Scheduler::kSystemPriority, false);
    view_ = View();
    input_ = InputQueue();
    renderer_ = nullptr;
    frameInterval_ = 1.0 / 60;
    frames_ = 0;
    drawnFrames_ = 0;
    frameDrawn_ = false;
    animating_ = true;
    endRequested_ = false;
    AutoreleasePool::instance().drain();
}

void Director::runFirstScene(Scene* scene) {
    if (running_ || pending_) {
        ENG_REPORT(false, "Director: a first scene is already running; replacing it instead");
    }
    request({scene, false, 0, {}});
}

void Director::replaceScene(Scene* scene) { request({scene, false, 0, {}}); }

void Director::replaceSceneWithFade(Scene* scene, double duration, const Color3B& color) {
    request({scene, true, duration, color});
}

void Director::request(Request next) {
    if (!next.scene) {
        ENG_REPORT(false, "Director: scene change to a null scene ignored");
        return;
    }
    if (transition_) log("Director: scene change requested during a fade; it starts when the fade ends");
    pending_ = std::make_unique<Request>(std::move(next));
}

Scene* Director::getSceneToShow() const {
    return transition_ ? transition_->getSceneToShow() : running_.get();
}

void Director::deliverInput(const InputEvent& event) {
    if (transition_) return;  // no input of any kind while a fade runs
    switch (event.kind) {
    case InputEvent::Kind::Touch: dispatcher_->dispatchTouch(event.phase, event.touchId, event.location); break;
    case InputEvent::Kind::Key: dispatcher_->dispatchKey(event.keyCode, event.pressed); break;
    case InputEvent::Kind::Acceleration: dispatcher_->dispatchAcceleration(event.acceleration); break;
    }
}

void Director::drawFrame() {
    frameDrawn_ = false;
    for (const InputEvent& event : input_.takeAll()) deliverInput(event);
    // Input has already been delivered, even while stopped; the frame count, updates and drawing
    // are what is skipped.
    if (!animating_) return;
    ++frames_;
    // A local reference keeps the scheduler alive if a callback calls reset, which replaces
    // scheduler_ in the middle of its update.
    RefPtr<Scheduler> scheduler = scheduler_;
    scheduler->update(frameInterval_);
    // Advancing before applying lets a change requested during a fade start in the very frame the
    // fade ends, and a fade started in this frame is first drawn with no time elapsed.
    advanceTransition(frameInterval_);
    applyPendingScene();
    frameDrawn_ = renderer_ != nullptr && renderer_->renderFrame(*this);
    if (frameDrawn_) ++drawnFrames_;
    AutoreleasePool::instance().drain();
}

void Director::advanceTransition(double dt) {
    if (!transition_ || !transition_->advance(dt)) return;
    // Moved out first, so transition_ is already null when the scenes' callbacks run.
    std::unique_ptr<FadeTransition> fade = std::move(transition_);
    fade->finishOutgoing();
    RefPtr<Scene> outgoing = running_;
    running_ = fade->getIncoming();
    dispatcher_->setSceneRoot(running_.get());
    running_->onTransitionFinished();
    retire(outgoing);
}

void Director::applyPendingScene() {
    if (!pending_ || transition_) return;
    // Taken out first, so a change requested from onEnter becomes a new pending request for a
    // later frame instead of being lost.
    std::unique_ptr<Request> next = std::move(pending_);
    if (next->fade && running_) {
        transition_ = std::make_unique<FadeTransition>(running_.get(), next->scene.get(), next->duration,
                                                       next->color);
        transition_->start();
        return;
    }
    switchAtOnce(next->scene.get());
}

void Director::switchAtOnce(Scene* scene) {
    RefPtr<Scene> outgoing = running_;
    if (outgoing) {
        // Here the old scene exits before the new one enters; with a fade the new one enters first
        // and both run until the end.
        outgoing->onExit();
        outgoing->cleanup();
    }
    running_ = scene;
    dispatcher_->setSceneRoot(scene);
    scene->onEnter();
    scene->onTransitionFinished();
    retire(outgoing);
}

void Director::retire(RefPtr<Scene>& scene) {
    // Released by the end of this frame, not in the middle of it.
    if (!scene) return;
    // The pool gets a reference of its own before the handle lets go: a count of 1 goes to 2, then
    // back to 1 until the drain.
    scene->retain();
    scene->autorelease();
    scene.reset();
}

}  // namespace eng
