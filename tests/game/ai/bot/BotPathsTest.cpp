/*
 * Takes path requests through their stages, from the strategic search over areas to the local
 * search over cells and on to a complete path. A request only sets the record up; each later
 * update moves it along, borrowing a search engine from the fake path system where one is needed
 * and giving it back when the search ends, fails or is reset. The tests set how many engines,
 * slices and nodes the fake offers, then compare the record's state with the calls the fake has
 * noted. Start, goal, reuse of old paths and loss of the body are covered as well.
 */
#include "core/Random.h"
#include "tests/game/ai/bot/BodyWorld.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::ai::BotPath;
using quor::gw::ai::MapPos;
using quor::tal2::Pos3;

class BotPaths : public BodyWorld {
protected:
    bool update(bool* noAStar = nullptr) {
        // Starts as false, so a call that leaves the flag alone counts as not pending.
        bool pending = false;
        const bool ok = bot->updatePathfinding(0.01, pending, noAStar);
        lastPending = pending;
        return ok;
    }
    bool lastPending = false;
};

TEST_F(BotPaths, StartAndGoalInOneAreaNeedNoStrategicSearch) {
    seatBot(Pos3(10.0f, 0.0f, 10.0f));
    ASSERT_TRUE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), 0, 2.0f));
    EXPECT_EQ(path().state, BotPath::StrategicSearch);
    EXPECT_TRUE(update());
    // The first update still has to be made, since it moves the state on; it just does so without
    // asking for a strategic search.
    EXPECT_EQ(path().state, BotPath::LocalSearch);
    EXPECT_TRUE(paths.strategicResumes.empty());
    EXPECT_EQ(paths.enginesOut, 0);
}

TEST_F(BotPaths, TwoStrategicNodesEndEmptyAndOneLocalChunkReachesTheGoal) {
    seatBot(Pos3(10.0f, 0.0f, 10.0f));
    paths.strategicNodes = {MapPos(10, 0, 10), MapPos(80, 0, 10)};
    ASSERT_TRUE(bot->initPathfinding(Pos3(80.5f, 0.0f, 10.5f), 0, 3.0f));
    EXPECT_TRUE(update());
    EXPECT_EQ(path().state, BotPath::LocalSearch);
    // The nodes for the start's area and the goal's area are both dropped, so the local search
    // goes straight for the goal cell and not for a node on the way.
    EXPECT_TRUE(path().strategicPath.empty());
    EXPECT_TRUE(update());
    EXPECT_EQ(path().state, BotPath::Complete);
    ASSERT_EQ(paths.localCalls.size(), 1u);
    EXPECT_EQ(paths.localCalls[0].target, MapPos(80, 0, 10));
    // A chunk that ends at the goal uses the radius given to initPathfinding, not the random one
    // used towards a strategic node.
    EXPECT_FLOAT_EQ(paths.localCalls[0].radius, 3.0f);
    EXPECT_EQ(path().localPath.back(), MapPos(80, 0, 10));
    // One engine was given back for the strategic search and one for the local search.
    EXPECT_EQ(paths.released.size(), 2u);
    EXPECT_EQ(paths.enginesOut, 0);
}

TEST_F(BotPaths, WithoutAFreeEngineTheStateStaysAndTheNextCallRetries) {
    seatBot(Pos3(10.0f, 0.0f, 10.0f));
    paths.strategicNodes = {MapPos(10, 0, 10), MapPos(60, 0, 10), MapPos(80, 0, 10)};
    ASSERT_TRUE(bot->initPathfinding(Pos3(80.0f, 0.0f, 10.0f), 0, 1.0f));
    paths.engineCount = 0;
    bool noAStar = false;
    // A lack of engines is no failure: the call returns true, reports it through noAStar and
    // leaves the state alone, so the caller simply tries again.
    EXPECT_TRUE(update(&noAStar));
    EXPECT_TRUE(noAStar);
    EXPECT_EQ(path().state, BotPath::StrategicSearch);
    paths.engineCount = 1;
    EXPECT_TRUE(update(&noAStar));
    // The flag was left true by the call before, so this also shows that the bot writes it when an
    // engine is found.
    EXPECT_FALSE(noAStar);
    EXPECT_EQ(path().state, BotPath::LocalSearch);
    // The start area's node went; the two ahead stay.
    EXPECT_EQ(path().strategicPath.size(), 2u);
}

