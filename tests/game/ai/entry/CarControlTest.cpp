// The driving law of cars and tanks on a reading of the vehicle: full lock beyond the coarse limit, the
// angle mirrored while rolling against the drive, the damped fine turn (held only for tanks), the speed
// ceiling from rough ground and rolling, the look-ahead along the travel (the facing at rest), and the reset
// groups.
#include "core/SmartPtr.h"
#include "game/ai/entry/CarControl.h"
#include "game/ai/entry/GroundVehicle.h"
#include "game/ai/util/ResponseCurves.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvos::test::ai_car_control {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;
using quor::tal2::Vec2;
using quor::tal2::Vec3;
using quor::tal2::io::PlayerInput;

// A terrain that counts its normal queries and notes where they were asked.
class CountingTerrain : public FakeTerrain {
public:
    // The override is const, so it can record only through a mutable member. World x and z go into
    // a Pos2, which makes y in the record the world's z.
    void getNormal(float x, float z, Vec3& normal) const override {
        asked.push_back(Pos2(x, z));
        FakeTerrain::getNormal(x, z, normal);
    }
    // Kept in call order, so an index tells the side line and the sample: 0 to 20 are the left
    // line, 21 to 41 the right.
    mutable std::vector<Pos2> asked;
};

// 30 degrees in radians. An angle of 0.541 (31 degrees) lies beyond it, while 0.5 still gets the
// fine turn.
constexpr float kCoarse = 0.5235988f;

class CarLaw : public ::testing::Test {
protected:
    // The turn goes to input 0 and the throttle to input 3, both among the ids mapped here. The
    // box, 2 m wide, sets where the two side lines of the look-ahead start.
    CarLaw() {
        SCurve::init();
        for (int id = 0; id < 4; ++id)
            input.setInputIsMapped(id, true);
        car.turnInput = 0;
        car.throttleInput = 3;
        car.boxMinX = -1.0f;
        car.boxMaxX = 1.0f;
    }
    // Moving along +z at the speed (backwards when negative), turning at the yaw rate.
    void moving(float speed, float yawRate = 0.0f, float rollRate = 0.0f) {
        car.velocity = Vec3(0.0f, 0.0f, speed);
        // The speed is a magnitude; only the velocity keeps the sign, so moving(-1) reads as 1 m/s
        // travelling along -z.
        car.speed = std::fabs(speed);
        car.angularVelocity = Vec3(0.0f, yawRate, rollRate);
    }
    struct Out {
        float turn, throttle;
    };
    // The goal direction is fixed at +z. The angle is handed over separately and need not agree
    // with it, and opposite signs of drive and motion stand for rolling against the drive.
    Out steer(float angle, float drive, float motion, float maxSpeed = 30.0f, bool clamp = false) {
        CarControl::steer(car, input, {Vec2(0.0f, 1.0f), maxSpeed, drive, angle, motion}, kCoarse, clamp);
        return {input.getInput(0), input.getInput(3)};
    }
    GroundVehicle car;
    PlayerInput input;
    quor::tal2::SmartPtr<CountingTerrain> terrain{new CountingTerrain()};
    // Declared after terrain because its initializer reads terrain.get(), and members are
    // initialised in order of declaration.
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, terrain.get()};
};

