/*
 * Runs a dig-and-catch game in which one tap sets off a chain of timed actions. A touch ending on
 * sand starts dig, which adds a light spot and a creature that becomes touchable only once it has
 * grown and received its component. The item callbacks then take over: an insect blinks and costs
 * a heart, while a crab is dragged and either returns to the sand or drops into the barrel.
 * canTouch is the lock between creatures, taken in touchItembegan and given back when a creature's
 * handling ends. isFinished, set by showResult, closes the game.
 */
#include "Scenes/FindCrabLayer.h"

#include <string>

#include "Items/CrabComp.h"
#include "Items/GameFinishedLayer.h"
#include "Items/InsectComp.h"
#include "Items/PromptLayer.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/MoveItem.h"
#include "Utils/NumberedFrames.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Animate.h"
#include "action/Blink.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/MoveBy.h"
#include "action/MoveTo.h"
#include "action/RepeatForever.h"
#include "action/RotateBy.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "action/Together.h"
#include "base/Autoreleased.h"
#include "base/NotificationCenter.h"
#include "base/Random.h"
#include "base/TextObject.h"
#include "input/Touch.h"
#include "particle/ParticleSystem.h"
#include "sprite/Animation.h"
#include "sprite/ClippingNode.h"
#include "sprite/Sprite.h"
#include "text/BitmapLabel.h"

using namespaceWK::WKVisibleRect;

namespace {

constexpr const char* kBeach = "6shell_beach/bg_1.jpg";
constexpr const char* kGlow = "6shell_beach/beach_night_light.png";
constexpr const char* kHole = "6shell_beach/light.png";
constexpr float kHoleScale = 0.91f;
constexpr int kCrabChance = 40;
// The sand of the beach picture, and nothing else on it, has a red byte in this band.
constexpr int kSandRedLow = 226;
constexpr int kSandRedHigh = 236;

std::string heartsPicture(int left) { return "ui/16making_candy/star_" + convertIntToString(left) + ".png"; }

eng::IntervalAction* pulse(float to, double up, double down) {
    return eng::Sequence::create({eng::ScaleTo::create(up, to), eng::ScaleTo::create(down, 1.0f)});
}

}  // namespace

FindCrabLayer* FindCrabLayer::create() {
    return eng::autoreleasedIfInit(new FindCrabLayer(), [](FindCrabLayer* layer) { return layer->init(); });
}

eng::Scene* FindCrabLayer::scene() { return sceneWith(create()); }

// Fails only when the base layer fails. A missing picture just leaves ready false, and then taps
// on the beach dig nothing.
bool FindCrabLayer::init() {
    if (!initWithBgFileName(kBeach, true)) return false;
    showNextButton();
    // Read once for the sand test; never from the texture.
    bgImage = eng::Image::createFromFile(kBeach);
    setTouchEnabled(true);
    setSwallowsTouches(true);
    // The order matters: the barrel places a light spot, so the light layer and stencil must exist
    // first, and && skips the barrel if they do not. The light button comes last, so it can be
    // pressed only when the night overlay was built.
    ready = getBackground() && bgImage && addlightFlash() && addtheBarrel();
    if (nightNode) nightNode->setVisible(false);
    ready = ready && addBlood() && addCounting() && addlightButton();
    return true;
}

void FindCrabLayer::onTransitionFinished() {
    GameLayerBase::onTransitionFinished();
    if (PromptLayer* prompt = PromptLayer::createWithFile("6shell_beach/crab_popup.png", false)) prompt->ShowInNode(this);
}

// The night picture clips the whole overlay to its rectangle; inside, it is drawn everywhere but
// in the holes of the stencil, and the glows go on top.
bool FindCrabLayer::addlightFlash() {
    eng::Sprite* night = eng::Sprite::create("6shell_beach/beach_night.png");
    if (!night) return false;
    night->setScale(WKVisibleRect::getRealDesignScale());
    night->setPosition(WKVisibleRect::getCenterOfScene());
    nightNode = eng::ClippingNode::create(night);
    addChild(nightNode, kNightZOrder);
    eng::ClippingNode* darkness = eng::ClippingNode::create();
    lightStencil = eng::Node::create();
    darkness->setStencil(lightStencil.get());
    darkness->setInverted(true);
    darkness->setAlphaThreshold(0.05f);
    darkness->addChild(night);
    nightNode->addChild(darkness);
    // The glows hang beside the darkness node, not in it, so the stencil's holes do not cut them.
    lightLayer = eng::Node::create();
    nightNode->addChild(lightLayer.get());
    // Both containers share size and origin, so a position worked out in the light layer fits the
    // stencil unchanged; addLightSpot relies on this.
    for (eng::Node* container : {lightLayer.get(), lightStencil.get()}) {
        container->setContentSize(nightNode->getContentSize());
        container->setPosition({0, 0});
    }
    return true;
}