TEST_F(BotPaths, APendingSearchKeepsItsEngineAndGoesOn) {
    seatBot(Pos3(10.0f, 0.0f, 10.0f));
    paths.strategicNodes = {MapPos(10, 0, 10), MapPos(80, 0, 10)};
    paths.strategicSlices = 2;
    ASSERT_TRUE(bot->initPathfinding(Pos3(80.0f, 0.0f, 10.0f), 0, 1.0f));
    EXPECT_TRUE(update());
    EXPECT_TRUE(lastPending);
    // The engine stays with the bot between slices because it holds the half-done search; giving
    // it back here would lose the progress.
    EXPECT_EQ(paths.enginesOut, 1);
    EXPECT_TRUE(update());
    EXPECT_FALSE(lastPending);
    // The first slice starts the search and the second resumes it, hence false and then true.
    EXPECT_EQ(paths.strategicResumes, (std::vector<bool>{false, true}));
    EXPECT_EQ(paths.enginesOut, 0);
}

TEST_F(BotPaths, AFailedSearchLosesThePath) {
    seatBot(Pos3(10.0f, 0.0f, 10.0f));
    paths.localFails = true;
    ASSERT_TRUE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), 0, 1.0f));
    // This update only passes the strategic stage, as start and goal share an area; the local
    // search, which fails, runs in the next one.
    EXPECT_TRUE(update());
    EXPECT_FALSE(update());
    EXPECT_EQ(path().state, BotPath::NoPath);
    EXPECT_EQ(paths.enginesOut, 0);
    bool end = true;
    MapPos cell(0, 0, 0);
    EXPECT_FALSE(bot->getNewIntermediatePathPos(end, cell));
}

TEST_F(BotPaths, CachesChooseTheirRecords) {
    seatBot(Pos3(10.0f, 0.0f, 10.0f));
    EXPECT_TRUE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), 3, 1.0f));
    // Cache numbers are not record indices: cache 3 is kept in record 2.
    EXPECT_EQ(bot->getCurrentPathCacheUsed(), 2);
    EXPECT_EQ(path(2).state, BotPath::StrategicSearch);
    EXPECT_EQ(path(0).state, BotPath::NoPath);
    // 4 and -1 lie just outside the accepted numbers and are refused.
    for (int cache : {4, -1})
        EXPECT_FALSE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), cache, 1.0f)) << cache;
}

TEST_F(BotPaths, BadGoalsAndStartsStartNoPath) {
    Body& own = seatBot(Pos3(10.0f, 0.0f, 10.0f));
    paths.wall = true;
    paths.wallX = 30;
    paths.wallZFrom = 0;
    paths.wallZTo = 20;
    // x 30.5 falls in cell 30, where the wall stands for z 0 to 20, so the goal itself is blocked.
    EXPECT_FALSE(bot->initPathfinding(Pos3(30.5f, 0.0f, 10.0f), 0, 1.0f));
    // A start on the wall falls back to the last valid place, and fails without one.
    own.record->moveTo(Pos3(30.5f, 0.0f, 5.0f));
    EXPECT_FALSE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), 0, 1.0f));
    own.mobile->hasValid = true;
    own.mobile->valid = Pos3(29.0f, 0.0f, 5.0f);
    EXPECT_TRUE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), 0, 1.0f));
    // The path starts from the last valid place, (29, 5), and not from the blocked cell the body
    // stands in.
    EXPECT_EQ(path().strategicStart, MapPos(29, 0, 5));
    paths.encodeFails = true;
    EXPECT_FALSE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), 1, 1.0f));
}

