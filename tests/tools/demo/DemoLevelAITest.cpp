// The demo level as an AI level, as the build's demo-path-maps and a hosted co-operative game load it: the
// level's bot script and area script run without a refusal and leave what the bots need (maps loaded from
// the level's archive, the three areas with their order positions, both sides' strategies); the area script
// saves back to its own bytes; and making the level's AI files again gives the build's archive byte for byte,
// with maps that lead from one base to the other.
#include "tests/support/DebugCapture.h"
#include "tests/tools/demo/DemoLevelFixture.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/MapPos.h"
#include "io/file/FlatArchivePacker.h"
#include "io/file/HostFiles.h"
#include "tools/demo/DemoLevelAI.h"
#include "tools/demo/DemoParts.h"

#include <filesystem>
#include <iterator>

namespace tarvos::test {
namespace {

using namespace quor::tal2::tool;

constexpr const char* kAreaFile = "Tarvos/Levels/demo/AI/StrategicAreas.con";

class DemoLevelAITest : public DemoLevelFixture {
protected:
    ~DemoLevelAITest() override {
        if (quor::tal2::io::mainConsole)
            run("AI.kill");
        quor::gw::ai::MapPos::setSizeInBits(mBits[0], mBits[1], mBits[2]);
    }
    // The game's bot scripts, the level as an AI level, then its bot script; the refusals of the level's own
    // AI scripts (the game-wide ones are tested with the game's content).
    std::vector<RefusedLine> loadAILevel() {
        game.setGamePlayMode(quor::gw::GPM_COOP);
        quor::tal2::io::mainConsole->setUseRelativePaths(true);
        run("Tarvos/Game/Init.con");
        for (const char* script : kDemoAIScripts)
            run(script);
        game.levelLoader().load(game.levelPath, "coop.con", "host");
        std::vector<RefusedLine> refused = run(game.levelPath + kDemoBotScript);
        std::erase_if(refused, [](const RefusedLine& line) {
            return line.script.find("SinglePlayer/") == std::string::npos &&
                   line.script.find("/AI/") == std::string::npos;
        });
        return refused;
    }
    // A file of a packed archive below the root, by its name in the archive; empty when it cannot be read.
    static std::string archived(const std::filesystem::path& archive, const std::string& name) {
        quor::tal2::SmartPtr<quor::tal2::io::FlatArchive> packed = quor::tal2::io::inspectArchive(archive.string());
        quor::tal2::SmartPtr<quor::tal2::io::IStream> in(
            packed ? packed->open(name, quor::tal2::io::FM_OPEN_EXISTING, quor::tal2::io::FA_READ, 0) : nullptr);
        std::string bytes(in ? in->getAvailableBytes() : 0, '\0');
        if (in)
            in->read(bytes.data(), static_cast<unsigned int>(bytes.size()));
        return bytes;
    }
    static std::string hostFile(const std::filesystem::path& path) {
        std::string bytes;
        quor::tal2::io::readHostFile(path.string(), bytes);
        return bytes;
    }
    std::filesystem::path levelArchive() const { return mRoot.path() / kLevelArchive; }

