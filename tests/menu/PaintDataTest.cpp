/*
 * Checks the vertex arithmetic for clipping, averaging and turning, and the lookup of blend
 * function names, on plain values without a system.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "menu/PaintData.h"

namespace quor::vyne {
namespace {

TEST(PaintData, ClipInterpolatesPositionAndColour) {
    Vertex a, b, v;
    a.set(0, 0, 0, Color(1, 0, 0, 1));
    b.set(2, 4, 6, Color(0, 0, 1, 0));
    v.calculateClip(a, b, 0);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.color.red, 1);
    v.calculateClip(a, b, 1);
    EXPECT_EQ(v.z, 6);
    EXPECT_EQ(v.color.blue, 1);
    // Halfway between the ends, y is 0 + (4 - 0) * 0.5 = 2, and alpha is mixed like the colours,
    // from 1 towards 0.
    v.calculateClip(a, b, 0.5f);
    EXPECT_FLOAT_EQ(v.y, 2);
    EXPECT_FLOAT_EQ(v.color.red, 0.5f);
    EXPECT_FLOAT_EQ(v.color.green, 0);
    EXPECT_FLOAT_EQ(v.color.blue, 0.5f);
    EXPECT_FLOAT_EQ(v.color.alpha, 0.5f);
}

TEST(PaintData, RotationAverageAndBlendNames) {
    PaintData quad;
    quad.vertices[0].set(0, 0, 0, Color(1, 1, 1, 1));
    quad.vertices[1].set(2, 0, 0, Color(1, 1, 1, 1));
    quad.vertices[2].set(2, 2, 0, Color(1, 1, 1, 1));
    quad.vertices[3].set(0, 2, 4, Color(1, 1, 1, 1));
    Coordinate3 mean;
    // Averages all four corners: x is (0 + 2 + 2 + 0) / 4 = 1 and z is (0 + 0 + 0 + 4) / 4 = 1.
    quad.averageCoordinate(mean);
    EXPECT_FLOAT_EQ(mean.x, 1);
    EXPECT_FLOAT_EQ(mean.y, 1);
    EXPECT_FLOAT_EQ(mean.z, 1);

    PaintData turned;
    turned.vertices[0].set(1, 0, 3, Color(1, 1, 1, 1));
    turned.rotateZ(Coordinate2{}, static_cast<float>(M_PI / 2));
    // A positive quarter turn takes (1, 0) to (0, -1). The float angle is not exactly a quarter
    // turn, hence the tolerance; z is left alone.
    EXPECT_NEAR(turned.vertices[0].x, 0, 1e-6);
    EXPECT_NEAR(turned.vertices[0].y, -1, 1e-6);
    EXPECT_EQ(turned.vertices[0].z, 3);

    EXPECT_STREQ(PaintData::blendFuncName(0), "ERROR");
    EXPECT_STREQ(PaintData::blendFuncName(8), "One minus source alpha");
    // Numbers outside the names give null, while 0 has a text of its own, so a caller must check
    // before printing.
    EXPECT_EQ(PaintData::blendFuncName(12), nullptr);
    EXPECT_EQ(PaintData::blendFuncName(-1), nullptr);
}

}  // namespace
}  // namespace quor::vyne
