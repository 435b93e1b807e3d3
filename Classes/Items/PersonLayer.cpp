/*
 * Swaps three textures on one face sprite: a repeating schedule on the card starts each blink, and
 * a timed sequence on the card ends the smile. Initialisation must succeed before either is used,
 * since both use the face sprite without a null check. A finished tap leads to the smile, which
 * pauses the card and must reach its last step to resume it.
 */
#include "Items/PersonLayer.h"

#include "Items/PersonSelectedDelegate.h"
#include "action/Call.h"
#include "action/Delay.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "sprite/Sprite.h"

namespace {
constexpr double kBlinkInterval = 4.0;
constexpr double kClosedSeconds = 0.5;
constexpr double kSmileSeconds = 1.0;
}  // namespace

PersonLayer* PersonLayer::createWith(const std::string& name) {
    return eng::autoreleasedIfInit(new PersonLayer(), [&](PersonLayer* card) { return card->initWith(name); });
}

bool PersonLayer::initWith(const std::string& name) {
    if (!eng::LayoutWidget::init()) return false;
    // For "model_1" the normal picture is "3choose_person/model_1_normal.png". The other two names
    // are stored without being loaded here, so a missing smile or closed-eye file does not make
    // the card fail.
    const std::string base = "3choose_person/" + name;
    normalImage = base + "_normal.png";
    smileImage = base + "_smile.png";
    closeEyeImage = base + "_close_eye.png";
    setName(name);
    faceSprite = eng::Sprite::create(normalImage);
    if (!faceSprite) return false;
    setContentSize(faceSprite->getContentSize());
    faceSprite->setAnchorPoint({0, 0});
    faceSprite->setPosition({0, 0});
    addChild(faceSprite);
    setTouchCallback([this](eng::Ref* sender, TouchKind kind) { onTouchPerson(sender, kind); });
    setTouchEnabled(true);
    return true;
}

void PersonLayer::doCloseeyesDelay(float delay) {
    schedule([this](float dt) { updateState(dt); }, "updateState", kBlinkInterval, kRepeatForever, delay);
}

// The blink lasts 0.5 s, well inside the 4 s interval, so one blink is over before the next is
// due.
void PersonLayer::updateState(float) {
    faceSprite->runAction(eng::Sequence::create({
        eng::Call::create([this] { faceSprite->setTexture(closeEyeImage); }),
        eng::Delay::create(kClosedSeconds),
        eng::Call::create([this] { faceSprite->setTexture(normalImage); }),
    }));
}

void PersonLayer::onTouchPerson(eng::Ref*, TouchKind kind) {
    if (kind == TouchKind::Ended) doSmail();
}

void PersonLayer::doSmail() {
    // The delegate is a plain pointer the card does not own: it must outlive the card or be
    // cleared. It hears of the tap before the card pauses.
    if (selectedDelegate) selectedDelegate->onChoosePeron(this);
    pause();
    faceSprite->setTexture(smileImage);
    // Runs although the card is paused: it is started after the pause.
    runAction(eng::Sequence::create({
        eng::Delay::create(kSmileSeconds),
        eng::Call::create([this] {
            faceSprite->setTexture(normalImage);
            resume();
        }),
    }));
}