// Both pictures are made before either is added, so a failure adds nothing and leaves the caller's
// pointers as they were. On success dig hands the pair on to the creature's component.
bool FindCrabLayer::addLightSpot(eng::Vec2 point, eng::Node*& glow, eng::Node*& hole) {
    eng::Sprite* glowPicture = eng::Sprite::create(kGlow);
    eng::Sprite* holePicture = eng::Sprite::create(kHole);
    if (!glowPicture || !holePicture) return false;
    glowPicture->setPosition(lightLayer->convertToNodeSpace(point));
    lightLayer->addChild(glowPicture);
    holePicture->setPosition(glowPicture->getPosition());
    holePicture->setScale(kHoleScale);
    lightStencil->addChild(holePicture);
    glow = glowPicture;
    hole = holePicture;
    return true;
}

// The barrel is two pictures at one point with z-orders 3 and 5, so a caught crab at 4 lies
// between back and front.
bool FindCrabLayer::addtheBarrel() {
    const eng::Vec2 c = WKVisibleRect::getCenterOfScene(), o = WKVisibleRect::getOriginalPoint();
    const eng::Vec2 at(c.x + 80, o.y + 180);
    barrelBack = eng::Sprite::create("6shell_beach/barrel_1.png");
    barrelFront = eng::Sprite::create("6shell_beach/barrel_2.png");
    if (!barrelBack || !barrelFront) return false;
    barrelBack->setPosition(at);
    addChild(barrelBack, kBarrelBackZOrder);
    barrelFront->setPosition(at);
    addChild(barrelFront, kBarrelFrontZOrder);
    eng::Node *glow = nullptr, *hole = nullptr;
    if (!addLightSpot(at + eng::Vec2(0, -80), glow, hole)) return false;
    // Measured once, before any pulse, so the catch area stays the same while the barrel swells
    // during a drag.
    barrelRect = barrelFront->getBoundingBox();
    return true;
}

bool FindCrabLayer::addBlood() {
    const eng::Vec2 t = WKVisibleRect::getPointOfSceneLeftUp();
    eng::Sprite* frame = eng::Sprite::create("ui/16making_candy/star.png");
    heartsSprite = eng::Sprite::create(heartsPicture(kHearts));
    if (!frame || !heartsSprite) return false;
    for (eng::Sprite* picture : {frame, heartsSprite}) {
        picture->setAnchorPoint({0, 1});
        picture->setPosition(t + eng::Vec2(15, -15));
        addChild(picture, kBoardZOrder);
    }
    return true;
}

bool FindCrabLayer::addCounting() {
    eng::Sprite* board = eng::Sprite::create("6shell_beach/counting.png");
    // Shows crabs caught, not crabs left: 20 - 20 gives 0 at the start.
    countLabel = eng::BitmapLabel::create(convertIntToString(kCrabsToWin - crabsLeft), "6shell_beach/impact_36.fnt");
    if (!board || !countLabel) return false;
    board->setAnchorPoint({0.5f, 1});
    board->setPosition({WKVisibleRect::getCenterOfScene().x, WKVisibleRect::getPointOfSceneLeftUp().y - 15});
    addChild(board, kBoardZOrder);
    countLabel->setAnchorPoint({0, 0.5f});
    countLabel->setPosition({196, board->getContentSize().height / 2 + 8});
    board->addChild(countLabel);
    return true;
}

