// The soldier entries of the medium and light levels of detail, which place the soldier themselves: the step
// by pose, the half-metre step near a point, the height (sinking from high up, the placement height, the
// ground's change), the lying tilt, a right-handed frame, arrival and failures.
#include "game/ai/entry/EntryMakers.h"
#include "game/ai/entry/EntryMoveToLightSoldier.h"
#include "game/ai/entry/EntryMoveToMediumSoldier.h"
#include "game/ai/entry/EntryMoveToObjectMediumSoldier.h"
#include "tests/game/ai/entry/SoldierWorld.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tarvos::test::ai_soldier_placement {
namespace {

using namespace quor::gw::ai;
using namespace tarvos::test::soldier_entries;
namespace io = quor::tal2::io;

// The world's pose numbers of a soldier: 0 standing, 1 crouching, 2 lying.
constexpr int kStanding = 0, kCrouching = 1, kLying = 2;

// Right dotted with up x forward: +1 for a right-handed frame of unit axes, -1 for a mirrored one.
// With right, up and forward on x, y and z, the cross product is +x and the result is 1.
float determinant(const Mat4& m) {
    Vec3 upForward;
    upForward.cross(m.at(1), m.at(2));
    return Vec3(m.at(0)).dot(upForward);
}

void expectNear(const Vec3& actual, const Vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Holds the three entries under test and runs them one tick at a time on the soldier of the base
// world. Results are read from the soldier's matrix, whose rows 0 to 3 are right, up, forward and
// position. The soldier stays where a tick left it, so a test calls place before a case that needs
// a known start.
class SoldierPlacement : public SoldierWorld {
protected:
    SoldierPlacement() {
        // With the base world's 4 m/s this makes a standing step exactly 2 m, the unit behind the
        // distances expected below.
        timer.timeIncrease = 0.5f;
        mobile.lodHeight = 0.75f;
    }
    struct Tick {
        bool ok, finished;
        bool operator==(const Tick&) const = default;
    };
    // The flags start false and execute must return true even for a failing tick, so a failure is
    // told by ok alone.
    Tick run(BAPEntry& entry, BAPStatement& statement) {
        Tick tick{false, false};
        EXPECT_TRUE(entry.execute(&statement, &bot, tick.ok, tick.finished));
        return tick;
    }
    Vec3 at() const { return placed().at(3); }
    EntryMoveToMediumSoldier medium;
    EntryMoveToObjectMediumSoldier mediumObject;
    EntryMoveToLightSoldier light;
};

TEST_F(SoldierPlacement, MediumStepsTheWalkOfItsPoseTowardThePoint) {
    struct Case {
        int pose;
        float z, y;
    };
    // 0.5 s at 4 m/s standing; the placement height over flat ground, half a metre less lying.
    for (const Case& c : {Case{kStanding, 2.0f, 0.75f}, Case{kCrouching, 1.0f, 0.75f}, Case{kLying, 0.5f, 0.25f},
             Case{5, 0.0f, 0.75f}}) {
        // Starts facing +x, a quarter turn from the goal, so the forward check proves that one
        // tick turns the soldier fully.
        place(Pos3(0.0f, 0.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f));
        soldier->pose = c.pose;
        // Woken again for each case, since the tick before has put the node to sleep.
        node.setSleepiness(100);
        input.setInput(io::PIThrottle, 1.0f);
        // The bot gathers requests over the whole test; without this the later cases would find
        // more than one.
        bot.requestedPoses.clear();
        auto move = pointMove();
        move->point = Pos2(0.0f, 10.0f);
        move->setStatus(4);
        EXPECT_TRUE(run(medium, *move) == (Tick{true, false})) << c.pose;
        expectNear(at(), Vec3(0.0f, c.y, c.z), "pose " + std::to_string(c.pose));
        expectNear(placed().at(2), Vec3(0.0f, 0.0f, 1.0f), "facing the way it goes");
        expectNear(placed().at(0), Vec3(1.0f, 0.0f, 0.0f), "right is up x forward");
        EXPECT_TRUE(node.isSleeping()) << "no physics";
        EXPECT_EQ(input.getInput(io::PIThrottle), 0.0f) << "movement released";
        EXPECT_EQ(bot.requestedPoses, std::vector<SoldierPose>{SPStanding}) << "the move's pose is asked for";
        EXPECT_EQ(move->getStatus(), 0);
    }
}

TEST_F(SoldierPlacement, MediumNearAPointStepsOntoItOrHalfAMetreOn) {
    struct Case {
        const char* what;
        Pos2 point;
        float z;
    };
    // The step is 2 m. At 1.5 the soldier lands on the point, and at 2.5 it falls short. Within
    // half a metre it goes 0.5 along its forward axis, even with the point behind it.
    for (const Case& c : {Case{"within the step, beyond half a metre", Pos2(0.0f, 1.5f), 1.5f},
             Case{"within half a metre ahead", Pos2(0.0f, 0.3f), 0.5f},
             Case{"within half a metre behind", Pos2(0.0f, -0.3f), 0.5f},
             Case{"beyond the step", Pos2(0.0f, 2.5f), 2.0f}}) {
        place(Pos3(0.0f, 0.0f, 0.0f));
        auto move = pointMove();
        move->point = c.point;
        // Less than the 0.3 of the nearest points; with the default of 1 those would count as
        // reached and the soldier would stand still.
        move->removal = 0.1f;
        run(medium, *move);
        EXPECT_NEAR(at().z, c.z, 1e-5f) << c.what;
        // Each of these cases expects +1: the soldier with the point just behind it keeps its
        // facing and does not turn round.
        EXPECT_NEAR(placed().at(2).z, c.point.y > 0.0f || c.z == 0.5f ? 1.0f : -1.0f, 1e-5f) << c.what;
    }
    place(Pos3(0.0f, 0.0f, 0.0f));
    auto move = pointMove();
    move->point = Pos2(0.0f, 0.3f);
    move->removal = 0.1f;
    run(medium, *move);
    // From 0.5 the point lies 0.2 behind, still outside the removal distance of 0.1, so another
    // half metre follows.
    run(medium, *move);
    EXPECT_NEAR(at().z, 1.0f, 1e-5f) << "half a metre each tick, past the point";

    // The soldier's own object serves as the target; what matters is only that it exists.
    auto follow = objectMove(bot.equipment);
    place(Pos3(0.0f, 0.0f, 0.0f));
    follow->point = Pos2(0.0f, 0.3f);
    follow->removal = 0.1f;
    EXPECT_TRUE(run(mediumObject, *follow) == (Tick{true, false}));
    EXPECT_NEAR(at().z, 0.3f, 1e-5f) << "following an object it steps onto the point";
}

TEST_F(SoldierPlacement, MediumHighAboveTheGroundSinksByItsRadiusEachTick) {
    ground.clearance = 1.0f;
    ground.height = [](float, float) { return 1.0f; };
    // Five metres above ground at height 1. Each of the first three ticks takes off the clearance
    // of 1, until at 3 the soldier is 2 above ground. The fourth then sets ground plus placement
    // height, 1 + 0.75 = 1.75.
    place(Pos3(0.0f, 6.0f, 0.0f));
    auto move = pointMove();
    move->point = Pos2(0.0f, 100.0f);
    std::vector<float> heights;
    for (int tick = 0; tick < 4; ++tick) {
        run(medium, *move);
        heights.push_back(at().y);
    }
    EXPECT_EQ(heights, (std::vector<float>{5.0f, 4.0f, 3.0f, 1.75f})) << "down to twice the radius, then placed";
    ASSERT_FALSE(ground.pathAsked.empty());
    // Four steps of 2 m lead to z = 8, and the last height asked for is at that place, not at the
    // one the soldier left.
    EXPECT_NEAR(ground.pathAsked.back().y, 8.0f, 1e-5f) << "the ground under the new place";
}

TEST_F(SoldierPlacement, MediumLyingSoldierLiesOnTheSlope) {
    // Only the normal is tilted; the ground's height stays 0, so the tilt and the height can be
    // checked apart.
    ground.normal = Vec3(0.0f, 0.8f, -0.6f);
    soldier->pose = kLying;
    auto move = pointMove();
    run(medium, *move);
    const Mat4 m = placed();
    expectNear(m.at(0), Vec3(1.0f, 0.0f, 0.0f), "right");
    expectNear(m.at(1), Vec3(0.0f, 0.8f, -0.6f), "up is the ground's normal");
    // Forward is right x up: (1, 0, 0) x (0, 0.8, -0.6) = (0, 0.6, 0.8).
    expectNear(m.at(2), Vec3(0.0f, 0.6f, 0.8f), "forward up the slope");
    EXPECT_NEAR(m.at(3).y, 0.25f, 1e-5f);
    EXPECT_NEAR(determinant(m), 1.0f, 1e-5f);
}

TEST_F(SoldierPlacement, MediumArrivesWithThePathAndFails) {
    for (bool atEnd : {false, true}) {
        bot.atEnd = atEnd;
        auto move = pointMove();
        // About 0.28 m away, inside the default removal distance of 1, so the soldier counts as
        // having arrived.
        move->point = Pos2(0.2f, 0.2f);
        EXPECT_TRUE(run(medium, *move) == (Tick{true, atEnd})) << atEnd;
        auto follow = objectMove(bot.equipment);
        follow->point = Pos2(0.2f, 0.2f);
        EXPECT_TRUE(run(mediumObject, *follow) == (Tick{true, false})) << "keeps running at its object";
    }
    // Even the height is untouched: a soldier that has arrived is not set at the placement height
    // of 0.75.
    expectNear(at(), Vec3(0.0f, 0.0f, 0.0f), "not moved at the point");

    bool stop = true;
    EXPECT_TRUE(run(medium, *pointMove(&stop)) == (Tick{true, true}));
    auto invalid = pointMove();
    // Makes the scripted move report that its next point does not exist, which ends the move as a
    // failure.
    invalid->valid = false;
    EXPECT_TRUE(run(medium, *invalid) == (Tick{false, true}));
    AIObject* other = aiObject(make<FakeAITemplate>(), worldObject(), 1);
    // The number is taken while the object lives and the object is destroyed afterwards, so the
    // move holds the number of something that is gone.
    auto lost = objectMove(other->getInformation(1));
    destroy(other);
    EXPECT_TRUE(run(mediumObject, *lost) == (Tick{true, true})) << "a vanished object ends the move well";
    // Left to the end, because without equipment the three entries fail whatever their move says.
    bot.equipment = 0;
    EXPECT_TRUE(run(medium, *pointMove()) == (Tick{false, true}));
    EXPECT_TRUE(run(mediumObject, *objectMove(0)) == (Tick{false, true}));
    EXPECT_TRUE(run(light, *pointMove()) == (Tick{false, true}));
}

TEST_F(SoldierPlacement, LightWalksTheStrategicPathKeepingItsHeightAboveGround) {
    // Rises by 0.5 for each metre of z. The 2 m step lifts the ground by 1, so the soldier goes
    // from 3 to 4 and stays 3 above it.
    ground.height = [](float, float z) { return 0.5f * z; };
    place(Pos3(0.0f, 3.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f));
    bot.strategicPath = {MapPos(50, 0, 0), MapPos(0, 0, 10)};
    // Chooses the second node. The first lies along +x, the way the soldier already faces, so a
    // wrong choice would show in both position and facing.
    bot.strategicPosition = 1;
    auto move = pointMove();
    move->point = Pos2(-30.0f, -30.0f);
    move->setStatus(3);
    EXPECT_TRUE(run(light, *move) == (Tick{true, false}));
    expectNear(at(), Vec3(0.0f, 4.0f, 2.0f), "2 m toward (0, 10); the ground rose by 1");
    expectNear(placed().at(2), Vec3(0.0f, 0.0f, 1.0f), "forward");
    expectNear(placed().at(0), Vec3(1.0f, 0.0f, 0.0f), "right");
    EXPECT_TRUE(node.isSleeping());
    EXPECT_EQ(move->getStatus(), 0);
    EXPECT_EQ(move->updates, 0) << "the move's own points are not used";
}

TEST_F(SoldierPlacement, LightPassesEachStrategicNodeOnToTheNext) {
    // Walks the path at 2 m a step and answers the number of steps until every node was dropped.
    auto walk = [&](float removal, std::vector<Vec3>& track) {
        place(Pos3(0.0f, 1.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f));
        bot.removalDistance = removal;
        bot.strategicPath = {MapPos(6, 0, 0), MapPos(6, 0, 8), MapPos(0, 0, 8)};
        auto move = pointMove();
        // The bound ends the loop if a node is never dropped; the check after it then reports the
        // failure.
        for (int tick = 0; tick < 30 && !bot.strategicPath.empty(); ++tick) {
            EXPECT_TRUE(run(light, *move) == (Tick{true, false}));
            track.push_back(at());
        }
        EXPECT_TRUE(bot.strategicPath.empty()) << removal;
        const Vec3 last = at();
        run(light, *move);
        expectNear(at(), last, "past the last node it waits");
        return track.size();
    };
    std::vector<Vec3> track;
    // Legs of 6, 8 and 6 m at 2 m a step. The exact count also shows that dropping a node costs no
    // tick of its own.
    EXPECT_EQ(walk(0.0f, track), 10u) << "3 + 4 + 3 steps, the last of each onto its node";
    auto onTrack = [&](const Vec3& corner) {
        return std::any_of(track.begin(), track.end(),
            [&](const Vec3& p) { return (p - corner).getMagnitude() < 1e-4f; });
    };
    // The corners have y = 1 because the walk starts 1 m above level ground and keeps that height.
    for (const Vec3& corner : {Vec3(6.0f, 1.0f, 0.0f), Vec3(6.0f, 1.0f, 8.0f), Vec3(0.0f, 1.0f, 8.0f)})
        EXPECT_TRUE(onTrack(corner)) << corner.x << " " << corner.z;
    std::vector<Vec3> early;
    // After one step the first node is 4 m away, already inside 4.5, so the soldier turns off
    // early and cuts the corners.
    EXPECT_LT(walk(4.5f, early), 10u) << "a node within the bot's removal distance counts as reached";
}

TEST_F(SoldierPlacement, PlacedSoldiersStandInARightHandedFrame) {
    // Goals on both sides and in front and behind, since a wrong sign in the right axis could pass
    // for one direction and mirror the frame for another.
    for (const Pos2& goal : {Pos2(10, 0), Pos2(-10, 0), Pos2(3, -7), Pos2(-6, 8)}) {
        place(Pos3(0.0f, 0.0f, 0.0f));
        bot.strategicPath = {MapPos(int(goal.x), 0, int(goal.y))};
        run(light, *pointMove());
        EXPECT_NEAR(determinant(placed()), 1.0f, 1e-5f) << "light " << goal.x << " " << goal.y;
        place(Pos3(0.0f, 0.0f, 0.0f));
        auto move = pointMove();
        move->point = goal;
        run(medium, *move);
        EXPECT_NEAR(determinant(placed()), 1.0f, 1e-5f) << "medium " << goal.x << " " << goal.y;
    }

    // The frame a lying soldier has on a slope, given to a crouching one, who has to come upright
    // again.
    Mat4 onSlope;
    onSlope.set(Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 0.8f, -0.6f), Vec3(0.0f, 0.6f, 0.8f), Vec3(0.0f, 0.0f, 0.0f));
    soldier->setAbsoluteTransformation(onSlope);
    soldier->pose = kCrouching;
    auto move = pointMove();
    move->point = Pos2(0.0f, 0.3f);
    move->removal = 0.1f;
    run(medium, *move);
    expectNear(placed().at(1), Vec3(0.0f, 1.0f, 0.0f), "up from the slope, crouching");
    expectNear(placed().at(2), Vec3(0.0f, 0.0f, 1.0f), "half a metre on along its level forward");
    // The half metre is taken along the old, tilted forward axis, whose z part is 0.8: 0.5 * 0.8 =
    // 0.4 over the ground.
    EXPECT_NEAR(at().z, 0.4f, 1e-5f);
    EXPECT_NEAR(determinant(placed()), 1.0f, 1e-5f);
}

TEST_F(SoldierPlacement, LightWaitsWithoutPathNeverFinishesAndPressesThePoseKeys) {
    auto move = pointMove();
    EXPECT_TRUE(run(light, *move) == (Tick{true, false})) << "no strategic path: wait";
    expectNear(at(), Vec3(0.0f, 0.0f, 0.0f), "not moved");

    // The first node is where the soldier stands, which gives no direction to face, so the old
    // axes must be kept.
    bot.strategicPath = {MapPos(0, 0, 0), MapPos(0, 0, 100)};
    const Mat4 before = placed();
    EXPECT_TRUE(run(light, *move) == (Tick{true, false})) << "on the node it still runs";
    expectNear(placed().at(2), Vec3(before.at(2)), "on the node it keeps its axes");
    EXPECT_EQ(bot.strategicPath.size(), 1u) << "and drops the node";

    // More than 1.5 fire objects should make the soldier lie down; one would not be enough.
    move->setFireObjectsThreshold(1.5f);
    move->setIncommingFirePose(SPLying);
    move->setTimeDuration(0.0f);
    // Far over the threshold, to show that this entry leaves the attackers' strength out of the
    // sum.
    bot.attackerStrength = 100.0f;
    run(light, *move);
    EXPECT_EQ(input.getInput(io::PILie), 0.0f) << "the attackers do not count here";
    // Two entries are enough: the objects are null, so their number alone is what counts here.
    ground.fire = {nullptr, nullptr};
    timer.gameTime = 1.0f;
    run(light, *move);
    EXPECT_EQ(input.getInput(io::PILie), 1.0f) << "two fire objects over the threshold";
    // The light entry presses the lie key itself, while the medium one asks the bot for the pose.
    EXPECT_TRUE(bot.requestedPoses.empty());

    soldier->pose = 9;
    DebugCapture capture;
    // An unknown pose clears ok but does not finish the move; the medium entry, given one, runs on
    // without a step.
    EXPECT_TRUE(run(light, *move) == (Tick{false, false}));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Internal error, unknown pose."});
}

TEST_F(SoldierPlacement, EntriesAreMadeByClassNameForTheirTypes) {
    addVehicleEntryMakers();
    struct Case {
        const char* className;
        int type;
    };
    // Two of the classes share the type of a move to a point, so the type alone does not tell the
    // levels of detail apart; the class name does.
    for (const Case& c : {Case{"EntryMoveToMediumSoldier", BAPSTMoveTo},
             Case{"EntryMoveToObjectMediumSoldier", BAPSTMoveToObject}, Case{"EntryMoveToLightSoldier", BAPSTMoveTo},
             Case{"EntryInfanteryMoveToDirection", BAPSTMoveToDirection}}) {
        std::unique_ptr<BAPEntry> entry(bapEntryMakers().at(c.className)());
        EXPECT_EQ(entry->getTargetId(), c.type) << c.className;
    }
}

}  // namespace
}  // namespace tarvos::test::ai_soldier_placement
