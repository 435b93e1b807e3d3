/*
 * Checks that a nine-slice sprite drawn at its picture's own size gives the same bytes as a plain
 * sprite, and that a missing picture yields null and a log entry naming it. The drawing test
 * writes a small picture to a temporary directory, loads it both ways, draws each in a frame of
 * its own and compares the captured frames.
 */
#include <gtest/gtest.h>

#include "base/RefPtr.h"
#include "kit/CapturedLog.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "render/Renderer.h"
#include "sprite/NineSliceSprite.h"

namespace {

using eng::NineSliceSprite;

TEST(NineSliceSprite, AtItsNaturalSizeItDrawsExactlyLikeThePlainSprite) {
    kit::GlHarness gl(32, 24);
    ASSERT_TRUE(gl.ready());
    kit::TempDir dir;
    const std::string file = (dir / "button.png").string();
    // Each pixel gets a colour of its own, at most (220, 210, 90), so a shifted or stretched slice
    // changes the bytes.
    eng::RefPtr<eng::Image> picture(kit::makePicture(12, 8, [](int x, int y) {
        return eng::Color4B{static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 30), 90, 255};
    }));
    ASSERT_TRUE(picture->saveToFile(file, false));

    eng::RefPtr<NineSliceSprite> slices = NineSliceSprite::create(file, {3, 2, 6, 4});
    ASSERT_TRUE(slices);
    EXPECT_EQ(slices->getPreferredSize(), eng::Size(12, 8));
    EXPECT_EQ(slices->getCapInsets(), eng::Rect(3, 2, 6, 4));
    slices->setPreferredSize(eng::Sprite::create(file)->getContentSize());
    eng::RefPtr<eng::Sprite> plain = eng::Sprite::create(file);
    for (eng::Node* node : {static_cast<eng::Node*>(slices.get()), static_cast<eng::Node*>(plain.get())})
        node->setPosition({16, 12});

    gl.drawFrame([&] { slices->visit(eng::Renderer::getInstance(), eng::AffineTransform::identity()); });
    eng::RefPtr<eng::Image> sliced = gl.frame();
    gl.drawFrame([&] { plain->visit(eng::Renderer::getInstance(), eng::AffineTransform::identity()); });
    eng::RefPtr<eng::Image> expected = gl.frame();
    // std::equal reads as many bytes from the second frame as the first has, so the lengths must
    // match first.
    ASSERT_EQ(sliced->getDataLength(), expected->getDataLength());
    EXPECT_TRUE(std::equal(sliced->getData(), sliced->getData() + sliced->getDataLength(), expected->getData()));
    // Two empty frames would compare equal too; this shows that something was drawn.
    EXPECT_NE(gl.pixel(16, 12), (eng::Color4B{0, 0, 0, 255}));
}

TEST(NineSliceSprite, MissingPictureGivesNullWithAReport) {
    kit::GlHarness gl(8, 8);
    ASSERT_TRUE(gl.ready());
    kit::CapturedLog log;
    EXPECT_EQ(NineSliceSprite::create("ui/none_such.png"), nullptr);
    EXPECT_TRUE(log.contains("ui/none_such.png"));
}

}  // namespace
