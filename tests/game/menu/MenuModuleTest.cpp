// The menu module's commands: the game program's crosshair rows before the level-information rows (its other
// groups after them), the server program's level rows alone, and arguments that do not read whole refused.
#include "core/IModule.h"
#include "core/SmartPtr.h"
#include "game/api/GameModules.h"
#include "game/menu/LevelManager.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/RunningEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {
namespace {

const std::vector<std::string> kLevelRows = {"setLocalized", "setAlliedCampaign", "setAlliedHints",
    "setAlliedObjectives", "setAlliedSkirmish", "setAxisCampaign", "setAxisHints", "setAxisObjectives",
    "setAxisSkirmish", "setAlliedDebriefingMajorVictory", "setAlliedDebriefingMinorVictory",
    "setAlliedDebriefingMajorDefeat", "setAlliedDebriefingMinorDefeat", "setAxisDebriefingMajorVictory",
    "setAxisDebriefingMinorVictory", "setAxisDebriefingMajorDefeat", "setAxisDebriefingMinorDefeat",
    "setMultiplayerBriefingObjectives", "setMultiplayerBriefingMapType", "setObjectiveBriefing",
    "setObjectiveAlliedVictory", "setObjectiveAlliedDefeat", "setObjectiveAxisVictory", "setObjectiveAxisDefeat",
    "setLoadPicture", "setServerInfoIcon", "setMapId", "setBackgroundMusic"};

TEST(MenuModuleRows, TheGameListsTheCrosshairRowsBeforeTheLevelRowsAndTheServerTheLevelRowsAlone) {
    const quor::tal2::ConsoleObjectList& registry = quor::tal2::mainConsoleObjects.getConsoleObjects();
    const std::size_t before = registry.size();
    quor::tal2::SmartPtr<quor::tal2::IModule> module(quor::gw::menu::newMenuModule());
    ASSERT_TRUE(module->init());
    std::vector<std::string> names;
    for (std::size_t i = before; i < registry.size(); ++i) {
        names.push_back(registry[i]->getFunctionName());
        EXPECT_EQ(registry[i]->getObjectName(), std::string("game")) << names.back();
        EXPECT_EQ(registry[i]->getAccess(), 2u) << names.back();
    }
    EXPECT_TRUE(module->close());
    std::vector<std::string> expected = kServerBuild ? std::vector<std::string>{}
                                                     : std::vector<std::string>{"crossHairRadius", "crossHairSize"};
    expected.insert(expected.end(), kLevelRows.begin(), kLevelRows.end());
    // The game's other groups follow the level rows; the server has none.
    if (!kServerBuild && names.size() > expected.size())
        names.resize(expected.size());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(registry.size(), before) << "closing takes them out again";
}

TEST(MenuModuleRows, AnArgumentThatDoesNotReadWholeIsRefusedAndTheCrosshairNeedsTheHud) {
    RunningEngine engine;
    ASSERT_TRUE(engine.started());
    quor::gw::menu::LevelManager levels;
    ScopedSlot<quor::gw::menu::LevelManager*> levelsSlot{quor::gw::menu::levelManager, &levels};
    engine.disk().add("Tarvos/Levels/Reef/Menu/init.con", "game.setMapId first\ngame.setMapId second\n");
    levels.initLevels("Tarvos/Levels/");
    quor::gw::menu::Level* reef = levels.findLevel("reef");
    ASSERT_NE(reef, nullptr);
    EXPECT_EQ(reef->getMapId(), "second") << "the second setMapId stays";
    // The server has no options rows at all; the game's are unknown while no menu manager exists.
    EXPECT_EQ(engine.run("game.setPlayerName Pat"), "Unknown object or method!");
    EXPECT_EQ(engine.run("game.setProfile Pat"), "Unknown object or method!");
    for (const char* line : {"game.setLocalized 1x", "game.setLocalized 0.5x"})
        EXPECT_NE(engine.run(line), "") << line;
    EXPECT_FALSE(reef->mLocalized);
    EXPECT_EQ(engine.run("game.setLocalized 1"), "");
    EXPECT_TRUE(reef->mLocalized);
    // No HUD manager here: the crosshair rows are not found (the server has none at all).
    EXPECT_EQ(engine.run("game.crossHairRadius 2"), "Unknown object or method!");
    EXPECT_EQ(engine.run("game.crossHairSize"), "Unknown object or method!");
}

}  // namespace
}  // namespace tarvos::test