TEST_F(CarLaw, FarOffOrWithoutDriveItTurnsFullLockAndHoldsSpeedAtTwoMetresPerSecond) {
    struct Case {
        const char* what;
        float angle, drive, speed;
        float turn, throttle;
    };
    // At 3 m/s the throttle is let go, at 1.5 m/s it follows the drive. Without drive even 0.1
    // rad, well inside the coarse limit, gives full lock, and only an angle of exactly 0 leaves
    // the wheel straight.
    const Case cases[] = {
        {"31 degrees right, fast: no throttle", 0.541f, 1.0f, 3.0f, 1.0f, 0.0f},
        {"31 degrees left, slow: the drive", -0.541f, 1.0f, 1.5f, -1.0f, 1.0f},
        {"reversing slowly far off: reverse throttle", -0.6f, -1.0f, -1.0f, -1.0f, -1.0f},
        {"no drive, slow: throttle 1.0", 0.1f, 0.0f, 1.0f, 1.0f, 1.0f},
        {"no drive, goal dead ahead: no turn", 0.0f, 0.0f, 2.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        moving(c.speed);
        // Motion follows the drive so that no row is mirrored; a row without drive takes 1 as its
        // motion.
        const Out out = steer(c.angle, c.drive, c.drive == 0.0f ? 1.0f : c.drive);
        EXPECT_FLOAT_EQ(out.turn, c.turn) << c.what;
        EXPECT_FLOAT_EQ(out.throttle, c.throttle) << c.what;
    }
}

TEST_F(CarLaw, TheFineTurnIsDampedByTheYawRateAndMirroredWhileRollingAgainstTheDrive) {
    struct Case {
        const char* what;
        float angle, yawRate, motion;
        bool clamp;
        float turn;
    };
    // A yaw rate against the turn adds to it: 0.1 with -2 rad/s gives 0.1 + 0.5 = 0.6. The second
    // and third rows differ only in the clamp flag, which cuts 1.75 to 1.
    const Case cases[] = {
        {"0.1 + 2/4", 0.1f, -2.0f, 1.0f, false, 0.6f},
        {"0.5 + 20/16, a car's turn is not held", 0.5f, -20.0f, 1.0f, false, 1.75f},
        {"a tank's is", 0.5f, -20.0f, 1.0f, true, 1.0f},
        {"still rolling back under forward drive: mirrored", 0.2f, 0.0f, -1.0f, false, -0.2f},
        {"the damping is held to 10", 0.0001f, 1000.0f, 1.0f, false, 0.0001f - 10.0f},
    };
    for (const Case& c : cases) {
        moving(1.0f, c.yawRate);
        EXPECT_NEAR(steer(c.angle, 1.0f, c.motion, 30.0f, c.clamp).turn, c.turn, 1e-5f) << c.what;
    }
}

// The throttle compares the speed driven with the lowest ceiling. The same 5 m/s therefore speeds
// up on flat ground, and brakes once rolling or the vehicle's top speed pushes the ceiling under
// 5.
TEST_F(CarLaw, FlatGroundAllowsTwentyMetresPerSecondUntilRollingLowersTheCeiling) {
    EXPECT_FLOAT_EQ(CarControl::speedCeiling(0.0f, 0.002f), 20.0f);
    EXPECT_FLOAT_EQ(CarControl::speedCeiling(1.0e6f, 1.0f), 2.0f) << "never below 2";
    EXPECT_FLOAT_EQ(CarControl::bumpiness(car, Vec2(0.0f, 1.0f)), 0.0f);
    moving(5.0f);
    EXPECT_FLOAT_EQ(steer(0.0f, 1.0f, 1.0f).throttle, 1.0f) << "5 m/s under a ceiling of 20: speed up";
    moving(5.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(steer(0.0f, 1.0f, 1.0f).throttle, -1.0f) << "rolling at 1 rad/s: 20/11 m/s, slow down";
    // Calling moving() again puts the roll rate back to 0, so the braking below comes from the top
    // speed of 3 m/s alone.
    moving(5.0f);
    EXPECT_FLOAT_EQ(steer(0.0f, 1.0f, 1.0f, 3.0f).throttle, -1.0f) << "the vehicle's own top speed";
}

// Each side contributes the largest change of normal between its samples. Both lines cross the one
// edge at z = 10, so the result is 10 + 10 = 20 degrees.
TEST_F(CarLaw, EachSideLineAsksTwentyOneNormalsAlongTheTravelAndKeepsItsLargestStep) {
    // Ground tilted by 10 degrees beyond z = 10.
    const float tilt = 10.0f / 57.295776f;
    terrain->normalAt = [tilt](float, float z) {
        return z > 10.0f ? Vec3(0.0f, std::cos(tilt), std::sin(tilt)) : Vec3(0.0f, 1.0f, 0.0f);
    };
    EXPECT_NEAR(CarControl::bumpiness(car, Vec2(0.0f, 1.0f)), 20.0f, 0.01f) << "10 degrees on each side";
    ASSERT_EQ(terrain->asked.size(), 42u);
    EXPECT_EQ(terrain->asked[0], Pos2(-1.0f, 0.0f)) << "the left line starts at the box's minimum x";
    EXPECT_EQ(terrain->asked[21], Pos2(1.0f, 0.0f));
    EXPECT_NEAR(terrain->asked[20].y, 19.0f, 1e-4f) << "its last sample is 0.95 of 20 m ahead";

    // Emptied so that the next count covers one steer() call and not the 42 queries before it.
    terrain->asked.clear();
    car.facing = Vec3(1.0f, 0.0f, 0.0f);
    // With no velocity the look-ahead has to take the facing. It is +x here while steer() still
    // passes +z as the goal direction, so samples along x show which of the two was used.
    moving(0.0f);
    steer(0.0f, 1.0f, 1.0f);
    ASSERT_EQ(terrain->asked.size(), 42u) << "fine steering looks ahead every tick";
    // The line starts at x = -1 and its last sample lies 19 m on: -1 + 19 = 18.
    EXPECT_NEAR(terrain->asked[20].x, 18.0f, 1e-4f) << "at rest along the facing, from x = -1";
}

TEST_F(CarLaw, ResetGroupsClearTheFixedAxesLookAndButtonsOnlyWhenAsked) {
    using namespace quor::tal2::io;
    struct Case {
        bool movement, look, actions;
        std::vector<int> cleared;
    };
    // PIAction and PIMenuSelect4 are in this list but in no row's cleared set, so they must keep
    // 0.5 even when the actions are reset.
    const std::vector<int> all = {PIYaw, PIPitch, PIRoll, PIThrottle, PIMouseLookX, PIMouseLookY, PIFire, PIAction,
        PIAltFire, PIMenuSelect1, PIMenuSelect3, PIMenuSelect4, PICrouch, PILie, PIUse, PIReload};
    const Case cases[] = {
        {false, false, false, {}},
        {true, false, false, {PIYaw, PIPitch, PIRoll, PIThrottle}},
        {false, true, false, {PIMouseLookX, PIMouseLookY}},
        {false, false, true, {PIFire, PIAltFire, PIMenuSelect1, PIMenuSelect3, PICrouch, PILie, PIUse, PIReload}},
    };
    for (const Case& c : cases) {
        // A fresh record for each row, filled with 0.5, so that a cleared input (0) differs from
        // an untouched one and nothing carries over.
        PlayerInput record;
        for (int id : all) {
            record.setInputIsMapped(id, true);
            record.setInput(id, 0.5f);
        }
        // The result is true even for the first row, which asks for no group.
        EXPECT_TRUE(CarControl::resetControls(record, c.movement, c.look, c.actions));
        for (int id : all) {
            const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), id) != c.cleared.end();
            EXPECT_EQ(record.getInput(id), cleared ? 0.0f : 0.5f) << "input " << id;
        }
    }
}

}  // namespace
}  // namespace tarvos::test::ai_car_control
