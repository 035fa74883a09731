#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

namespace tarvos::test {

void expectNear(const quor::tal2::BaseVector3<float>& actual, const quor::tal2::BaseVector3<float>& expected,
    float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace tarvos::test
