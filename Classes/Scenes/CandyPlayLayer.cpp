/*
 * Builds a candy table to play with: props are placed around the table, and taps set off the
 * clown, two pop-up pictures and a phonograph. init puts the table down first and stores its
 * centre, from which most of the props are then positioned. The clown has its own touch listener,
 * while the three buttons share onextraTouch, which tells them apart by tag. Each toy guards
 * against a second tap while it is running: the clown by its listener, a pop-up by its scale, the
 * phonograph by its enabled state.
 */
#include "Scenes/CandyPlayLayer.h"

#include "Items/CandyChangeItem.h"
#include "Items/CandyModel.h"
#include "Items/GameController.h"
#include "Items/KiteLayer.h"
#include "Scenes/SceneWith.h"
#include "Utils/NumberedFrames.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Animate.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/FadeTo.h"
#include "action/RepeatForever.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "sprite/Animation.h"
#include "base/Autoreleased.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "particle/ParticleSystem.h"
#include "sprite/Sprite.h"

using namespaceWK::WKVisibleRect;

namespace {
// Larger values draw in front: the table covers the princess's lower part where they overlap, and
// pop-up pictures cover the buttons they come from.
constexpr int kPrincessZOrder = 1;
constexpr int kTableZOrder = 2;
constexpr int kSweetZOrder = 4;
constexpr int kClownZOrder = 5;
constexpr int kButtonZOrder = 6;
constexpr int kPopupPictureZOrder = 7;
constexpr int kLooseSugarZOrder = 10;
// The table picture's own centre, to which table points are relative.
constexpr eng::Vec2 kTableMiddle{512, 178};
const eng::Vec2 kCentred{0.5f, 0.5f};
const std::string kTable = "17candy_table/";
}  // namespace

CandyPlayLayer* CandyPlayLayer::create() {
    return eng::autoreleasedIfInit(new CandyPlayLayer(), [](CandyPlayLayer* layer) { return layer->init(); });
}

eng::Scene* CandyPlayLayer::scene() { return sceneWith(create()); }

// Turns a point of the table picture's layout into a layer position. With x 612 and y 178 the
// result is 100 to the right of tableCentre. The offset is not multiplied by the table's
// horizontal scale, and tableCentre must be set before the first call.
eng::Vec2 CandyPlayLayer::tablePoint(float x, float y) const { return tableCentre + eng::Vec2(x, y) - kTableMiddle; }

bool CandyPlayLayer::init() {
    if (!initWithBgFileName("17candy_table/bg_2.jpg", true)) return false;
    if (eng::Sprite* wall = getBackground()) {
        // Hung by its top edge, so the wall meets the top of the visible area whatever the
        // picture's height.
        wall->setAnchorPoint({0.5f, 1});
        wall->setPosition({WKVisibleRect::getCenterOfScene().x, WKVisibleRect::getPointOfSceneLeftUp().y});
    }
    if (CandyModel* princess = CandyModel::createWithIndex(SingleTon<GameController>::getInstance()->getSelectModel())) {
        // Lets the top-centre anchor passed to addProp decide where the model sits.
        princess->setIgnoreAnchorPointForPosition(false);
        princess->setScale(0.681f);
        addProp(princess, {0.5f, 1}, WKVisibleRect::getPointOfSceneRightUp() + eng::Vec2(-180, -20), kPrincessZOrder);
    }
    eng::Sprite* table = eng::Sprite::create(kTable + "bg_1.png");
    // An empty sprite stands in for a missing picture, so there is still a box to take the centre
    // from and the other props can be laid out.
    if (!table) table = eng::Sprite::create();
    table->setScaleX(WKVisibleRect::getRealDesignScale());
    addProp(table, {0.5f, 0}, {WKVisibleRect::getCenterOfScene().x, WKVisibleRect::getOriginalPoint().y}, kTableZOrder);
    // Read after the scale, anchor and position are set, since the box depends on all three, and
    // before the calls below that place props by it.
    tableCentre = table->getBoundingBox().center();
    addkite();
    addunActionThings();
    addChangethings();
    addclown();
    addExtra1();
    addExtra2();
    addMusicThings();
    showNextButton();
    return true;
}

void CandyPlayLayer::addProp(eng::Node* prop, eng::Vec2 anchor, eng::Vec2 position, int z) {
    prop->setAnchorPoint(anchor);
    prop->setPosition(position);
    addChild(prop, z);
}

// The top left corner goes 20 past the left edge of the visible area and 40 below its top.
void CandyPlayLayer::addkite() {
    if (KiteLayer* kite = KiteLayer::create())
        addProp(kite, {0, 1}, WKVisibleRect::getPointOfSceneLeftUp() + eng::Vec2(-20, -40), kTableZOrder);
}

