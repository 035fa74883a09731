// Tanks: the coarse-steering threshold (60 degrees in an emergency move, 30 otherwise, never above 90), the
// facing and speed a move records after steering, the angle to turn on the spot (pi straight behind) and
// turning on the spot with its speed limit.
#include "game/ai/entry/TankControl.h"
#include "game/ai/entry/TankEntries.h"
#include "tests/game/ai/entry/EntryTest.h"
#include "tests/game/ai/entry/VehicleWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tarvos::test::ai_tank_control {
namespace {

using namespace quor::gw::ai;
using quor::tal2::io::PIThrottle;
using quor::tal2::io::PIYaw;

// Used both for the fine-turn expectation of 45 degrees and for the turn angles, whose range is
// plus or minus a half turn.
constexpr float kPi = 3.14159265f;

class Tank : public VehicleWorld {
protected:
    // The body is built here, so each test starts with a placed vehicle and a valid bot.equipment.
    Tank() {
        mobile.maxSpeed = 10.0f;
        vehicle();
    }
    // Both helpers read back the inputs that the entry or the control has just written.
    float turn() { return input.getInput(PIYaw); }
    float throttle() { return input.getInput(PIThrottle); }
    bool stop = false;
};

// The target at (30, 30) lies 45 degrees off the facing (0, 1), between the two thresholds, so the
// same move is coarse at 30 degrees and fine at 60.
TEST_F(Tank, AnEmergencyMoveSteersFinelyUpToSixtyDegreesANormalOneUpToThirty) {
    drive(Vec3(0.0f, 0.0f, 3.0f));
    EntryTankMoveTo entry;
    for (bool emergency : {false, true}) {
        ScriptedMove move(0, stop, Pos2(30.0f, 30.0f));  // 45 degrees right
        move.emergency = emergency;
        // Both flags start at the opposite of the expected result, so a call that writes neither
        // of them fails the check.
        bool ok = false, finished = true;
        entry.execute(&move, &bot, ok, finished);
        EXPECT_TRUE(ok && !finished);
        if (emergency) {
            EXPECT_NEAR(turn(), kPi / 4.0f, 1e-4f) << "fine";
            EXPECT_NE(throttle(), 0.0f);
        } else {
            EXPECT_EQ(turn(), 1.0f) << "full lock";
            EXPECT_EQ(throttle(), 0.0f) << "and no throttle above 2 m/s";
        }
        EXPECT_FLOAT_EQ(move.getLastSpeed(), 3.0f) << "the speed is recorded after steering";
        EXPECT_EQ(move.getLastHeading(), Pos2(0.0f, 1.0f)) << "and the facing";
    }
    // Half a metre away counts as arrived: the recorded speed stays 0 although the vehicle still
    // drives at 3 m/s.
    ScriptedMove arriving(0, stop, Pos2(0.5f, 0.0f));
    bool ok = false, finished = true;
    entry.execute(&arriving, &bot, ok, finished);
    EXPECT_EQ(arriving.getLastSpeed(), 0.0f) << "arrival records nothing";
}

TEST_F(Tank, AThresholdAbove90DegreesActsAs90) {
    drive(Vec3(0.0f, 0.0f, 3.0f));
    struct Case {
        float angle, threshold;
        bool coarse;
    };
    // 90 degrees is 1.571 rad, so 1.6 is coarse and 1.5 fine although the threshold says 120. With
    // -40 the switch lies between 0.6 and 0.8 rad, which fits 40 degrees (0.698 rad): the sign
    // does not count.
    const Case cases[] = {{1.6f, 120.0f, true}, {1.5f, 120.0f, false}, {0.8f, -40.0f, true}, {0.6f, -40.0f, false}};
    for (const Case& c : cases) {
        // Preset in each round, so a throttle of 0 can only come from the coarse branch.
        input.setInput(PIThrottle, 0.5f);
        TankControl::controlTowardsDirection(own(), nullptr, nullptr, nullptr, input, Vec2(1.0f, 0.0f), 10.0f, 1.0f,
            c.angle, 1.0f, c.threshold);
        EXPECT_EQ(throttle() == 0.0f, c.coarse) << c.angle << " rad with a threshold of " << c.threshold;
        EXPECT_EQ(turn(), c.coarse ? 1.0f : std::min(c.angle, 1.0f)) << "the fine turn is held to 1";
    }
}

TEST_F(Tank, TheTurnAngleReachesPiStraightBehind) {
    struct Case {
        Vec2 d;
        float angle;
    };
    // The square root of one half, which gives the diagonals unit length.
    const float r = 0.70710678f;
    // Right is negative and left positive. The rear diagonals need the full range: an arcsine
    // alone would give pi/4 instead of 3 pi/4 for (-r, -r).
    const Case cases[] = {{Vec2(0.0f, 1.0f), 0.0f}, {Vec2(1.0f, 0.0f), -kPi / 2.0f}, {Vec2(-1.0f, 0.0f), kPi / 2.0f},
        {Vec2(0.0f, -1.0f), kPi}, {Vec2(-r, -r), 3.0f * kPi / 4.0f}, {Vec2(r, -r), -3.0f * kPi / 4.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(TankControl::turnAngle(c.d, Vec2(0.0f, 1.0f), Vec2(1.0f, 0.0f)), c.angle, 1e-5f)
            << c.d.x << ", " << c.d.y;
}

TEST_F(Tank, OnTheSpotItTurnsAgainstTheAngleAndEasesTheThrottleAboveTheAnglesSpeedLimit) {
    struct Case {
        const char* what;
        float angle, speed;
        bool forward;
        float turn, throttle;
    };
    // The limit grows with the angle: 0.08 m/s already eases the throttle at 0.5 rad, while 0.9
    // m/s does not at pi. Driving backwards flips the sign of both turn and throttle.
    const Case cases[] = {
        {"0.5 rad, below the limit of 0.075 m/s", 0.5f, 0.07f, true, -1.0f, 1.0f},
        {"0.5 rad, above it", 0.5f, 0.08f, true, -1.0f, 0.4f},
        {"backwards", 0.5f, 0.08f, false, 1.0f, -0.4f},
        {"straight behind", kPi, 0.9f, true, -1.0f, 1.0f},
        {"to the left", -0.5f, 0.0f, true, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        drive(Vec3(c.speed, 0.0f, 0.0f));
        TankControl::turnTowardsDirection(c.angle, 0.0f, c.forward, own(), nullptr, nullptr, input, nullptr);
        EXPECT_EQ(turn(), c.turn) << c.what;
        EXPECT_FLOAT_EQ(throttle(), c.throttle) << c.what;
    }
}

}  // namespace
}  // namespace tarvos::test::ai_tank_control
