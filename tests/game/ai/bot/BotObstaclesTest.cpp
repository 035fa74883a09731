/*
 * Checks how a bot records obstacles, when it drops them, and how they affect its paths and its
 * waypoint list. Each test seats a bot in a body, adds obstacles by handle and usually calls
 * update, which runs one pathfinding step. Adding an obstacle stores a circle and marks the three
 * path caches as changed; starting a path clears the mark on its cache. The checkpoint labels show
 * which exit a method took. The last test covers the sensing quads, which depend on the camera and
 * the game time.
 */
#include "game/ai/api/BotOrders.h"
#include "game/ai/main/Checkpoints.h"
#include "tests/game/ai/bot/BodyWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

using quor::gw::ai::BotPath;
using quor::gw::ai::ITAir;
using quor::gw::ai::ITSoldier;
using quor::gw::ai::MapPos;
using quor::tal2::Pos2;
using quor::tal2::Pos3;

// A list with a goal point (or none) and a waypoint radius.
struct GoalList final : quor::gw::ai::WaypointList {
    int getId() override { return quor::gw::ai::WPKMoveTo; }
    bool getGoalPoint(Pos3& out) override {
        // The point is written even when there is no goal, so a caller has to go by the return
        // value.
        out = goal;
        return hasGoal;
    }
    float getWayPointRadius() const override { return radius; }
    Pos3 goal{0.0f, 0.0f, 0.0f};
    bool hasGoal = true;
    float radius = 0.0f;
};

class BotObstacles : public BodyWorld {
protected:
    // An obstacle with one sub-sphere at its centre.
    Body& obstacle(const Pos3& at, float subRadius = 1.5f) {
        // The single sub-sphere has no offset, so the avoid circle is centred on the body itself.
        Body& made = body(at);
        made.physical->subRadius = subRadius;
        made.physical->subCentres = {Pos2(0.0f, 0.0f)};
        made.physical->smallest = 2.0f;
        return made;
    }
    void update() {
        // Tests look at the resulting state only, so the pending flag is discarded.
        bool pending = false;
        bot->updatePathfinding(0.0, pending, nullptr);
    }
    static std::string checkpoint(int back) {
        // The labels form a ring in which currentCheckpoint is the next slot to write, so back = 0
        // names the latest label. The mask wraps an index that falls below zero, which works only
        // while the count is a power of two. A slot not yet written yields an empty string.
        const char* label = quor::gw::ai::codeCheckpointsStr[(quor::gw::ai::currentCheckpoint - 1 - back) &
                                                             (quor::gw::ai::kCheckpointCount - 1)];
        return label ? label : "";
    }
};