// A complete path to (20, 10) serves a new goal only when the goal is the same and the bot stands near its
// first cell with a clear line to it.
TEST_F(BotPaths, ACompletePathIsReusedOnlyForTheSameGoalFromNearby) {
    struct Case {
        const char* name;
        Pos3 goal;
        Pos3 botAt;
        bool wall;
        bool reused;
    };
    const Case cases[] = {
        {"same goal, near, clear", Pos3(20.3f, 0.0f, 10.2f), Pos3(12.0f, 0.0f, 10.0f), false, true},
        {"goal moved in the same area", Pos3(21.0f, 0.0f, 10.0f), Pos3(12.0f, 0.0f, 10.0f), false, false},
        {"first cell farther than 8", Pos3(20.0f, 0.0f, 10.0f), Pos3(10.0f, 0.0f, 18.5f), false, false},
        {"trace blocked", Pos3(20.0f, 0.0f, 10.0f), Pos3(14.0f, 0.0f, 10.0f), true, false},
    };
    // In the far case the bot stands at z 18.5 and the first cell at z 10, 8.5 apart and so over
    // the limit of 8. In the blocked case the wall at x 12 stands between the first cell at 10 and
    // the bot at 14.
    for (const Case& c : cases) {
        makeBot();
        Body& own = seatBot(Pos3(10.0f, 0.0f, 10.0f));
        paths.wall = false;
        ASSERT_TRUE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), 0, 1.0f));
        searchAll();
        ASSERT_EQ(path().state, BotPath::Complete) << c.name;
        own.record->moveTo(c.botAt);
        paths.wall = c.wall;
        paths.wallX = 12;
        paths.wallZTo = 20;
        // The request succeeds either way. Reuse shows only in the state, which stays Complete for
        // a kept path and goes back to searching for a new one.
        ASSERT_TRUE(bot->initPathfinding(c.goal, 0, 1.0f)) << c.name;
        EXPECT_EQ(path().state == BotPath::Complete, c.reused) << c.name;
    }
}

TEST_F(BotPaths, AChunkToAStrategicNodeSearchesARandomRadiusRaisedToTheAvoidCircles) {
    for (float circle : {0.0f, 30.0f}) {
        makeBot();
        // The fake's records outlive each bot, and the single call expected below would otherwise
        // include the one from the first round.
        paths.localCalls.clear();
        paths.strategicResumes.clear();
        seatBot(Pos3(10.0f, 0.0f, 10.0f), 0);
        if (circle > 0.0f) {
            Body& block = body(Pos3(5.0f, 0.0f, 40.0f));
            // The bot counts this circle as 0.5 larger than its radius, so 29.5 here comes out as
            // 30.
            block.physical->subRadius = circle - 0.5f;
            block.physical->subCentres = {quor::tal2::Pos2(0.0f, 0.0f)};
            ASSERT_TRUE(bot->tryAddPotentialObstacle(block.handle));
        }
        paths.strategicNodes = {MapPos(10, 0, 10), MapPos(60, 0, 10), MapPos(80, 0, 10)};
        ASSERT_TRUE(bot->initPathfinding(Pos3(80.0f, 0.0f, 10.0f), 0, 1.0f));
        // Seeded after the request and right before the updates, so the radius comes from the
        // first number drawn; the copy with the same seed foretells it.
        quor::tal2::Rand.setSeed(1234);
        quor::tal2::Random copy;
        copy.setSeed(1234);
        // Without a circle the radius lies between 11 and 25. With the circle of 30 the draw of at
        // most 24 loses, and 30 + 1 gives 31 whatever the random number is.
        const float expected = std::max(10.0f + 14.0f * copy.getUniform(), circle) + 1.0f;
        update();
        update();
        ASSERT_EQ(paths.localCalls.size(), 1u) << circle;
        EXPECT_FLOAT_EQ(paths.localCalls[0].radius, expected) << circle;
        EXPECT_EQ(paths.localCalls[0].target, MapPos(60, 0, 10));
        EXPECT_EQ(paths.localCalls[0].circles, circle > 0.0f ? 1u : 0u);
        EXPECT_TRUE(path().has(BotPath::HasLastStrategicNode));
        EXPECT_EQ(path().lastStrategicNode, MapPos(60, 0, 10));
    }
}

