/*
 * Lays out one card per person in a sideways list and carries the choice on to the next screen. A
 * card's tag is its index in the person list, and onChoosePeron turns it into the stored model
 * number. It then switches the cards off, sends the dog running and leaves the change of scene to
 * a timer, so the change does not depend on the dog.
 */
#include "Scenes/ChoosePersonLayer.h"

#include <algorithm>
#include <vector>

#include "Items/DataContainer.h"
#include "Items/DogItem.h"
#include "Items/GameController.h"
#include "Items/PersonLayer.h"
#include "Scenes/SceneManager.h"
#include "Scenes/SceneWith.h"
#include "Utils/WKVisibleRect.h"
#include "base/Autoreleased.h"
#include "base/Log.h"
#include "ui/ScrollView.h"

using namespaceWK::WKVisibleRect;

namespace {
// Four cards of the design's width, 1028 points in all.
constexpr double kRowWidth = 1028;
constexpr float kNarrowStart = 20;
constexpr float kCardsY = 150;
constexpr double kChangeDelay = 1.0;
// The dog waits this far beyond the right edge.
constexpr float kDogOffstage = 100;
}  // namespace

ChoosePersonLayer* ChoosePersonLayer::create() {
    return eng::autoreleasedIfInit(new ChoosePersonLayer(), [](ChoosePersonLayer* layer) { return layer->init(); });
}

eng::Scene* ChoosePersonLayer::scene() { return sceneWith(create()); }

bool ChoosePersonLayer::init() {
    if (!initWithBgFileName("3choose_person/bg.jpg", true)) return false;
    addScrollView();
    return true;
}

void ChoosePersonLayer::addScrollView() {
    const eng::Size visible = WKVisibleRect::getGlvisibleSize();
    personScrollView = eng::ScrollView::create(visible);
    personScrollView->setInnerContainerSize(visible);
    personScrollView->setDirection(eng::ScrollView::Direction::Horizontal);
    // A view 1128 wide centres the row with (1128 - 1028) / 2 = 50 on each side. One 1024 wide
    // starts at 20, so the row ends at 1048 and the list can scroll by 24.
    float x = visible.width > kRowWidth ? static_cast<float>((visible.width - kRowWidth) / 2) : kNarrowStart;
    const std::vector<Person> persons = SingleTon<DataContainer>::getInstance()->getAllPerson();
    for (std::size_t i = 0; i < persons.size(); ++i) {
        PersonLayer* card = PersonLayer::createWith(persons[i].name);
        if (!card) continue;
        // The tag is the person's index, not the place on screen: a card that could not be made is
        // skipped without leaving a gap, and later cards keep their own numbers.
        card->setTag(static_cast<int>(i));
        card->setIgnoreAnchorPointForPosition(false);
        card->setAnchorPoint({0, 0});
        card->setPosition({x, kCardsY});
        x += card->getContentSize().width;
        personScrollView->addChild(card);
        // The delay grows with the index, so the cards do not close their eyes together.
        card->doCloseeyesDelay(static_cast<float>(i));
        card->setSelectedDelegate(this);
    }
    personScrollView->setIgnoreAnchorPointForPosition(false);
    personScrollView->setAnchorPoint({0.5f, 0.5f});
    // Set again here because the row's end is known only after the loop; the inner width must not
    // be less than the view.
    personScrollView->setInnerContainerSize({std::max(x, visible.width), visible.height});
    personScrollView->setPosition(WKVisibleRect::getCenterOfScene());
    addChild(personScrollView);
}

void ChoosePersonLayer::onChoosePeron(PersonLayer* person) {
    // Switches off the tapped card and its neighbours, so a second tap cannot change the choice or
    // send another dog.
    for (eng::Node* child : personScrollView->getChildren()) {
        if (auto* card = eng::refCast<PersonLayer>(child)) {
            card->setTouchEnabled(false);
            card->setEnabled(false);
        }
    }
    eng::log("the tag is %d", person->getTag());
    const eng::Vec2 origin = WKVisibleRect::getOriginalPoint();
    const float offstageX = WKVisibleRect::getPointOfSceneRightUp().x + kDogOffstage;
    // Tags count from 0 and models from 1: the first card stores 1.
    SingleTon<GameController>::getInstance()->setSelectModel(person->getTag() + 1);
    const float scrolled = personScrollView->getInnerContainer()->getPositionX();
    eng::log("the Positionx is %.2f", scrolled);
    if (DogItem* dog = DogItem::create()) {
        dog->setAnchorPoint({0, 0});
        dog->setPosition({offstageX, origin.y + kCardsY});
        addChild(dog, kDogZOrder);
        // The card's x is measured inside the list, so the scroll is added to find it on screen.
        // With the origin at 0 and no scroll, a card at 277 and a dog at 1124 give a run of -847,
        // to the left.
        const float cardLeft = origin.x + person->getPositionX() + scrolled;
        dog->doRunning({cardLeft - offstageX, 0});
    }
    scheduleOnce([this](float dt) { changeScene(dt); }, "changeScene", kChangeDelay);
}

void ChoosePersonLayer::changeScene(float) { SingleTon<SceneManager>::getInstance()->gotoLoading(); }
