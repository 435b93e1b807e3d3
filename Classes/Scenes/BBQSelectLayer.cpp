/*
 * Offers several ways on and sees to it that a single choice is acted on. init builds the princess
 * and a menu of two items, and shows Next when both stored flags are set. Taps on the princess or
 * on an item pass through takeChoice before they change the scene; canClick and the enabled state
 * of Next together record that a choice has been made. nextClickEvent does not ask takeChoice,
 * since a disabled Next already marks the choice for the others.
 */
#include "Scenes/BBQSelectLayer.h"

#include "Items/BBQModel.h"
#include "Items/GameController.h"
#include "Items/PromptLayer.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/NumberedFrames.h"
#include "Utils/SoundPlayer.h"
#include "Utils/UiHelper.h"
#include "Utils/WKVisibleRect.h"
#include "action/Animate.h"
#include "base/Autoreleased.h"
#include "platform/UserDefaults.h"
#include "sprite/Animation.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

using namespaceWK::WKVisibleRect;

namespace {
// Saved progress hangs on these exact strings: with a changed key, a player who had entered both
// branches would lose Next until entering that branch again.
constexpr const char* kGrillKey = "bbq1";
constexpr const char* kCookKey = "bbq2";

// Both items share one callback, which tells them apart by this tag alone. Null when the picture
// is missing.
eng::MenuItemSprite* placedItem(const char* picture, float x, float y, int tag) {
    eng::MenuItemSprite* item = UiHelper::menuItemSprite(picture);
    if (!item) return nullptr;
    WKVisibleRect::setPosition(item, x, y);
    item->setTag(tag);
    return item;
}
}  // namespace

BBQSelectLayer* BBQSelectLayer::create() {
    return eng::autoreleasedIfInit(new BBQSelectLayer(), [](BBQSelectLayer* hub) { return hub->init(); });
}

eng::Scene* BBQSelectLayer::scene() { return sceneWith(create()); }

bool BBQSelectLayer::init() {
    if (!initWithBgFileName("7select_barbecue/bg.jpg", true)) return false;
    addPrincess();
    addMenu();
    const eng::UserDefaults& store = eng::UserDefaults::instance();
    // An absent flag reads as false. The flags are read only here, so a branch entered from this
    // hub counts when the hub is next built.
    if (store.getBool(kGrillKey, false) && store.getBool(kCookKey, false)) showNextButton();
    return true;
}

// Without her portrait (reported by the engine) she stays blank; the other ways on still work.
void BBQSelectLayer::addPrincess() {
    BBQModel* princess = BBQModel::createWithIndex(SingleTon<GameController>::getInstance()->getSelectModel(), false);
    if (!princess) return;
    WKVisibleRect::setPosition(princess, 840.5f, 434.5f);
    addChild(princess, 0);
    princess->setClickCallBack([this] { onmodelClick(); });
}

// A missing picture drops its item (after the engine's report); the other still works.
void BBQSelectLayer::addMenu() {
    std::vector<eng::MenuItemSprite*> items;
    for (eng::MenuItemSprite* item : {placedItem("7select_barbecue/barbecue_1.png", 201.5f, 403.5f, kGrillTag),
                                      placedItem("7select_barbecue/cook.png", 564, 426, kCookTag)}) {
        // Dropping nulls here keeps them out of the menu, but it also means that the first entry
        // need not be the grill.
        if (!item) continue;
        item->setCallback([this](eng::Ref* sender) { onbarbequeClicked(sender); });
        items.push_back(item);
    }
    eng::Menu* menu = eng::Menu::create(items);
    menu->setAnchorPoint({0, 0});
    menu->setPosition({0, 0});
    addChild(menu, 0);
    // With the grill's picture missing, the front item is the cook, and the tag check keeps the
    // grill's glow off it.
    if (items.empty() || items.front()->getTag() != kGrillTag) return;
    eng::Animation* glow = NumberedFrames::animation("7select_barbecue/barbecue_", 1, 2, ".png", 0.5f,
                                                     eng::Animation::kLoopForever);
    items.front()->getNormalImage()->runAction(eng::Animate::create(glow));
}

void BBQSelectLayer::onTransitionFinished() {
    GameLayerBase::onTransitionFinished();
    if (PromptLayer* prompt = PromptLayer::createWithFile("ui/publish/choose_activity.png", false)) prompt->ShowInNode(this);
    SingleTon<SoundPlayer>::getInstance()->playCommonLoopEffect("sound/fry.m4a");
}

// The first accepted way on wins, Next included: Next acts only after its bounce, so a pressed
// (disabled) Next has already chosen, and a chosen way turns Next off.
bool BBQSelectLayer::takeChoice() {
    eng::PushButton* next = getNextButton();
    // Next may be null, as init shows it only when both flags are set; then canClick decides
    // alone.
    if (!canClick || (next && !next->isEnabled())) return false;
    canClick = false;
    if (next) next->setEnabled(false);
    return true;
}

void BBQSelectLayer::onbarbequeClicked(eng::Ref* sender) {
    if (!takeChoice()) return;
    auto* item = static_cast<eng::MenuItemSprite*>(sender);
    // takeChoice already blocks further choices; this switches off the tapped item itself as well.
    item->setEnabled(false);
    eng::UserDefaults& store = eng::UserDefaults::instance();
    if (item->getTag() == kGrillTag) {
        // The flag marks that the branch was entered, not that it was completed.
        store.setBool(kGrillKey, true);
        SingleTon<SceneManager>::getInstance()->gotoBBQBarbeque();
    } else if (item->getTag() == kCookTag) {
        SingleTon<SceneManager>::getInstance()->gotoBBQWash();
        store.setBool(kCookKey, true);
    }
    // Written out at once, so the flag does not depend on a later save. One call serves both
    // branches.
    store.flush();
}

// A way chosen within the princess's 0.2 s has already won: no second scene change.
void BBQSelectLayer::onmodelClick() {
    if (!takeChoice()) return;
    SingleTon<SceneManager>::getInstance()->gotoBBQEatGame();
}

void BBQSelectLayer::nextClickEvent() {
    SoundPlayer* sound = SingleTon<SoundPlayer>::getInstance();
    // Must come before the click sound, which would otherwise be cut off too. It also ends the
    // frying loop begun in onTransitionFinished.
    sound->stopAlleffect();
    sound->playNextClickedEffect();
    SingleTon<SceneManager>::getInstance()->gotoChooseMap();
}
