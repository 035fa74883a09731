// The demo's level "demo" loaded in each mode that starts its own bots, as the hosted game and a joining client
// load it: the world's init script, the level with the mode's script, then (on the server) the level's bot
// script. No line is refused but those of the hosted game's own commands and no error is written. On the
// server the mode script starts the bots with every template's AI part, and both sides get the crossing's
// strategies; a client starts none. Each mode's own objects are
// there: capture the flag's two flag bases, objective mode's supply crate and objective spawners with the
// objective manager of the level.
#include "tests/support/DebugCapture.h"
#include "tests/tools/demo/DemoLevelFixture.h"

#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettings.h"
#include "tools/demo/DemoLevelAI.h"
#include "world/api/IObjectiveManager.h"

namespace tarvos::test {
namespace {

using namespace quor::tal2;
namespace ai = quor::gw::ai;

struct ModeLoad {
    quor::gw::GamePlayMode mode;
    const char* script;
    // The level's objects of the mode's own templates.
    std::map<std::string, int> modeObjects;
};

const ModeLoad kModes[] = {
    {quor::gw::GPM_CQ, "conquest.con", {}},
    {quor::gw::GPM_TDM, "tdm.con", {}},
    {quor::gw::GPM_CTF, "ctf.con", {{"demo_flagbase_team1", 1}, {"demo_flagbase_team2", 1}}},
    {quor::gw::GPM_OBJECTIVEMODE, "ObjectiveMode.con",
        {{"demo_supply_crate_spawner", 1}, {"demo_objective_spawner", 1}}},
};

void PrintTo(const ModeLoad& mode, std::ostream* out) { *out << mode.script; }

class DemoModesLevelTest : public DemoLevelFixture, public ::testing::WithParamInterface<ModeLoad> {
protected:
    ~DemoModesLevelTest() override {
        if (io::mainConsole)
            run("AI.kill");
        world::releaseObjectiveManager();
    }
    // As the program of that side: the world, the level in the mode (the host then runs the bot script); the
    // refusals of lines that are not the hosted game's.
    std::vector<RefusedLine> load(const ModeLoad& mode, const char* side) {
        io::mainConsole->setUseRelativePaths(true);
        game.setGamePlayMode(mode.mode);
        std::vector<RefusedLine> refused = run("Tarvos/Game/Init.con");
        engine.printed().clear();
        game.levelLoader().load(game.levelPath, mode.script, side);
        std::vector<RefusedLine> level = refusedLines();
        if (std::string(side) == "host" && ai::aiMain) {
            const std::vector<RefusedLine> bots = run(game.levelPath + quor::tal2::tool::kDemoBotScript);
            level.insert(level.end(), bots.begin(), bots.end());
        }
        refused.insert(refused.end(), level.begin(), level.end());
        std::erase_if(refused, actsOnTheApplication);
        return refused;
    }
    // The objects of the templates the level's objects count by name.
    static std::map<std::string, int> objectsOf(const std::map<std::string, int>& names) {
        std::map<std::string, int> found;
        const std::map<std::string, int> all = objectsByTemplate();
        for (const auto& [name, count] : names)
            found[name] = all.count(name) ? all.at(name) : 0;
        return found;
    }
};

TEST_P(DemoModesLevelTest, OnTheServerTheModeStartsTheBotsWithTheCrossingsStrategiesAndItsOwnObjectsAreThere) {
    const ModeLoad& mode = GetParam();
    {
        DebugCapture capture;
        for (const RefusedLine& line : load(mode, "host"))
            ADD_FAILURE() << line.script << " refused \"" << line.line << "\": " << line.reason;
        EXPECT_EQ(capture.errors(), std::vector<std::string>{});
        ASSERT_NE(ai::aiMain, nullptr);
        ASSERT_NE(ai::aiSettings, nullptr);
        EXPECT_EQ(ai::aiSettings->getMaxNBots(), 8);
        EXPECT_EQ(ai::aiSettings->getNBehaviours(), 8);
        engine.expectSteps({
            {"AIStrategicArea.list", "centre\nteam1_base\nteam2_base\n"},
            {"AI.listSAIStrategies 1", "0 takeCentre\n1 holdCentre\n"},
            {"AI.listSAIStrategies 2", "0 takeCentre\n1 holdCentre\n"},
        });
        EXPECT_EQ(objectsOf(mode.modeObjects), mode.modeObjects);
        EXPECT_EQ(world::objectiveManager != nullptr, mode.mode == quor::gw::GPM_OBJECTIVEMODE);
    }
}

TEST_P(DemoModesLevelTest, AClientLoadsTheModeWithoutBotsAndWithTheModesOwnObjects) {
    const ModeLoad& mode = GetParam();
    {
        DebugCapture capture;
        for (const RefusedLine& line : load(mode, "join"))
            ADD_FAILURE() << line.script << " refused \"" << line.line << "\": " << line.reason;
        EXPECT_EQ(capture.errors(), std::vector<std::string>{});
        EXPECT_EQ(ai::aiMain, nullptr);
        EXPECT_EQ(objectsOf(mode.modeObjects), mode.modeObjects);
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoModesLevelTest, ::testing::ValuesIn(kModes),
    [](const ::testing::TestParamInfo<ModeLoad>& info) {
        const std::string script = info.param.script;
        return script.substr(0, script.find('.'));
    });

}  // namespace
}  // namespace tarvos::test
