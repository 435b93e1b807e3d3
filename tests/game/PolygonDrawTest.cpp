/*
 * Draws polygons into a test frame and reads pixels back to prove that the outline closes, stays
 * hollow, follows the given transform and needs at least two vertices.
 */
#include <gtest/gtest.h>

#include "Utils/Polygon.h"
#include "kit/GlHarness.h"
#include "render/Renderer.h"

namespace {

using kit::colors::kBlack;
using kit::colors::kWhite;

// Vertices on pixel centres, so each one-pixel line covers exactly one row or column.
const Polygon kTriangle({{10.5f, 10.5f}, {50.5f, 10.5f}, {10.5f, 40.5f}});

TEST(PolygonDraw, OutlineIsClosedAndHollow) {
    kit::GlHarness gl;
    ASSERT_TRUE(gl.ready());
    gl.drawFrame([] { kTriangle.draw(eng::Renderer::getInstance(), eng::AffineTransform::identity()); });
    EXPECT_EQ(gl.pixel(30, 10), kWhite) << "first edge";
    // On the slanted edge x 30.5 is halfway between 50.5 and 10.5, so y is halfway between 10.5
    // and 40.5: 25.5, the centre of row 25.
    EXPECT_EQ(gl.pixel(30, 25), kWhite) << "second edge";
    EXPECT_EQ(gl.pixel(10, 25), kWhite) << "closing edge, last vertex back to the first";
    EXPECT_EQ(gl.pixel(18, 18), kBlack) << "inside";
    EXPECT_EQ(gl.pixel(30, 12), kBlack) << "one line is one pixel wide";
}

TEST(PolygonDraw, FollowsTheNodeTransformAndNeedsTwoVertices) {
    kit::GlHarness gl;
    ASSERT_TRUE(gl.ready());
    gl.drawFrame([] {
        kTriangle.draw(eng::Renderer::getInstance(), eng::AffineTransform::translation(5, 0));
        Polygon({{30.5f, 30.5f}}).draw(eng::Renderer::getInstance(), eng::AffineTransform::identity());
    });
    // Moving 5 to the right takes the closing edge from column 10 to column 15.
    EXPECT_EQ(gl.pixel(15, 25), kWhite);
    EXPECT_EQ(gl.pixel(10, 25), kBlack);
    EXPECT_EQ(gl.pixel(30, 30), kBlack) << "a single vertex draws nothing";
}

}  // namespace
