/*
 * Checks vectors and matrices with one EXPECT_NEAR per component, so a mismatch doesn't stop the
 * comparison and one call can report several differing components.
 */
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

namespace tarvos::test {

void expectNear(const quor::tal2::BaseVector3<float>& actual, const quor::tal2::BaseVector3<float>& expected,
    float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

void expectMatrixNear(const quor::tal2::Mat4& actual, const quor::tal2::Mat4& expected, float tolerance,
    const std::string& what) {
    // The indices go into the message because the macro would print only the expressions, not
    // which cell differed.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual(r, c), expected(r, c), tolerance) << what << " at (" << r << ", " << c << ")";
}

}  // namespace tarvos::test
