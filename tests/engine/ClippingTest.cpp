/*
 * Draws clipping nodes into a small scene and reads single pixels inside and outside the stencil
 * to see what was let through. The helpers build plain rectangles placed by their corner and a
 * clip whose content is a red sheet, so red means shown and black means cut away. Later tests nest
 * clips, change the stencil between frames and check that the stencil node is started and stopped
 * together with its clip.
 */
#include <gtest/gtest.h>

#include "kit/GlHarness.h"
#include "sprite/ClippingNode.h"
#include "sprite/Sprite.h"

namespace {

using namespace kit::colors;
using eng::ClippingNode;
using eng::Color4B;
using eng::Sprite;

class ClippingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gl.ready()); }
    // A picture with its bottom-left corner at (x, y).
    Sprite* picture(eng::Image* image, float x, float y) {
        Sprite* sprite = Sprite::createWithTexture(eng::Texture2D::create(*image));
        // With the anchor at the corner, the position is the bottom-left corner and the probe
        // points can be read straight off the rectangles.
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition({x, y});
        return sprite;
    }
    Sprite* rect(float x, float y, int w, int h) { return picture(kit::makePicture(w, h, Color4B{255, 255, 255, 255}), x, y); }
    // The content is a white 64 x 48 sheet tinted red. It reaches past the stencils used here, so
    // the edges seen in the frame come from the stencil and not from the content.
    ClippingNode* clipOverRed(eng::Node* stencil) {
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->addChild(rect(0, 0, 64, 48));
        clip->getChildren()[0]->setColor({255, 0, 0});
        return clip;
    }
    kit::SceneHarness gl;
};

TEST_F(ClippingTest, NormalShowsInsideTheStencilAndInvertedOutside) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted);
        ClippingNode* clip = clipOverRed(rect(20, 20, 10, 10));
        clip->setInverted(inverted);
        gl.show(clip);
        // The stencil covers 20..30 both ways, so (25, 25) is inside and the two points below are
        // outside. Inverting must swap all three results.
        EXPECT_EQ(gl.pixel(25, 25), inverted ? kBlack : kRed);
        EXPECT_EQ(gl.pixel(5, 5), inverted ? kRed : kBlack);
        EXPECT_EQ(gl.pixel(35, 25), inverted ? kRed : kBlack);
    }
}

TEST_F(ClippingTest, AlphaThresholdLetsOnlyOpaqueStencilTexelsCount) {
    // 20x10: left half opaque, right half clear.
    eng::RefPtr<eng::Image> half = kit::makePicture(20, 10, [](int x, int) {
        return x < 10 ? Color4B{255, 255, 255, 255} : Color4B{0, 0, 0, 0};
    });
    struct Case {
        float threshold;
        Color4B right;
    };
    // The stencil lies at x 10..30, opaque up to 20 and clear from there on, so x 25 probes the
    // clear half. At 1.0 clear texels count as well and the whole rectangle lets red through. At
    // 0.0 a texel with alpha 0 still does not count, so equality is not enough.
    for (const Case& c : {Case{1.0f, kRed}, Case{0.5f, kBlack}, Case{0.0f, kBlack}}) {
        SCOPED_TRACE(c.threshold);
        ClippingNode* clip = clipOverRed(picture(half.get(), 10, 10));
        clip->setAlphaThreshold(c.threshold);
        gl.show(clip);
        EXPECT_EQ(gl.pixel(15, 15), kRed);
        EXPECT_EQ(gl.pixel(25, 15), c.right);
        EXPECT_EQ(gl.pixel(40, 15), kBlack);
    }
}

TEST_F(ClippingTest, InvertedClipNestedInAClipCutsAHoleInsideIt) {
    ClippingNode* inner = clipOverRed(rect(10, 10, 10, 10));
    inner->setInverted(true);
    ClippingNode* outer = ClippingNode::create(rect(0, 0, 40, 40));
    outer->addChild(inner);
    gl.show(outer);
    EXPECT_EQ(gl.pixel(5, 5), kRed);
    // The hole is the inner stencil at 10..20, cut out of the outer square at 0..40.
    EXPECT_EQ(gl.pixel(15, 15), kBlack);  // the hole
    EXPECT_EQ(gl.pixel(30, 30), kRed);
    EXPECT_EQ(gl.pixel(50, 30), kBlack);  // outside the outer clip
}

