// The soldier's ground move in a direction: turning on the spot to the direction while the facing condition
// holds, walking the points otherwise (reaching a point by the path-finding level under the soldier, leading
// toward the point after next), the mouse look and throttle it writes, the pose keys, and its failures.
#include "game/ai/entry/EntryInfanteryMoveToDirection.h"

#include "game/ai/entry/IGroundDirectionMove.h"
#include "game/ai/plan/BAPAComponentSoldierPose.h"
#include "tests/game/ai/entry/EntryTest.h"
#include "tests/game/ai/entry/SoldierWorld.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tarvos::test::ai_infantery_direction {
namespace {

using namespace quor::gw::ai;
using namespace tarvos::test::soldier_entries;
namespace io = quor::tal2::io;

constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;

using DirectionMove = GroundDirectionMove;

// An aircraft's move of the same statement type, which offers nothing a ground entry reads.
using AircraftDirectionMove = EntryOnlyStatement<BAPSTMoveToDirection>;

class InfanteryDirection : public SoldierWorld {
protected:
    struct Tick {
        bool ok, finished;
        float look, throttle;
    };
    Tick run(BAPStatement& statement) {
        Tick tick{false, false, 0.0f, 0.0f};
        // 9 is a value the entry is not expected to produce, so finding it afterwards means the
        // input was not written. The returned true is checked here for failing ticks as well:
        // failure shows in ok, not in the result.
        input.setInput(io::PIMouseLookX, 9.0f);
        input.setInput(io::PIThrottle, 9.0f);
        EXPECT_TRUE(entry.execute(&statement, &bot, tick.ok, tick.finished));
        tick.look = input.getInput(io::PIMouseLookX);
        tick.throttle = input.getInput(io::PIThrottle);
        return tick;
    }
    static Vec3 bearing(float degrees) { return Vec3(std::sin(degrees * kDegree), 0.0f, std::cos(degrees * kDegree)); }
    EntryInfanteryMoveToDirection entry;
    DirectionMove move;
};

TEST_F(InfanteryDirection, FacingTheDirectionTurnsOnTheSpotTowardItsSide) {
    // The move has no points in this test: facing a direction reads none, so an empty list is no
    // failure here.
    move.facingDirection = true;
    struct Case {
        Vec3 direction;
        float look;
    };
    // Up to 10 degrees the look is the angle over 10, so 5 degrees gives 0.5 and 9 gives 0.9;
    // beyond that it is a fixed 5 toward the nearer side, for 30 as for 150. Straight behind has
    // no nearer side and gives 0, so the look does not turn the soldier.
    for (const Case& c : {Case{bearing(5), 0.5f}, Case{bearing(-5), -0.5f}, Case{bearing(9), 0.9f},
             Case{bearing(30), 5.0f}, Case{bearing(-30), -5.0f}, Case{bearing(150), 5.0f}, Case{bearing(-150), -5.0f},
             Case{Vec3(0.0f, 0.0f, -1.0f), 0.0f}}) {
        move.direction = c.direction;
        const Tick tick = run(move);
        EXPECT_TRUE(tick.ok);
        EXPECT_FALSE(tick.finished);
        EXPECT_NEAR(tick.look, c.look, 1e-5f) << c.direction.x << " " << c.direction.z;
        EXPECT_EQ(tick.throttle, 0.0f) << "turning on the spot";
    }
    EXPECT_EQ(move.advances, 0);
}

TEST_F(InfanteryDirection, WalksItsPointsAtFullSpeedLeadingTowardThePointAfterNext) {
    FakeLevelPathfinding levels;
    mobile.vehicle = 3;
    struct Case {
        const char* what;
        int level;
        float speed;
        std::vector<Pos2> points;
        int advances;
        float degrees;  // of the aim, clockwise from the view
    };
    // The expected aim, worked by hand: at speed 5 the lead is 2.5 * 5 - 10 = 2.5, laid along the
    // diagonal from the first point (0, 10). The aim is then about (1.77, 11.77), some 8.5 degrees
    // to the right, which is inside the proportional range and gives a look of about 0.85.
    const float lead = std::atan2(2.5f * std::sqrt(0.5f), 10.0f + 2.5f * std::sqrt(0.5f)) / kDegree;
    // At speed 2 the lead would be 5 - 10 = -5, and a negative lead counts as none. The limits are
    // strict: one level up, 4.9 is reached and 5.0 is not. Elsewhere the radius grows with speed,
    // 2.5 * 2 = 5. The cases that reach a point list three, because after the advance the entry
    // still needs a first and a second.
    for (const Case& c : {
             Case{"on the ground level no lead", 0, 5.0f, {Pos2(0, 10), Pos2(10, 10)}, 0, 0.0f},
             Case{"one level up: lead 2.5 v - 10", 1, 5.0f, {Pos2(0, 10), Pos2(10, 10)}, 0, lead},
             Case{"one level up, slow: no lead", 1, 2.0f, {Pos2(0, 10), Pos2(10, 10)}, 0, 0.0f},
             Case{"within 4 on the ground level", 0, 0.0f, {Pos2(0, 3.9f), Pos2(-4, 4), Pos2(0, 50)}, 1, -45.0f},
             Case{"within 5 one level up", 1, 0.0f, {Pos2(0, 4.9f), Pos2(4, 4), Pos2(0, 50)}, 1, 45.0f},
             Case{"5 one level up is not within", 1, 0.0f, {Pos2(0, 5.0f), Pos2(4, 4)}, 0, 0.0f},
             Case{"elsewhere within 2.5 v", 2, 2.0f, {Pos2(0, 4.9f), Pos2(-4, 4), Pos2(0, 50)}, 1, -45.0f},
         }) {
        levels.level = c.level;
        levels.groundLevel = 0;
        node.setPositionalSpeed(Vec3(0.0f, 0.0f, c.speed));
        // A run may erase the head of the list, so points and count are set afresh for each case.
        move.points = c.points;
        move.advances = 0;
        const Tick tick = run(move);
        EXPECT_TRUE(tick.ok) << c.what;
        EXPECT_FALSE(tick.finished) << c.what;
        EXPECT_EQ(move.advances, c.advances) << c.what;
        // The same steering rule as when facing a direction: a tenth of the angle up to 10
        // degrees, otherwise 5 toward the side.
        const float look = std::fabs(c.degrees) <= 10.0f ? c.degrees / 10.0f : (c.degrees > 0 ? 5.0f : -5.0f);
        EXPECT_NEAR(tick.look, look, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(tick.throttle, 4.0f / 6.829f) << c.what << ": the template's maximum speed";
    }
    EXPECT_EQ(levels.vehicles.back(), 3) << "the level of the soldier's vehicle class";
    // This run goes on with what the last case left: (-4, 4) and (0, 50), at speed 2. The first is
    // about 5.66 away, outside the radius of 5, so two points remain and the soldier still walks.
    // Speed 7 is above 6.829, so the throttle is held at 1.
    mobile.maxSpeed = 7.0f;
    EXPECT_FLOAT_EQ(run(move).throttle, 1.0f);
}

TEST_F(InfanteryDirection, BehindItTurnsAQuarterTurnTowardThePointsSide) {
    // The side comes from the sign of x. With x at 0 the point is exactly behind and neither side
    // is chosen, so the look is 0.
    for (const auto& [x, look] : {std::pair{5.0f, 5.0f}, std::pair{-5.0f, -5.0f}, std::pair{0.0f, 0.0f}}) {
        move.points = {Pos2(x, -20.0f), Pos2(x, -40.0f)};
        EXPECT_FLOAT_EQ(run(move).look, look) << x;
    }
}

TEST_F(InfanteryDirection, EndsWhenThePointsRunOutAndFailsWithoutSoldierOrItsStatement) {
    struct Case {
        const char* what;
        std::vector<Pos2> points;
        bool ok, finished;
    };
    FakeLevelPathfinding levels;
    // Walking needs two points after any advance. In the second case (0, 1) is within reach and is
    // dropped, which leaves (0, 8) alone and ends the move like the single point of the first
    // case. The end of the path is reported as ok false, and throttle 9 shows that the inputs were
    // not released.
    for (const Case& c : {Case{"no second point", {Pos2(0, 10)}, false, true},
             Case{"the last point reached", {Pos2(0, 1), Pos2(0, 8)}, false, true},
             Case{"no points", {}, false, true}}) {
        move.points = c.points;
        const Tick tick = run(move);
        EXPECT_EQ(tick.ok, c.ok) << c.what;
        EXPECT_EQ(tick.finished, c.finished) << c.what;
        EXPECT_EQ(tick.throttle, 9.0f) << c.what << ": nothing written";
    }
    move.points = {Pos2(0, 10), Pos2(0, 20)};
    // Two points are supplied so that the end can come from nothing but the break condition, which
    // finishes with ok true, unlike running out of points.
    move.stopping = true;
    Tick tick = run(move);
    EXPECT_TRUE(tick.ok && tick.finished) << "its break condition";
    move.stopping = false;
    bot.equipment = 0;
    tick = run(move);
    EXPECT_FALSE(tick.ok);
    EXPECT_TRUE(tick.finished) << "no soldier";

    // It has the same statement type as the ground move, so the type number cannot tell them
    // apart; the entry must find out whether the statement offers the ground interface before
    // reading it.
    AircraftDirectionMove aircraft;
    tick = run(aircraft);
    EXPECT_FALSE(tick.ok);
    EXPECT_TRUE(tick.finished) << "an aircraft's move is not read";
    EXPECT_EQ(tick.look, 9.0f);
}

TEST_F(InfanteryDirection, PressesThePoseKeysItself) {
    move.points = {Pos2(0, 10), Pos2(0, 20)};
    move.withPose = true;
    soldier->pose = 0;  // standing
    Tick tick = run(move);
    EXPECT_TRUE(tick.ok);
    EXPECT_EQ(input.getInput(io::PILie), 1.0f);
    EXPECT_EQ(input.getInput(io::PICrouch), 0.0f);
    EXPECT_TRUE(bot.requestedPoses.empty()) << "the bot is not asked";

    // The pose failure leaves finished false, so the move is not ended by it, whereas a lost
    // soldier or a spent path finishes the statement.
    soldier->pose = 7;  // no pose the bots know
    DebugCapture capture;
    tick = run(move);
    EXPECT_FALSE(tick.ok);
    EXPECT_FALSE(tick.finished);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Internal error, unknown pose."});
}

}  // namespace
}  // namespace tarvos::test::ai_infantery_direction
