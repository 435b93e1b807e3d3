/*
 * Runs the dialog as two scale animations with a waiting phase between them. Init builds the
 * picture, buttons and title at scale 0, and the end of the pop-in enables the buttons. A button
 * release and the back key both lead to closeWithAnswer, whose shrink ends by calling the owner
 * and then removing the layer. Registration for the back key follows onEnter and onExit.
 */
#include "Utils/AlertViewLayer.h"

#include "Items/OverlayPicture.h"
#include "Utils/KeypadDispatchCenter.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Call.h"
#include "action/Ease.h"
#include "action/ScaleTo.h"
#include "action/Sequence.h"
#include "base/Autoreleased.h"
#include "sprite/Sprite.h"
#include "text/TrueTypeLabel.h"
#include "ui/PushButton.h"

namespace {
constexpr const char* kFont = "fonts/Comic Sans MS Bold.ttf";
constexpr float kButtonY = 80;
constexpr double kPopSeconds = 0.3;
}  // namespace

AlertViewLayer* AlertViewLayer::createWithDelegateAndTitle(CallBack callback, const char* title) {
    return eng::autoreleasedIfInit(new AlertViewLayer(), [&](AlertViewLayer* dialog) {
        return dialog->initWithDelegateAndTitle(std::move(callback), title);
    });
}

bool AlertViewLayer::initWithDelegateAndTitle(CallBack callback, const char* text) {
    // Black at alpha 127 of 255, so the scene behind shows through at about half strength.
    if (!initWithColor(eng::Color4B{0, 0, 0, 127})) return false;
    alertViewCallBack = std::move(callback);
    // Bound to this layer, so the dialog's own buttons above it take their touches first.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // A std::string must not be built from a null pointer, so a null text becomes an empty title.
    title = text ? text : "";
    dialogPicture = overlayPicture("ui/tanchuang_1.png");
    dialogPicture->setPosition(namespaceWK::WKVisibleRect::getCenterOfScene());
    // Both helpers add their children to dialogPicture and the label reads `title`, so those two
    // members must be set first.
    addButtons();
    addTitleLabel();
    addChild(dialogPicture);

    // The picture starts at scale 0 and the buttons stay disabled for the 0.3 seconds of the
    // pop-in; the Call at the end of the sequence turns them on.
    dialogPicture->setScale(0);
    for (eng::PushButton* button : {yesButton, noButton})
        if (button) button->setEnabled(false);
    dialogPicture->runAction(eng::Sequence::create({
        eng::Ease::create(eng::ScaleTo::create(kPopSeconds, 1.0f), eng::Easing::BackOut),
        eng::Call::create([this] { enableDialogButtons(); }),
    }));
    return true;
}

void AlertViewLayer::addButtons() {
    yesButton = UiHelper::getButton("ui/yes.png", "ui/yes.png");
    noButton = UiHelper::getButton("ui/no.png", "ui/no.png");
    const std::pair<eng::PushButton*, int> buttons[] = {{yesButton, kYesTag}, {noButton, kNoTag}};
    const float xs[] = {155, 415};
    for (int i = 0; i < 2; ++i) {
        eng::PushButton* button = buttons[i].first;
        // A null button is skipped here, and wherever else the two pointers are used, so the
        // dialog can run with one or none.
        if (!button) continue;
        // buttonClicked tells the two buttons apart by this tag alone.
        button->setTag(buttons[i].second);
        button->setHandler(eng::PushButton::Event::ReleasedInside,
                           [this](eng::Ref* sender, eng::PushButton::Event) { buttonClicked(sender); });
        button->setPosition({xs[i], kButtonY});
        dialogPicture->addChild(button);
    }
}

void AlertViewLayer::addTitleLabel() {
    eng::TrueTypeLabel* label = eng::TrueTypeLabel::create(title, kFont, 40, {500, 240});
    label->setPosition({280, 200});
    dialogPicture->addChild(label);
}

void AlertViewLayer::enableDialogButtons() {
    if (noButton) noButton->setEnabled(true);
    if (yesButton) yesButton->setEnabled(true);
}

void AlertViewLayer::onEnter() {
    KeypadDispatchCenter::getInstance()->addDelegate(this);
    eng::ColorLayer::onEnter();
    // Runs after init has built both buttons. Removal can free the button, so the pointer is
    // cleared too; enableDialogButtons and a second onEnter then pass over it.
    if (isOneButton && noButton) {
        noButton->removeFromParent();
        noButton = nullptr;
        if (yesButton) yesButton->setPositionX(dialogPicture->getContentSize().width / 2);
    }
}

void AlertViewLayer::onExit() {
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
    eng::ColorLayer::onExit();
}

// Claims each touch that reaches the layer, which together with swallowing keeps it from whatever
// lies below.
bool AlertViewLayer::onTouchBegan(eng::Touch*, eng::TouchEvent*) { return true; }

void AlertViewLayer::buttonClicked(eng::Ref* sender) {
    auto* button = static_cast<eng::Node*>(sender);
    closeWithAnswer(button->getTag() == kYesTag ? kYesIndex : kNoIndex);
}

void AlertViewLayer::onKeyBackClicked() { closeWithAnswer(kNoIndex); }

void AlertViewLayer::closeWithAnswer(int index) {
    // The answer waits for the shrink, so the owner hears it 0.3 seconds after the choice.
    dialogPicture->runAction(eng::Sequence::create({
        eng::Ease::create(eng::ScaleTo::create(kPopSeconds, 0.0f), eng::Easing::BackIn),
        eng::Call::create([this, index] {
            // The owner may drop its last hold on the dialog while it answers.
            eng::RefPtr<AlertViewLayer> keep(this);
            // The owner is called before the removal; `keep` holds the dialog alive so that
            // removeFromParent still has an object to work on.
            if (alertViewCallBack) alertViewCallBack(this, index);
            removeFromParent(true);
        }),
    }));
}
