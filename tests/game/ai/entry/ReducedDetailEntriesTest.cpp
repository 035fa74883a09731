// The entries of vehicles at lower detail over one vehicle in the bots' world: the step at a share of the
// top speed (a fifth of it while facing away), the turn limit (radius at least 1, at least pi/800 a step),
// sinking while high above ground, the half-metre step, standing on land or floating, the boat's
// path-finding check, a vanished object, and the Light move along the strategic path.
#include "game/ai/entry/ReducedDetailEntries.h"
#include "game/ai/entry/ReducedDetailMove.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/game/ai/entry/EntryTest.h"
#include "tests/game/ai/entry/VehicleWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test::ai_reduced_detail {
namespace {

using namespace quor::gw::ai;

// Runs the medium and light vehicle entries on one vehicle in a fake world and reads the outcome
// from the vehicle's placement matrix. A test sets speed, ground or water, places the vehicle,
// makes a scripted move with a goal and hands it to run, which executes a single tick and answers
// its ok and finished flags. Position and axes carry over between ticks of a test, so cases that
// depend on the start put the vehicle back first. Moves read the shared stop flag when they run,
// so a later change to it still reaches them. The rotation helper is tested alone, without the
// world.
class LowerDetail : public VehicleWorld {
protected:
    LowerDetail() {
        mobile.maxSpeed = 10.0f;
        // Only the bare pointer is passed here; the geometry member keeps a reference, so the fake
        // stays alive while the test body runs.
        ground.geometry = geometry.get();
    }
    struct Tick {
        bool ok, finished;
        bool operator==(const Tick&) const = default;
    };
    // The return value of execute must be true even for a tick that fails, such as one without
    // equipment; failure shows in ok alone.
    Tick run(BAPEntry& entry, ScriptedMove& move) {
        Tick tick{false, false};
        EXPECT_TRUE(entry.execute(&move, &bot, tick.ok, tick.finished));
        return tick;
    }
    Vec3 position() { return Vec3(placed().at(3)); }
    Vec3 forward() { return Vec3(placed().at(2)); }
    Vec3 up() { return Vec3(placed().at(1)); }
    bool stop = false;
    quor::tal2::SmartPtr<FakeGeometry> geometry{new FakeGeometry()};
};

TEST_F(LowerDetail, FacingAwayItStillMovesAtAFifthWhileTurningNoFasterThanARadiusOfOne) {
    // Below the smallest radius of 1, so the 0.12 m step turns by 0.12 / 1 rad. The configured
    // radius would give 0.12 / 0.5 = 0.24 rad.
    mobile.turnRadius = 0.5f;
    vehicle();
    ScriptedMove move(0, stop, Pos2(5.0f, -50.0f));
    move.setStatus(4);
    EntryMoveToMedium entry;
    EXPECT_TRUE(run(entry, move) == (Tick{true, false}));
    // 0.6 of 10 m/s, a fifth of it, for 0.1 s; the turn is 0.12 rad, not 0.24.
    const Vec2 toGoal = Vec2(5.0f, -50.0f) * (1.0f / Vec2(5.0f, -50.0f).getMagnitude());
    // The step goes straight toward the goal, not along the forward axis, which has turned by only
    // 0.12 rad.
    EXPECT_NEAR(position().x, 0.12f * toGoal.x, 1e-5f);
    EXPECT_NEAR(position().z, 0.12f * toGoal.y, 1e-5f);
    EXPECT_NEAR(forward().x, std::sin(0.12f), 1e-5f) << "turning toward the goal's side";
    EXPECT_NEAR(forward().z, std::cos(0.12f), 1e-5f);
    EXPECT_EQ(move.getStatus(), 0);
    EXPECT_TRUE(node.isSleeping()) << "its physics sleeps";
}

TEST_F(LowerDetail, ASlowVehicleStillTurnsPiOver800AStepAndAPointInReachIsTakenAtOnce) {
    // Even at full speed this is 0.001 m in 0.1 s, at most 0.001 rad over a radius of 1 or more.
    // The floor of pi/800, about 0.0039 rad, therefore decides the turn, here to the left, toward
    // -x.
    mobile.maxSpeed = 0.01f;
    vehicle();
    ScriptedMove away(0, stop, Pos2(-30.0f, 30.0f));
    EntryMoveToMedium entry;
    run(entry, away);
    EXPECT_NEAR(forward().x, -std::sin(3.14159265f / 800.0f), 1e-6f);

    mobile.maxSpeed = 20.0f;
    // The point is about 0.98 m away: more than half a metre, yet less than a step at the new
    // speed, so the vehicle lands on it and does not overshoot.
    ScriptedMove close(0, stop, Pos2(0.4f, 0.9f));
    close.removal = 0.1f;
    run(entry, close);
    EXPECT_NEAR(position().x, 0.4f, 1e-5f) << "within one step and beyond 0.5 m: onto the point";
    EXPECT_NEAR(position().z, 0.9f, 1e-5f);
}

TEST_F(LowerDetail, APointWithinHalfAMetreIsPassedByHalfAMetreAlongTheForwardAxisUnlessAfterAnObject) {
    vehicle();
    EntryMoveToMedium toPoint;
    EntryMoveToObjectMedium afterObject;
    struct Case {
        BAPEntry* entry;
        float z;
    };
    // Both entries get the same move with its point 0.3 m ahead, so the different result comes
    // from the entry: 0.5 passes the point, 0.3 stops on it.
    const Case cases[] = {{&toPoint, 0.5f}, {&afterObject, 0.3f}};
    for (const Case& c : cases) {
        face(Vec2(0.0f, 1.0f));
        body->setAbsolutePosition(Pos3(0.0f, 0.0f, 0.0f));
        ScriptedMove move(bot.equipment, stop, Pos2(0.0f, 0.3f));
        // Has to be less than 0.3, or the point would already count as reached and neither kind of
        // step would be seen.
        move.removal = 0.1f;
        run(*c.entry, move);
        EXPECT_NEAR(position().z, c.z, 1e-5f);
    }
}

TEST_F(LowerDetail, HighAboveTheGroundItSinksByTheClearanceInsteadOfSnappingDown) {
    mobile.lodHeight = 0.75f;
    ground.clearance = 2.0f;
    struct Case {
        float y, after;
    };
    // From 10 the vehicle sinks by the clearance, 10 - 2 = 8. From 3 it is close enough to be set
    // at its placement height of 0.75 at once.
    const Case cases[] = {{10.0f, 8.0f}, {3.0f, 0.75f}};
    for (const Case& c : cases) {
        // Built on the first pass only; the second case moves the same body.
        if (!body)
            vehicle();
        body->setAbsolutePosition(Pos3(0.0f, c.y, 0.0f));
        ScriptedMove move(0, stop, Pos2(0.0f, 50.0f));
        EntryMoveToMedium entry;
        run(entry, move);
        EXPECT_FLOAT_EQ(position().y, c.after) << "from " << c.y;
    }
}

TEST_F(LowerDetail, ABoatFloatsUprightInDeepWaterAndSitsTiltedOnTheBottomInShallowWater) {
    mobile.lodHeight = 1.0f;
    // A unit vector (0.36 + 0.64 = 1), so the tilted up axis can be compared with it directly.
    ground.normal = Vec3(0.6f, 0.8f, 0.0f);
    vehicle();
    struct Case {
        float water, y;
        Vec3 up;
    };
    // Deep water gives the surface plus the placement height, 5 + 1 = 6, with a vertical up axis.
    // At 0.5 the boat rests on the bottom, 0 + 1 = 1, and takes the ground's normal as its up
    // axis.
    const Case cases[] = {{5.0f, 6.0f, Vec3(0.0f, 1.0f, 0.0f)}, {0.5f, 1.0f, Vec3(0.6f, 0.8f, 0.0f)}};
    EntryMoveToMediumBoat entry;
    for (const Case& c : cases) {
        ground.water = c.water;
        ScriptedMove move(0, stop, Pos2(0.0f, 50.0f));
        run(entry, move);
        EXPECT_FLOAT_EQ(position().y, c.y) << "water at " << c.water;
        EXPECT_NEAR(up().x, c.up.x, 1e-6f);
        EXPECT_NEAR(up().y, c.up.y, 1e-6f);
        // After the tilt the forward axis must be square to the new up axis again, or the frame
        // would be skewed.
        EXPECT_NEAR(forward().dot(up()), 0.0f, 1e-6f);
    }
}

TEST_F(LowerDetail, APathFindingBoatDoesNotStepBetweenTwoInvalidPositions) {
    FakeGroundPathfinding paths;
    // Start and end of the step both lie in this one cell, so the check finds two invalid
    // positions.
    paths.invalid = {Pos2(0.0f, 0.0f)};
    vehicle();
    ScriptedMove move(0, stop, Pos2(0.0f, 50.0f));
    move.setStatus(3);
    EntryMoveToMediumBoat entry;
    timer.timeIncrease = 0.01f;  // a step of 0.09 m stays in cell (0, 0)
    move.pathfinding = true;
    EXPECT_TRUE(run(entry, move) == (Tick{true, false}));
    EXPECT_EQ(position(), Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(move.getStatus(), 3) << "nothing written";
    // The same step without the check: 0.9 of 10 m/s for 0.01 s is 0.09 m.
    move.pathfinding = false;
    run(entry, move);
    EXPECT_NEAR(position().z, 0.09f, 1e-5f);
}

TEST_F(LowerDetail, MovesAfterAnObjectEndWhenItVanishesAndKeepFollowingOnArrival) {
    vehicle();
    EntryMoveToObjectMedium onLand;
    EntryMoveToObjectMediumBoat boat;
    EntryMoveToMedium toPoint;
    for (BAPEntry* entry : {static_cast<BAPEntry*>(&onLand), static_cast<BAPEntry*>(&boat)}) {
        // No object has this number, so the target counts as vanished. The move then ends with ok
        // set, as a normal end and not as a failure.
        ScriptedMove gone(0xBADu, stop, Pos2(0.0f, 50.0f));
        EXPECT_TRUE(run(*entry, gone) == (Tick{true, true}));
        ScriptedMove there(bot.equipment, stop, Pos2(0.0f, 1.0f));
        // Stays set for the rest of the test: the object moves ignore the path's end, while the
        // point move below finishes by it.
        bot.atEnd = true;
        EXPECT_TRUE(run(*entry, there) == (Tick{true, false}));
    }
    ScriptedMove there(0, stop, Pos2(0.0f, 1.0f));
    EXPECT_TRUE(run(toPoint, there) == (Tick{true, true})) << "a move to a point ends with the path";
    bot.equipment = 0;
    EXPECT_TRUE(run(toPoint, there) == (Tick{false, true})) << "no equipment";
}

TEST_F(LowerDetail, TheLightMoveFollowsTheStrategicPathKeepingItsHeightAboveGround) {
    vehicle(Pos3(0.0f, 2.0f, 0.0f));
    // The move's own goal lies toward -z, so a step along +x shows that the strategic path was
    // followed instead.
    ScriptedMove move(0, stop, Pos2(0.0f, -50.0f));
    EntryMoveToLight entry;
    EXPECT_TRUE(run(entry, move) == (Tick{true, false}));
    EXPECT_EQ(position(), Vec3(0.0f, 2.0f, 0.0f)) << "no strategic path: it waits";
    EXPECT_EQ(ground.pathAsked.size(), 0u);

    bot.strategicPath = {MapPos(0, 0, 0), MapPos(20, 0, 0)};
    bot.strategicPosition = 1;
    // The ground is still at 0 under the start, so the vehicle's height above it stays 2. At x =
    // 0.65 the ground is at 0.325, which gives 2.325.
    ground.height = [](float x, float) { return 0.5f * x; };
    EXPECT_TRUE(run(entry, move) == (Tick{true, false}));
    EXPECT_NEAR(position().x, 0.65f, 1e-5f) << "0.65 of 10 m/s for 0.1 s";
    EXPECT_NEAR(position().y, 2.0f + 0.325f, 1e-5f) << "as high above the ground as before";
    EXPECT_NEAR(forward().x, 1.0f, 1e-6f);
    EXPECT_NEAR(Vec3(placed().at(0)).z, -1.0f, 1e-6f) << "right of +x is -z";
    stop = true;
    EXPECT_TRUE(run(entry, move) == (Tick{true, true})) << "only the break condition ends it";
}

TEST_F(LowerDetail, TheLightMoveDropsEachStrategicNodeItReachesAndHeadsForTheNext) {
    vehicle(Pos3(0.0f, 2.0f, 0.0f));
    // With no distance allowed, a node is dropped only once the vehicle has really come to it.
    bot.removalDistance = 0.0f;
    const std::vector<MapPos> nodes = {MapPos(3, 0, 0), MapPos(3, 0, 3), MapPos(-1, 0, 3)};
    bot.strategicPath = nodes;
    ScriptedMove move(0, stop, Pos2(0.0f, -50.0f));
    EntryMoveToLight entry;
    std::vector<Vec3> track;
    // The legs of 3, 3 and 4 m take about 16 steps of 0.65 m, so the bound of 40 only stops a
    // vehicle that never gets through.
    for (int tick = 0; tick < 40 && !bot.strategicPath.empty(); ++tick) {
        EXPECT_TRUE(run(entry, move) == (Tick{true, false}));
        track.push_back(position());
    }
    EXPECT_TRUE(bot.strategicPath.empty()) << "every node passed";
    // 0.65 m a step: each node lies within one step of the track.
    for (const MapPos& n : nodes) {
        float nearest = 1e9f;
        for (const Vec3& at : track)
            nearest = std::min(nearest, Vec2(at.x - float(n.x), at.z - float(n.z)).getMagnitude());
        EXPECT_LE(nearest, 0.65f) << n.x << " " << n.z;
    }
    const Vec3 last = position();
    EXPECT_TRUE(run(entry, move) == (Tick{true, false}));
    EXPECT_EQ(position(), last) << "past the last node it waits";
}

TEST(RotateAboutUp, TurnsInTheGroundPlaneAndHoldsTheAngle) {
    Vec3 out;
    // A quarter turn takes +z to -x, and the height of 5 is dropped from the result.
    rotateAboutUp(Vec3(0.0f, 5.0f, 1.0f), out, 1.5707964f);
    EXPECT_NEAR(out.x, -1.0f, 1e-6f);
    EXPECT_NEAR(out.z, 0.0f, 1e-6f);
    EXPECT_EQ(out.y, 0.0f);
    Vec3 held;
    rotateAboutUp(Vec3(1.0f, 0.0f, 0.0f), held, 1.0e6f);
    // Both angles lie beyond the limit and are held to the same value, so the two results match
    // exactly.
    rotateAboutUp(Vec3(1.0f, 0.0f, 0.0f), out, 1000.0f);
    EXPECT_EQ(held, out);
}

}  // namespace
}  // namespace tarvos::test::ai_reduced_detail
