// The search tasks driven by a scheduler frame by frame: the shared engines' one owner at a time, the player
// map search handing over to its A* task, and the strategic search's stages with its area lookups.
#include "game/ai/path/AStar.h"
#include "game/ai/path/PathTasks.h"
#include "game/ai/path/Scheduler.h"
#include "game/ai/path/StrategicMap.h"
#include "game/ai/path/Vehicle.h"
#include "tests/game/ai/path/PathTest.h"

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;

// 128 x 128 cells; walls at x = 5, 12, 20, 29, 39 in the first strategic cell leave six regions there, the
// two narrowest dropped.
class PathTasksTest : public PathTest {
protected:
    // Seven bits a side give the 128 cells. The walls cut x into strips of 5, 6, 7, 8, 9 and 24
    // cells (0..4, 6..11, 13..19, 21..28, 30..38, 40..63), so x = 8 lies in a dropped strip and x
    // = 50 in the widest.
    PathTasksTest() : PathTest(7) {
        steepWhere(
            [](int x, int z) { return z < 64 && x < 64 && (x == 5 || x == 12 || x == 20 || x == 29 || x == 39); });
        // The order matters: the local map reads the slopes set above, and the strategic map is
        // then worked out from the vehicle's local map.
        build(map);
        vehicle.setStrategicMap(&strategic);
        strategic.update(MapPos(0, 0, 0), MapPos(0, 0, 0));
    }
    // Frames of a second each until the task is done; the number run.
    int runUntilDone(const Task& task) {
        // A task that has finished has no scheduler any more, which is what ends the loop. The cap
        // of 500 frames turns a task that never ends into a failed expectation instead of a hang.
        int frames = 0;
        while (task.getScheduler() && frames < 500) {
            scheduler.runFrame(timer.updateTime, 1.0);
            ++frames;
        }
        return frames;
    }

    // Each member takes the address of the one before it, so the declaration order must stay: map,
    // vehicle, strategic map.
    LocalMap map = groundMap(0, 2);
    Vehicle vehicle{&map, 0, 0};
    StrategicMap strategic{"soldier", &vehicle, 7, 7};
    Scheduler scheduler;
};

TEST_F(PathTasksTest, TheSecondLocalTaskWaitsForTheEngineTheFirstHolds) {
    AStarLocalSearch firstKind, secondKind;
    firstKind.initNormal(&vehicle, MapPos(50, 0, 70), MapPos(120, 0, 120), 0.0f, -1.0f);
    secondKind.initNormal(&vehicle, MapPos(100, 0, 70), MapPos(70, 0, 110), 0.0f, -1.0f);
    // -5 is a mark no search here writes: a failure gives -1 and a success a positive path length,
    // so -5 means the result is still untouched.
    int firstResult = -5, secondResult = -5;
    MapPos firstPath[64], secondPath[64];
    TaskAStarLocalSearch first, second;
    first.init(&firstKind, &firstResult, firstPath, nullptr, 64);
    second.init(&secondKind, &secondResult, secondPath, nullptr, 64);
    EXPECT_STREQ(first.getName(), "TaskAStarLocalSearch");
    scheduler.scheduleTask(&first, 0.0, false);
    scheduler.scheduleTask(&second, 0.0, false);

    scheduler.runFrame(timer.updateTime, 0.0);  // no time: the first starts and stops at once
    // State 1 goes with the task that holds the engine, 2 with the one waiting for it.
    EXPECT_EQ(first.getState(), 1);
    EXPECT_EQ(second.getState(), 2);
    EXPECT_EQ(TaskAStarSearch::ownerOf(AStar::Local), &first);
    EXPECT_EQ(secondResult, -5);
    scheduler.runFrame(timer.updateTime, 0.0);
    EXPECT_EQ(second.getState(), 2) << "still waiting";

    runUntilDone(second);
    EXPECT_GT(firstResult, 0);
    EXPECT_GT(secondResult, 0);
    // The height is compared with itself, so only x and z of the last cell are checked against the
    // goal.
    EXPECT_EQ(firstPath[firstResult - 1], MapPos(120, firstPath[firstResult - 1].y, 120));
    EXPECT_EQ(TaskAStarSearch::ownerOf(AStar::Local), nullptr);
    EXPECT_EQ(first.getScheduler(), nullptr);
}

