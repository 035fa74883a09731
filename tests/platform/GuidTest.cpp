/*
 * Compares GUID values through IsEqualGUID and the operators, after changing the last byte and
 * then Data2.
 */
#include <gtest/gtest.h>

#include "platform/mac/Win32Types.h"

namespace {

TEST(Guid, IdsCompareByTheirSixteenBytes) {
    const GUID a{0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};
    GUID b = a;
    EXPECT_TRUE(IsEqualGUID(a, b));
    b.Data4[7] = 9;
    EXPECT_NE(a, b);
    b = a;
    b.Data2 = 0;
    EXPECT_FALSE(a == b);
}

}  // namespace
