// The tank's and the boat's direction entries over a ground direction move: the tank faces a direction (behind, the
// same way round as just ahead), follows points with its mode flag and level-dependent speeds and reach, and the boat
// swings onto a line by its turning circles.
#include "game/ai/entry/BoatEntries.h"
#include "game/ai/entry/DirectionSteering.h"
#include "game/ai/entry/TankEntries.h"
#include "game/ai/plan/BAPCondition.h"
#include "tests/game/ai/entry/EntryTest.h"
#include "tests/game/ai/entry/VehicleWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test::ai_direction_steering {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

constexpr float kHalfPi = 1.5707964f;
constexpr float kDegree = 0.017453292f;

using DirectionMove = GroundDirectionMove;

// The limits are set before a test calls vehicle(). The turn radius of 10 m is what the boat's
// turning circles are built from.
class Direction : public VehicleWorld {
protected:
    Direction() {
        mobile.maxSpeed = 10.0f;
        mobile.turnRadius = 10.0f;
    }
    struct Tick {
        bool ok, finished;
        // Lets a test compare both flags at once, so a move that ends well and one that ends in
        // failure cannot be mistaken for each other.
        bool operator==(const Tick&) const = default;
    };
    // Both flags start false, so a true one was written by the entry. The return value is expected
    // to be true even when the move fails; failure shows only in the flags.
    Tick tank(DirectionMove& move) {
        Tick tick{false, false};
        EXPECT_TRUE(EntryTankMoveToDirection().execute(&move, &bot, tick.ok, tick.finished));
        return tick;
    }
    Tick boat(DirectionMove& move) {
        Tick tick{false, false};
        EXPECT_TRUE(EntryBoatMoveToDirection().execute(&move, &bot, tick.ok, tick.finished));
        return tick;
    }
};

// Right is negative. A direction 45 degrees to the right gives -45 degrees; one 135 degrees to the
// right is held to -90, so the tank keeps turning right. The wanted speed is 0 because it turns on
// the spot.
TEST_F(Direction, FacingADirectionTheTankTurnsBehindTheSameWayRoundAsJustAhead) {
    GroundVehicle facingZ;
    const float r = 0.70710678f;
    struct Case {
        Vec3 d;
        float angle;
    };
    const Case cases[] = {{Vec3(0.0f, 0.0f, 1.0f), 0.0f}, {Vec3(r, 0.0f, r), -kHalfPi / 2.0f},
        {Vec3(r, 0.0f, -r), -kHalfPi}, {Vec3(-r, 0.0f, -r), kHalfPi}};
    for (const Case& c : cases) {
        const DirectionAim aim = tankFacingAim(facingZ, c.d);
        EXPECT_NEAR(aim.angle, c.angle, 1e-5f) << c.d.x << ", " << c.d.z;
        EXPECT_EQ(aim.speed, 0.0f);
    }
}

// The calls build on each other: mode and facing are passed by reference, and the second call
// needs the mode that the first one set.
TEST_F(Direction, FollowingPointsAFarTurnSetsTheModeAndFacingAlongTheWayClearsIt) {
    GroundVehicle t;
    t.maxSpeed = 10.0f;
    bool mode = false;
    Vec2 facing = t.groundFacing();
    // The first point lies atan(10 / 5) = 63 degrees to the right. The mode is set in this call,
    // but the speed is still the one for driving, 2 m/s; turning on the spot begins with the next
    // call.
    DirectionAim aim = tankPathAim(t, Pos2(10.0f, 5.0f), Pos2(20.0f, 5.0f), 0, 0, 100.0f, mode, facing);
    EXPECT_TRUE(mode) << "63 degrees right";
    EXPECT_FLOAT_EQ(aim.angle, -kHalfPi);
    EXPECT_FLOAT_EQ(aim.speed, 2.0f) << "still the table's: the lowest level beyond 30 degrees";

    aim = tankPathAim(t, Pos2(1.0f, 10.0f), Pos2(2.0f, 20.0f), 0, 0, 100.0f, mode, facing);
    EXPECT_FALSE(mode) << "6 degrees off: the mode clears";
    EXPECT_FLOAT_EQ(aim.angle, -kHalfPi) << "but this tick still turns on the spot";
    EXPECT_EQ(aim.speed, 0.0f);

    // The same points with the mode now clear: the tank steers the true angle, about -5.7 degrees,
    // and the limit of 1 m/s wins over the table's speed.
    aim = tankPathAim(t, Pos2(1.0f, 10.0f), Pos2(2.0f, 20.0f), 0, 0, 1.0f, mode, facing);
    EXPECT_FALSE(mode);
    EXPECT_NEAR(aim.angle, std::acos(0.0995037f) - kHalfPi, 1e-5f);
    EXPECT_FLOAT_EQ(aim.speed, 1.0f) << "held to the move's limit";

    // A point behind stops the tank in the very call that sets the mode, unlike the point 63
    // degrees off above.
    aim = tankPathAim(t, Pos2(1.0f, -10.0f), Pos2(2.0f, -20.0f), 0, 0, 100.0f, mode, facing);
    EXPECT_TRUE(mode) << "behind";
    EXPECT_EQ(aim.speed, 0.0f);
}

