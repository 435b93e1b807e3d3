/*
 * Checks the UI helpers: numbers as text, hit tests, buttons, menu items, sprites added to a
 * parent, and geometry parsed from text. Tests that load pictures build a SceneStage first and
 * name pictures under ui/; the rest need a bare engine or nothing. Textures are compared by
 * pointer with the entries of the texture cache, which shows which picture was used and whether it
 * was cached at all.
 */
#include <gtest/gtest.h>

#include <climits>

#include "SceneStage.h"
#include "Utils/UiHelper.h"
#include "action/Animate.h"
#include "sprite/Animation.h"
#include "sprite/Sprite.h"
#include "ui/MenuItemSprite.h"
#include "ui/PushButton.h"

namespace {

using State = eng::PushButton::State;

// Gives null for a node that is not a sprite, so a wrong kind of background fails the comparison
// instead of crashing the test.
eng::Texture2D* textureOf(eng::Node* node) {
    auto* sprite = eng::refCast<eng::Sprite>(node);
    return sprite ? sprite->getTexture() : nullptr;
}

// Looks up without loading, so null means that nothing has put this picture in the cache.
eng::Texture2D* cached(const char* path) { return eng::TextureCache::getInstance().getTextureForKey(path); }

TEST(ConvertIntToString, GivesPlainDecimalText) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {-12, "-12"}, {1024, "1024"}, {INT_MIN, "-2147483648"}};
    for (auto [n, text] : cases) EXPECT_EQ(convertIntToString(n), text) << n;
}

