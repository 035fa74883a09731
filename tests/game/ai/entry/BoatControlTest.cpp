// The boats' law on a reading of the boat: braking with the goal dead ahead, the manoeuvring branch's
// throttle and rudder by side and motion, the speed ceilings by path-finding level and angle, and the normal
// branch's regulated throttle and logarithmic rudder.
#include "game/ai/entry/BoatControl.h"
#include "game/ai/entry/GroundVehicle.h"
#include "game/ai/plan/BAPAMoveToDirect.h"
#include "game/ai/plan/BAPCondition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvos::test::ai_boat_control {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec2;
using quor::tal2::Vec3;
using quor::tal2::io::PlayerInput;

// A goal exactly abeam, the angle that belongs to the direction (1, 0).
constexpr float kHalfPi = 1.5707964f;

// A test sets the motion with moving(), then calls run(), which puts the boat through speedControl
// and reads back rudder and throttle. The move object lives as long as the fixture and remembers
// the last speed and heading, so a second run in one test depends on the first unless that memory
// is set again.
class BoatLaw : public ::testing::Test {
protected:
    BoatLaw() {
        input.setInputIsMapped(quor::tal2::io::PIYaw, true);
        input.setInputIsMapped(quor::tal2::io::PIThrottle, true);
        boat.maxSpeed = 10.0f;
    }
    // Facing +z at the forward speed.
    void moving(float v, float yawRate = 0.0f) {
        // The velocity keeps its sign to tell reversing from going forwards, while speed is only
        // the amount: moving(-2) gives a velocity of -2 and a speed of 2.
        boat.velocity = Vec3(0.0f, 0.0f, v);
        boat.speed = std::fabs(v);
        boat.angularVelocity = Vec3(0.0f, yawRate, 0.0f);
    }
    struct Out {
        float yaw, throttle;
    };
    Out run(const Vec2& direction, float drive, float angle, float throttleBefore = 0.0f, int level = 2) {
        // The previous throttle is an input to the law, not just a leftover: the manoeuvring
        // branch decides differently when it finds full reverse already set.
        input.setInput(quor::tal2::io::PIThrottle, throttleBefore);
        BoatControl::speedControl(boat, level, 0, direction, drive, angle, *move, 1.0e9f, input, drive);
        return {input.getInput(quor::tal2::io::PIYaw), input.getInput(quor::tal2::io::PIThrottle)};
    }
    GroundVehicle boat;
    PlayerInput input;
    std::unique_ptr<BAPAMoveTo> move{
        new BAPAMoveToDirect(nullptr, Pos3(0.0f, 0.0f, 50.0f), 1.0f, 1.0f, new BAPConFalse(), 0, 0, false)};
};

TEST_F(BoatLaw, ToldToStopWithTheGoalAheadItBrakesFullyThenLogarithmicallyThenLetsGo) {
    struct Case {
        float v, throttle;
    };
    // Below 1 m/s the brake follows log10(1 + 9v) against the motion: 0.5 m/s gives log10(5.5),
    // about 0.74. The curve reaches 1 at 1 m/s and is held there, so 2 m/s gives exactly -1. At
    // 0.02 m/s it would still be 0.07, but the throttle is let go.
    const Case cases[] = {{2.0f, -1.0f}, {-1.5f, 1.0f}, {0.5f, -std::log10(5.5f)}, {-0.5f, std::log10(5.5f)},
        {0.02f, 0.0f}};
    for (const Case& c : cases) {
        // The boat is turning and run() starts with a throttle of 0.3, so neither zero in the
        // results can come from an idle start.
        moving(c.v, 0.5f);
        const Out out = run(Vec2(0.0f, 1.0f), 0.0f, 0.0f, 0.3f);
        EXPECT_FLOAT_EQ(out.throttle, c.throttle) << "at " << c.v << " m/s";
        EXPECT_EQ(out.yaw, 0.0f) << "the rudder stays centred";
    }
}

