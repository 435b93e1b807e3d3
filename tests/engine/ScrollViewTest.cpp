/*
 * Checks a scroll view by reading its container offset, the position of the inner container inside
 * the viewport. makeView puts a view in a uitest::Stage, and the tests then move it by jumps,
 * timed scrolls, direct calls to its touch handlers and touches sent through the stage. Time
 * passes when a test steps or advances the stage, so a timed scroll stays where it is until then.
 * The last test needs no stage: it visits the view inside a GL frame and reads pixels.
 */
#include <gtest/gtest.h>

#include "UiStage.h"
#include "input/Touch.h"
#include "input/TouchEvent.h"
#include "kit/GlHarness.h"
#include "render/Renderer.h"
#include "ui/ScrollView.h"

namespace {

using eng::ScrollView;
using eng::Vec2;
using Direction = ScrollView::Direction;

// A 100 x 100 viewport with its lower-left corner at (50, 50).
ScrollView* makeView(uitest::Stage& stage, Direction direction, eng::Size inner) {
    ScrollView* view = ScrollView::create({100, 100});
    view->setDirection(direction);
    view->setInnerContainerSize(inner);
    view->setPosition({50, 50});
    stage.scene()->addChild(view);
    return view;
}

// On the scrolled axis the offset runs from viewport minus inner size up to 0, here 100 - 300 =
// -200 to 0, and the other axis stays at 0. An inner size smaller than the viewport leaves a
// single position: 100 - 50 = 50 keeps short vertical content at the top, while narrow horizontal
// content stays at 0.
TEST(ScrollView, OffsetsStayInTheirRange) {
    struct Row {
        Direction direction;
        eng::Size inner;
        Vec2 start, top, bottom, setHigh, setLow;
    };
    // setHigh asks for (30, 50), setLow for (-500, -500).
    const Row rows[] = {
        {Direction::Vertical, {100, 300}, {0, -200}, {0, -200}, {0, 0}, {0, 0}, {0, -200}},
        {Direction::Vertical, {100, 50}, {0, 50}, {0, 50}, {0, 50}, {0, 50}, {0, 50}},
        {Direction::Horizontal, {300, 100}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {-200, 0}},
        {Direction::Horizontal, {50, 100}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Row& row : rows) {
        // A new stage for each row keeps one row's offset and nodes from reaching the next.
        uitest::Stage stage;
        ScrollView* view = makeView(stage, row.direction, row.inner);
        SCOPED_TRACE(testing::Message() << "inner " << row.inner.width << " x " << row.inner.height);
        // y grows upwards, so a vertical view that starts at its top has a negative offset: the
        // 300 high container is pushed down by 200.
        EXPECT_EQ(view->getContainerOffset(), row.start);
        view->jumpToBottom();
        EXPECT_EQ(view->getContainerOffset(), row.bottom);
        view->jumpToTop();
        EXPECT_EQ(view->getContainerOffset(), row.top);
        view->setContainerOffset({30, 50});
        EXPECT_EQ(view->getContainerOffset(), row.setHigh);
        view->setContainerOffset({-500, -500});
        EXPECT_EQ(view->getContainerOffset(), row.setLow);
    }
}

TEST(ScrollView, ScrollToPercentEasesOutAndLandsOnTheDuration) {
    uitest::Stage stage;
    ScrollView* view = makeView(stage, Direction::Vertical, {100, 300});
    view->jumpToBottom();
    // The percentage counts from the top, so 25 means -200 x 0.75 = -150. The scroll begins at 0,
    // where jumpToBottom left the container.
    view->scrollToPercentVertical(25, 0.2);
    stage.step(6);  // half the time, cubic ease-out: 1 - 0.5^3 of the way
    EXPECT_FLOAT_EQ(view->getContainerOffset().y, -150 * 0.875f);
    // This makes 11 of the 12 frames in 0.2 s. The eased offset is about -149.9 by now, so the
    // scroll must not have snapped to its target yet.
    stage.step(5);
    EXPECT_GT(view->getContainerOffset().y, -150);
    stage.step(1);
    EXPECT_EQ(view->getContainerOffset().y, -150) << "-(300 - 100) x (1 - 25/100)";

    view->scrollToTop(0.5);
    stage.advance(0.5);
    EXPECT_EQ(view->getContainerOffset().y, -200);
    view->scrollToPercentVertical(100, 0);
    EXPECT_EQ(view->getContainerOffset().y, 0) << "duration 0 jumps";
    view->scrollToBottom(1.0);
    stage.advance(2);
    EXPECT_EQ(view->getContainerOffset().y, 0);
}

TEST(ScrollView, HandlersFedFromOutsideNeedNoBegan) {
    uitest::Stage stage;
    ScrollView* view = makeView(stage, Direction::Vertical, {100, 300});
    // Kept like the game keeps its forwarded touch, across frames.
    eng::RefPtr<eng::Touch> touch = eng::Touch::create(7, {500, 500});
    // The event keeps its Began code while it is passed to the moved, ended and cancelled
    // handlers, so the results below do not depend on a matching code.
    eng::RefPtr<eng::TouchEvent> event = eng::TouchEvent::create(eng::TouchEvent::Code::Began, {touch.get()});
    // The delta is (30, 40), which takes y from -200 to -160. The touch lies far outside the
    // viewport, and a direct call to the handler drags all the same.
    touch->moveTo({530, 540});
    view->onTouchMoved(touch.get(), event.get());
    EXPECT_EQ(view->getContainerOffset(), Vec2(0, -160)) << "moved by the delta's y only";

    view->onTouchEnded(touch.get(), event.get());
    view->onTouchCancelled(touch.get(), event.get());
    stage.step(30);
    EXPECT_EQ(view->getContainerOffset(), Vec2(0, -160)) << "ends without a began change nothing";

    view->scrollToTop(1.0);
    stage.step(1);
    // One frame of the scroll towards -200 has run, so the exact value is read here instead of
    // being worked out. The next move adds 545 - 540 = 5 to it, and the 30 frames after that would
    // show a scroll that was still running.
    float during = view->getContainerOffset().y;
    touch->moveTo({530, 545});
    view->onTouchMoved(touch.get(), event.get());
    stage.step(30);
    EXPECT_EQ(view->getContainerOffset().y, during + 5) << "a drag stops the eased scroll";

    view->setTouchEnabled(false);
    // This move would shift the offset by 55 if the disabled view still listened.
    touch->moveTo({530, 600});
    view->onTouchMoved(touch.get(), event.get());
    EXPECT_EQ(view->getContainerOffset().y, during + 5);
}

TEST(ScrollView, ItsListenerDragsTouchesBegunInTheViewport) {
    uitest::Stage stage;
    ScrollView* view = makeView(stage, Direction::Horizontal, {300, 100});
    int* floor = stage.addFloor();
    // The touch begins inside x 50..150 and stays with the view after it leaves. The moves add -40
    // and -200, and the sum of -240 is clamped to -200.
    stage.touchBegan({140, 60});
    stage.touchMoved({100, 70});
    stage.touchMoved({-100, 70});
    stage.touchEnded({-100, 70});
    // The floor listener sits behind the view, so a count of 0 shows that the view swallowed the
    // touch.
    EXPECT_EQ(*floor, 0);
    EXPECT_EQ(view->getContainerOffset(), Vec2(-200, 0)) << "clamped at the right end";

    stage.tap({160, 100});  // beside the viewport
    view->setTouchEnabled(false);
    stage.tap({100, 100});
    view->setTouchEnabled(true);
    view->setVisible(false);
    stage.tap({100, 100});
    // One tap missed the viewport, one met a view with touch disabled and one a hidden view. Each
    // went through to the floor.
    EXPECT_EQ(*floor, 3);
}

TEST(ScrollView, ChildrenLiveInTheContainer) {
    uitest::Stage stage;
    ScrollView* view = makeView(stage, Direction::Vertical, {100, 300});
    eng::Node* icon = uitest::box(0, 0, 10, 10);
    view->addChild(icon, 2, "icon");
    // addChild on the view passes the node on to the inner container, and lookups by name, the
    // child list and removal work on that container too.
    EXPECT_EQ(icon->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildByName("icon"), icon);
    EXPECT_EQ(view->getChildren(), std::vector<eng::Node*>{icon});
    EXPECT_TRUE(icon->isRunning());
    // The view's y of 50 plus the starting offset of -200 gives -150.
    EXPECT_EQ(icon->convertToWorldSpace({0, 0}), Vec2(50, -150)) << "moves with the offset";
    view->removeChild(icon);
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
}

// Fills its content white.
class Paint : public eng::Node {
public:
    static Paint* create(eng::Size size) {
        auto* paint = new Paint();
        paint->init();
        paint->setContentSize(size);
        paint->autorelease();
        return paint;
    }
    // Draws a single quad without a texture. The rectangle is in the node's own space, and the
    // world transform carries it to the screen.
    void draw(eng::Renderer& renderer, const eng::AffineTransform& world) override {
        eng::SpriteQuad quad = eng::SpriteQuad::make({{0, 0}, getContentSize()}, world, {255, 255, 255, 255});
        renderer.drawQuads(&quad, 1, nullptr, eng::BlendFunc::premultiplied());
    }
};

TEST(ScrollView, DrawingIsClippedToTheViewport) {
    kit::GlHarness gl(64, 48);
    ASSERT_TRUE(gl.ready());
    ScrollView* view = ScrollView::create({20, 10});
    view->setInnerContainerSize({20, 100});
    view->setPosition({10, 20});
    // The child is 64 wide and 100 high, larger than the 20 x 10 viewport both ways, so without
    // clipping it would paint well beyond it.
    view->addChild(Paint::create({64, 100}));
    gl.drawFrame([&] { view->visit(eng::Renderer::getInstance(), eng::AffineTransform::identity()); });
    const eng::Color4B white{255, 255, 255, 255}, black{0, 0, 0, 255};
    // The viewport covers x 10..30 and y 20..30. The white samples lie inside it, one of them in
    // the far corner, and the black ones lie just right, below and above, then well outside.
    EXPECT_EQ(gl.pixel(15, 25), white);
    EXPECT_EQ(gl.pixel(29, 29), white);
    EXPECT_EQ(gl.pixel(31, 25), black);
    EXPECT_EQ(gl.pixel(15, 19), black);
    EXPECT_EQ(gl.pixel(15, 31), black);
    EXPECT_EQ(gl.pixel(5, 5), black);
}

}  // namespace