// Two rectangles mark the outer level in the stencil: the inner level must keep its bit.
TEST_F(ClippingTest, AClipNestedInAStencilMarkedClipKeepsTheOuterMark) {
    eng::Node* marks = eng::Node::create();
    marks->addChild(rect(0, 0, 40, 40));
    marks->addChild(rect(44, 0, 10, 10));
    ClippingNode* inner = clipOverRed(rect(10, 10, 10, 10));
    inner->setInverted(true);
    ClippingNode* outer = ClippingNode::create(marks);
    outer->addChild(inner);
    gl.show(outer);
    EXPECT_EQ(gl.pixel(5, 5), kRed);
    // This point lies in the second mark, x 44..54, y 0..10, away from the inner hole. It is red
    // only if the inner clip is held to both marks and leaves them standing.
    EXPECT_EQ(gl.pixel(47, 5), kRed);
    EXPECT_EQ(gl.pixel(15, 15), kBlack);
    EXPECT_EQ(gl.pixel(50, 30), kBlack);
}

TEST_F(ClippingTest, StencilChildrenMovedOrHiddenTakeEffectNextFrame) {
    // The stencil is a bare node that draws nothing itself; the hole comes from its child, so
    // children must be walked anew each frame.
    eng::Node* holes = eng::Node::create();
    Sprite* hole = rect(10, 10, 10, 10);
    holes->addChild(hole);
    ClippingNode* clip = clipOverRed(holes);
    clip->setInverted(true);
    gl.show(clip);
    EXPECT_EQ(gl.pixel(15, 15), kBlack);
    hole->setVisible(false);  // a hidden hole cuts nothing
    gl.step();
    EXPECT_EQ(gl.pixel(15, 15), kRed);
    hole->setVisible(true);
    // The hole moves to x 40..50, y 30..40. Its old place must fill with red again, which shows
    // that no stale stencil is kept.
    hole->setPosition({40, 30});
    gl.step();
    EXPECT_EQ(gl.pixel(15, 15), kRed);
    EXPECT_EQ(gl.pixel(45, 35), kBlack);
}

TEST_F(ClippingTest, StencilFollowsTheClipsTransformAndLifecycle) {
    // The reference keeps the stencil alive for the check made after its clip has been removed.
    eng::RefPtr<Sprite> stencil = rect(0, 0, 10, 10);
    ClippingNode* clip = clipOverRed(stencil.get());
    // The stencil's 0..10 lands at x 30..40, y 20..30, so (35, 25) is inside and (25, 25) is
    // outside.
    clip->setPosition({30, 20});  // the stencil moves with it; the content is offset too
    eng::Scene* scene = gl.show(clip);
    // The stencil is no child of the clip and has no parent, so it can only be running because the
    // clip passes its own start and stop on to it.
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_EQ(stencil->getParent(), nullptr);
    EXPECT_EQ(gl.pixel(35, 25), kRed);
    EXPECT_EQ(gl.pixel(25, 25), kBlack);
    clip->setVisible(false);  // an invisible clipping node draws nothing
    gl.step();
    EXPECT_EQ(gl.pixel(35, 25), kBlack);
    scene->removeChild(clip);
    EXPECT_FALSE(stencil->isRunning());
}

TEST_F(ClippingTest, StencilThatIsAlsoAChildElsewhereKeepsItsOwnLifecycle) {
    eng::RefPtr<Sprite> shared = rect(10, 10, 10, 10);
    eng::Node* root = eng::Node::create();
    root->addChild(shared.get());
    ClippingNode* clip = clipOverRed(shared.get());
    // Added after the shared picture, so the clip's red is drawn over the picture's own white.
    root->addChild(clip);
    eng::Scene* scene = gl.show(root);
    EXPECT_EQ(gl.pixel(15, 15), kRed);
    root->removeChild(clip);
    // The picture is still a child of the running root, so losing the clip must not stop it; only
    // the root's removal does.
    EXPECT_TRUE(shared->isRunning());
    scene->removeChild(root);
    EXPECT_FALSE(shared->isRunning());
}

}  // namespace