TEST_F(BoatLaw, ManoeuvringTowardASideSteersByTheSideAndTheMotion) {
    struct Case {
        const char* what;
        float v, throttleBefore;
        float yaw, throttle;
    };
    // The goal is on the same side throughout. The rudder flips when the boat moves backwards,
    // because it then turns the other way; the throttle keeps to the present motion, even against
    // a forward drive, until 3 m/s is passed.
    const Case cases[] = {
        {"2 m/s forwards", 2.0f, 0.0f, 1.0f, 1.0f},
        {"full reverse is kept", 2.0f, -1.0f, 1.0f, -1.0f},
        {"2 m/s reversing", -2.0f, 0.0f, -1.0f, -1.0f},
        {"above 3 m/s it brakes", 4.0f, 1.0f, 1.0f, -1.0f},
        {"standing still it sets off forwards", 0.0f, 0.5f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        moving(c.v);
        const Out out = run(Vec2(1.0f, 0.0f), 1.0f, kHalfPi, c.throttleBefore);
        EXPECT_EQ(out.yaw, c.yaw) << c.what;
        EXPECT_EQ(out.throttle, c.throttle) << c.what;
    }
    moving(2.0f);
    EXPECT_EQ(run(Vec2(-1.0f, 0.0f), 1.0f, -kHalfPi).yaw, -1.0f) << "the other side";
    // At rest there is no motion to follow, so the drive value decides: -1 reverses both outputs
    // and 0 clears them, whatever the throttle was before.
    moving(0.0f);
    const Out backing = run(Vec2(1.0f, 0.0f), -1.0f, kHalfPi, 0.5f);
    EXPECT_EQ(backing.throttle, -1.0f) << "at rest, told to reverse";
    EXPECT_EQ(backing.yaw, -1.0f) << "at rest, told to reverse";
    const Out stopped = run(Vec2(1.0f, 0.0f), 0.0f, kHalfPi, 0.5f);
    EXPECT_EQ(stopped.throttle, 0.0f) << "at rest, told to stop";
    EXPECT_EQ(stopped.yaw, 0.0f) << "at rest, told to stop";
}

TEST_F(BoatLaw, SpeedCeilingsFollowTheLevelUnderTheBoatAndTheAngle) {
    struct Case {
        int level;
        float degrees, share;
    };
    // Angles are chosen on both sides of a step, such as 16 and 14.9 degrees. At the lowest levels
    // the ceiling is not highest dead ahead: it is 0.5 at 2.5 degrees but 0.4 at 1 degree. From
    // level 2 upwards the full speed is already allowed at 29.9 degrees.
    const Case cases[] = {
        {0, 31.0f, 0.3f},
        {0, 16.0f, 0.4f},
        {0, 14.9f, 0.5f},
        {0, 2.5f, 0.5f},
        {0, 1.0f, 0.4f},
        {-1, 1.0f, 0.4f},
        {1, 51.0f, 0.4f},
        {1, 20.0f, 0.6f},
        {1, 14.9f, 1.0f},
        {2, 51.0f, 0.6f},
        {3, 40.0f, 0.8f},
        {2, 29.9f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BoatControl::speedCeiling(c.level, 0, c.degrees * 0.017453292f, 10.0f), 10.0f * c.share)
            << "level " << c.level << " at " << c.degrees << " degrees";
}

TEST_F(BoatLaw, NormalDrivingRegulatesTheThrottleAndShapesTheRudderLogarithmically) {
    moving(3.0f);
    // The throttle is the speed still wanted less the last step's change: (5 - 3) - (2.5 - 3) =
    // 2.5, which is limited to 1.
    move->setLastSpeed(2.5f);
    const Out out = run(Vec2(0.0f, 1.0f), 1.0f, 0.1f, 0.0f, 0);
    EXPECT_FLOAT_EQ(out.throttle, 1.0f) << "target 5 m/s at the lowest level, 5.7 degrees";
    // The curve strengthens small corrections: sin(0.1) is about 0.1, yet the rudder gets about
    // 0.28.
    EXPECT_FLOAT_EQ(out.yaw, std::log10(1.0f + 9.0f * std::sin(0.1f)));
    EXPECT_FLOAT_EQ(move->getLastSpeed(), 3.0f) << "the speed is recorded";
    EXPECT_EQ(move->getLastHeading(), Pos2(0.0f, 1.0f)) << "and the facing";

    // Needed because the run above stored 3.0 as the last speed.
    move->setLastSpeed(4.5f);
    EXPECT_FLOAT_EQ(run(Vec2(0.0f, 1.0f), 1.0f, 0.1f, 0.0f, 0).throttle, 0.5f) << "(5 - 3) - (4.5 - 3)";
    // With the goal dead ahead the sine is 0, so only the damping is left: -0.1 becomes -log10(1 +
    // 9 * 0.1).
    moving(3.0f, 2.0f);
    EXPECT_FLOAT_EQ(run(Vec2(0.0f, 1.0f), 1.0f, 0.0f).yaw, -std::log10(1.9f)) << "turning damps the rudder by 0.1";
}

}  // namespace
}  // namespace tarvos::test::ai_boat_control
