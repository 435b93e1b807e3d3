/*
 * Runs the grill from the instruction card to the full progress bar. Closing the card starts the
 * frying sound, the flicker and the cooking; after that each food reports its own end through
 * bbqItemCallBack, which takes it off grillItems and shrinks it away. A served food raises the bar
 * and either wins or is replaced, a burnt one is replaced in any case until the win. grillItems
 * holds the foods still cooking, while the names "1" to "6" mark the places and pass from a food
 * to its successor.
 */
#include "Scenes/BBQBarbequeLayer.h"

#include <algorithm>

#include "Items/BBQItem.h"
#include "Items/GameFinishedLayer.h"
#include "Items/PromptLayer.h"
#include "Items/ShellBeachSucceed.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Animate.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/RemoveSelf.h"
#include "action/RepeatForever.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "base/Random.h"
#include "particle/ParticleSystem.h"
#include "sprite/Animation.h"
#include "sprite/ProgressBar.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
// Five gaps between the foods and a golden-ratio margin of gap / 0.618 at each end.
constexpr double kGoldenMargin = 0.618;
// The free width counted in gaps: 5 between the foods and 1 / 0.618 at either end, about 8.236 in
// all.
constexpr double kGapDivisor = 5 + 2 / kGoldenMargin;
// The foods' stage-0 pictures are drawn to fill the row together.
constexpr float kFoodWidths = 686;
constexpr int kFoodZOrder = 1;
// The frame lies under the bar, and both lie over the foods.
constexpr int kBarFrameZOrder = 5;
constexpr int kBarZOrder = 6;
constexpr float kBarBelowTop = 20 + 24;

SoundPlayer& sound() { return *SingleTon<SoundPlayer>::getInstance(); }
SceneManager& scenes() { return *SingleTon<SceneManager>::getInstance(); }
}  // namespace

BBQBarbequeLayer* BBQBarbequeLayer::create() {
    return eng::autoreleasedIfInit(new BBQBarbequeLayer(), [](BBQBarbequeLayer* layer) { return layer->init(); });
}

eng::Scene* BBQBarbequeLayer::scene() { return sceneWith(create()); }

bool BBQBarbequeLayer::init() {
    if (!initWithBgFileName("9barbecue/bg_1.jpg", true)) return false;
    // Must be set before addAllItems reads it. A visible width of 1024 leaves 1024 - 686 = 338, so
    // the gap is about 41 and each end margin about 66.4.
    itemGap = static_cast<float>((WKVisibleRect::getGlvisibleSize().width - kFoodWidths) / kGapDivisor);
    addAllItems();
    addProgressTimer();
    showNextButton();
    return true;
}

void BBQBarbequeLayer::addAllItems() {
    // x is the left edge of the next food. It starts at the margin and moves on by a width and a
    // gap; a food that could not be made takes no room.
    float x = static_cast<float>(itemGap / kGoldenMargin);
    const float y = WKVisibleRect::getCenterOfScene().y;
    for (int i = 1; i <= kFoodCount; ++i) {
        // Placed at x = 0 for now, as the width is known only once the food exists.
        BBQItem* food = addFood(i, convertIntToString(i), {0, y});
        if (!food) continue;
        const float width = food->getContentSize().width;
        food->setPositionX(static_cast<float>(x + width / 2.0));
        x += width + itemGap;
    }
}

BBQItem* BBQBarbequeLayer::addFood(int index, const std::string& name, const eng::Vec2& position) {
    BBQItem* food = BBQItem::createWithIndex(index);
    if (!food) return nullptr;
    food->setName(name);
    // The list keeps its own reference beside the parent's, until retire or stopAllFoods drops it.
    grillItems.emplace_back(food);
    food->setBurningCallBack([this](BBQItem* item, bool served) { bbqItemCallBack(item, served); });
    food->setPosition(position);
    addChild(food, kFoodZOrder);
    return food;
}

void BBQBarbequeLayer::addProgressTimer() {
    eng::Sprite* frame = eng::Sprite::create("ui/9barbecue/progress_bar_2.png");
    // progressBar stays null from here, so its users check it first.
    if (!frame) return;
    frame->setPosition({WKVisibleRect::getCenterOfScene().x, WKVisibleRect::getPointOfSceneLeftUp().y - kBarBelowTop});
    addChild(frame, kBarFrameZOrder);
    progressBar = eng::ProgressBar::create(eng::Sprite::create("ui/9barbecue/progress_bar_1.png"));
    if (!progressBar) return;
    progressBar->setMidpoint({0, 1});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setPosition(frame->getPosition());
    progressBar->setPercentage(0);
    addChild(progressBar, kBarZOrder);
}

void BBQBarbequeLayer::onTransitionFinished() {
    GameLayerBase::onTransitionFinished();
    PromptLayer* prompt = PromptLayer::createWithFile("ui/9barbecue/popup.png", true);
    if (!prompt) return;
    prompt->setCallBack([this] { promptClosedStartGrill(); });
    prompt->ShowInNode(this);
}

// Runs when the prompt calls back; until then the foods lie still, since addAllItems does not
// start them.
void BBQBarbequeLayer::promptClosedStartGrill() {
    sound().playCommonLoopEffect("sound/fry.m4a");
    starttheGame(0);
}

