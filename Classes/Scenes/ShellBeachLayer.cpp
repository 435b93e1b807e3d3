/*
 * Describes a matching game as data and leaves the play to MatchListLayer. The constructor hands
 * the result of shellSetup() to the base class, and init() then builds the screen from it. Added
 * here are the moving background, started once the transition is over, and the step to the next
 * screen.
 */
#include "Scenes/ShellBeachLayer.h"

#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/NumberedFrames.h"
#include "Utils/SoundPlayer.h"
#include "action/Animate.h"
#include "base/Autoreleased.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"

namespace {

MatchListSetup shellSetup() {
    // Designated initialisers must follow the order in which MatchListSetup declares its members,
    // or this does not compile.
    return {
        .background = "6shell_beach/bg_1.jpg",
        .places = {{885, 454.5f}, {547.5f, 263.5f}, {549.5f, 452.5f}, {273.5f, 505}, {792, 256},
                   {302, 231}, {604, 634.5f}, {960.5f, 366}, {382, 402}},
        .piecePrefix = "6shell_beach/",
        .restingSuffix = "_1.png",
        .heldSuffix = "_2.png",
        .slotPrefix = "6shell_beach/icon/icon_",
        .greySuffix = "_2.png",
        .colouredSuffix = "_1.png",
        .slotGap = 5,
        .viewInset = 30,
        .prompt = "ui/5maze/popup.png",
        .promptWithReadyGo = false,
        .flyIntoSlot = true,
    };
}

}  // namespace

ShellBeachLayer::ShellBeachLayer() : MatchListLayer(shellSetup()) {}

ShellBeachLayer* ShellBeachLayer::create() {
    return eng::autoreleasedIfInit(new ShellBeachLayer(), [](ShellBeachLayer* layer) { return layer->init(); });
}

eng::Scene* ShellBeachLayer::scene() { return sceneWith(create()); }

bool ShellBeachLayer::init() { return initWithSetup(); }

void ShellBeachLayer::onTransitionFinished() {
    MatchListLayer::onTransitionFinished();
    eng::Sprite* beach = getBackground();
    if (!beach) return;
    // The loop switches between bg_1.jpg and bg_2.jpg. The first is also the still background set
    // above, so the animation takes over from the same picture.
    beach->runAction(eng::Animate::create(
        NumberedFrames::animation("6shell_beach/bg_", 1, 2, ".jpg", 0.5f, eng::Animation::kLoopForever)));
}

void ShellBeachLayer::nextClickEvent() {
    SingleTon<SoundPlayer>::getInstance()->playNextClickedEffect();
    SingleTon<SceneManager>::getInstance()->gotoFindCrab();
}
