/*
 * Runs a drag as a cycle of three states: at rest, moving and going back. TouchBegan() enters the
 * moving state, TouchMoved() shifts the item or leaves that to the delegate, and _touchEndDoing()
 * picks what a release does from touchEndHandleType. For a return, backToStartLocation() runs an
 * action whose last step, _itemBackEnd(), restores the rest state and tells the delegate. The
 * touch listener lasts from onEnter() to onExit(), while touchable outlives it, so that setting
 * survives leaving the scene.
 */
#include "Utils/MovableItem.h"

#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/MoveTo.h"
#include "action/Sequence.h"
#include "audio/AudioEngine.h"
#include "base/Autoreleased.h"
#include "base/Log.h"
#include "director/Director.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "render/TextureCache.h"

namespace {
constexpr double kBackDuration = 0.2;
}  // namespace

MovableItem* MovableItem::create(const char* fileName) {
    return eng::autoreleasedIfInit(new MovableItem(), [&](MovableItem* item) { return item->initWithFile(fileName); });
}

MovableItem* MovableItem::createWithTexture(eng::Texture2D* texture) {
    return eng::autoreleasedIfInit(new MovableItem(), [&](MovableItem* item) {
        return texture != nullptr && item->initWithTexture(texture, eng::Rect{eng::Vec2{}, texture->getContentSize()});
    });
}

bool MovableItem::initWithFile(const char* fileName) {
    eng::Texture2D* texture = eng::TextureCache::getInstance().addImage(fileName);
    // The qualified call skips this class's own initWithTexture(), which would run setUp() a first
    // time with "movable" as the picture name.
    if (texture == nullptr || !Sprite::initWithTexture(texture, eng::Rect{eng::Vec2{}, texture->getContentSize()}))
        return false;
    setUp(fileName);
    return true;
}

bool MovableItem::initWithTexture(eng::Texture2D* texture, const eng::Rect& rect) {
    if (!Sprite::initWithTexture(texture, rect)) return false;
    setUp("movable");
    return true;
}

void MovableItem::setUp(const std::string& pictureName) {
    stillName = movingName = pictureName;
    state = kAtRest;
    const eng::View& view = eng::Director::instance().getView();
    eng::Vec2 origin = view.getVisibleOrigin();
    eng::log("%f,%f,%f,%f,", origin.x, origin.y, view.getFrameSize().width / view.getScale(),
             view.getFrameSize().height / view.getScale());
    moveRect = namespaceWK::WKVisibleRect::getMovableRect();
}

void MovableItem::onEnter() {
    Sprite::onEnter();
    touchListener = eng::TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->setEnabled(touchable);
    touchListener->onBegan = [this](eng::Touch* touch, eng::TouchEvent* event) { return TouchBegan(touch, event); };
    touchListener->onMoved = [this](eng::Touch* touch, eng::TouchEvent* event) { TouchMoved(touch, event); };
    touchListener->onEnded = [this](eng::Touch* touch, eng::TouchEvent* event) { TouchEnded(touch, event); };
    touchListener->onCancelled = [this](eng::Touch* touch, eng::TouchEvent* event) { TouchCancelled(touch, event); };
    getEventDispatcher()->addListenerWithNode(touchListener.get(), this);
}

void MovableItem::onExit() {
    // The callbacks capture a raw this, so the listener must go when the item leaves.
    if (touchListener) getEventDispatcher()->removeListener(touchListener.get());
    touchListener = nullptr;
    Sprite::onExit();
}

void MovableItem::setTouchable(bool enabled) {
    touchable = enabled;
    if (touchListener) touchListener->setEnabled(enabled);
}

bool MovableItem::TouchBegan(eng::Touch* touch, eng::TouchEvent* event) {
    if (backAction) stopAction(backAction.get());
    backAction = nullptr;
    if (!UiHelper::isPointInNode(this, touch->getLocation())) return false;
    eng::log("MovableItem::ccTouchBegan:%s", selectSoundEffect.c_str());
    selectSoundId = eng::AudioEngine::instance().playEffect(selectSoundEffect, false, 1.0f, 0.0f, 1.0f);
    // Leaving kGoingBack here lets the next release start a new return, which
    // backToStartLocation() refuses in that state.
    changeToMoving();
    if (movableItemDelegate) movableItemDelegate->movableItemTouchBegan(this, event, touch);
    return true;
}

void MovableItem::changeToMoving() {
    if (state == kMoving) return;
    state = kMoving;
    if (movingName != stillName) setTexture(movingName);
}

