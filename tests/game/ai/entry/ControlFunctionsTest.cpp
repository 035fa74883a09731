/*
 * Checks the feedback laws that nudge a control output toward its goal, and the box geometry on
 * the ground plane. The two laws read the frame time through aiTimer, so their fixture puts a fake
 * timer with a 0.1 s frame there; the geometry needs no clock and runs without a fixture. The laws
 * add to the output they are given, so each row starts from its own copy, and the expected value
 * is that start plus one frame's correction, held to -1..1. Geometry rows preset the output with
 * -7 to show whether a call wrote to it.
 */
#include "game/ai/entry/ControlFunctions.h"

#include "game/ai/api/IAITimer.h"
#include "game/ai/util/PlaneGeometry.h"
#include "tests/fakes/FakeAI.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace tarvos::test::ai_control {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;
using quor::tal2::Vec2;

// Gives both laws a frame of 0.1 s. A test may change timer.timeIncrease before a call, because
// the slot holds the address of this timer and not a copy of its value.
class ControlLaws : public ::testing::Test {
protected:
    ControlLaws() { timer.timeIncrease = 0.1f; }
    FakeAITimer timer;
    ScopedSlot<IAITimer*> mTimerSlot{aiTimer, &timer};
};

// The output is the value before the call and expected the value after it. The value and previous
// columns are the readings of this frame and the last, from which closing or opening follows.
struct LinearCase {
    const char* what;
    float target, value, previous, output, lookAhead, scale, expected;
};

// Gain -1 and a frame of 0.1 s: the output moves by f * 0.1 * error.
TEST_F(ControlLaws, UpdateLinearPicksTheBandOfTheRelativeErrorAndWhetherItCloses) {
    // Traced for "2% closing": the value is 0.2 short of 10 and came from 9.79, so the factor is
    // 0.27 and the output rises by 0.27 * 0.1 * 0.2 = 0.0054. Moving away takes a smaller factor,
    // 0.02 here. The scale divides the relative error only for choosing the band: 20% with scale
    // 10 is treated as 2%, yet the correction still uses the full error of 2. With look-ahead, 9.7
    // to 9.8 in 0.1 s is 1 per second, which predicts 10.8 and an error of 0.8 past the target.
    const LinearCase cases[] = {
        {"on target and still: unchanged", 10, 10, 10, 0.3f, 0, 1, 0.3f},
        {"target 0, still, tiny error: unchanged", 0, 0.005f, 0.005f, 0.3f, 0, 1, 0.3f},
        {"lowest band closing", 10, 9.995f, 9.994f, 0, 0, 1, 0.02f * 0.1f * 0.005f},
        {"2% closing", 10, 9.8f, 9.79f, 0, 0, 1, 0.27f * 0.1f * 0.2f},
        {"2% opening", 10, 9.8f, 9.81f, 0, 0, 1, 0.02f * 0.1f * 0.2f},
        {"7% closing", 10, 9.3f, 9.29f, 0, 0, 1, 0.55f * 0.1f * 0.7f},
        {"7% opening", 10, 9.3f, 9.31f, 0, 0, 1, 0.27f * 0.1f * 0.7f},
        {"20% closing", 10, 8, 7.99f, 0, 0, 1, 1.0f * 0.1f * 2},
        {"20% opening", 10, 8, 8.01f, 0, 0, 1, 0.55f * 0.1f * 2},
        {"far off: full factor, clamped", 10, 0, 0, 0.5f, 0, 1, 1.0f},
        {"scale 10 moves 20% into the 1%-5% band", 10, 8, 7.99f, 0, 0, 10, 0.27f * 0.1f * 2},
        {"negative target closing", -10, -9.8f, -9.79f, 0, 0, 1, -0.27f * 0.1f * 0.2f},
        {"negative, clamped at -1", -10, 10, 10, -0.9f, 0, 1, -1.0f},
        {"target 0 takes the absolute error", 0, 0.2f, 0.2f, 0, 0, 1, -0.55f * 0.1f * 0.2f},
        {"look-ahead overshoots: error turns negative", 10, 9.8f, 9.7f, 0, 1, 1, -0.27f * 0.1f * 0.8f},
    };
    for (const LinearCase& c : cases) {
        // The law changes its argument in place, and the row is const.
        float output = c.output;
        updateLinear(c.target, c.value, c.previous, output, -1.0f, c.lookAhead, c.scale);
        EXPECT_NEAR(output, c.expected, 2e-6f) << c.what;
    }
}

