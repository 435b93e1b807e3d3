/*
 * Supplies the placing, moving, pausing and ending of pictures for timed overlays. A picture is
 * placed one visible height above the centre, so one fall brings it to the centre and a second
 * takes it out below. The functions keep no state: the caller owns the picture fields and gives
 * the finishing step that ends its overlay.
 */
#include "Items/ReadyGoSteps.h"

#include "Items/OverlayPicture.h"
#include "Utils/SoundPlayer.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Ease.h"
#include "action/MoveBy.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"

using namespaceWK::WKVisibleRect;

eng::Sprite* ReadyGoSteps::addPictureAbove(eng::Node* overlay, const char* file) {
    eng::Sprite* picture = overlayPicture(file);
    picture->setPosition(WKVisibleRect::getCenterOfScene() + eng::Vec2(0, WKVisibleRect::getGlvisibleSize().height));
    overlay->addChild(picture);
    return picture;
}

// The move is relative, so it depends on where the picture stands: with a height of 768, a picture
// 768 above the centre lands on it.
eng::IntervalAction* ReadyGoSteps::fall(double seconds) {
    return eng::MoveBy::create(seconds, {0, -WKVisibleRect::getGlvisibleSize().height});
}

eng::IntervalAction* ReadyGoSteps::goSteps(double wait, std::function<void()> finish) {
    return goSteps(wait, 0.3, 0.5, std::move(finish));
}

eng::IntervalAction* ReadyGoSteps::goSteps(double wait, double falling, double resting, std::function<void()> finish) {
    // After the wait this takes falling + resting + 0.5 s, so the default 0.3 and 0.5 give 1.3 s.
    // `finish` is last because it may remove the overlay that holds the picture.
    return eng::Sequence::create({
        eng::Delay::create(wait),
        fall(falling),
        eng::Call::create([] { SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/go.mp3"); }),
        eng::Delay::create(resting),
        eng::Ease::create(eng::ScaleTo::create(0.5, 0.0f), eng::Easing::ElasticOut, 0.3),
        eng::Call::create(std::move(finish)),
    });
}

void ReadyGoSteps::playReadySound() { SingleTon<SoundPlayer>::getInstance()->playCommonEffect("sound/ready.mp3"); }

void ReadyGoSteps::removePicture(eng::Sprite*& picture) {
    // The field must not be null here. It is taken by reference so that the caller's own pointer
    // is cleared.
    picture->removeFromParent(true);
    picture = nullptr;
}

void ReadyGoSteps::pause(std::initializer_list<eng::Node*> pictures) {
    for (eng::Node* picture : pictures)
        if (picture) picture->pause();
}

void ReadyGoSteps::resume(std::initializer_list<eng::Node*> pictures) {
    for (eng::Node* picture : pictures)
        if (picture) picture->resume();
}

void ReadyGoSteps::finishAndRemove(eng::Node* overlay, std::function<void()> callback) {
    // The callback may drop the caller's last hold on the overlay.
    eng::RefPtr<eng::Node> keep(overlay);
    // The callback runs while the overlay is still in its parent. It was passed by value, so it
    // does not depend on the overlay's own field.
    if (callback) callback();
    overlay->removeFromParent(true);
}
