#pragma once

#include <string>

#include "Utils/MovableItemDelegate.h"
#include "base/RefPtr.h"
#include "input/TouchListener.h"
#include "sprite/Sprite.h"

namespace eng {
class Action;
}

// A picture that drags itself: it shows its moving picture and plays its sounds while held, moves
// with the finger inside its move rectangle unless a delegate takes over, and on release tells the
// delegate, does nothing, or glides back to its start location.
class MovableItem : public eng::Sprite {
public:
    // What a release does.
    enum TouchEndHandle { kTellDelegate = 0, kInertia = 1, kBackToStart = 2 };
    enum State { kAtRest = 0, kMoving = 1, kGoingBack = 2 };

    // Null when the picture can't be loaded.
    static MovableItem* create(const char* fileName);
    static MovableItem* createWithTexture(eng::Texture2D* texture);

    virtual bool initWithFile(const char* fileName);
    bool initWithTexture(eng::Texture2D* texture, const eng::Rect& rect) override;
    void onEnter() override;
    void onExit() override;

    virtual bool TouchBegan(eng::Touch* touch, eng::TouchEvent* event);
    virtual void TouchMoved(eng::Touch* touch, eng::TouchEvent* event);
    virtual void TouchEnded(eng::Touch* touch, eng::TouchEvent* event);
    virtual void TouchCancelled(eng::Touch* touch, eng::TouchEvent* event);
    // Nothing registers it; a caller that learns of the return to the foreground calls it.
    virtual void _onApplicationWillEnterForeground(eng::Ref* object);
    virtual void _touchEndDoing(eng::Touch* touch, eng::TouchEvent* event);

    void setMovableItemDelegate(MovableItemDelegate* delegate) { movableItemDelegate = delegate; }
    void setMovingName(std::string name);
    void setStillName(std::string name);
    void setSelectSoundEffect(std::string file) { selectSoundEffect = std::move(file); }
    void setMovingSoundEffect(std::string file) { movingSoundEffect = std::move(file); }
    void setMovingSoundEffectLoop(bool loop) { movingSoundLoop = loop; }
    void setStartLocation(eng::Vec2 location) { startLocation = location; }
    void setMoveRect(eng::Rect rect) { moveRect = rect; }
    void setTouchEndHandleType(int type) { touchEndHandleType = type; }
    // Also switches the touch listener off and on again.
    void setTouchable(bool enabled);
    eng::Vec2 getStartLocation() const { return startLocation; }
    eng::Rect getmovableRect() const { return moveRect; }
    int getState() const { return state; }
    bool isTouchable() const { return touchable; }

    void backToStartLocation();
    void changeToMoving();
    void _changeToBacking();
    void _itemBackEnd();
    void _changeToInit();
    void _inertiaFront();
    void _stopSoundEffect();

protected:
    MovableItem() = default;

private:
    // The picture settles the item's names; the rest of the set-up is shared.
    void setUp(const std::string& pictureName);

    MovableItemDelegate* movableItemDelegate = nullptr;
    eng::Vec2 startLocation;
    eng::Rect moveRect;
    eng::RefPtr<eng::Action> backAction;
    int touchEndHandleType = kTellDelegate;
    std::string stillName, movingName;
    std::string selectSoundEffect, movingSoundEffect;
    unsigned selectSoundId = 0, movingSoundId = 0;
    int state = kAtRest;
    bool touchable = true;
    bool movingSoundLoop = true;
    eng::RefPtr<eng::TouchListener> touchListener;
};