bool FindCrabLayer::addlightButton() {
    lightButton = UiHelper::getButton("ui/publish/day.png", "ui/publish/day.png");
    if (!lightButton) return false;
    lightButton->setZoomOnTouchDown(false);
    lightButton->setPosition(WKVisibleRect::getPointOfSceneRightUp() +
                             eng::Vec2(-lightButton->getContentSize().width / 2 - 145, -70));
    lightButton->setHandler(eng::PushButton::Event::ReleasedInside,
                            [this](eng::Ref*, eng::PushButton::Event) { lightButtonClicked(); });
    addChild(lightButton, kSceneButtonZOrder);
    return true;
}

// isLightOn is true while the night overlay shows: the first press finds it false, shows the night
// and sets it to true. The flag changes before the post, so the text sent is the new state.
void FindCrabLayer::lightButtonClicked() {
    nightNode->setVisible(!isLightOn);
    isLightOn = !isLightOn;
    eng::NotificationCenter::instance().post("LightOnOff", eng::TextObject::create(isLightOn ? "yes" : "no"));
}

// Only the picture's own pixels can be sand: its bottom edge and anything beyond it are not, and
// the pixel's size is the decoder's.
bool FindCrabLayer::isSandAt(eng::Vec2 point) const {
    if (!bgImage || !getBackground()) return false;
    const eng::Vec2 local = getBackground()->convertToNodeSpace(point);
    const float height = getBackground()->getContentSize().height;
    // Image rows count from the top while node coordinates rise from the bottom, hence the flip:
    // in a picture 640 high, a point at y 600 lies in row 40.
    const float rowFromTop = height - local.y;
    // Tested before the cast, which would cut -0.5 to 0 and let a point just outside pass as
    // column or row 0.
    if (local.x < 0 || rowFromTop < 0) return false;
    const auto column = static_cast<long>(local.x), row = static_cast<long>(rowFromTop);
    if (column >= bgImage->getWidth() || row >= bgImage->getHeight()) return false;
    // The offset of the pixel's first byte, taken as red: with a width of 1000 and 4 bytes a
    // pixel, column 10 in row 2 starts at (10 + 2000) * 4 = 8040.
    const std::size_t at = static_cast<std::size_t>((column + row * bgImage->getWidth()) * bgImage->getBytesPerPixel());
    const int red = bgImage->getData()[at];
    return red >= kSandRedLow && red <= kSandRedHigh;
}

bool FindCrabLayer::onTouchBegan(eng::Touch*, eng::TouchEvent*) { return true; }

// The layer only hears touches nothing above it took; the dig is where the touch ends.
void FindCrabLayer::onTouchEnded(eng::Touch* touch, eng::TouchEvent*) {
    isSand = ready && isSandAt(touch->getLocation());
    if (isSand) dig(touch->getLocation());
    isSand = false;
}

void FindCrabLayer::dig(eng::Vec2 point) {
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/dig.mp3");
    eng::Node *glow = nullptr, *hole = nullptr;
    if (!addLightSpot(point, glow, hole)) return;
    eng::Sprite* digHole = playAnimationAt(point);
    // The remainder is 0 to 99, and 0 to 39 mean a crab.
    const bool crab = eng::Random::instance().arc4random() % 100 < kCrabChance;
    MoveItem* creature = crab ? MoveItem::create("6shell_beach/crab_1.png", "crab")
                              : MoveItem::create(isLightOn ? "6shell_beach/1_insect_1.png" : "6shell_beach/insect_1.png",
                                                 "insect");
    if (!creature) return;
    creature->setTouchDelegate(this);
    creature->setTouchBeginDelegate(this);
    creature->setPosition(point);
    // Untouchable until attachComp runs 0.6 s later (0.3 + 0.2 + 0.1), because the touch handlers
    // look for a component that only attachComp adds.
    creature->setTouchEnable(false);
    creature->setScale(0);
    addChild(creature, kCreatureZOrder);
    creature->runAction(eng::Sequence::create({
        eng::Delay::create(0.3),
        eng::ScaleTo::create(0.2, 1.1f),
        eng::ScaleTo::create(0.1, 1.0f),
        eng::Call::create([this, creature, digHole, glow, hole] { attachComp(creature, digHole, glow, hole); }),
    }));
}