TEST_F(BotObstacles, AnObstacleAddedTwiceKeepsItsFirstRecord) {
    seatBot(Pos3(0.0f, 0.0f, 0.0f));
    Body& block = obstacle(Pos3(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(bot->tryAddPotentialObstacle(block.handle));
    EXPECT_EQ(checkpoint(0), "<-addPotentialObstacle");
    EXPECT_EQ(checkpoint(1), "->addPotentialObstacle");
    block.record->moveTo(Pos3(30.0f, 0.0f, 0.0f));
    EXPECT_TRUE(bot->tryAddPotentialObstacle(block.handle));
    EXPECT_EQ(bot->getPotentialObstacles(), std::vector<unsigned int>{block.handle});
    ASSERT_EQ(bot->getAvoidCircles().size(), 1u);
    // The second call succeeds without reading the position again: the circle stays at x = 10
    // although the body has moved to 30.
    EXPECT_FLOAT_EQ(bot->getAvoidCircles()[0].first.x, 10.0f);
    // The sub-sphere's 1.5 is widened by 0.5 for the bot.
    EXPECT_FLOAT_EQ(bot->getAvoidCircles()[0].second, 1.5f + 0.5f);
    for (int cache : {0, 1, 2})
        EXPECT_TRUE(path(cache).has(BotPath::ObstaclesChanged));
}

TEST_F(BotObstacles, TheBotsOwnTreeItsChangeTargetAndWhatItsVehicleCarriesAreNoObstacles) {
    struct Case {
        const char* name;
        int kind;
    };
    enum { OwnBody, ChangeTarget, ChangeTargetPart, CarriedBySpawner, NoPhysicalPart, Unknown };
    const Case cases[] = {{"own body", OwnBody}, {"change target", ChangeTarget},
        {"part of the change target", ChangeTargetPart}, {"carried by the own vehicle", CarriedBySpawner},
        {"no physical part", NoPhysicalPart}, {"unknown handle", Unknown}};
    for (const Case& c : cases) {
        makeBot();
        Body& own = seatBot(Pos3(0.0f, 0.0f, 0.0f));
        Body& block = obstacle(Pos3(10.0f, 0.0f, 0.0f));
        unsigned int handle = block.handle;
        switch (c.kind) {
        case OwnBody:
            handle = own.handle;
            break;
        case ChangeTarget:
            bot->setChangeTarget(block.handle);
            break;
        case ChangeTargetPart: {
            Body& part = obstacle(Pos3(10.0f, 1.0f, 0.0f));
            // Links the part to the block as its primary object, so naming the block as change
            // target has to exclude the part as well.
            part.object->primary = block.object;
            handle = part.handle;
            bot->setChangeTarget(block.handle);
            break;
        }
        case CarriedBySpawner:
            // The block counts as carried because the bot's own object is its spawner.
            block.object->spawner = own.object;
            break;
        case NoPhysicalPart:
            block.record->removePlugIn(quor::gw::ai::IPTPhysical);
            break;
        default:
            // No body in this test has this handle, so looking it up finds nothing.
            handle = 4242u;
        }
        EXPECT_FALSE(bot->tryAddPotentialObstacle(handle)) << c.name;
        EXPECT_TRUE(bot->getPotentialObstacles().empty()) << c.name;
        // In a refusal two labels follow the entry label, where a successful add leaves only one.
        EXPECT_EQ(checkpoint(2), "->addPotentialObstacle") << c.name;
    }
}

// The setup's limits: speed 1.0, age 10 s. The bot's vehicle type has no top speed here, so an old obstacle
// stays while its centre is within the bot's smallest radius plus its own reach of 0.
TEST_F(BotObstacles, FastObstaclesAndOldFarOnesAreDroppedAtTheNextUpdate) {
    struct Case {
        const char* name;
        float speed;
        float age;
        float distance;
        bool kept;
    };
    const Case cases[] = {
        {"slow and young", 1.1f, 5.0f, 20.0f, true},
        {"faster than 1.2 x the limit", 1.3f, 0.0f, 0.3f, false},
        {"old and far", 0.0f, 11.0f, 20.0f, false},
        {"old and near", 0.0f, 11.0f, 0.3f, true},
    };
    for (const Case& c : cases) {
        makeBot();
        timer.gameTime = 100.0f;
        seatBot(Pos3(0.0f, 0.0f, 0.0f));
        Body& block = obstacle(Pos3(c.distance, 0.0f, 0.0f));
        ASSERT_TRUE(bot->tryAddPotentialObstacle(block.handle)) << c.name;
        // The speed is set after the obstacle was accepted, so the update has to notice it. The
        // limit is 1.2 * 1.0: a speed of 1.1 stays, while 1.3 is dropped even when the obstacle is
        // new and close.
        block.mobile->speed = quor::tal2::Vec3(c.speed, 0.0f, 0.0f);
        // The age runs from the add at time 100, so 11 seconds exceeds the limit of 10 and leaves
        // the decision to the distance.
        timer.gameTime = 100.0f + c.age;
        update();
        EXPECT_EQ(bot->getPotentialObstacles().size(), c.kept ? 1u : 0u) << c.name;
        EXPECT_EQ(bot->getAvoidCircles().size(), c.kept ? 1u : 0u) << c.name;
    }
}

TEST_F(BotObstacles, RemovingTheChangeTargetMarksEveryPathForReplanning) {
    seatBot(Pos3(0.0f, 0.0f, 0.0f));
    Body& block = obstacle(Pos3(10.0f, 0.0f, 0.0f));
    ASSERT_TRUE(bot->tryAddPotentialObstacle(block.handle));
    // Adding the obstacle marked all three caches. Starting a path on each clears the marks, so
    // those found after the update come from the removal.
    for (int cache : {2, 1, 0})
        ASSERT_TRUE(bot->initPathfinding(Pos3(20.0f, 0.0f, 0.0f), cache, 1.0f));
    ASSERT_FALSE(path(0).has(BotPath::ObstaclesChanged));
    bot->setChangeTarget(block.handle);
    update();
    EXPECT_EQ(checkpoint(0), "<-updatePotentialObstacles");
    EXPECT_TRUE(bot->getPotentialObstacles().empty());
    for (int cache : {0, 1, 2})
        EXPECT_TRUE(path(cache).has(BotPath::ObstaclesChanged)) << cache;
}

// The circle around (10, 0) has radius 1.5 + 0.5.
TEST_F(BotObstacles, AWaypointGoalInsideACircleFlagsTheList) {
    // The goal (11.5, 0.5) lies about 1.58 from the centre, inside the radius of 2. A waypoint
    // radius of 0.8 shrinks the circle to 1.2 and leaves the goal outside. A list without a goal
    // point is flagged as well, while an aircraft is not flagged even with its goal inside.
    struct Case {
        const char* name;
        Pos3 goal;
        float radius;
        bool hasGoal;
        bool aircraft;
        bool flagged;
    };
    const Case cases[] = {
        {"inside", Pos3(11.5f, 0.0f, 0.5f), 0.0f, true, false, true},
        {"inside, out of the circle shrunk by the radius", Pos3(11.5f, 0.0f, 0.5f), 0.8f, true, false, false},
        {"outside", Pos3(13.0f, 0.0f, 0.0f), 0.0f, true, false, false},
        {"no goal point", Pos3(0.0f, 0.0f, 0.0f), 0.0f, false, false, true},
        {"aircraft", Pos3(11.0f, 0.0f, 0.5f), 0.0f, true, true, false},
    };
    for (const Case& c : cases) {
        makeBot();
        seatBot(Pos3(0.0f, 0.0f, 0.0f), c.aircraft ? bits({ITAir}) : bits({ITSoldier}));
        auto* list = new GoalList();
        list->goal = c.goal;
        list->radius = c.radius;
        list->hasGoal = c.hasGoal;
        bot->setWaypoints(list);
        ASSERT_TRUE(bot->tryAddPotentialObstacle(obstacle(Pos3(10.0f, 0.0f, 0.0f)).handle));
        update();
        EXPECT_EQ(list->getWayPointError(), c.flagged) << c.name;
    }
}

// Mended: a list whose goal was blocked moves again once no obstacle is left.
TEST_F(BotObstacles, AListFlaggedBeforeItsLastObstacleWentMovesAgain) {
    seatBot(Pos3(0.0f, 0.0f, 0.0f));
    auto* list = new GoalList();
    list->goal = Pos3(10.0f, 0.0f, 0.0f);
    bot->setWaypoints(list);
    Body& block = obstacle(Pos3(10.0f, 0.0f, 0.0f));
    ASSERT_TRUE(bot->tryAddPotentialObstacle(block.handle));
    // This update flags the list, since its goal is the centre of the obstacle.
    update();
    ASSERT_TRUE(list->getWayPointError());
    // With its handle gone, the obstacle leaves the list at the next update.
    drop(block.handle);
    update();
    EXPECT_TRUE(bot->getPotentialObstacles().empty());
    // Flagged again just before (as its own upkeep may), with no obstacle left.
    list->setWayPointError(true);
    update();
    EXPECT_FALSE(list->getWayPointError());
    // The latest label is the entry one, so the method returned early with nothing to examine. The
    // flag therefore has to be cleared on that short way too.
    EXPECT_EQ(checkpoint(0), "->updatePotentialObstacles");
}

TEST_F(BotObstacles, ObstructionCountsThePathsStalledCalls) {
    Body& own = seatBot(Pos3(10.0f, 0.0f, 10.0f));
    // The wall covers the single cell the bot stands on, and the last valid position lies one cell
    // beside it.
    paths.wall = true;
    paths.wallX = 10;
    paths.wallZFrom = 10;
    paths.wallZTo = 10;
    own.mobile->hasValid = true;
    own.mobile->valid = Pos3(9.0f, 0.0f, 10.0f);
    unsigned int total = 0;
    MapPos cell(0, 0, 0);
    bool end = false;
    // The bot stands on the wall and sees no cell; every 400 calls it starts a path to another goal.
    for (unsigned int call = 0; call < 3000; ++call) {
        // The goal alternates between x = 20 and x = 80. Starting these new paths does not reset
        // the count, which still reaches 3000.
        if (call % 400 == 0) {
            ASSERT_TRUE(bot->initPathfinding(Pos3(call % 800 == 0 ? 20.0f : 80.0f, 0.0f, 10.0f), 0, 1.0f));
        }
        bot->getNewIntermediatePathPos(end, cell);
    }
    // Exactly 3000 stalled calls are still tolerated; the next one makes the bot count as
    // obstructed.
    EXPECT_FALSE(bot->isObstructed(total));
    EXPECT_EQ(total, 3000u);
    bot->getNewIntermediatePathPos(end, cell);
    EXPECT_TRUE(bot->isObstructed(total));
    EXPECT_EQ(total, 3001u);
}

TEST_F(BotObstacles, ANonSoldierOrABotWithoutObstaclesStartsAtItsOwnPlace) {
    // Each pass lacks one condition for the way out: the first bot has an obstacle but is no
    // soldier, the second is a soldier with no obstacle. Both paths begin with the cell of (20.5,
    // 20.5), which is (20, 20).
    for (unsigned int types : {0u, bits({ITSoldier})}) {
        makeBot();
        seatBot(Pos3(20.5f, 0.0f, 20.5f), types);
        if (types == 0) {
            ASSERT_TRUE(bot->tryAddPotentialObstacle(obstacle(Pos3(21.0f, 0.0f, 20.0f)).handle));
        }
        ASSERT_TRUE(bot->initPathfinding(Pos3(30.0f, 0.0f, 20.0f), 0, 1.0f));
        EXPECT_EQ(path().localPath, (std::deque<MapPos>{MapPos(20, 0, 20)})) << types;
    }
}

// The obstacle at (21, 20) has radius 2, the soldier 0.5: the way out is 3.5 from the obstacle along its x
// axis, away from the soldier, or along its facing (+z) when a wall blocks that.
TEST_F(BotObstacles, ASoldierInsideAnObstacleStartsOnTheWayOut) {
    // Along the side axis the exit is at x = 21 - 3.5 = 17.5, which falls in cell 17. Along the
    // facing it is at z = 20 + 3.5 = 23.5, in cell 23.
    struct Case {
        const char* name;
        bool wall;
        MapPos exit;
    };
    const Case cases[] = {
        {"along the side axis", false, MapPos(17, 0, 20)},
        {"along the facing", true, MapPos(20, 0, 23)},
    };
    for (const Case& c : cases) {
        makeBot();
        seatBot(Pos3(20.0f, 0.0f, 20.0f));
        paths.wall = c.wall;
        // The wall at x = 19 spans z 15 to 21 and so crosses the row z = 20 between the soldier
        // and cell 17, but leaves the way along +z open.
        paths.wallX = 19;
        paths.wallZFrom = 15;
        paths.wallZTo = 21;
        ASSERT_TRUE(bot->tryAddPotentialObstacle(obstacle(Pos3(21.0f, 0.0f, 20.0f)).handle));
        ASSERT_TRUE(bot->initPathfinding(Pos3(40.0f, 0.0f, 30.0f), 0, 1.0f));
        // The soldier's own cell stays first in the path, and the exit follows as the second step.
        EXPECT_EQ(path().localPath, (std::deque<MapPos>{MapPos(20, 0, 20), c.exit})) << c.name;
    }
}

// The camera looks along +x at game time 3; the normal focus zone sees 100 degrees.
TEST_F(BotObstacles, SensingQuadsAgeAndShrinkWhereTheViewFalls) {
    seatBot(Pos3(0.0f, 0.0f, 0.0f));
    quor::tal2::Mat4 camera(quor::tal2::Vec3(0.0f, 0.0f, -1.0f), quor::tal2::Vec3(0.0f, 1.0f, 0.0f),
        quor::tal2::Vec3(1.0f, 0.0f, 0.0f));
    gamePlayer.setCameraTransformation(camera);
    timer.gameTime = 3.0f;
    bot->updateSensingQuads();
    const float aged = 103.0f;
    // The values come to about 97.28, 0, 97.28, 103, 45.78, 45.78, 103 and 103. Quad 1 is fully in
    // view and drops to 0, quads 3, 6 and 7 lie outside the view and keep their full age, and the
    // others lose a share.
    const float expected[8] = {aged * (1.0f - 5.0f / 90.0f), 0.0f, aged * (1.0f - 5.0f / 90.0f), aged,
        aged * (1.0f - 50.0f / 90.0f), aged * (1.0f - 50.0f / 90.0f), aged, aged};
    for (int quad = 0; quad < 8; ++quad)
        EXPECT_NEAR(bot->getSensingQuadInertia(quad), expected[quad], 1e-3f) << quad;
    // After the reset at time 3, quad 3 holds only the two seconds up to time 5. Quad 6 was not
    // reset and adds the same two seconds to its 103.
    bot->resetSensingQuadInertia(3);
    timer.gameTime = 5.0f;
    bot->updateSensingQuads();
    EXPECT_NEAR(bot->getSensingQuadInertia(3), 2.0f, 1e-5f);
    EXPECT_NEAR(bot->getSensingQuadInertia(6), aged + 2.0f, 1e-3f);
    // There are eight quads, 0 to 7, and an index past the end gives 0.
    EXPECT_EQ(bot->getSensingQuadInertia(8), 0.0f);
}

}  // namespace
}  // namespace tarvos::test