    int mBits[3] = {quor::gw::ai::MapPos::mSizeXInBits, quor::gw::ai::MapPos::mSizeYInBits,
        quor::gw::ai::MapPos::mSizeZInBits};
};

TEST_F(DemoLevelAITest, TheLevelsAIScriptsRunWithoutARefusalAndLeaveWhatTheBotsNeed) {
    const std::vector<RefusedLine> refused = loadAILevel();
    for (const RefusedLine& line : refused)
        ADD_FAILURE() << line.script << ": " << line.line << ": " << line.reason;
    engine.expectSteps({
        {"AI.getNSearchMaps", "3"},
        {"AI.getVehicleStrategicMapName 1", "demo_jeep"},
        {"AI.getVehicleStrategicMapName 2", "demo_boat"},
        {"AIStrategicArea.list", "centre\nteam1_base\nteam2_base\n"},
        // Order positions off the areas' centres take only on maps that loaded from the level's archive.
        {"AIStrategicArea.setActive centre", "1"},
        {"AIStrategicArea.listOrderPositions", "0 demo_soldier 504/504\n1 demo_jeep 500/500\n2 demo_boat 238/326\n"},
        {"AIStrategicArea.getNeighbours", "team1_base\nteam2_base\n"},
        {"AIStrategicArea.setActive team2_base", "1"},
        {"AIStrategicArea.getSide", "2"},
        {"AI.listSAIStrategies 1", "0 takeCentre\n1 holdCentre\n"},
        {"AI.listSAIStrategies 2", "0 takeCentre\n1 holdCentre\n"},
        {"AI.getActiveStrategy 1", "takeCentre"},
        {"AI.getActiveStrategy 2", "takeCentre"},
        {"AI.saiEnable", "1"},
        {"aiSettings.getNumberOfVehicleGroups", "2"},
    });
}

TEST_F(DemoLevelAITest, TheAreaScriptIsItsSourceAndRunIntoAFreshAISavesToTheSameBytes) {
    const std::string built = archived(levelArchive(), kAreaFile);
    ASSERT_FALSE(built.empty());
    const std::filesystem::path source = std::filesystem::path(TARVOS_DEMO_MANIFEST).parent_path() /
                                         "demo/Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa/AI/StrategicAreas.con";
    EXPECT_EQ(built, hostFile(source)) << "the source is not in the form the AI saves";
    ASSERT_EQ(loadAILevel().size(), 0u);
    // The maps stay loaded for the order positions; the areas go, and come back from the script alone.
    quor::gw::ai::aiStrategicObjectManager->reset();
    EXPECT_EQ(engine.run("AIStrategicArea.list"), "");
    EXPECT_EQ(run("tarvos/levels/demo/AI/StrategicAreas.con").size(), 0u);
    EXPECT_EQ(engine.run("AIStrategicArea.saveAll"), "1");
    EXPECT_EQ(hostFile(mRoot.path() / "tarvos/levels/demo/AI/StrategicAreas.con"), built);
}

TEST_F(DemoLevelAITest, MadeAgainTheLevelsAIFilesPackToTheBuildsArchiveAndLeadFromBaseToBase) {
    const std::string built = hostFile(levelArchive());
    ASSERT_EQ(loadAILevel().size(), 0u);
    DebugCapture capture;
    for (int pass = 0; pass < 2; ++pass) {
        std::string report = "not made";
        ASSERT_TRUE(makeDemoLevelMaps(report));
        EXPECT_EQ(report, "");
        EXPECT_FALSE(
            std::filesystem::exists(mRoot.path() / "tarvos/levels/demo/Pathfinding/demo_soldierLevel0Map8Bit.raw"));
        ASSERT_TRUE(rewriteDemoStrategicAreas());
        ASSERT_TRUE(packDemoLevelAIFiles(mRoot.path().string()));
        EXPECT_FALSE(std::filesystem::exists(mRoot.path() / "tarvos/levels/demo/Pathfinding"));
        EXPECT_TRUE(hostFile(levelArchive()) == built) << "pass " << pass << " packs other bytes than the build";
    }
    EXPECT_EQ(capture.errors(), std::vector<std::string>{});

    quor::gw::ai::IAIPathfinding& maps = *quor::gw::ai::aiPathfinding;
    ASSERT_TRUE(quor::gw::ai::aiPathfindingSetup->setNAStarResources(1));
    int search = -1;
    ASSERT_TRUE(maps.requireAStar(search));
    std::vector<quor::gw::ai::MapPos> path(256);
    unsigned short count = 0;
    // The soldiers' type is vehicle 0; the first team spawns round (300, 300), the second round (724, 724).
    EXPECT_TRUE(maps.strategicSearch(search, 0, quor::tal2::Vec3(295, 30, 295), quor::tal2::Vec3(729, 30, 729),
        int(path.size()), path.data(), count, 4.0f));
    EXPECT_GT(count, 1u);
    maps.releaseAStar(search);
}

}  // namespace
}  // namespace tarvos::test
