/*
 * Seats a bot, gives it a finished path on a fake map and checks how it follows that path from
 * call to call. Most tests go through a helper that runs the whole search first, then move the
 * body, raise a wall or change the level of detail and ask the bot again. The answers come from
 * state kept between calls, namely the cells left, the stall count and a cached distance, so the
 * number and order of calls matter.
 */
#include "tests/game/ai/bot/BodyWorld.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::ai::BotPath;
using quor::gw::ai::MapPos;
using quor::tal2::Pos3;

class BotPathFollowing : public BodyWorld {
protected:
    // A complete path from the bot's cell to the goal's, its cells one apart along x.
    Body& walk(const Pos3& from, const Pos3& goal) {
        Body& own = seatBot(from);
        // The gtest ASSERT macros need a void function and this one returns the body, so a failed
        // start is only recorded and the test runs on.
        EXPECT_TRUE(bot->initPathfinding(goal, 0, 1.0f));
        searchAll();
        EXPECT_EQ(path().state, BotPath::Complete);
        return own;
    }
    // The result tells whether there still is a route, while end separately tells whether the bot
    // has arrived.
    bool next(MapPos& cell, bool& end) { return bot->getNewIntermediatePathPos(end, cell); }
};

TEST_F(BotPathFollowing, ABotIdlingAtItsGoalIsStuckAfter151CallsAndLosesThePathAfter401) {
    // Start and goal both fall in cell (11, 10), so the path is that one cell and the bot is at
    // its end from the first call.
    walk(Pos3(11.2f, 0.0f, 10.2f), Pos3(11.0f, 0.0f, 10.0f));
    ASSERT_EQ(path().localPath.size(), 1u);
    MapPos cell(0, 0, 0);
    bool end = false;
    for (int call = 1; call <= 150; ++call)
        ASSERT_TRUE(next(cell, end)) << call;
    EXPECT_TRUE(end);
    EXPECT_TRUE(bot->reachedEndOfPath());
    ASSERT_TRUE(next(cell, end));
    // Call 151 still hands out the cell but takes back the arrival, so a caller sees a stuck bot
    // as one that has not arrived.
    EXPECT_FALSE(end);
    EXPECT_FALSE(bot->reachedEndOfPath());
    EXPECT_TRUE(path().has(BotPath::Stuck));
    for (int call = 152; call <= 400; ++call)
        ASSERT_TRUE(next(cell, end)) << call;
    EXPECT_FALSE(next(cell, end));
    EXPECT_EQ(path().state, BotPath::NoPath);
}

TEST_F(BotPathFollowing, ABotTurningAtItsGoalOrAwayFromItIsNeverStuck) {
    Body& own = walk(Pos3(11.2f, 0.0f, 10.2f), Pos3(11.0f, 0.0f, 10.0f));
    own.mobile->speed = quor::tal2::Vec3(2.0f, 0.0f, 0.0f);
    own.mobile->turn = quor::tal2::Vec3(0.0f, 0.5f, 0.0f);
    MapPos cell(0, 0, 0);
    bool end = false;
    // 500 calls go past both limits an idle bot meets, 151 and 401, and the count still stands at
    // 0.
    for (int call = 0; call < 500; ++call)
        ASSERT_TRUE(next(cell, end));
    EXPECT_TRUE(end);
    EXPECT_EQ(bot->getStallCounter().count, 0u);
}