// Error and change are in radians, while the bands in the row names are in degrees. Equal signs of
// the two mean that the error grows; a change of 0 counts as steady.
struct AngleCase {
    const char* what;
    float error, change, output, expected;
};

// Traced for "1-2 growing": 0.03 rad is 1.72 degrees, so the factor is 57.29578 and the output
// moves by 57.29578 * 0.1 * 0.03 = 0.172. With the same gain of -1 a positive error raises the
// output here, whereas in updateLinear a value above the target lowers it.
TEST_F(ControlLaws, UpdateAnglePicksTheBandOfThePredictedErrorAndWhetherItGrows) {
    const AngleCase cases[] = {
        {"below 0.5 degrees shrinking: unchanged", 0.005f, -0.001f, 0.25f, 0.25f},
        {"below 0.5 degrees growing", 0.005f, 0.001f, 0, 28.647888f * 0.1f * 0.005f},
        {"0.5-1 growing", 0.012f, 0.001f, 0, 28.647888f * 0.1f * 0.012f},
        {"0.5-1 steady", 0.012f, 0, 0, 0.5729578f * 0.1f * 0.012f},
        {"1-2 growing", 0.03f, 0.001f, 0, 57.29578f * 0.1f * 0.03f},
        {"1-2 steady", 0.03f, 0, 0, 11.459155f * 0.1f * 0.03f},
        {"2-4 growing", 0.05f, 0.001f, 0, 85.943665f * 0.1f * 0.05f},
        {"2-4 steady", 0.05f, 0, 0, 45.83662f * 0.1f * 0.05f},
        {"4 and above growing: clamped", 0.2f, 0.001f, 0, 1.0f},
        {"4 and above steady", 0.1f, 0, 0, 57.29578f * 0.1f * 0.1f},
        {"negative growing", -0.03f, -0.001f, 0, -57.29578f * 0.1f * 0.03f},
        {"negative clamped at -1", -0.5f, 0, -0.5f, -1.0f},
    };
    for (const AngleCase& c : cases) {
        float output = c.output;
        updateAngle(c.error, c.change, output, -1.0f, 0.0f, 1.0f);
        EXPECT_NEAR(output, c.expected, 2e-6f) << c.what;
    }
}

// Both settings choose the band, but only the look-ahead also changes the error that is
// multiplied: the scaled call still corrects by 0.05, the predicted one by 0.11.
TEST_F(ControlLaws, ScaleAndLookAheadShiftTheAngleBands) {
    float output = 0.0f;
    // 0.05 rad is in 2-4 degrees, but with scale 2 in 1-2 (steady: 0.2 * 180/pi).
    updateAngle(0.05f, 0.0f, output, -1.0f, 0.0f, 2.0f);
    EXPECT_NEAR(output, 11.459155f * 0.1f * 0.05f, 2e-6f);
    // Back to 0, since the law would add to the result of the first call.
    output = 0.0f;
    // Rate 0.1 rad/s, 1 s ahead: predicted 0.11, growing.
    updateAngle(0.01f, 0.01f, output, -1.0f, 1.0f, 1.0f);
    // 0.11 rad is 6.3 degrees, in the top band. The result of 0.945 stays just under the clamp, so
    // the factor itself is visible, unlike in the growing row of 0.2 rad above.
    EXPECT_NEAR(output, 85.943665f * 0.1f * 0.11f, 2e-6f);
}

// A rate is a change divided by the frame time, which has no meaning for a frame of 0 or less.
// Errors and look-ahead are large here, so any correction would show; the comparison is exact
// because nothing may be written.
TEST_F(ControlLaws, APausedFrameLeavesTheOutputsAlone) {
    for (float dt : {0.0f, -0.1f}) {
        timer.timeIncrease = dt;
        float linear = 0.4f, angle = -0.4f;
        updateLinear(10.0f, 0.0f, 1.0f, linear, -1.0f, 0.5f, 1.0f);
        updateAngle(1.0f, 0.5f, angle, -1.0f, 0.5f, 1.0f);
        EXPECT_EQ(linear, 0.4f) << dt;
        EXPECT_EQ(angle, -0.4f) << dt;
    }
}

// Unlike the laws above it keeps no sum: the starting 7 is overwritten, and the third argument,
// 123, has no influence on the result.
TEST(ControlGeometry, SimpleRegIsTheClampedDifference) {
    const float cases[][3] = {{0.3f, 0.1f, 0.2f}, {5, 0, 1}, {-5, 0, -1}, {0, 0, 0}};
    for (const auto& c : cases) {
        float output = 7.0f;
        simpleReg(c[0], c[1], 123.0f, output);
        EXPECT_FLOAT_EQ(output, c[2]) << c[0] << " " << c[1];
    }
}