void MovableItem::TouchMoved(eng::Touch* touch, eng::TouchEvent* event) {
    if (!touchable) {
        _touchEndDoing(touch, event);
        return;
    }
    // Id 0 means no moving sound has been started, so the sound begins with the first move and not
    // again on each later one.
    if (movingSoundId == 0)
        movingSoundId = eng::AudioEngine::instance().playEffect(movingSoundEffect, movingSoundLoop);
    eng::Vec2 delta = touch->getDelta();
    const eng::Size& size = getContentSize();
    // The centre as it would be after this move, in world space, so moveRect limits the centre and
    // not the picture's edges. With a right limit at x = 100, a centre at 95 and a delta of 10
    // give 105: the move is dropped whole, and the item stays at 95 while the finger runs on.
    eng::Vec2 centre = convertToWorldSpace({size.width / 2, size.height / 2}) + delta;
    if (movableItemDelegate) {
        movableItemDelegate->movableItemTouchMoved(this, event, touch);
    } else if (moveRect.containsPoint(centre)) {
        setPosition(getPosition() + delta);
    } else {
        eng::log("%s", "out of movable range");
    }
}

void MovableItem::TouchEnded(eng::Touch* touch, eng::TouchEvent* event) { _touchEndDoing(touch, event); }
void MovableItem::TouchCancelled(eng::Touch* touch, eng::TouchEvent* event) { _touchEndDoing(touch, event); }

// With kTellDelegate the delegate hears at once and the item stays in kMoving, moving picture
// included, until _changeToInit() or backToStartLocation() is called. With kBackToStart it hears
// when the return ends.
void MovableItem::_touchEndDoing(eng::Touch* touch, eng::TouchEvent* event) {
    if (touchEndHandleType == kBackToStart) {
        backToStartLocation();
    } else if (touchEndHandleType == kInertia) {
        _inertiaFront();
    } else if (touchEndHandleType == kTellDelegate && movableItemDelegate) {
        movableItemDelegate->movableItemTouchEnded(this, event, touch);
    }
    _stopSoundEffect();
}

void MovableItem::backToStartLocation() {
    eng::log("MovableItem::backToStartLocation in. state:%d", state);
    // A release and a return to the foreground can both ask for this; the second must not start
    // another glide.
    if (state == kGoingBack) return;
    _changeToBacking();
    eng::log("%s", "MovableItem::backToStartLocation start");
    eng::Call* end = eng::Call::create([this] { _itemBackEnd(); });
    // A start left of the screen edge means "nowhere to go back to": only the end runs.
    eng::Sequence* back = startLocation.x < 0
                              ? eng::Sequence::create({end})
                              : eng::Sequence::create({eng::MoveTo::create(kBackDuration, startLocation), end});
    // Kept so that TouchBegan() can stop the return when the item is caught again.
    backAction = back;
    runAction(back);
}

void MovableItem::_changeToBacking() { state = kGoingBack; }

// State and picture are restored before the call, so the delegate sees an item at rest; the null
// touch tells it that a return has ended, not that a finger was just lifted.
void MovableItem::_itemBackEnd() {
    backAction = nullptr;
    _changeToInit();
    if (movableItemDelegate) movableItemDelegate->movableItemTouchEnded(this, nullptr, nullptr);
}

void MovableItem::_changeToInit() {
    if (state == kAtRest) return;
    state = kAtRest;
    setTexture(stillName);
}

void MovableItem::_inertiaFront() {}

void MovableItem::_stopSoundEffect() {
    eng::log("%s", "MovableItem::_stopSoundEffect");
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    if (movingSoundId != 0) audio.stopEffect(movingSoundId);
    if (selectSoundId != 0) audio.stopEffect(selectSoundId);
    // Zeroed so that the next drag starts its sound afresh and no old id is stopped twice.
    movingSoundId = selectSoundId = 0;
}

// With kBackToStart the delegate hears twice: of the foreground now, and of the end of the return
// later.
void MovableItem::_onApplicationWillEnterForeground(eng::Ref*) {
    if (touchEndHandleType == kBackToStart) backToStartLocation();
    if (movableItemDelegate) movableItemDelegate->movableItemWillEnterForeground(this, nullptr, nullptr);
    _stopSoundEffect();
}

void MovableItem::setMovingName(std::string name) {
    if (name == movingName) return;
    movingName = std::move(name);
    // The texture changes only if the moving picture is on show; otherwise the name waits for
    // changeToMoving().
    if (state == kMoving) setTexture(movingName);
}

void MovableItem::setStillName(std::string name) {
    if (name == stillName) return;
    stillName = std::move(name);
    if (state != kMoving) setTexture(stillName);
}