eng::Sprite* FindCrabLayer::playAnimationAt(eng::Vec2 point) {
    eng::Sprite* digHole = eng::Sprite::create("6shell_beach/hole_1.png");
    if (!digHole) digHole = eng::Sprite::create();
    digHole->setPosition(point);
    addChild(digHole, kHoleZOrder);
    digHole->runAction(eng::Animate::create(NumberedFrames::animation("6shell_beach/hole_", 1, 3, ".png", 0.15f)));
    return digHole;
}

// Ends the dig: the component goes on before updates start and touches are allowed. The name given
// in dig picks the component, and the touch handlers later go by the same name.
void FindCrabLayer::attachComp(MoveItem* creature, eng::Sprite* digHole, eng::Node* glow, eng::Node* hole) {
    digHole->removeFromParent();
    if (creature->getName() == "crab") creature->addComponent(CrabComp::create(glow, hole));
    else creature->addComponent(InsectComp::create(glow, hole, isLightOn));
    creature->scheduleUpdate();
    creature->setTouchEnable(true);
}

// One creature at a time; a refused touch leaves the guard down, which changes nothing.
bool FindCrabLayer::itemTouchBegan(MoveItem*) {
    if (isFinished || !canTouch) {
        canTouch = false;
        return false;
    }
    return true;
}

void FindCrabLayer::touchItembegan(MoveItem* item) {
    if (isFinished || !canTouch) return;
    canTouch = false;
    if (item->getName() == "insect") touchInsect(item);
    else if (item->getName() == "crab") pickUpCrab(item);
}

void FindCrabLayer::touchInsect(MoveItem* insect) {
    insect->setTouchEnable(false);
    insect->stopAllActions();
    insect->unscheduleUpdate();
    // With the last heart at stake, everything stops before the blink starts; the other way round,
    // freezeBeach would stop this blink too and its callback would not take the heart.
    if (hearts - 1 <= 0) freezeBeach();
    insect->runAction(eng::Sequence::create({
        eng::Blink::create(0.8, 3),
        eng::Call::create([this, insect] {
            // Must come before increaseBlood, as both read hearts. With 2 left, resumeInsect tests
            // 1 and lets the insect go on; after the loss it would test 0 and leave it still
            // though the game continues.
            resumeInsect(insect);
            increaseBlood();
            insect->setTouchEnable(true);
        }),
    }));
}

// Everything on the beach stops for good, the scene's buttons' bounces too; only the heart
// bursts already under way go on.
void FindCrabLayer::freezeBeach() {
    for (eng::Node* child : getChildren()) {
        if (child->getName() == "particles") continue;
        child->stopAllActions();
        child->unscheduleUpdate();
    }
}

void FindCrabLayer::resumeInsect(MoveItem* insect) {
    if (hearts - 1 <= 0) return;
    insect->scheduleUpdate();
    if (auto* comp = eng::refCast<InsectComp>(insect->getComponent("InsectComp"))) comp->ShowShader();
}

// Stops the crab's own actions and updates for the length of the drag; touchItemEnd starts the
// updates again on a miss. Z-order 6 carries it above both barrel halves.
void FindCrabLayer::pickUpCrab(MoveItem* crab) {
    auto* comp = eng::refCast<CrabComp>(crab->getComponent("CrabComp"));
    if (!comp) return;
    comp->HiddenShader();
    crab->setLocalZOrder(kHeldCrabZOrder);
    crab->stopAllActions();
    crab->unscheduleUpdate();
    for (eng::Sprite* half : {barrelBack, barrelFront})
        half->runAction(eng::RepeatForever::create(pulse(1.1f, 0.2, 0.2)));
}

void FindCrabLayer::touchItemMove(MoveItem* item, eng::Touch* touch) {
    if (isFinished || item->getName() != "crab") return;
    const eng::Vec2 next = item->getPosition() + touch->getDelta();
    // A step that would leave the movable area is dropped whole, not cut to the edge. The
    // component then hears nothing either, so it is told of just the steps the crab took.
    if (!WKVisibleRect::getMovableRect().containsPoint(next)) return;
    item->setPosition(next);
    if (auto* comp = eng::refCast<CrabComp>(item->getComponent("CrabComp"))) comp->moveShader(touch->getDelta());
}