// The steering cell is the farthest of the next smoothing-many cells in a clear line; a wall hides the far
// ones, and below full detail no line is looked at.
TEST_F(BotPathFollowing, TheSteeringCellIsTheFarthestVisibleOneAtFullDetailOnly) {
    struct Case {
        const char* name;
        quor::gw::ai::BotLodLevel lod;
        bool wall;
        MapPos expected;
    };
    const Case cases[] = {
        {"open", quor::gw::ai::BLLFull, false, MapPos(13, 0, 10)},
        {"wall before the third cell", quor::gw::ai::BLLFull, true, MapPos(11, 0, 10)},
        {"medium detail", quor::gw::ai::BLLMedium, false, MapPos(10, 0, 10)},
    };
    for (const Case& c : cases) {
        makeBot();
        // The fake map outlives each bot, so the wall of an earlier case must come down before the
        // new search; it goes up again only once the path is complete.
        paths.wall = false;
        walk(Pos3(10.5f, 0.0f, 10.5f), Pos3(20.0f, 0.0f, 10.0f));
        bot->setLodLevel(c.lod);
        paths.wall = c.wall;
        paths.wallX = 12;
        paths.wallZFrom = 10;
        paths.wallZTo = 10;
        MapPos cell(0, 0, 0);
        bool end = true;
        ASSERT_TRUE(next(cell, end)) << c.name;
        // The path runs 10, 11, 12, 13 and on along x. Open ground gives 13, three cells past the
        // first; a wall in 12 leaves 11 as the last one in view; medium detail gives the first
        // cell, 10.
        EXPECT_EQ(cell, c.expected) << c.name;
        EXPECT_FALSE(end) << c.name;
    }
}

// The first cell is (10, 10), the next (11, 10).
TEST_F(BotPathFollowing, UpdatePathStepsPastCellsItCoversOrHasPassed) {
    struct Case {
        const char* name;
        float x;
        bool steps;
        std::size_t cellsLeft;
    };
    const Case cases[] = {
        {"covering the first cell", 10.2f, true, 10u},
        {"level with it, still the target", 10.9f, true, 11u},
        {"behind it", 9.0f, false, 11u},
    };
    for (const Case& c : cases) {
        makeBot();
        Body& own = walk(Pos3(10.0f, 0.0f, 10.0f), Pos3(20.0f, 0.0f, 10.0f));
        ASSERT_EQ(path().localPath.size(), 11u);
        // Only the body moves; the path keeps the 11 cells from x 10 to x 20 until updatePath is
        // called.
        own.record->moveTo(Pos3(c.x, 0.0f, 10.0f));
        // True does not mean that a cell was dropped: at 10.9 the call succeeds and all 11 cells
        // remain, at 10.2 the first one goes.
        EXPECT_EQ(bot->updatePath(), c.steps) << c.name;
        EXPECT_EQ(path().localPath.size(), c.cellsLeft) << c.name;
    }
}

TEST_F(BotPathFollowing, ASingleCellPathKeepsItsCell) {
    walk(Pos3(11.2f, 0.0f, 10.2f), Pos3(11.0f, 0.0f, 10.0f));
    // The bot covers the cell, which would drop it from a longer path, but the last cell stays so
    // that there is still something to steer to.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(bot->updatePath());
        EXPECT_EQ(path().localPath.size(), 1u);
    }
    EXPECT_EQ(bot->getLocalPathLength(), 1);
    EXPECT_EQ(bot->getLocalPathPosition(), 0);
    // An index past the end gives the zero cell instead of failing, so a caller has to check the
    // length itself.
    EXPECT_EQ(bot->getLocalPathCoord(5), MapPos(0, 0, 0));
}

TEST_F(BotPathFollowing, TheRemovalDistanceComesFromTheBodyAndIsCached) {
    Body& own = seatBot(Pos3(10.0f, 0.0f, 10.0f));
    own.physical->smallest = 2.0f;
    own.physical->offset = quor::tal2::Vec3(0.0f, 0.5f, 0.0f);
    // The smallest size 2.0 less the offset 0.5 leaves 1.5, and 0.99 of that is 1.485.
    EXPECT_FLOAT_EQ(bot->getMaxPathPosRemovalDistance(), 0.99f * 1.5f);
    own.physical->smallest = 0.2f;
    EXPECT_FLOAT_EQ(bot->getMaxPathPosRemovalDistance(), 0.99f * 1.5f);
    // Handle 0xFFFFFFFF is what a bot without equipment holds; the distance worked out before
    // survives even that and a path update.
    bot->setCurrentEquipment(0xFFFFFFFFu);
    bot->updatePath();
    EXPECT_FLOAT_EQ(bot->getMaxPathPosRemovalDistance(), 0.99f * 1.5f);
}

}  // namespace
}  // namespace tarvos::test
