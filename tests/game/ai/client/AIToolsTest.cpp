// The bots' tools module in the game's engine: the AITools console object (the path-finding mode by its
// words, a wrong word refused and the mode kept, the sensing mode), the two tools it makes, and new tools of
// either class from the class registry.
#include "tests/support/RunningEngine.h"

#include "game/ai/tools/AITools.h"
#include "game/ai/tools/ToolDebugPathfinding.h"
#include "game/ai/tools/ToolDebugSensing.h"
#include "tools/api/ITool.h"

#include <gtest/gtest.h>

namespace tarvos::test::ai_tools {
namespace {

using namespace quor::gw::ai;

class AIToolsTest : public ::testing::Test {
protected:
    RunningEngine engine;
};

TEST_F(AIToolsTest, ThePathfindingModeReadsAndTakesItsWordsOnlyAndTheSensingModeAnyNumber) {
    ASSERT_TRUE(engine.started());
    ASSERT_NE(pathfindingTool(), nullptr);
    EXPECT_EQ(engine.run("aITools.pathfindingMode"), "local");
    engine.run("aITools.pathfindingMode strategic");
    EXPECT_EQ(engine.run("aITools.pathfindingMode"), "strategic");
    EXPECT_EQ(pathfindingTool()->getPathfindingMode(), ToolDebugPathfinding::Strategic);
    for (const char* wrong : {"sideways", "Full", "1", ""}) {
        engine.run(std::string("aITools.pathfindingMode ") + wrong);
        EXPECT_EQ(pathfindingTool()->getPathfindingMode(), ToolDebugPathfinding::Strategic) << wrong;
    }
    engine.run("AITOOLS.pathfindingMode full");
    EXPECT_EQ(engine.run("aITools.pathfindingMode"), "full");

    engine.run("aITools.sensingMode 1");
    EXPECT_EQ(sensingTool()->getMode(), 1);
    EXPECT_EQ(engine.run("aITools.sensingMode"), "1");
    engine.run("aITools.pathfindingGoalRadius -2.5");
    EXPECT_EQ(engine.run("aITools.pathfindingGoalRadius"), "2.5");
}

TEST_F(AIToolsTest, TheRegistryMakesNewToolsBesideTheModulesOwn) {
    struct Case {
        unsigned int classId;
        quor::gw::ai::IAIDebugTool* own;
    };
    for (const Case& c : {Case{3162601980u, toolDebugPathfinding}, Case{130138880u, toolDebugSensing}}) {
        auto* made = static_cast<quor::tal2::tool::ITool*>(
            quor::tal2::classManager->createInstance(c.classId, quor::tal2::tool::IID_ITool, nullptr));
        ASSERT_NE(made, nullptr) << c.classId;
        EXPECT_EQ(made->getClassID(), c.classId);
        EXPECT_NE(static_cast<void*>(made), static_cast<void*>(c.own));
        EXPECT_EQ(made->queryInterface(quor::tal2::IID_IPersist), nullptr);
        EXPECT_EQ(made->queryInterface(quor::tal2::IID_IBase), made);
        EXPECT_EQ(quor::tal2::classManager->createInstance(c.classId, 50040, nullptr), nullptr);
        made->release();
    }
}

}  // namespace
}  // namespace tarvos::test::ai_tools