void CandyPlayLayer::addunActionThings() {
    struct Sugar {
        int number;
        eng::Vec2 point;
        int z;
    };
    // The first sugar lies behind the sweets, at 3 against their 4; the other three are in front
    // of all the other props. One without a picture is skipped.
    const Sugar sugars[] = {{1, {262, 461}, 3}, {2, {255, 184}, kLooseSugarZOrder},
                            {3, {590.5f, 81.5f}, kLooseSugarZOrder}, {4, {787.5f, 151}, kLooseSugarZOrder}};
    for (const Sugar& sugar : sugars)
        if (eng::Sprite* sprite = eng::Sprite::create(kTable + "sugar_" + convertIntToString(sugar.number) + ".png"))
            addProp(sprite, kCentred, tablePoint(sugar.point.x, sugar.point.y), sugar.z);
}

// The second sweet's height adds the table's centre to the visible bottom, as the layout always had.
void CandyPlayLayer::addChangethings() {
    if (CandyChangeItem* cake = CandyChangeItem::createWithPath(kTable + "cake_", 3))
        addProp(cake, kCentred, tablePoint(515.5f, 399.5f), kSweetZOrder);
    if (CandyChangeItem* sweet = CandyChangeItem::createWithPath(kTable + "change color_1_", 2))
        addProp(sweet, kCentred, tablePoint(371.5f, 97.5f), kSweetZOrder);
    // Unlike the first two, this one is tied to the screen: its right edge touches the right side
    // of the visible area, however wide that is.
    if (CandyChangeItem* sweet = CandyChangeItem::createWithPath(kTable + "change color_2_", 2)) {
        const float bottom = WKVisibleRect::getOriginalPoint().y;
        addProp(sweet, {1, 0.5f}, {WKVisibleRect::getPointOfSceneRightBottom().x, bottom + tableCentre.y}, kSweetZOrder);
    }
}

void CandyPlayLayer::addclown() {
    clown = eng::Sprite::create(kTable + "clown_1.png");
    // Without the picture there is no listener either, so onClownTouchBegan can rely on both.
    if (!clown) return;
    addProp(clown, kCentred, tablePoint(805.5f, 391), kClownZOrder);
    // Kept in a field because onClownTouchBegan switches it off and on again. It swallows the
    // touches it claims, so a tap on the clown does not also reach what lies beneath.
    clownListener = eng::TouchListener::create();
    clownListener->setSwallowTouches(true);
    clownListener->onBegan = [this](eng::Touch* touch, eng::TouchEvent*) { return onClownTouchBegan(touch); };
    clownListener->onMoved = [](eng::Touch*, eng::TouchEvent*) {};
    clownListener->onEnded = [](eng::Touch*, eng::TouchEvent*) {};
    clownListener->onCancelled = [](eng::Touch*, eng::TouchEvent*) {};
    getEventDispatcher()->addListenerWithNode(clownListener, clown);
}

eng::Animate* CandyPlayLayer::getclowAction1() {
    return eng::Animate::create(NumberedFrames::animation(kTable + "clown_", 1, 6, ".png", 0.05f));
}

// The same six pictures in reverse, at 0.04 s each. Ending on the first one leaves the clown as
// addclown made it, ready for the next jump.
eng::Animate* CandyPlayLayer::getclowAction2() {
    eng::Animation* frames = eng::Animation::create();
    for (int k = 6; k >= 1; --k) frames->addSpriteFrameWithFile(kTable + "clown_" + convertIntToString(k) + ".png");
    frames->setDelayPerUnit(0.04f);
    return eng::Animate::create(frames);
}

// Out 0.3 s, held 4 s, in 0.24 s and a 0.3 s rest: taps on the clown count again 4.84 s later.
bool CandyPlayLayer::onClownTouchBegan(eng::Touch* touch) {
    // Returning false leaves a touch outside the clown to other listeners.
    if (!UiHelper::isPointInNode(clown, touch->getLocation())) return false;
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/clownjump.mp3");
    // Off before the sequence starts, so a second tap cannot run another jump on top of this one;
    // the sequence's last call turns it on again.
    clownListener->setEnabled(false);
    clown->runAction(eng::Sequence::create({
        getclowAction1(),
        eng::Delay::create(4.0),
        getclowAction2(),
        eng::Delay::create(0.3),
        eng::Call::create([this] { clownListener->setEnabled(true); }),
    }));
    return true;
}

// Both button states use one picture. The tag is what onextraTouch later goes by, and it also
// picks the depth: the phonograph sits one level behind the pop-up buttons. Returns null when the
// button cannot be made.
eng::PushButton* CandyPlayLayer::addPropButton(const char* picture, eng::Vec2 anchor, eng::Vec2 position, int tag) {
    eng::PushButton* button = UiHelper::getButton(kTable + picture, kTable + picture);
    if (!button) return nullptr;
    button->setHandler(eng::PushButton::Event::ReleasedInside,
                       [this](eng::Ref* sender, eng::PushButton::Event event) { onextraTouch(sender, event); });
    button->setTag(tag);
    addProp(button, anchor, position, tag == kPhonographTag ? kClownZOrder : kButtonZOrder);
    return button;
}