TEST(UiHelper, PointInNodeTestsTheUnscaledContentAtTheWorldCorner) {
    kit::EngineHarness engine;
    eng::RefPtr<eng::Node> parent = eng::Node::create();
    parent->setPosition({50, 20});
    eng::Node* plain = eng::Node::create();
    plain->setContentSize({40, 30});
    plain->setPosition({10, 10});  // world corner (60, 30)
    eng::Node* scaled = eng::Node::create();
    scaled->setContentSize({10, 10});
    scaled->setAnchorPoint({0.5f, 0.5f});
    scaled->setScale(2);
    // The centre lies at (50 + 150, 20 + 80) = (200, 100). Scaled by 2 the node is 20 x 20, so its
    // corner is 10 less on both axes, while the tested box keeps the unscaled size of 10 x 10.
    scaled->setPosition({150, 80});  // world corner (190, 90): unscaled box 190..200 x 90..100
    parent->addChild(plain);
    parent->addChild(scaled);

    struct Case {
        const char* what;
        eng::Node* node;
        eng::Vec2 point;
        bool inside;
    };
    // The plain node covers 60..100 x 30..60 in world coordinates. Points on an edge count as
    // inside, and half a unit beyond it is outside.
    const Case cases[] = {
        {"null node", nullptr, {0, 0}, false},
        {"inside", plain, {70, 40}, true},
        {"bottom-left corner", plain, {60, 30}, true},
        {"right edge", plain, {100, 45}, true},
        {"top edge", plain, {80, 60}, true},
        {"past the right edge", plain, {100.5f, 45}, false},
        {"below", plain, {70, 29.5f}, false},
        {"scaled: unscaled box", scaled, {195, 95}, true},
        {"scaled: top-right of unscaled box", scaled, {200, 100}, true},
        {"scaled: inside the scaled box only", scaled, {205, 105}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(UiHelper::isPointInNode(c.node, c.point), c.inside) << c.what;
}

TEST(UiHelper, ButtonShowsThePressedPictureWhenHighlightedAndDisabled) {
    stage::SceneStage stage;
    // The pressed picture has a size of its own, so the preferred size checked below can't have
    // come from it.
    stage.addPicture({"ui/down.png", 60, 40, {0, 0, 255, 255}});
    eng::PushButton* button = UiHelper::getButton("ui/publish/home.png", "ui/down.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPreferredSize(), eng::Size(100, 100));
    EXPECT_EQ(textureOf(button->getBackground(State::Normal)), cached("ui/publish/home.png"));
    EXPECT_EQ(textureOf(button->getBackground(State::Highlighted)), cached("ui/down.png"));
    EXPECT_EQ(textureOf(button->getBackground(State::Disabled)), cached("ui/down.png"));
    EXPECT_EQ(button->getTitleLabel(), nullptr);

    button->setPosition({200, 200});
    // The button must be in the stage before the touch is sent, or it would not receive it.
    stage.show(button);
    stage.engine.touchBegan({200, 200});
    EXPECT_TRUE(button->getBackground(State::Highlighted)->isVisible());
    EXPECT_FALSE(button->getBackground(State::Normal)->isVisible());
    // The touch is ended before disabling, so that the highlighted state is over when the disabled
    // one is checked.
    stage.engine.touchEnded({200, 200});
    button->setEnabled(false);
    EXPECT_TRUE(button->getBackground(State::Disabled)->isVisible());
    EXPECT_FALSE(button->getBackground(State::Normal)->isVisible());
}

TEST(UiHelper, MissingPicturesGiveNullAfterAReport) {
    stage::SceneStage stage;
    eng::RefPtr<eng::Node> parent = eng::Node::create();
    EXPECT_EQ(UiHelper::getButton("ui/none.png", "ui/none.png"), nullptr);
    EXPECT_EQ(UiHelper::menuItemSprite("ui/none.png"), nullptr);
    EXPECT_EQ(UiHelper::AddSprite("ui/none.png", parent.get(), 1, 2), nullptr);
    EXPECT_EQ(UiHelper::AddSpriteByFrame("no frame", parent.get(), 1, 2), nullptr);
    // A failed add leaves the parent as it was, with no empty child in it.
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST(UiHelper, MenuItemSelectsAGreyCopyOfItsPicture) {
    stage::SceneStage stage;
    eng::MenuItemSprite* item = UiHelper::menuItemSprite("ui/yes.png");
    ASSERT_NE(item, nullptr);
    // Both images share one texture; the selected look comes from the grey tint alone.
    EXPECT_EQ(textureOf(item->getSelectedImage()), textureOf(item->getNormalImage()));
    EXPECT_EQ(item->getNormalImage()->getColor(), eng::Color3B::white());
    EXPECT_EQ(item->getSelectedImage()->getColor(), eng::Color3B::gray());
    EXPECT_EQ(item->getDisabledImage(), nullptr);
}

TEST(UiHelper, AddedSpritesJoinTheirParentWithZAndTag) {
    stage::SceneStage stage;
    eng::RefPtr<eng::Node> parent = eng::Node::create();
    eng::Sprite* cachedSprite = UiHelper::AddSprite("ui/yes.png", parent.get(), 5, 9);
    eng::Sprite* uncached = UiHelper::AddSpriteNoCache("ui/no.png", parent.get(), 6, 10);
    ASSERT_NE(cachedSprite, nullptr);
    ASSERT_NE(uncached, nullptr);
    EXPECT_EQ(parent->getChildByTag(9), cachedSprite);
    EXPECT_EQ(cachedSprite->getLocalZOrder(), 5);
    EXPECT_EQ(parent->getChildByTag(10), uncached);
    EXPECT_EQ(uncached->getContentSize(), eng::Size(140, 80));
    // This is why the texture is looked up and not loaded: loading it here would put it in the
    // cache and hide the difference.
    EXPECT_EQ(cached("ui/no.png"), nullptr) << "kept out of the cache";
}

TEST(UiHelper, SpriteOfAnAnimationFrame) {
    stage::SceneStage stage;
    eng::Texture2D* texture = eng::TextureCache::getInstance().addImage("ui/tanchuang_1.png");
    // The two frames differ in origin and size, so the rectangle of the result tells which one was
    // taken.
    eng::Animation* animation = eng::Animation::create(
        {eng::SpriteFrame::create(texture, {0, 0, 100, 50}), eng::SpriteFrame::create(texture, {100, 0, 60, 40})}, 0.1f);
    eng::Animate* animate = eng::Animate::create(animation);
    eng::Sprite* second = UiHelper::getSpriteFromAnimate(animate, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getTextureRect(), eng::Rect(100, 0, 60, 40));
    // Indices start at 0, so 2 is one past the end of a two-frame animation and gives null, as a
    // null animate does.
    EXPECT_EQ(UiHelper::getSpriteFromAnimate(animate, 2), nullptr);
    EXPECT_EQ(UiHelper::getSpriteFromAnimate(nullptr, 0), nullptr);
}

TEST(UiHelper, RectanglesAndPointsFromText) {
    struct Case {
        const char* text;
        const char* separators;
        eng::Rect rect;
    };
    // The separators are a set of characters, not one string. With "{}, " the text "{10, -20},
    // {30, 40}" splits into 10, -20, 30 and 40, and runs of separators give no empty numbers.
    // Missing numbers become 0, and a fifth one is ignored.
    const Case cases[] = {
        {"1,2,3,4", ",", {1, 2, 3, 4}},
        {"{10, -20}, {30, 40}", "{}, ", {10, -20, 30, 40}},
        {"7", ",", {7, 0, 0, 0}},
        {"", ",", {0, 0, 0, 0}},
        {"1,2,3,4,5", ",", {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UiHelper::stringToRect(c.text, c.separators), c.rect) << c.text;
        // A point takes the first two numbers, so it equals the origin of the rectangle read from
        // the same text.
        EXPECT_EQ(UiHelper::stringToPoint(c.text, c.separators), c.rect.origin) << c.text;
    }
}

}  // namespace