TEST_F(BotPaths, ADroppedStrategicNodeIsKeptAsTheLastOne) {
    seatBot(Pos3(10.0f, 0.0f, 10.0f));
    paths.strategicNodes = {MapPos(10, 0, 10), MapPos(60, 0, 10), MapPos(80, 0, 10)};
    ASSERT_TRUE(bot->initPathfinding(Pos3(80.0f, 0.0f, 10.0f), 0, 1.0f));
    update();
    // The update has already dropped the start area's node, which leaves (60, 10) and (80, 10).
    ASSERT_EQ(bot->getStrategicPathLength(), 2u);
    bot->dropStrategicPathNode();
    EXPECT_EQ(bot->getStrategicPathLength(), 1u);
    EXPECT_EQ(bot->getStrategicPathCoord(bot->getStrategicPathPosition()), MapPos(80, 0, 10));
    EXPECT_TRUE(path().has(BotPath::HasLastStrategicNode));
    EXPECT_EQ(path().lastStrategicNode, MapPos(60, 0, 10));
    bot->dropStrategicPathNode();
    // This second drop meets an empty path: it changes nothing, and (80, 10) stays the last node.
    bot->dropStrategicPathNode();
    EXPECT_EQ(bot->getStrategicPathLength(), 0u) << "an empty path stays empty";
    EXPECT_EQ(path().lastStrategicNode, MapPos(80, 0, 10));
}

TEST_F(BotPaths, ResetLosesEveryPathAndItsEngine) {
    seatBot(Pos3(10.0f, 0.0f, 10.0f));
    paths.strategicNodes = {MapPos(10, 0, 10), MapPos(80, 0, 10)};
    paths.strategicSlices = 3;
    ASSERT_TRUE(bot->initPathfinding(Pos3(80.0f, 0.0f, 10.0f), 1, 1.0f));
    update();
    // With three slices the search is still under way after one update, so reset has an engine to
    // give back.
    ASSERT_EQ(paths.enginesOut, 1);
    bot->reset();
    EXPECT_EQ(paths.enginesOut, 0);
    EXPECT_EQ(bot->getCurrentPathCacheUsed(), 0);
    for (int cache : {0, 1, 2})
        EXPECT_EQ(path(cache).state, BotPath::NoPath);
}

// Mended: a body that stops resolving mid-path leaves the path with no route, not a dangling read.
TEST_F(BotPaths, ABodyDestroyedMidPathGivesNoRoute) {
    Body& own = seatBot(Pos3(10.0f, 0.0f, 10.0f));
    Body& block = body(Pos3(30.0f, 0.0f, 10.0f));
    ASSERT_TRUE(bot->tryAddPotentialObstacle(block.handle));
    paths.localSlices = 3;
    ASSERT_TRUE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), 0, 1.0f));
    update();
    // The first update passes the strategic stage and this one starts the local search, which
    // needs three slices and so still holds its engine when the body goes.
    update();
    ASSERT_EQ(paths.enginesOut, 1);
    drop(own.handle);
    EXPECT_FALSE(update());
    EXPECT_EQ(path().state, BotPath::NoPath);
    // The update that finds no body must also return the engine, or the path system would be one
    // short for the other bots.
    EXPECT_EQ(paths.enginesOut, 0);
    bool end = true;
    MapPos cell(0, 0, 0);
    EXPECT_FALSE(bot->getNewIntermediatePathPos(end, cell));
    EXPECT_FALSE(end);
    EXPECT_FALSE(bot->updatePath());
    EXPECT_FALSE(bot->initPathfinding(Pos3(20.0f, 0.0f, 10.0f), 0, 1.0f));
    // The obstacle's own body still exists; the list is empty because the bot's body is gone.
    EXPECT_TRUE(bot->getPotentialObstacles().empty());
    EXPECT_TRUE(bot->getObjectsPotentiallyBelowBot().empty());
}

}  // namespace
}  // namespace tarvos::test