// Never returns null: a missing picture gives an empty sprite, so onextraTouch can use the result
// unchecked. Scale 0 is both the hidden state and the sign that a tap may open it. It grows from
// the middle of its button, or from the table's centre when there is no button.
eng::Sprite* CandyPlayLayer::addPopupPicture(const char* picture, eng::PushButton* button) {
    eng::Sprite* popup = eng::Sprite::create(kTable + picture);
    if (!popup) popup = eng::Sprite::create();
    popup->setScale(0);
    addProp(popup, kCentred, button ? button->getBoundingBox().center() : tableCentre, kPopupPictureZOrder);
    return popup;
}

void CandyPlayLayer::addExtra1() {
    eng::PushButton* button =
        addPropButton("popup_1_1.png", {0, 0.5f}, {WKVisibleRect::getOriginalPoint().x, tableCentre.y}, kLeftPopupTag);
    popupSprite1 = addPopupPicture("popup_1_2.png", button);
}

void CandyPlayLayer::addExtra2() {
    const eng::Vec2 edge{WKVisibleRect::getPointOfSceneRightBottom().x, tableCentre.y - 10};
    eng::PushButton* button = addPropButton("popup_2_1.png", {1, 0.5f}, edge, kRightPopupTag);
    popupSprite2 = addPopupPicture("popup_2_2.png", button);
}

void CandyPlayLayer::addMusicThings() {
    eng::PushButton* phonograph = addPropButton("phonograph_1.png", kCentred, {}, kPhonographTag);
    if (!phonograph) return;
    // Placed in a second step because the position needs the button's own width: adding half of it
    // to a centred anchor leaves the left edge 20 inside the visible area.
    phonograph->setPosition({WKVisibleRect::getOriginalPoint().x + 20 + phonograph->getContentSize().width / 2,
                             tableCentre.y + 170});
}

// A pop-up shows only from scale 0: a tap while it shows does nothing.
void CandyPlayLayer::onextraTouch(eng::Ref* sender, eng::PushButton::Event) {
    auto* button = static_cast<eng::PushButton*>(sender);
    if (button->getTag() == kPhonographTag) {
        playTune(button);
        return;
    }
    eng::Sprite* popup = getPopupSprite(button->getTag());
    if (popup->getScale() != 0) return;
    // Grows for 0.5 s, stays for 2 s and fades for 0.2 s, so it can open again after 2.7 s. The
    // two zero-length steps reset it in this order: it shrinks to nothing first, then regains full
    // opacity, so the faded picture does not flash back.
    popup->runAction(eng::Sequence::create({
        eng::Ease::create(eng::ScaleTo::create(0.5, 1.0f), eng::Easing::BounceInOut),
        eng::Delay::create(2.0),
        eng::Ease::create(eng::FadeTo::create(0.2, 0), eng::Easing::ElasticIn, 0.1),
        eng::ScaleTo::create(0, 0.0f),
        eng::FadeTo::create(0, 255),
    }));
}

void CandyPlayLayer::playTune(eng::PushButton* phonograph) {
    SingleTon<SoundPlayer>::getInstance()->playBackGroundMusic("sound/music2.mp3");
    // Disabled until stopMusic, so tapping again cannot stack a second pulse or a second set of
    // notes.
    phonograph->setEnabled(false);
    phonograph->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.5, 0.9f), eng::ScaleTo::create(0.5, 1.0f)})));
    const eng::Rect box = phonograph->getBoundingBox();
    for (int n = 1; n <= 4; ++n) {
        eng::ParticleSystem* notes = eng::ParticleSystem::create(kTable + "music" + convertIntToString(n) + ".plist");
        if (!notes) continue;
        notes->setPosition({box.midX(), box.midY() + 0.15f * box.size.height});
        // The names let stopMusic find the notes again. An effect that fails to load is skipped
        // here and simply not found there.
        addChild(notes, kButtonZOrder, "musicParticle" + convertIntToString(n));
    }
    scheduleOnce([this](float dt) { stopMusic(dt); }, "stopMusic", kTuneSeconds);
}

// The phonograph keeps whatever size its pulse had reached.
void CandyPlayLayer::stopMusic(float) {
    SingleTon<SoundPlayer>::getInstance()->playBackGroundMusic("sound/gamebg.mp3");
    auto* phonograph = static_cast<eng::PushButton*>(getChildByTag(kPhonographTag));
    if (!phonograph) return;
    for (int n = 1; n <= 4; ++n)
        if (eng::Node* notes = getChildByName("musicParticle" + convertIntToString(n))) notes->removeFromParent();
    phonograph->stopAllActions();
    phonograph->setEnabled(true);
}