TEST_F(Direction, TheTanksSpeedsAndReachFollowTheLevelUnderIt) {
    struct Case {
        int level;
        float degrees, distance, speed;
    };
    // A sharper angle lowers the speed only while the point is near. At level 0, 31 degrees gives
    // 2 m/s at 10 m and 4 m/s at 61 m; at level 2 the full 10 m/s is already allowed at 20 m.
    const Case cases[] = {{0, 31.0f, 10.0f, 2.0f}, {0, 20.0f, 10.0f, 3.0f}, {0, 5.0f, 10.0f, 3.5f},
        {0, 1.0f, 10.0f, 4.0f}, {0, 31.0f, 61.0f, 4.0f}, {1, 51.0f, 10.0f, 3.0f}, {1, 20.0f, 10.0f, 4.0f},
        {1, 10.0f, 10.0f, 10.0f}, {1, 51.0f, 41.0f, 10.0f}, {2, 51.0f, 10.0f, 5.0f}, {2, 31.0f, 10.0f, 7.0f},
        {2, 51.0f, 20.0f, 10.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(tankWantedSpeed(c.level, 0, c.degrees * kDegree, c.distance, 10.0f), c.speed)
            << "level " << c.level << ", " << c.degrees << " degrees, " << c.distance << " m";

    // At 2 m/s the reach lies between 3.9 and 4.1 m on level 0 and between 4.9 and 5.1 m on level
    // 2, so the same point can count as passed on one level and not on another.
    GroundVehicle t;
    t.speed = 2.0f;
    t.velocity = Vec3(0.0f, 0.0f, 2.0f);
    EXPECT_TRUE(tankPassedFirstPoint(t, Pos2(0.0f, 3.9f), 0, 0));
    EXPECT_FALSE(tankPassedFirstPoint(t, Pos2(0.0f, 4.1f), 0, 0));
    EXPECT_TRUE(tankPassedFirstPoint(t, Pos2(0.0f, 4.9f), 1, 0));
    EXPECT_TRUE(tankPassedFirstPoint(t, Pos2(0.0f, 4.9f), 2, 0)) << "2.5 times 2 m/s";
    EXPECT_FALSE(tankPassedFirstPoint(t, Pos2(0.0f, 5.1f), 2, 0));
}

TEST_F(Direction, TheTanksMoveDropsAReachedPointAndFailsWithoutANextOne) {
    vehicle();
    DirectionMove move;
    // The first point is 2 m ahead at 3 m/s and so within reach. Dropping it leaves two points,
    // enough to steer on.
    move.points = {Pos2(0.0f, 2.0f), Pos2(0.0f, 30.0f), Pos2(0.0f, 60.0f)};
    move.lastSpeed = 3.0f;
    move.lastFacing = Vec2(0.0f, 1.0f);
    drive(Vec3(0.0f, 0.0f, 3.0f));
    // The inner parentheses keep the comma in the braces from splitting the macro's argument.
    EXPECT_TRUE(tank(move) == (Tick{true, false}));
    EXPECT_EQ(move.advances, 1);
    EXPECT_GT(input.getInput(quor::tal2::io::PIThrottle), 0.0f) << "driving on";
    EXPECT_FLOAT_EQ(move.lastSpeed, 3.0f);
    EXPECT_EQ(move.lastFacing, Vec2(0.0f, 1.0f));

    // Reaching the first of two points leaves none to follow the new first one, and the path aim
    // needs both. The move therefore ends as failed.
    move.points = {Pos2(0.0f, 1.0f), Pos2(0.0f, 30.0f)};
    EXPECT_TRUE(tank(move) == (Tick{false, true})) << "the last point reached";
    move.facingDirection = true;
    EXPECT_TRUE(tank(move) == (Tick{true, false})) << "facing the direction needs no points";
    move.stopping = true;
    EXPECT_TRUE(tank(move) == (Tick{true, true}));
    // Cleared again so that the missing equipment, not the stop, ends the move in the last call.
    move.stopping = false;
    bot.equipment = 0;
    EXPECT_TRUE(tank(move) == (Tick{false, true}));
}

// The status is read and written. From the same reference 50 m to the side, status 0 keeps
// circling and status 1 steers the opposite way, so the state must be carried from tick to tick.
TEST_F(Direction, ABoatSwingsOntoTheLineByItsTurningCircles) {
    vehicle();
    struct Case {
        const char* what;
        Pos2 reference;
        int statusBefore, status;
        float steer;
    };
    const Case cases[] = {
        {"the circles meet: straight on", Pos2(0.0f, 0.0f), 0, 2, 0.0f},
        {"the line's circle straight ahead", Pos2(0.0f, 50.0f), 0, 1, 0.0f},
        {"far to the left: keep circling", Pos2(-50.0f, 0.0f), 0, 0, -kHalfPi},
        {"once on course it steers the angle", Pos2(-50.0f, 0.0f), 1, 1, kHalfPi},
    };
    for (const Case& c : cases) {
        // A copy of the row's starting status, because boatLineAim replaces it.
        int status = c.statusBefore;
        const DirectionAim aim = boatLineAim(reading(), c.reference, Vec3(0.0f, 0.0f, 1.0f), 0, 0, status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_NEAR(aim.angle, c.steer, 1e-5f) << c.what;
        // The comparison is signed: the circling row at -90 degrees still runs at 4 m/s, and only
        // the last row slows to 3.
        EXPECT_FLOAT_EQ(aim.speed, c.steer > 0.2f ? 3.0f : 4.0f) << c.what;
    }
    DirectionMove move;
    move.reference = Pos2(0.0f, 50.0f);
    // Moving backwards at 2 m/s, so the speed stored in the move must carry a sign. The throttle
    // is positive because the wanted speed is 4 m/s forwards.
    drive(Vec3(0.0f, 0.0f, -2.0f));
    EXPECT_TRUE(boat(move) == (Tick{true, false}));
    EXPECT_EQ(move.status, 1);
    EXPECT_FLOAT_EQ(move.lastSpeed, -2.0f) << "reversing";
    EXPECT_GT(input.getInput(quor::tal2::io::PIThrottle), 0.0f) << "toward 4 m/s forwards";
}

// A refusal is reported through the flags and not through the return value. They start as true and
// false, the reverse of what is expected, so the entry has to write both.
TEST_F(Direction, TheDirectionEntriesServeTheirTypeAndRefuseAMoveOfAnotherClass) {
    EntryTankMoveToDirection tank;
    EntryBoatMoveToDirection boat;
    bool stop = false;
    ScriptedMove other(0, stop, Pos2(0.0f, 10.0f));
    for (BAPEntry* entry : {static_cast<BAPEntry*>(&tank), static_cast<BAPEntry*>(&boat)}) {
        EXPECT_EQ(entry->getTargetId(), BAPSTMoveToDirection);
        bool ok = true, finished = false;
        EXPECT_TRUE(entry->execute(&other, &bot, ok, finished));
        EXPECT_FALSE(ok);
        EXPECT_TRUE(finished);
        EXPECT_EQ(input.getInput(quor::tal2::io::PIYaw), 0.0f) << "nothing written";
    }
}

}  // namespace
}  // namespace tarvos::test::ai_direction_steering
