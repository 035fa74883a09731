// The path-finding debug tool over fake path finding: placing the start and the goal by fire presses along
// the operator's view (a button held at activation counts after its release, a view that meets no ground
// changes nothing), the local, strategic and full searches, the vehicle and mode settings, and its text lines.
#include "tests/fakes/FakeAITools.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/game/ai/client/DrawKit.h"
#include "tests/game/ai/path/PathTest.h"

#include "game/ai/tools/ToolDebugPathfinding.h"
#include "io/api/Input.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test::ai_tool_pathfinding {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;
using quor::tal2::Vec3;

// Feeds the tool button states frame by frame and checks what comes out at three places: the
// searches the path finder records, the tool's own getters, and the text it writes to the font. A
// press travels from the operator's camera through a terrain query to a point; the first point
// becomes the start, the second the goal, and the search follows. Some tests hand both points over
// with pathfindingTrigger and then call update alone. The tool has to see the button up once after
// activation, so tests that use presses begin with a released frame.
class ToolDebugPathfindingTest : public ::testing::Test {
protected:
    // No frame runs here, so each test decides whether the tool's first frame sees the button up
    // or down.
    ToolDebugPathfindingTest() {
        kit.terrainSlot.set(ground.get());
        input.setInputIsMapped(quor::tal2::io::PIFire, true);
        tool->setActive(true);
        tool->setOperator(viewer.player.get());
        lookAt(10.5f, 20.5f);
    }
    // The operator looks straight down at the ground point.
    void lookAt(float x, float z) { viewer.look(Vec3(x, 50, z), Vec3(0, -1, 0)); }
    // The button state is written before updateInput reads it, and update follows in the same
    // frame, so a search caused by a press is finished when this returns.
    void frame(bool fire) {
        input.setInput(quor::tal2::io::PIFire, fire ? 1.0f : 0.0f);
        tool->updateInput(0.03f, gameInput, input, nullptr);
        tool->update(0.03f);
    }
    // The released frame at the end lets the next press count as a new one.
    void press() {
        frame(true);
        frame(false);
    }
    // The old lines are dropped first, so the result is one draw. Each line reads "x,y text".
    std::vector<std::string> screen() {
        font->lines.clear();
        tool->draw(font.get(), nullptr);
        return font->lines;
    }
    // Draws again and compares whole lines, position included, so a line that ends in a measured
    // time can't be looked up this way.
    bool shows(const std::string& line) {
        const std::vector<std::string> lines = screen();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    ScopedGrid grid{10};
    DrawKit kit;
    Viewer viewer;
    SmartPtr<RayTerrain> ground{new RayTerrain()};
    ToolPathfinder paths;
    SmartPtr<FakeFont> font{new FakeFont()};
    quor::tal2::io::GameInput gameInput;
    quor::tal2::io::PlayerInput input;
    // Declared last, so the tool is made after the slots and fakes above are in place and is
    // released before them.
    SmartPtr<ToolDebugPathfinding> tool{new ToolDebugPathfinding()};
};

TEST_F(ToolDebugPathfindingTest, AFireButtonHeldAtActivationCountsOnlyAfterItsRelease) {
    // The button is down from the very first frame, so neither held frame sets a start. The
    // release arms the tool and the frame after it counts.
    frame(true);
    frame(true);
    EXPECT_FALSE(tool->isStartSet());
    frame(false);
    frame(true);
    EXPECT_TRUE(tool->isStartSet());
    EXPECT_TRUE(tool->isWaitingForGoal());
    // The eye is at 10.5/50/20.5 and looks straight down onto ground at height 0, so x and z carry
    // over unchanged.
    EXPECT_EQ(tool->getStart(), Vec3(10.5f, 0, 20.5f));
    // The query vector is the view direction stretched to 10000 units, here -1 times 10000.
    EXPECT_FLOAT_EQ(ground->lastVector.y, -10000.0f);
}

TEST_F(ToolDebugPathfindingTest, APressWhoseViewMeetsNoGroundChangesNothing) {
    frame(false);
    viewer.look(Vec3(1, 50, 1), Vec3(0, 1, 0));
    frame(true);
    // The one query proves that the press was taken, so the start is unset because the view found
    // no ground and not because the button was ignored.
    EXPECT_EQ(ground->queries, 1);
    EXPECT_FALSE(tool->isStartSet());
    EXPECT_FALSE(tool->isWaitingForGoal());
}

TEST_F(ToolDebugPathfindingTest, TwoPressesRunTheLocalSearchFromTheStartToTheGoal) {
    // The end cells differ from those of the pressed points on purpose; otherwise their
    // replacement below wouldn't show.
    paths.localPath = {quor::gw::ai::MapPos(9, 1, 9), quor::gw::ai::MapPos(11, 2, 11), quor::gw::ai::MapPos(0, 3, 0)};
    frame(false);
    press();
    EXPECT_TRUE(paths.searches.empty());
    lookAt(30.75f, 40.25f);
    press();
    // The points are cut down to cells: 10.5/20.5 becomes 10/20 and 30.75/40.25 becomes 30/40. The
    // search is released once its path has been taken.
    EXPECT_EQ(paths.searches, (std::vector<std::string>{"local 0 10/0/20 30/0/40 0.01", "release"}));
    EXPECT_FALSE(tool->isWaitingForGoal());
    // The path's ends are the points' cells; their levels stay.
    const std::vector<quor::gw::ai::MapPos> path = tool->getLocalPath();
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(ToolPathfinder::text(path.front()), "10/1/20");
    EXPECT_EQ(ToolPathfinder::text(path.back()), "30/3/40");

    const std::vector<std::string> lines = screen();
    std::vector<int> ys;
    // Reads the height after the comma; stoi stops at the space, so "0,160 Pos" gives 160.
    for (const std::string& line : lines)
        ys.push_back(std::stoi(line.substr(line.find(',') + 1)));
    // There is no line at 240, where a failed search is reported.
    EXPECT_EQ(ys, (std::vector<int>{160, 170, 180, 200, 210, 220, 230}));
    EXPECT_EQ(lines[0], "0,160 Pos: 30.75/50/40.25 Valid");
    EXPECT_EQ(lines[3], "0,200 Localsearch: Not implemented");
    EXPECT_EQ(lines[4], "0,210 10.5/0/20.5");
    EXPECT_EQ(lines[5], "0,220 30.75/0/40.25");
    EXPECT_EQ(lines[6].rfind("0,230 SearchTime: ", 0), 0u);

    // A third press starts a new start point.
    lookAt(5, 5);
    press();
    EXPECT_TRUE(tool->isWaitingForGoal());
    EXPECT_FALSE(tool->isGoalSet());
}

TEST_F(ToolDebugPathfindingTest, AnInvalidPointStopsTheLocalSearchAndIsReported) {
    // The start at x 10 passes and the goal at x 25 doesn't, so one bad end is enough to stop the
    // search.
    paths.valid = [](float x, float) { return x < 20.0f; };
    tool->pathfindingTrigger(Vec3(10, 0, 10), Vec3(25, 0, 10));
    tool->update(0.03f);
    EXPECT_TRUE(paths.searches.empty());
    EXPECT_TRUE(shows("0,220 25/0/10 : Not valid"));
    EXPECT_TRUE(shows("0,240 Search failed"));
}

TEST_F(ToolDebugPathfindingTest, TheStrategicSearchNeedsAStrategicPositionAndAModeChangeForgetsTheLastSuccess) {
    tool->setPathfindingMode(ToolDebugPathfinding::Strategic);
    tool->pathfindingTrigger(Vec3(10, 0, 10), Vec3(30, 0, 30));
    tool->update(0.03f);
    EXPECT_TRUE(paths.searches.empty());
    EXPECT_TRUE(shows("0,210 10/0/10 -> Strategic: Not valid"));
    EXPECT_TRUE(shows("0,240 Search failed"));

    // Level 4 differs from the points' level 0, so the recorded search shows whether it ran on the
    // strategic positions or on the raw cells.
    paths.strategic = [](const quor::gw::ai::MapPos& p) {
        return std::optional<quor::gw::ai::MapPos>(quor::gw::ai::MapPos(p.getX(), 4, p.getZ()));
    };
    paths.strategicPath = {quor::gw::ai::MapPos(10, 0, 10), quor::gw::ai::MapPos(30, 0, 30)};
    tool->pathfindingTrigger(Vec3(10, 0, 10), Vec3(30, 0, 30));
    tool->update(0.03f);
    EXPECT_EQ(paths.searches, (std::vector<std::string>{"strategic 0 10/4/10 30/4/30", "release"}));
    EXPECT_TRUE(tool->getSearchSucceeded());
    EXPECT_TRUE(shows("0,210 10/0/10 -> Strategic: 10/4/10"));
    EXPECT_FALSE(shows("0,240 Search failed"));

    // Full mode searches nothing and draws the last strategic result: three ribbons and its circles.
    tool->setPathfindingMode(ToolDebugPathfinding::Full);
    EXPECT_FALSE(tool->getSearchSucceeded());
    // Emptied so that the checks below see only what full mode does, not the strategic search
    // before it.
    paths.searches.clear();
    tool->pathfindingTrigger(Vec3(1, 0, 1), Vec3(2, 0, 2));
    tool->update(0.03f);
    EXPECT_TRUE(paths.searches.empty());
    kit.renderer->calls.clear();
    kit.drawers.log.clear();
    const std::vector<std::string> lines = screen();
    EXPECT_EQ(lines.at(3), "0,200 Fullsearch: Not implemented");
    // The mode change cleared the success and no search set it again, so the failure line shows
    // although nothing was tried.
    EXPECT_EQ(lines.back(), "0,240 Search failed");
    EXPECT_EQ(kit.calls("drawBlock").size(), 3u);
    // At the first cell: the path's valid cell in green, its found strategic position in blue, then green as
    // valid too.
    EXPECT_EQ(kit.drawn("circle 0/1/0 10.5/1/10.5"),
        (std::vector<std::string>{"circle 0/1/0 10.5/1/10.5 0.5 ff00", "circle 0/1/0 10.5/1/10.5 0.5 ff",
            "circle 0/1/0 10.5/1/10.5 0.5 ff00"}));
}

TEST_F(ToolDebugPathfindingTest, OnlyAVehicleOfPathFindingIsTakenAndTheGoalRadiusIsNeverNegative) {
    paths.vehicles = 3;
    tool->setPathfindingVehicle(2);
    // With three vehicles the valid ids are 0 to 2; 3 is the first past the end. A refused id
    // keeps the earlier choice.
    for (int wrong : {3, -1})
        tool->setPathfindingVehicle(wrong);
    EXPECT_EQ(tool->getPathfindingVehicle(), 2);
    // The sign is dropped and the size kept: -4.5 becomes 4.5, not 0.
    tool->setGoalRadius(-4.5f);
    EXPECT_EQ(tool->getGoalRadius(), 4.5f);
    // Activation starts over with vehicle 0 and radius 0.01.
    tool->setActive(false);
    tool->setActive(true);
    EXPECT_EQ(tool->getPathfindingVehicle(), 0);
    EXPECT_FLOAT_EQ(tool->getGoalRadius(), 0.01f);
}

TEST_F(ToolDebugPathfindingTest, WithoutPathFindingOrWhileInactiveTheToolDoesNothing) {
    tool->setActive(false);
    EXPECT_TRUE(screen().empty());
    // Calls the search directly, past the button and the trigger, so the search itself has to
    // check that the tool is active.
    tool->pathfinding_localSearch(0, 1.0f, Vec3(1, 0, 1), Vec3(2, 0, 2));
    EXPECT_TRUE(paths.searches.empty());
    tool->setActive(true);
    // Empties the slot for the rest of the test. The tool is active again, so only the lack of a
    // path finder can stop it now.
    ScopedSlot<IAIPathfinding*> none{aiPathfinding, nullptr};
    tool->pathfindingTrigger(Vec3(1, 0, 1), Vec3(2, 0, 2));
    tool->update(0.03f);
    EXPECT_FALSE(tool->isStartSet());
    EXPECT_TRUE(screen().empty());
}

}  // namespace
}  // namespace tarvos::test::ai_tool_pathfinding
