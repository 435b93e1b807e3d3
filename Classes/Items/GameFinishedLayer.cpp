/*
 * Builds the result panel out of sight above the screen, drops it in, and after a press lifts it
 * out again before the delegate hears of the choice. initWith picks the picture and leaves the
 * panel one visible height too high; showInNode plays the sound and runs the drop, the stars and
 * the buttons as one sequence on the panel. A press runs a second sequence on the pressed button:
 * bounce, dismiss, wait, report, remove. The win flag and star count kept by initWith steer both
 * the picture and the steps.
 */
#include "Items/GameFinishedLayer.h"

#include <algorithm>

#include "Items/MazeFinishedDelegate.h"
#include "Items/OverlayPicture.h"
#include "Scenes/GameLayerBase.h"
#include "Utils/SoundPlayer.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/MoveBy.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {

// As the star count of a win this picks another picture and leaves out the star step; after a loss
// it changes nothing.
constexpr int kStarlessPanel = -1;

// The point is in the panel's own space, since the stars are its children; the wait is in seconds
// from the start of the star step.
struct StarPlace {
    eng::Vec2 point;
    double wait;
};
constexpr StarPlace kStarPlaces[] = {{{367, 179.5f}, 0}, {{509, 179.5f}, 0.4}, {{659, 179.5f}, 0.8}};

float visibleHeight() { return WKVisibleRect::getGlvisibleSize().height; }

}  // namespace

GameFinishedLayer* GameFinishedLayer::createWith(int starCount, bool isWin) {
    return eng::autoreleasedIfInit(new GameFinishedLayer(),
                                   [&](GameFinishedLayer* layer) { return layer->initWith(starCount, isWin); });
}

bool GameFinishedLayer::initWith(int starCount, bool isWin) {
    if (!initWithColor(eng::Color4B{0, 0, 0, 100})) return false;
    stars = starCount;
    setSwallowsTouches(true);
    setTouchEnabled(true);
    addRestartAndHome();
    // addPanel chooses by win and stars, so both must be set before it runs.
    win = isWin;
    float factor = addPanel();

    addNextInCorner();
    nextButton->setVisible(!win);

    placeButtons(panel, factor);
    restartButton->setVisible(false);
    homeButton->setVisible(false);
    // Raised last, so that placeButtons gets the panel at its resting place; the drop in
    // showInNode covers the same height.
    panel->setPositionY(panel->getPositionY() + visibleHeight());
    return true;
}

float GameFinishedLayer::addPanel() {
    const char* picture = "ui/publish/failed.png";
    float factor = 0.4f;
    if (win && stars == kStarlessPanel) {
        picture = "ui/13fishing/well_dome.png";
        factor = 0.25f;
    } else if (win) {
        picture = "ui/11gold coast/well_dome_1.png";
        factor = 0.45f;
    }
    panel = overlayPicture(picture);
    panel->setPosition(WKVisibleRect::getCenterOfScene());
    addChild(panel);
    return factor;
}

void GameFinishedLayer::showInNode(eng::Node* node) {
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect(win ? "sound/complete.mp3" : "sound/failed.mp3");
    node->addChild(this, kPopupZOrder);
    float height = visibleHeight();
    // The 50 up and 50 down cancel out, so a win also comes to rest at the centre, after 0.7 s
    // instead of 0.4 s.
    std::vector<eng::IntervalAction*> steps{eng::MoveBy::create(0.4, {0, -height})};
    if (win) {
        steps.push_back(eng::MoveBy::create(0.2, {0, 50}));
        steps.push_back(eng::MoveBy::create(0.1, {0, -50}));
        if (stars != kStarlessPanel) steps.push_back(eng::Call::create([this] { playStarAnimation(); }));
    }
    // The buttons do not wait for the stars.
    steps.push_back(eng::Call::create([this] { showResultButtons(); }));
    panel->runAction(eng::Sequence::create(steps));
}

void GameFinishedLayer::playStarAnimation() {
    // kStarPlaces has three entries, so a larger count is cut to 3, and 0 adds no star. The third
    // star waits 0.8 s and grows for 0.3 s, so it is done after 1.1 s.
    int count = std::min(stars, 3);
    for (int k = 0; k < count; ++k) {
        eng::Sprite* star = overlayPicture("ui/11gold coast/well_dome_2.png");
        star->setPosition(kStarPlaces[k].point);
        star->setScale(0);
        panel->addChild(star);
        star->runAction(eng::Sequence::create({
            eng::Delay::create(kStarPlaces[k].wait),
            eng::ScaleTo::create(0.2, 1.1f),
            eng::ScaleTo::create(0.1, 1.0f),
        }));
    }
}

void GameFinishedLayer::onButtonsClicked(eng::Ref* sender, eng::PushButton::Event) {
    // Only the first press counts; another during the bounce or the lift would report a second
    // choice.
    if (!buttonsEnabled) return;
    buttonsEnabled = false;
    auto* button = static_cast<eng::Node*>(sender);
    std::string name = button->getName();
    button->runAction(eng::Sequence::create({
        GameLayerBase::getJellyAction(),
        eng::Call::create([this] { dismiss(); }),
        eng::Delay::create(0.4),
        eng::Call::create([this, name] {
            // The delegate may rebuild its scene and drop the panel while it answers.
            eng::RefPtr<GameFinishedLayer> keep(this);
            dispatchButtonAction(name);
            removeFromParent(true);
        }),
    }));
}

// The 0.4 s lift matches the delay that follows it in onButtonsClicked, so the panel has left
// before the delegate is told. The buttons are hidden, not removed, because the pressed one still
// runs that sequence.
void GameFinishedLayer::dismiss() {
    for (eng::PushButton* button : {nextButton, restartButton, homeButton}) button->setVisible(false);
    panel->runAction(eng::MoveBy::create(0.4, {0, visibleHeight()}));
}

// Without a delegate there is neither sound nor report, but the caller still removes the panel.
void GameFinishedLayer::dispatchButtonAction(const std::string& name) {
    if (!delegate) return;
    SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
    if (name == "next") {
        sound->playNextClickedEffect();
        delegate->onFinishNextClicked(win);
    } else if (name == "home") {
        sound->playHomeClickedEffect();
        delegate->onFinishHomeClicked();
    } else if (name == "restart") {
        sound->playResetClickedEffect();
        delegate->onFinishRestartClicked();
    }
}
