/*
 * Checks the orthographic projection and the vector product against values worked out by hand.
 * Vectors are rows, so translation sits in the last row.
 */
#include <gtest/gtest.h>

#include "platform/mac/D3DXMath.h"

namespace {

TEST(D3DXMath, OrthoLHScalesTheBoxAndMapsNearToZeroAndFarToOne) {
    D3DMATRIX out;
    // Filled with 7 first, so each zero counted below must have been written by the call.
    for (auto& row : out.m)
        for (float& value : row)
            value = 7.0f;
    EXPECT_EQ(D3DXMatrixOrthoLH(&out, 800.0f, 600.0f, 1.0f, 1001.0f), &out);
    EXPECT_FLOAT_EQ(out.m[0][0], 0.0025f);
    EXPECT_FLOAT_EQ(out.m[1][1], 2.0f / 600.0f);
    // The depth scale is 1 / (1001 - 1) and the offset below it is -1 times that.
    EXPECT_FLOAT_EQ(out.m[2][2], 0.001f);
    EXPECT_FLOAT_EQ(out.m[3][2], -0.001f);
    EXPECT_EQ(out.m[3][3], 1.0f);
    int zeros = 0;
    for (auto& row : out.m)
        for (float value : row)
            zeros += value == 0.0f;
    // Sixteen elements less three scales, the depth offset and the corner 1.
    EXPECT_EQ(zeros, 11);
    // Depth of a point on the far plane.
    EXPECT_FLOAT_EQ(1001.0f * out.m[2][2] + out.m[3][2], 1.0f);
}

TEST(D3DXMath, AVectorTimesAMatrixIsTheRowVectorProduct) {
    matrix44 matrix;
    for (int i = 0; i < 16; ++i)
        matrix.m[i] = static_cast<float>(i + 1);
    const vector4 point = vector4(1.0f, 2.0f, 3.0f, 1.0f) * matrix;
    // Column 0 holds 1, 5, 9, 13, giving 51.
    EXPECT_EQ(point.x, 1 * 1 + 2 * 5 + 3 * 9 + 13);
    EXPECT_EQ(point.y, 1 * 2 + 2 * 6 + 3 * 10 + 14);
    EXPECT_EQ(point.w, 1 * 4 + 2 * 8 + 3 * 12 + 16);
    // Made from a vector3, w is 0: the translation row does not move a direction.
    const vector4 direction = vector4(vector3{1.0f, 2.0f, 3.0f}) * matrix;
    EXPECT_EQ(direction.x, 1 * 1 + 2 * 5 + 3 * 9);
    EXPECT_EQ(direction.z, 1 * 3 + 2 * 7 + 3 * 11);
}

}  // namespace