TEST_F(PathTasksTest, ATaskDestroyedWhileItHoldsTheEngineGivesItUpAndLeavesTheTree) {
    AStarLocalSearch kind;
    kind.initNormal(&vehicle, MapPos(50, 0, 70), MapPos(120, 0, 120), 0.0f, -1.0f);
    int result = -5;
    {
        TaskAStarLocalSearch task;
        // No path buffer is needed, since the task is destroyed before its search ends.
        task.init(&kind, &result, nullptr, nullptr, 0);
        scheduler.scheduleTask(&task, 0.0, false);
        scheduler.runFrame(timer.updateTime, 0.0);
        EXPECT_EQ(TaskAStarSearch::ownerOf(AStar::Local), &task);
    }
    EXPECT_EQ(TaskAStarSearch::ownerOf(AStar::Local), nullptr);
    EXPECT_EQ(scheduler.runFrame(timer.updateTime, 1.0), 0) << "nothing left to run";
    // Giving up ownership is not enough: the search begun in the shared engine must end too, or
    // the next owner would find it busy.
    EXPECT_FALSE(AStar::Local.isSearching());
}

TEST_F(PathTasksTest, APlayerMapSearchHandsItsSearchToItsAStarTask) {
    int result = -5;
    MapPos path[128];
    TaskPlayerMapSearch& task = vehicle.getPlayerMapSearchTask();
    task.init(MapPos(50, 0, 70), MapPos(110, 0, 100), &vehicle, 0.0f, path, 128, &result);
    scheduler.scheduleTask(&task, -1.0, false);
    // One frame for the task, one for the A* task that takes its place.
    EXPECT_EQ(scheduler.runFrame(timer.updateTime, 1.0), 1);
    // The task has already left the scheduler while the result is unwritten; the A* task writes it
    // in the second frame.
    EXPECT_EQ(task.getScheduler(), nullptr);
    EXPECT_EQ(result, -5);
    EXPECT_EQ(scheduler.runFrame(timer.updateTime, 1.0), 1);
    ASSERT_GT(result, 0);
    EXPECT_EQ(path[0].x, 50);
    EXPECT_EQ(path[result - 1].x, 110);
}

TEST_F(PathTasksTest, AStrategicSearchFromADroppedAreaEndsAfterItsFirstLookup) {
    // Starts at 5 so that the -1 below is known to have been written.
    int result = 5;
    MapPos path[32];
    TaskStrategicSearch& task = vehicle.getStrategicSearchTask();
    task.init(MapPos(8, 0, 30), MapPos(100, 0, 100), &vehicle, 0.0f, path, 32, &result);
    scheduler.scheduleTask(&task, 0.0, false);
    runUntilDone(task);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(task.getStartArea(), -1);
    // The same goal gives area 0 in the next test, so -1 here shows that the search stopped before
    // the goal's stage.
    EXPECT_EQ(task.getGoalArea(), -1) << "the goal was never looked up";
}

TEST_F(PathTasksTest, AStrategicSearchFindsBothAreasOrTakesAreaZeroForAWideGoal) {
    struct Case {
        // A radius of 65 is just over the 64 cells of a strategic cell's side. Both cases expect
        // area 0, the narrow goal by lookup and the wide one without.
        float radius;
        int goalArea;
    } cases[] = {{0.0f, 0}, {65.0f, 0}};
    for (const Case& c : cases) {
        int result = -5;
        MapPos path[32];
        TaskStrategicSearch task;
        task.init(MapPos(50, 0, 30), MapPos(100, 0, 100), &vehicle, c.radius, path, 32, &result);
        scheduler.scheduleTask(&task, 0.0, false);
        runUntilDone(task);
        EXPECT_EQ(task.getStartArea(), 0) << c.radius;
        EXPECT_EQ(task.getGoalArea(), c.goalArea) << c.radius;
        ASSERT_GT(result, 0) << c.radius;
        // The path begins at the representative of the start's area, not at the start cell itself.
        EXPECT_EQ(path[0], strategic.getPosition(MapPos(50, 0, 30), 0));
    }
}

}  // namespace
}  // namespace tarvos::test
