/*
 * Compares vectors and matrices element by element within an absolute tolerance, and builds simple
 * translation and rotation matrices as test input. A tolerance of 0 demands equal values.
 */
#pragma once
// Comparisons shared by the math tests.
#include "core/Matrix4.h"

#include <gtest/gtest.h>

namespace quor::tal2::test {

inline void expectVecNear(const BaseVector3<float>& v, const BaseVector3<float>& e, float tolerance = 1e-5f)
{
    EXPECT_NEAR(v.x, e.x, tolerance);
    EXPECT_NEAR(v.y, e.y, tolerance);
    EXPECT_NEAR(v.z, e.z, tolerance);
}

inline void expectMatNear(const BaseMatrix4<float>& m, const BaseMatrix4<float>& e, float tolerance = 1e-5f)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m(i), e(i), tolerance) << "element " << i;
}

inline Mat4 translation(float x, float y, float z)
{
    Mat4 m;
    m.setIdentity();
    // Row 3 holds the translation because points are row vectors; element 15 keeps the identity's
    // 1.
    m.at(3) = Vec3(x, y, z);
    return m;
}

// The rotation part from (yaw, pitch, roll) in degrees, no translation.
inline Mat4 rotation(float yawDeg, float pitchDeg, float rollDeg)
{
    Mat4 m;
    m.setIdentity();
    setRotation(m, Vec3(yawDeg, pitchDeg, rollDeg));
    return m;
}

inline Pos3 transformed(const BaseMatrix4<float>& m, const Pos3& p)
{
    Pos3 out;
    m.transformVec(p, out);
    return out;
}

}  // namespace quor::tal2::test
