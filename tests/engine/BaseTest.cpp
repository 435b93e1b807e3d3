/*
 * Checks the engine's basic pieces one by one: reference counting with the autorelease pool,
 * rectangle edges, affine transforms and log capture. The pool and the log capture are shared by
 * the process, so the tests drain or clear them explicitly.
 */
#include <gtest/gtest.h>

#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "base/RefPtr.h"
#include "math/AffineTransform.h"

namespace {

// Sets the caller's flag when destroyed, which makes the moment of deletion visible; the flag must
// outlive the object.
struct Tracked : eng::Ref {
    explicit Tracked(bool* flag) : destroyed(flag) {}
    ~Tracked() override { *destroyed = true; }
    bool* destroyed;
};

TEST(RefCounting, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    bool gone = false, kept = false;
    (new Tracked(&gone))->autorelease();
    eng::RefPtr<Tracked> holder(static_cast<Tracked*>((new Tracked(&kept))->autorelease()));
    eng::AutoreleasePool::instance().drain();
    EXPECT_TRUE(gone);
    EXPECT_FALSE(kept);
    // The drain dropped the pool's reference, so the holder has the last one and resetting it
    // destroys the object.
    holder.reset();
    EXPECT_TRUE(kept);
}

TEST(Rect, EdgesCountForContainmentAndIntersection) {
    eng::Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    EXPECT_TRUE(r.intersects({10, 0, 5, 5}));
    EXPECT_TRUE(r.intersects({2, 2, 1, 1}));
    EXPECT_FALSE(r.intersects({10.01f, 0, 5, 5}));
}

TEST(AffineTransform, ClockwiseRotationAndInverse) {
    // The right-hand factor applies first: (0, 1) turned 90 degrees clockwise is (1, 0), then
    // moved by 5 it is (6, 0).
    auto t = eng::AffineTransform::translation(5, 0) * eng::AffineTransform::rotationClockwise(90);
    eng::Vec2 p = t.apply(eng::Vec2{0, 1});
    EXPECT_NEAR(p.x, 6, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
    eng::Vec2 back = t.inverted().apply(p);
    EXPECT_NEAR(back.x, 0, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
}

TEST(Log, CaptureKeepsLinesAndReportsNameThePlace) {
    // Lines captured earlier would upset the exact count of two.
    eng::LogCapture::clear();
    eng::LogCapture::start();
    eng::log("%s size:%d", "list", 3);
    ENG_REPORT(false, "missing %s", "a.png");
    eng::LogCapture::stop();
    ASSERT_EQ(eng::LogCapture::lines().size(), 2u);
    EXPECT_EQ(eng::LogCapture::lines()[0], "list size:3");
    EXPECT_TRUE(eng::LogCapture::contains("missing a.png (" ));
}

}  // namespace
