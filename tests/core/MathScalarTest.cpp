/*
 * Pins the scalar helpers at the edges of their input: arguments outside the domain, NaN,
 * infinities and values beyond the integer range. The cases are independent and share no state.
 * Conversions run through tables whose rows pair an input with its expected results, and those
 * checks stream the input so that a failing row can be told apart.
 */
#include "core/MathScalar.h"
#include "core/PowFix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quor::tal2 {
namespace {

TEST(MathScalar, TrigonometryClampsItsArguments)
{
    // Arguments are held to [-1000, 1000] radians, so both calls work on the same number and must
    // agree exactly.
    EXPECT_EQ(sin(2000.0f), sin(1000.0f));
    EXPECT_EQ(sin(-5000.0f), sin(-1000.0f));
    float s, c;
    sincos(1e9f, s, c);
    EXPECT_EQ(s, std::sin(1000.0f));
    EXPECT_EQ(c, std::cos(1000.0f));
    EXPECT_EQ(acos(1.5f), 0.0f);
    EXPECT_FLOAT_EQ(acos(-7.0f), 3.14159265f);
    EXPECT_FLOAT_EQ(asin(-3.0f), -1.57079633f);
    EXPECT_FLOAT_EQ(degToRad(180.0f), 3.14159265f);
}

TEST(MathScalar, FloatToIntTruncatesThenAddsAHalf)
{
    struct Case {
        float in;
        int out;
    };
    // The fraction is dropped before the half is added, and the sum is truncated again: -25.6
    // gives -25, then -24.5, then -24, while 25.6 gives 25, 25.5, 25.
    const Case cases[] = {{25.6f, 25}, {25.0f, 25}, {-25.6f, -24}, {-25.0f, -24}, {-0.39f, 0},
                          {0.0f, 0},   {99.99f, 99}, {-100.0f, -99}};
    for (const Case& c : cases) {
        // 12345 is no expected result, so a call that writes nothing fails.
        int out = 12345;
        floatToInt(&out, c.in);
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(MathScalar, FloatToIntKeepsOutOfRangeInputDefined)
{
    int out = 1;
    floatToInt(&out, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(out, 0);
    floatToInt(&out, 1e20f);
    EXPECT_GT(out, 2000000000);
    floatToInt(&out, -std::numeric_limits<float>::infinity());
    EXPECT_LT(out, -2000000000);
}

TEST(MathScalar, PowfixKeepsTheSignOfANegativeBase)
{
    // std::pow gives NaN for a negative base with a fractional exponent. Here the power is taken
    // of the magnitude and the sign put back, even for an even exponent: -(3^2) = -9.
    EXPECT_FLOAT_EQ(powfix(-8.0f, 1.0f / 3.0f), -2.0f);
    EXPECT_FLOAT_EQ(powfix(8.0f, 1.0f / 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(powfix(-3.0f, 2.0f), -9.0f);

    const std::complex<float> negative = powfix(std::complex<float>(-8.0f, 0.0f), 1.0f / 3.0f);
    EXPECT_NEAR(negative.real(), -2.0f, 1e-5f);
    EXPECT_NEAR(negative.imag(), 0.0f, 1e-5f);
    // 4i has magnitude 4 at 90 degrees, so its root has magnitude 2 at 45 degrees and both parts
    // are sqrt(2).
    const std::complex<float> positive = powfix(std::complex<float>(0.0f, 4.0f), 0.5f);
    EXPECT_NEAR(positive.real(), std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(positive.imag(), std::sqrt(2.0f), 1e-5f);
}

TEST(MathScalar, MinAndMax)
{
    EXPECT_EQ(min(3, -2), -2);
    EXPECT_EQ(max(3, -2), 3);
    EXPECT_EQ(min(0.5f, 1.5f), 0.5f);
    EXPECT_EQ(max(0.5f, 1.5f), 1.5f);
    EXPECT_EQ(max(static_cast<unsigned short>(7), static_cast<unsigned short>(65535)), 65535);
}

TEST(MathScalar, TruncationTowardZeroIsHeldInsideTheTargetsRange) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // NaN gives 0 and larger values stop at the limits of each target. 2147483520 is the largest
    // float below 2^31, so it must still pass through unchanged.
    const struct {
        float x;
        int toInt;
        unsigned int toUnsigned;
        int toByte;
    } cases[] = {{2.9f, 2, 2u, 2}, {-2.9f, -2, 0u, 0}, {-0.5f, 0, 0u, 0}, {nan, 0, 0u, 0},
        {3e9f, 2147483647, 3000000000u, 255}, {-3e9f, -2147483647 - 1, 0u, 0}, {inf, 2147483647, 4294967295u, 255},
        {-inf, -2147483647 - 1, 0u, 0}, {5e9f, 2147483647, 4294967295u, 255}, {254.99f, 254, 254u, 254},
        {255.0f, 255, 255u, 255}, {256.5f, 256, 256u, 255}, {2147483520.0f, 2147483520, 2147483520u, 255}};
    for (const auto& c : cases) {
        EXPECT_EQ(truncToInt(c.x), c.toInt) << c.x;
        EXPECT_EQ(truncToUnsigned(c.x), c.toUnsigned) << c.x;
        EXPECT_EQ(static_cast<int>(truncToByte(c.x)), c.toByte) << c.x;
    }
}

TEST(MathScalar, RoundingGoesHalfAwayFromZeroInsideTheIntRange) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float x;
        int rounded;
    } cases[] = {{2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {0.49f, 0}, {-1.5f, -2}, {nan, 0}, {inf, 2147483647},
        {-inf, -2147483647 - 1}, {1e10f, 2147483647}, {-1e10f, -2147483647 - 1}};
    for (const auto& c : cases)
        EXPECT_EQ(roundToInt(c.x), c.rounded) << c.x;
}

}  // namespace
}  // namespace quor::tal2
