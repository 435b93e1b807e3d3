#include <gtest/gtest.h>

#include "base/AutoreleasePool.h"
#include "base/RefPtr.h"
#include "kit/FrameCompare.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"

namespace {

using eng::Color4B;
using eng::RefPtr;

constexpr Color4B kGrey{100, 100, 100, 255};

// A 4x3 grey frame whose pixel (1, 2) is given.
RefPtr<eng::Image> frameWith(Color4B odd, int width = 4) {
    return kit::makePicture(width, 3, [odd](int x, int y) { return x == 1 && y == 2 ? odd : kGrey; });
}

TEST(FrameCompare, ToleranceDecidesWhichDifferencesCount) {
    struct Case {
        Color4B odd;
        int tolerance;
        bool matches;
    };
    const Case cases[] = {
        {kGrey, 0, true},
        {{102, 100, 100, 255}, 0, false},
        {{102, 100, 100, 255}, 2, true},
        {{100, 100, 100, 252}, 2, false},  // alpha counts like the colours
    };
    RefPtr<eng::Image> expected = frameWith(kGrey);
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<bool>(kit::framesMatch(*frameWith(c.odd), *expected, c.tolerance)), c.matches)
            << int(c.odd.r) << " " << int(c.odd.a) << " within " << c.tolerance;
    EXPECT_FALSE(kit::framesMatch(*frameWith(kGrey, 5), *expected));
    eng::AutoreleasePool::instance().drain();
}

TEST(FrameCompare, WritesTheDifferencePictureOnlyWhenFramesDiffer) {
    kit::TempDir dir;
    std::string path = (dir / "difference.png").string();
    RefPtr<eng::Image> expected = frameWith(kGrey);
    EXPECT_TRUE(kit::framesMatch(*frameWith(kGrey), *expected, 0, path));
    EXPECT_FALSE(std::filesystem::exists(path));

    ::testing::AssertionResult result = kit::framesMatch(*frameWith({0, 0, 0, 255}), *expected, 0, path);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("1 pixels differ"), std::string::npos) << result.message();
    RefPtr<eng::Image> difference = eng::Image::createFromFile(path);
    ASSERT_TRUE(difference);
    const std::uint8_t* odd = difference->getData() + (2 * 4 + 1) * 4;
    EXPECT_EQ((Color4B{odd[0], odd[1], odd[2], odd[3]}), (Color4B{255, 0, 0, 255}));
    const std::uint8_t* same = difference->getData();
    EXPECT_EQ((Color4B{same[0], same[1], same[2], same[3]}), (Color4B{25, 25, 25, 255}));
    eng::AutoreleasePool::instance().drain();
}

}  // namespace