void BBQBarbequeLayer::starttheGame(float) {
    eng::Animation* flicker = eng::Animation::create();
    flicker->addSpriteFrameWithFile("9barbecue/bg_1.jpg");
    flicker->addSpriteFrameWithFile("9barbecue/bg_2.jpg");
    // Two pictures at 0.2 second each, so the flicker repeats every 0.4 second until the win stops
    // it.
    flicker->setDelayPerUnit(0.2f);
    if (eng::Sprite* bg = getBackground()) bg->runAction(eng::RepeatForever::create(eng::Animate::create(flicker)));
    for (const auto& food : grillItems) food->startUpdate();
}

// Drops the list's reference only. The food is still a child of the layer, which keeps it alive
// for the actions its caller runs next.
void BBQBarbequeLayer::retire(BBQItem* item) {
    item->stopUpdate();
    std::erase_if(grillItems, [item](const eng::RefPtr<BBQItem>& food) { return food.get() == item; });
}

void BBQBarbequeLayer::bbqItemCallBack(BBQItem* item, bool served) {
    // Done first in both cases, so a food that is shrinking away no longer cooks and cannot report
    // a second end.
    retire(item);
    if (served) {
        item->runAction(eng::Sequence::create({
            eng::Ease::create(eng::ScaleTo::create(0.3, 0.0f), eng::Easing::ElasticInOut, 0.2),
            eng::Call::create([this, item] { finishCookedItem(item); }),
        }));
        return;
    }
    // Copied into the closure, so the replacement takes over place and name without asking the
    // burnt food. It appears 0.2 + 0.5 = 0.7 second after the burning.
    const eng::Vec2 position = item->getPosition();
    const std::string name = item->getName();
    item->runAction(eng::Sequence::create({
        eng::Ease::create(eng::ScaleTo::create(0.2, 0.0f), eng::Easing::BounceOut),
        eng::Delay::create(0.5),
        eng::Call::create([this, position, name] { addrandomItem(position, name); }),
        eng::RemoveSelf::create(),
    }));
    if (eng::ParticleSystem* fire = eng::ParticleSystem::create("9barbecue/fireParticle.plist")) {
        fire->setAutoRemoveOnFinish(true);
        fire->setPosition(position);
        addChild(fire, kPopupZOrder);
    }
}

void BBQBarbequeLayer::finishCookedItem(BBQItem* item) {
    const float share = progressBar ? progressBar->getPercentage() : 0;
    // Steps of 5 are exact in a float, so the twentieth serve gives 95 + 5 = 100 and the equality
    // test below is reliable.
    const float p = static_cast<float>(static_cast<double>(share) + kServeShare);
    sound().playCommonEffect("sound/levelup.mp3");
    if (progressBar) progressBar->setPercentage(p);
    // Above 100 the bar was already full: a serve that ends after the win changes nothing.
    if (p > 100) return;
    if (p == 100) {
        gameOverCenter(true);
    } else {
        addrandomItem(item->getPosition(), item->getName());
    }
    // Last, because the replacement above still reads this food's position and name.
    item->removeFromParent();
}

void BBQBarbequeLayer::addrandomItem(const eng::Vec2& position, const std::string& name) {
    // A food burnt just before the win still has its delayed call pending, and that call ends
    // here.
    if (won) return;
    // The remainder is 0 to 5, so the index is 1 to 6.
    const int index = static_cast<int>(eng::Random::instance().arc4random() % kFoodCount) + 1;
    if (BBQItem* food = addFood(index, name, position)) food->startUpdate();
}

void BBQBarbequeLayer::stopAllFoods() {
    // The stopped foods stay in view as children of the layer; only the cooking ends.
    for (const auto& food : grillItems) food->stopUpdate();
    grillItems.clear();
}

void BBQBarbequeLayer::gameOverCenter(bool win) {
    stopAllFoods();
    if (!win) {
        GameFinishedLayer* panel = GameFinishedLayer::createWith(0, false);
        if (!panel) return;
        // The panel's home, restart and next then arrive at the onFinish methods below.
        panel->setDelegate(this);
        panel->showInNode(this);
        return;
    }
    won = true;
    if (eng::Sprite* bg = getBackground()) bg->stopAllActions();
    // Ends the frying loop. It comes before the overlay is added, whose own completion sound would
    // otherwise be cut off.
    sound().stopAlleffect();
    if (ShellBeachSucceed* overlay = ShellBeachSucceed::create()) addChild(overlay, kPopupZOrder);
}

void BBQBarbequeLayer::nextClickEvent() {
    // Silences the frying before the click sound, which would be cut off in the other order.
    sound().stopAlleffect();
    sound().playNextClickedEffect();
    scenes().gotoBBQEatGame();
}

void BBQBarbequeLayer::onPause() {
    GameLayerBase::onPause();
    for (int i = 1; i <= kFoodCount; ++i) {
        // Looked up by name and not through grillItems, so that a retired food, still shrinking or
        // waiting to be replaced, is paused as well.
        if (eng::Node* food = getChildByName(convertIntToString(i))) food->pause();
    }
}

void BBQBarbequeLayer::onResume() {
    GameLayerBase::onResume();
    for (int i = 1; i <= kFoodCount; ++i) {
        if (eng::Node* food = getChildByName(convertIntToString(i))) food->resume();
    }
}

void BBQBarbequeLayer::flipAction1(eng::Sprite* sprite) { sprite->runAction(BBQItem::turnOver(*sprite)); }

void BBQBarbequeLayer::onFinishHomeClicked() { scenes().gotoMainScene(); }

void BBQBarbequeLayer::onFinishNextClicked(bool) { scenes().gotoBBQEatGame(); }

void BBQBarbequeLayer::onFinishRestartClicked() { scenes().gotoBBQBarbeque(); }