void FindCrabLayer::touchItemEnd(MoveItem* item) {
    // The barrel keeps whatever size its pulse had reached.
    for (eng::Sprite* half : {barrelBack, barrelFront}) half->stopAllActions();
    if (isFinished || item->getName() != "crab") return;
    auto* comp = eng::refCast<CrabComp>(item->getComponent("CrabComp"));
    if (!comp) return;
    if (barrelRect.intersects(item->getBoundingBox())) {
        dropInBarrel(item);
        return;
    }
    item->setLocalZOrder(kCreatureZOrder);
    comp->ShowShader();
    item->scheduleUpdate();
    canTouch = true;
}

// The crab hops up 150, is counted, then shrinks, spins and moves to the barrel's centre at once.
// The lock stays closed until the last step, onCrabInBarrel.
void FindCrabLayer::dropInBarrel(MoveItem* crab) {
    crab->setTouchEnable(false);
    crab->setTouchDelegate(nullptr);
    eng::refCast<CrabComp>(crab->getComponent("CrabComp"))->removeShader();
    // A remainder of 0 to 100 gives r from 100 to 200, so the spin is 460 to 560, more than one
    // full turn.
    const int r = 100 + eng::Random::instance().rand() % 101;
    crab->runAction(eng::Sequence::create({
        eng::MoveBy::create(0.2, {0, 150}),
        eng::Call::create([this, crab] {
            crab->setLocalZOrder(kInBarrelZOrder);
            increaseCount();
        }),
        eng::Together::create({
            eng::ScaleTo::create(0.5, 0.5f),
            eng::MoveTo::create(0.5, barrelRect.center()),
            eng::RotateBy::create(0.5, static_cast<float>(r + 360)),
        }),
        eng::Call::create([this] { onCrabInBarrel(); }),
    }));
}

void FindCrabLayer::onCrabInBarrel() {
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/crabfall.mp3");
    canTouch = true;
}

void FindCrabLayer::increaseBlood() {
    if (isFinished || crabsLeft < 0 || hearts < 0) return;
    const int h = hearts;
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("6shell_beach/bloodParticles.plist")) {
        burst->setAutoRemoveOnFinish(true);
        burst->setName("particles");
        // Hearts stand 117 apart from x 38.5: losing the third puts the burst at 272.5, losing the
        // last at 38.5.
        burst->setPosition(heartsSprite->convertToWorldSpace({38.5f + 117 * static_cast<float>(h - 1), 36}));
        addChild(burst, kBurstZOrder);
    }
    heartsSprite->setTexture(heartsPicture(h - 1));
    hearts = h - 1;
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/heartbroken.mp3");
    // Sets isFinished, so opening the lock on the next line does not let a creature be touched
    // after a loss.
    if (hearts <= 0) showResult(false);
    canTouch = true;
}

void FindCrabLayer::increaseCount() {
    if (crabsLeft < 0 || isFinished) return;
    --crabsLeft;
    // Captured now and shown 0.3 s later, after the pulse, when the win is tested too. The panel
    // can thus open before the crab lands: 0.5 s after the drop against 0.7 s.
    const std::string shown = convertIntToString(kCrabsToWin - crabsLeft);
    countLabel->runAction(eng::Sequence::create({
        pulse(1.1f, 0.2, 0.1),
        eng::Call::create([this, shown] {
            countLabel->setString(shown);
            checkAllCrabsCaught();
        }),
    }));
}

void FindCrabLayer::checkAllCrabsCaught() {
    if (crabsLeft <= 0) showResult(true);
}

// The game closes before the panel is made, so it is over even if no panel appears. The panel gets
// this layer as delegate for the onFinish methods below.
void FindCrabLayer::showResult(bool win) {
    isFinished = true;
    setTouchEnabled(false);
    GameFinishedLayer* panel = GameFinishedLayer::createWith(-1, win);
    if (!panel) return;
    panel->setDelegate(this);
    panel->showInNode(this);
}

void FindCrabLayer::onFinishHomeClicked() { SingleTon<SceneManager>::getInstance()->gotoMainScene(); }
void FindCrabLayer::onFinishNextClicked(bool) { SingleTon<SceneManager>::getInstance()->gotoChooseMap(); }
void FindCrabLayer::onFinishRestartClicked() { SingleTon<SceneManager>::getInstance()->gotoFindCrab(); }
