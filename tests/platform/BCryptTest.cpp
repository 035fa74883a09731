/*
 * Checks the random byte call: two 32-byte fills must succeed and differ, and calls that break its
 * argument rules must get the matching status.
 */
#include "platform/mac/BCrypt.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(BCryptGenRandom, FillsFromTheSystemGeneratorOnly) {
    std::array<unsigned char, 32> first{}, second{};
    ASSERT_EQ(BCryptGenRandom(nullptr, first.data(), ULONG(first.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG),
              STATUS_SUCCESS);
    ASSERT_EQ(BCryptGenRandom(nullptr, second.data(), ULONG(second.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG),
              STATUS_SUCCESS);
    EXPECT_NE(first, second);  // 2^-256 to fail by chance
    EXPECT_NE(first, decltype(first){});

    unsigned char byte = 0;
    // A null handle needs the system generator flag.
    EXPECT_EQ(BCryptGenRandom(nullptr, &byte, 1, 0), STATUS_INVALID_HANDLE);
    int algorithm = 0;
    // With that flag, a handle that is not null is refused.
    EXPECT_EQ(BCryptGenRandom(&algorithm, &byte, 1, BCRYPT_USE_SYSTEM_PREFERRED_RNG), STATUS_INVALID_PARAMETER);
    EXPECT_EQ(BCryptGenRandom(nullptr, nullptr, 1, BCRYPT_USE_SYSTEM_PREFERRED_RNG), STATUS_INVALID_PARAMETER);
    // A null buffer passes when the length is zero.
    EXPECT_EQ(BCryptGenRandom(nullptr, nullptr, 0, BCRYPT_USE_SYSTEM_PREFERRED_RNG), STATUS_SUCCESS);
}

}  // namespace
