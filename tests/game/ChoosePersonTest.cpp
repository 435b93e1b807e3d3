/*
 * Drives the screen where one of four cards picks the princess. Cards sit in a scroll view with
 * tags 0 to 3, while the stored choice and the picture names run from 1 to 4. The first tap stores
 * the choice and sends in the dog, and one second later the scene changes to ProcessingPage. Tests
 * check the layout at several widths, tell scrolling from choosing, and interrupt the second with
 * other taps or the start-over dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Items/DogItem.h"
#include "Items/GameController.h"
#include "Items/PersonLayer.h"
#include "ScreenProbes.h"
#include "ScreenStage.h"
#include "Scenes/ChoosePersonLayer.h"
#include "Scenes/SceneManager.h"
#include "render/TextureCache.h"
#include "sprite/Sprite.h"
#include "Utils/WKVisibleRect.h"
#include "ui/ScrollView.h"

namespace {

using eng::Director;
using namespaceWK::WKVisibleRect;

// Opened through SceneManager like the map fixture, so `screen` is valid only after show, which
// has to be called again after a restage.
class ChoosePersonTest : public screens::ScreenTest<ChoosePersonLayer> {
protected:
    void show() {
        SingleTon<SceneManager>::getInstance()->gotoChoosePerson();
        stage->engine.step();
        takeRunningScreen();
    }
    PersonLayer* card(int tag) const {
        return eng::refCast<PersonLayer>(screen->getPersonScrollView()->getChildByTag(tag));
    }
    // Gives null until a card has been chosen, since the dog is added by the tap.
    DogItem* dog() const {
        for (eng::Node* child : screen->getChildren())
            if (auto* found = eng::refCast<DogItem>(child)) return found;
        return nullptr;
    }
    int dogs() const {
        int n = 0;
        for (eng::Node* child : screen->getChildren()) n += eng::refCast<DogItem>(child) != nullptr;
        return n;
    }
    // The lower-left corner of a card or of the dog's picture, on screen.
    static eng::Vec2 corner(const eng::Node* node) { return node->convertToWorldSpace({0, 0}); }
    // A drag along the list that hands the touch to the scroll view.
    void drag(eng::Vec2 from, float dx) {
        // Moves in six equal parts with a frame after each, so the list can take over the touch on
        // the way; the sixth move already covers the full dx, and the touch lifts there.
        stage->engine.touchBegan(from);
        for (int i = 1; i <= 6; ++i) {
            stage->engine.touchMoved(from + eng::Vec2(dx * i / 6, 0));
            stage->engine.step();
        }
        stage->engine.touchEnded(from + eng::Vec2(dx, 0));
        stage->engine.step();
    }
    bool switching() const { return Director::instance().isInTransition(); }
};

TEST_F(ChoosePersonTest, CardsStartCentredAbove1028PointsAndAt20OtherwiseAndScrollOnlyPastTheEdge) {
    struct Case {
        eng::Size frame;
        float firstX, innerWidth;
    };
    // Four cards at a pitch of 257 take 1028 points. At 1136 the rest is split evenly, (1136 -
    // 1028) / 2 = 54, and nothing scrolls. At exactly 1028 the cards no longer count as fitting:
    // they start at 20 and the content is 20 + 1028 = 1048 wide.
    const Case cases[] = {
        {{1136, 768}, 54, 1136},
        {{1028, 768}, 20, 1048},
        {{1024, 768}, 20, 1048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.width);
        restage();
        screens::layOut(c.frame);
        show();
        for (int tag = 0; tag < 4; ++tag) {
            ASSERT_NE(card(tag), nullptr);
            EXPECT_FLOAT_EQ(card(tag)->getPositionX(), c.firstX + 257 * tag);
            EXPECT_FLOAT_EQ(card(tag)->getPositionY(), 150);
            EXPECT_EQ(card(tag)->getName(), "model_" + std::to_string(tag + 1));
        }
        EXPECT_FLOAT_EQ(screen->getPersonScrollView()->getInnerContainerSize().width, c.innerWidth);
        EXPECT_EQ(corner(screen->getPersonScrollView()), WKVisibleRect::getOriginalPoint());
    }
}

TEST_F(ChoosePersonTest, TheFirstTappedCardChoosesAndTheDogRunsToItsLowerLeft) {
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        restage();
        show();
        stage->engine.advance(0.2);
        stage->engine.tap(screens::centreOf(card(k)));
        EXPECT_EQ(SingleTon<GameController>::getInstance()->getSelectModel(), k + 1);
        // A second card is tapped at once, wrapping from the last to the first. The choice must
        // stay with the first tap and no second dog may appear.
        stage->engine.tap(screens::centreOf(card((k + 1) % 4)));
        EXPECT_EQ(SingleTon<GameController>::getInstance()->getSelectModel(), k + 1);
        ASSERT_EQ(dogs(), 1);
        EXPECT_EQ(dog()->getLocalZOrder(), ChoosePersonLayer::kDogZOrder);
        EXPECT_EQ(dog()->getPosition(), eng::Vec2(WKVisibleRect::getPointOfSceneRightUp().x + 100,
                                                  WKVisibleRect::getOriginalPoint().y + 150));
        EXPECT_TRUE(screens::showing(card(k)->getFaceSprite(), card(k)->getSmileImage()));
        stage->engine.advance(0.95);
        EXPECT_FALSE(switching());
        stage->engine.advance(0.1);
        ASSERT_TRUE(switching());
        EXPECT_EQ(screens::screenOf(Director::instance().getTransition()->getIncoming()), "ProcessingPage");
        // The picture runs to the card while the DogItem holding it keeps its place off the right
        // edge, so the corner is taken from the sprite and not from the item.
        EXPECT_EQ(corner(dog()->getDogSprite()), corner(card(k)));
        EXPECT_EQ(dog()->getPosition().x, WKVisibleRect::getPointOfSceneRightUp().x + 100) << "the item stays put";
        // The smile ends by the card's own wait, started while it was paused.
        EXPECT_TRUE(screens::showing(card(k)->getFaceSprite(), card(k)->getNormalImage()));
        EXPECT_EQ(stage->effectsPlayed("sound/dog.mp3"), 1);
    }
}

TEST_F(ChoosePersonTest, DogAimsAtTheCardAsScrolledWhenTapped) {
    show();
    drag({600, 400}, -60);
    // The drag asks for 60 points, but 1048 points of content in a 1024-point view leave only 24
    // to scroll, so the offset stops at -24.
    ASSERT_FLOAT_EQ(screen->getPersonScrollView()->getContainerOffset().x, -24);
    EXPECT_EQ(dogs(), 0);
    const eng::Vec2 target = corner(card(3));
    stage->engine.tap(screens::centreOf(card(3)));
    // The list is moved back right after the tap. The dog must still arrive at the corner noted
    // before, which shows that its goal was settled when the card was tapped.
    screen->getPersonScrollView()->setContainerOffset({0, 0});
    stage->engine.advance(1.05);
    EXPECT_EQ(corner(dog()->getDogSprite()), target);
}

TEST_F(ChoosePersonTest, ADragThatScrollsChoosesNothing) {
    show();
    // A known choice is stored first: had the drag counted as a tap, card 2 would have changed it
    // to 3.
    SingleTon<GameController>::getInstance()->setSelectModel(1);
    drag(screens::centreOf(card(2)), -60);
    stage->engine.advance(1.5);
    EXPECT_EQ(dogs(), 0);
    EXPECT_FALSE(switching());
    EXPECT_EQ(SingleTon<GameController>::getInstance()->getSelectModel(), 1);
}

// A missing picture is reported by name and costs only what shows it.
TEST_F(ChoosePersonTest, AMissingPictureLeavesTheChoiceWorking) {
    for (const char* picture : {"3choose_person/model_2_normal.png", "3choose_person/dog_1.png"}) {
        SCOPED_TRACE(picture);
        restage();
        std::filesystem::remove(stage->assets.path() / picture);
        kit::CapturedLog log;
        show();
        // Card 2 is model 3, so the missing model_2 picture belongs to a neighbour; in the other
        // case the dog's own picture is gone, and the scene must still change on time.
        stage->engine.tap(screens::centreOf(card(2)));
        EXPECT_EQ(SingleTon<GameController>::getInstance()->getSelectModel(), 3);
        stage->engine.advance(1.05);
        EXPECT_TRUE(screens::fadingTo("ProcessingPage"));
        EXPECT_TRUE(log.contains(picture));
    }
}

// A timer with no first delay fires first after its interval, so the first card blinks at 4 s.
TEST_F(ChoosePersonTest, CardsBlinkOneSecondApartEveryFourSeconds) {
    show();
    auto closed = [&](int tag) {
        return card(tag)->getFaceSprite()->getTexture() ==
               eng::TextureCache::getInstance().getTextureForKey(card(tag)->getCloseEyeImage());
    };
    // Cards 1, 2 and 3 first close their eyes at 1, 2 and 3 s and card 0 at 4 s, each then
    // repeating every 4 s, so card 1 is shut again at 5.25 s. At 3.75 s card 3 has already
    // reopened, so no card matches -1.
    const struct {
        double at;
        int closedCard;  // -1: all open
    } moments[] = {{0.25, -1}, {1.25, 1}, {2.25, 2}, {3.25, 3}, {3.75, -1}, {4.25, 0}, {5.25, 1}};
    for (const auto& m : moments) {
        until(m.at);
        for (int tag = 0; tag < 4; ++tag) EXPECT_EQ(closed(tag), tag == m.closedCard) << m.at << " card " << tag;
    }
}

TEST_F(ChoosePersonTest, StartOverDialogWithinTheSecondHoldsTheSwitchUntilAnsweredNo) {
    show();
    stage->engine.advance(0.2);
    stage->engine.tap(screens::centreOf(card(0)));
    stage->engine.advance(0.5);
    stage->engine.backKey();
    stage->engine.advance(1.5);  // paused since 0.6 s after the tap, with 0.4 s to go
    EXPECT_FALSE(switching());
    stage->engine.backKey();     // no: the dialog shrinks for 0.3 s, then the layer resumes
    // The dialog's 0.3 s and the 0.4 s still to go make 0.7 s, so the switch must be absent at
    // 0.65 s and under way at 0.75 s.
    stage->engine.advance(0.65);
    EXPECT_FALSE(switching());
    stage->engine.advance(0.1);
    ASSERT_TRUE(switching());
    EXPECT_EQ(screens::screenOf(Director::instance().getTransition()->getIncoming()), "ProcessingPage");
}

}  // namespace