TEST(ControlGeometry, IsInBoxCountsEdgesInside) {
    const struct {
        Pos2 p;
        bool inside;
    } cases[] = {{Pos2(5, 5), true}, {Pos2(0, 0), true}, {Pos2(10, 10), true}, {Pos2(10, 0), true}, {Pos2(0, 7), true},
        {Pos2(-0.01f, 5), false}, {Pos2(5, 10.01f), false}, {Pos2(11, -1), false}};
    for (const auto& c : cases)
        EXPECT_EQ(isInBox(c.p, Pos2(0, 0), Pos2(10, 10)), c.inside) << c.p.x << ", " << c.p.y;
}

TEST(ControlGeometry, GetIntersectionFindsWhereTheRayLeavesTheBox) {
    const struct {
        const char* what;
        Pos2 high;
        Vec2 direction;
        Pos2 p;
        bool hit;
        Pos2 expected;
    } cases[] = {
        {"up", Pos2(10, 10), Vec2(0, 1), Pos2(3, 3), true, Pos2(3, 10)},
        {"down", Pos2(10, 10), Vec2(0, -1), Pos2(3, 4), true, Pos2(3, 0)},
        {"left", Pos2(10, 10), Vec2(-1, 0), Pos2(3, 4), true, Pos2(0, 4)},
        {"right", Pos2(10, 10), Vec2(1, 0), Pos2(3, 4), true, Pos2(10, 4)},
        {"diagonal to the corner", Pos2(10, 10), Vec2(1, 1), Pos2(5, 5), true, Pos2(10, 10)},
        {"steep leaves through the top", Pos2(10, 10), Vec2(1, 2), Pos2(5, 5), true, Pos2(7.5f, 10)},
        {"flat leaves through the side", Pos2(10, 10), Vec2(2, -1), Pos2(5, 5), true, Pos2(10, 2.5f)},
        {"from the edge outward", Pos2(10, 10), Vec2(1, 0), Pos2(10, 5), true, Pos2(10, 5)},
        {"zero width: the point", Pos2(0, 10), Vec2(0, 1), Pos2(0, 3), true, Pos2(0, 3)},
        {"zero depth: the point", Pos2(10, 0), Vec2(1, 0), Pos2(4, 0), true, Pos2(4, 0)},
        {"zero direction", Pos2(10, 10), Vec2(0, 0), Pos2(3, 3), false, Pos2(-7, -7)},
        {"outside", Pos2(10, 10), Vec2(0, 1), Pos2(3, 11), false, Pos2(-7, -7)},
        {"outside a flat box", Pos2(0, 10), Vec2(0, 1), Pos2(3, 3), false, Pos2(-7, -7)},
    };
    for (const auto& c : cases) {
        Pos2 result(-7, -7);
        // Fully qualified because quor::tal2 has a function of the same name that takes the same
        // arguments.
        EXPECT_EQ(quor::gw::ai::getIntersection(Pos2(0, 0), c.high, c.direction, c.p, result), c.hit) << c.what;
        EXPECT_FLOAT_EQ(result.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(result.y, c.expected.y) << c.what;
    }
}

TEST(ControlGeometry, TheGroundPlaneFormSharesTheCrossingButNotTheInsideTest) {
    Pos2 out(-7, -7);
    quor::tal2::getIntersection(Pos2(0, 0), Pos2(10, 10), Vec2(0, 1), Pos2(3, 3), out);
    EXPECT_EQ(out.x, 3.0f);
    EXPECT_EQ(out.y, 10.0f);
    out.set(-7, -7);
    quor::tal2::getIntersection(Pos2(0, 0), Pos2(10, 10), Vec2(0, 0), Pos2(3, 3), out);
    EXPECT_EQ(out.x, -7.0f) << "no edge takes a zero direction: the output stays";
    // Without the inside test a point beyond the box still finds the line's crossing.
    EXPECT_TRUE(quor::tal2::getBoxExit(Pos2(0, 0), Pos2(10, 10), Vec2(0, 1), Pos2(3, -5), out));
    // From (3, -5) going up, the exit is the far edge at y = 10, not the near one at y = 0 where
    // the ray enters.
    EXPECT_EQ(out.y, 10.0f);
}

}  // namespace
}  // namespace tarvos::test::ai_control
