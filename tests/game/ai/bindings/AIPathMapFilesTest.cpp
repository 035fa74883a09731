// The AI object's path-map file commands on the machine's own files: a tiny path map written into the
// "Pathfinding/" folder of a level in a temporary game folder, reached by the game's relative level path,
// read back from there, and the names that would leave the folder refused while "/" and "\" inside a name
// stay below it.
#include "tests/fakes/FakeTerrain.h"
#include "tests/game/ai/path/PathTest.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/path/AIPathfinding.h"
#include "game/api/IGame.h"
#include "io/file/Win32FileSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
namespace fs = std::filesystem;

class AIPathMapFiles : public ::testing::Test {
protected:
    AIPathMapFiles() {
        fs::current_path(root.path());
        quor::tal2::io::fileManager->setBaseSystem(disk.get());
        game.levelPath = "Levels/Tiny/";
        // A 64 x 64 world (one level of cells, one strategic cell) whose 8 x 8 corner at the origin is too steep to
        // walk.
        terrain->slope = [](float x, float z) { return x < 8.0f && z < 8.0f ? 1.5f : 0.0f; };
        DebugCapture debug;
        engine.expectSteps({{"aiSettings.setWorldMapSize 64 64", ""}, {"AI.init 0", ""},
            {"AI.addSearchMap Land 0 1 45 2 3 4 0 0 0", ""}, {"AI.addSearchType Tank 0 0", "1"}});
        EXPECT_TRUE(debug.errors().empty()) << ::testing::PrintToString(debug.errors());
    }
    ~AIPathMapFiles() override {
        engine.run("AI.kill");
        quor::tal2::io::fileManager->setBaseSystem(&engine.disk());
        fs::current_path(previous);
    }
    bool written(const std::string& file) const { return fs::exists(root.path() / "Levels/Tiny/Pathfinding" / file); }
    AIPathfinding& finder() { return *static_cast<AIPathfinding*>(aiPathfinding); }

    const fs::path previous = fs::current_path();
    TempDir root;
    RunningEngine engine;
    quor::tal2::SmartPtr<quor::tal2::io::Win32FileSystem> disk{new quor::tal2::io::Win32FileSystem()};
    TestGame game;
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &game};
    ScopedGrid grid{0};
    quor::tal2::SmartPtr<FakeTerrain> terrain{new FakeTerrain()};
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, terrain.get()};
};

TEST_F(AIPathMapFiles, TheFileCommandsWriteAndReadTheLevelsMapFolderSilently) {
    DebugCapture debug;
    for (const char* line : {"AI.createAllMaps", "AI.createAllSearchMaps", "AI.createAllSearchTypes", "AI.createMaps 0",
             "AI.createSearchMaps 0", "AI.createSearchTypes 0", "AI.validateMaps", "AI.loadMaps", "AI.loadSearchMaps",
             "AI.loadSearchTypes"})
        EXPECT_EQ(engine.run(line), "") << line;
    EXPECT_TRUE(debug.errors().empty()) << ::testing::PrintToString(debug.errors());
    for (const char* file : {"LandLevel0Map.raw", "Tank.raw"}) {
        EXPECT_TRUE(written(file)) << file;
        EXPECT_GT(fs::file_size(root.path() / "Levels/Tiny/Pathfinding" / file), 0u) << file;
    }
    EXPECT_FALSE(engine.disk().has("Levels/Tiny/Pathfinding/Tank.raw")) << "nothing went to the in-memory disk";

    // A fresh path finder reads the maps back from the folder: the steep corner is closed again.
    engine.expectSteps(
        {{"AI.clearMaps", ""}, {"AI.addSearchMap Land 0 1 45 2 3 4 0 0 0", ""}, {"AI.addSearchType Tank 0 0", "1"}});
    terrain->slope = [](float, float) { return 0.0f; };
    ASSERT_TRUE(finder().loadMaps());
    engine.expectSteps(
        {{"AI.checkStrategicPositionForAll 3/0/3", "0"}, {"AI.checkStrategicPositionForAll 40/0/40", "1"}});
    fs::remove(root.path() / "Levels/Tiny/Pathfinding/Tank.raw");
    EXPECT_EQ(engine.run("AI.loadMaps"), "");
    EXPECT_FALSE(finder().loadMaps()) << "the strategic map is gone";
}

// A name is a file below the map folder: an empty, absolute or climbing one is refused; "/" and "\" inside
// a name make a sub-folder.
TEST_F(AIPathMapFiles, NamesStayBelowTheMapFolder) {
    {
        DebugCapture debug;
        for (const char* line : {"AI.addSearchMap \"\" 0 1 45 2 3 4 0", "AI.addSearchMap /abs 0 1 45 2 3 4 0",
                 "AI.addSearchMap ../up 0 1 45 2 3 4 0", "AI.addSearchMap deep/../../up 0 1 45 2 3 4 0"})
            EXPECT_EQ(engine.run(line), "") << line;
        EXPECT_EQ(debug.errors().size(), 7u) << ::testing::PrintToString(debug.errors());
        EXPECT_EQ(engine.run("AI.addSearchType \"\" 0 0"), "0");
        EXPECT_EQ(engine.run("AI.addSearchType ../Boat 0 0"), "0");
        EXPECT_EQ(engine.run("AI.addSearchType /Boat 0 0"), "0");
    }
    // The refused maps keep their numbers, 1 to 4, and name no file.
    engine.expectSteps({{"AI.getNSearchMaps", "5"}, {"AI.addSearchType Car 2 0", "0"},
        {"AI.addSearchMap maps/Wheels 0 1 45 2 3 4 0 0 0", ""}, {"AI.addSearchMap maps\\Tracks 0 1 45 2 3 4 0 0 0", ""},
        {"AI.addSearchType sub/Truck 5 0", "1"}, {"AI.addSearchType sub\\Jeep 6 0", "1"}, {"AI.createAllMaps", ""}});
    for (const char* file : {"maps/WheelsLevel0Map.raw", "maps/TracksLevel0Map.raw", "sub/Truck.raw", "sub/Jeep.raw"})
        EXPECT_TRUE(written(file)) << file;
    EXPECT_FALSE(fs::exists(root.path() / "Levels/Tiny/up.raw"));
    EXPECT_FALSE(fs::exists(root.path() / "Levels/Tiny/Boat.raw"));
    EXPECT_FALSE(fs::exists(root.path() / "Levels/Tiny/Pathfinding/Level0Map.raw"));
}

}  // namespace
}  // namespace tarvos::test
