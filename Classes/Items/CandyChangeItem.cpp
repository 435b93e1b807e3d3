/*
 * Shows a numbered picture and steps to the next one on touch down, wrapping round after the last.
 * The first picture must load before touches are connected, so a failed item never listens.
 */
#include "Items/CandyChangeItem.h"

#include "Utils/SoundPlayer.h"
#include "Utils/TouchForwarding.h"
#include "Utils/UiHelper.h"
#include "base/Autoreleased.h"
#include "input/Touch.h"

CandyChangeItem* CandyChangeItem::createWithPath(const std::string& prefix, int count) {
    return eng::autoreleasedIfInit(new CandyChangeItem(), [&](CandyChangeItem* item) { return item->initWith(prefix, count); });
}

bool CandyChangeItem::initWith(const std::string& prefix, int count) {
    if (!initWithFile(prefix + "1.png")) return false;
    texturePrefix = prefix;
    stateCount = count;
    forwardTouches(this);
    return true;
}

// One state only stays on its first picture.
bool CandyChangeItem::onTouchBegan(eng::Touch* touch, eng::TouchEvent*) {
    if (!UiHelper::isPointInNode(this, touch->getLocation())) return false;
    SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/tap.mp3");
    ++stateIndex;
    // With 3 states, a tap on state 2 makes the index 3; 4 is more than 3, so it returns to 0 and
    // picture 1 shows.
    if (stateIndex + 1 > stateCount) stateIndex = 0;
    setTexture(texturePrefix + convertIntToString(stateIndex + 1) + ".png");
    return true;
}

void CandyChangeItem::onTouchMoved(eng::Touch*, eng::TouchEvent*) {}
void CandyChangeItem::onTouchEnded(eng::Touch*, eng::TouchEvent*) {}
void CandyChangeItem::onTouchCancelled(eng::Touch*, eng::TouchEvent*) {}
