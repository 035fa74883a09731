// The AI object's path-finding commands as a level's scripts run them in the running engine, on the real path
// finder of the AI main object and the console facade: found only while the path finder exists, the search
// maps' values and defaults, search types and vehicles with their names, smoothing and costs, spawn points,
// the file commands' silence, numbers that name nothing, and names that would leave the map folder.
#include "tests/support/DebugCapture.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/game/ai/path/PathTest.h"
#include "tests/support/RunningEngine.h"

#include "game/ai/api/IAIMeshLoader.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/path/AIPathfinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;

constexpr const char* kNoPathFinder = "Unknown object or method!";

class AIMapCommandsTest : public ::testing::Test {
protected:
    AIMapCommandsTest() { engine.run("AI.reset"); }
    ~AIMapCommandsTest() override { engine.run("AI.reset"); }
    // A 512 x 512 world and the AI started by its command: the AI main object with its path finder.
    void startAI() {
        engine.run("aiSettings.setWorldMapSize 512 512");
        EXPECT_EQ(engine.run("AI.init 0"), "");
    }

    RunningEngine engine;
    // The AI sizes the class-wide cell grid; it goes back as it was. The terrain is flat.
    ScopedGrid grid{0};
    quor::tal2::SmartPtr<FakeTerrain> terrain{new FakeTerrain()};
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, terrain.get()};
};

TEST_F(AIMapCommandsTest, ThePathFindersCommandsAreFoundOnlyWhileItExists) {
    engine.expectSteps({
        {"AI.getWaterDepth 0", kNoPathFinder},
        {"AI.aiMeshRendering", kNoPathFinder},
        {"AI.checkStrategicPositionForAll 1/0/1", kNoPathFinder},
        // The facade's commands are there and do nothing.
        {"AI.getVehicleName 0", ""},
        {"AI.addSearchType Jeep", "0"},
        {"AI.getSmoothing 0", "0"},
        {"AI.addSearchMap Land 0 1 45 2 3 4 0", ""},
        {"AI.getAllBots", ""},
    });
    startAI();
    engine.expectSteps({
        {"AI.aiMeshRendering", "0"},
        {"AI.mapLandscapeRendering", "1"},
        {"AI.mapFloodingRendering", "1"},
        {"AI.mapObjectsRendering", "1"},
        {"AI.mapTriRemovalRendering", "1"},
        {"AI.mapObjectLocalRendering", "0"},
        {"AI.mapFloodingRendering 0", ""},
        {"AI.mapFloodingRendering", "0"},
        {"AI.mapObjectLocalRendering 1", ""},
        {"AI.mapObjectLocalRendering", "1"},
        {"AI.pathfindingDebugLevel", "0"},
        {"AI.pathfindingDebugLevel 3", ""},
        {"AI.pathfindingDebugLevel", "3"},
        {"AI.checkStrategicPositionForAll 1/0/1", "1"},
    });
    engine.run("AI.kill");
    engine.expectSteps({{"AI.getWaterDepth 0", kNoPathFinder}, {"AI.getVehicleName 0", kNoPathFinder}});
}

TEST_F(AIMapCommandsTest, SearchMapsKeepTheirValuesAndDefaults) {
    startAI();
    engine.expectSteps({
        {"AI.addSearchMap Land 0 1.5 45 2 3 4 0", ""},
        {"AI.addSearchMap Sea 1 5 30 1 3 4 1 1", ""},
        {"AI.addSearchMap Air 1 5 30 1 3 4 1 1 3", ""},
        {"AI.getWaterDepth 0", "1.5"},
        {"AI.getSearchMapMaxSlope 0", "0.785398"},
        {"AI.getSearchMapMaxSlope 1", "0.523599"},
        {"AI.getWaterCutOffDepth 0", "1e+09"},
        {"AI.getBrush 0", "2"},
        {"AI.setSearchMapMaxSlope 0 45", ""},
        {"AI.getSearchMapMaxSlope 0", "45"},
        {"AI.setWaterCutOffDepth 1 7", ""},
        {"AI.getWaterCutOffDepth 1", "7"},
        {"AI.setBrush 1 3.5", ""},
        {"AI.getBrush 1", "3.5"},
        // Numbers that name no search map.
        {"AI.setWaterDepth 99 4", ""},
        {"AI.getWaterDepth 99", "0"},
        {"AI.getBrush 4294967295", "0"},
    });
    auto* finder = static_cast<AIPathfinding*>(aiPathfinding);
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->getNSearchMaps(), 3u);
    // Levels: eight arguments 0 to 2, a ninth sets the lowest, a tenth the highest.
    EXPECT_EQ(engine.run("AI.addSearchType LandCar 0 0"), "1");
    EXPECT_EQ(engine.run("AI.addSearchType SeaBoat 1 0"), "0") << "below the map's lowest level";
    EXPECT_EQ(engine.run("AI.addSearchType SeaBoat 1 1"), "1");
    EXPECT_EQ(engine.run("AI.addSearchType AirPlane 2 3"), "1");
    EXPECT_EQ(engine.run("AI.getSmoothingLevel 2"), "3");
}

TEST_F(AIMapCommandsTest, SearchTypesAndVehiclesAreNumberedAndNamed) {
    startAI();
    engine.expectSteps({
        {"AI.addSearchType Jeep", "0"},
        {"AI.getVehicleName 0", "Jeep (Not used)"},
        {"AI.getVehicleLocalMapName 0", "Vehicle is not used"},
        {"AI.getVehicleStrategicMapName 0", "Vehicle is not used"},
        {"AI.getSmoothing 0", "0"},
        {"AI.addSearchMap Land 0 1 45 2 3 4 0", ""},
        {"AI.addSearchType Tank 0 1", "1"},
        {"AI.addSearchType Truck 0 1", "0"},
        {"AI.getVehicleName 2", "Truck"},
        {"AI.getVehicleLocalMapName 2", "Land"},
        {"AI.getVehicleStrategicMapName 1", "Tank"},
        {"AI.getVehicleStrategicMapName 2", "Tank"},
        {"AI.getVehicleName -1", "Invalid vehicle id"},
        {"AI.getVehicleName 3", "Invalid vehicle id"},
        {"AI.getSmoothing 1", "5"},
        {"AI.setSmoothing 1 2", ""},
        {"AI.getSmoothing 1", "2"},
        {"AI.getSmoothing 2", "5"},
        {"AI.getSmoothingLevel 1", "1"},
        {"AI.setSmoothingLevel 1 2", ""},
        {"AI.getSmoothingLevel 1", "2"},
        {"AI.setSmoothingLevel 1 3", ""},
        {"AI.getSmoothingLevel 1", "2"},
        {"AI.getSmoothing 9", "0"},
        {"AI.clearMaps", ""},
        {"AI.getVehicleName 0", "Invalid vehicle id"},
        {"AI.addSearchMap Again 0 1 45 2 3 4 0", ""},
        {"AI.getBrush 0", "2"},
    });
    EXPECT_EQ(aiPathfinding->getNVehicles(), 0u);
    EXPECT_EQ(aiPathfinding->getNSearchMaps(), 1u);
}

TEST_F(AIMapCommandsTest, LevelCostsAndSpawnPointsReplaceWhatTheyGive) {
    startAI();
    engine.run("AI.addSearchMap Land 0 1 45 2 3 4 0");
    engine.run("AI.addSearchType Tank 0 0");
    engine.run("AI.addSearchType Truck 0 0");
    auto* finder = static_cast<AIPathfinding*>(aiPathfinding);
    Vehicle* tank = finder->getVehicle(0);
    ASSERT_NE(tank, nullptr);
    engine.expectSteps({
        {"AI.setLocalLevelCost 0 10,20,30,40,50", ""},
        {"AI.setLocalLevelCost 1 7", ""},
        {"AI.setMapSpawnPoints 0 1/2,3/4,5/6", ""},
        {"AI.setMapSpawnPoints 0 10/20,30/40", ""},
        {"AI.setMapSpawnPoints 5 1/1", ""},
        {"AI.setLocalLevelCost 9 1", ""},
    });
    std::vector<unsigned int> costs;
    for (int level = tank->getMinSearchLevel(); level <= tank->getMaxSearchLevel(); ++level)
        costs.push_back(tank->getLevelCost(level));
    EXPECT_EQ(costs, (std::vector<unsigned int>{7, 20, 30})) << "the second vehicle shares the search type";
    EXPECT_EQ(finder->getMapSpawnPoints(0),
        (std::vector<quor::tal2::Vec2>{quor::tal2::Vec2(10, 20), quor::tal2::Vec2(30, 40)}));
}

// Without meshes to compile the path finder says so on the standard output, not on the console.
TEST_F(AIMapCommandsTest, CompilingNoMeshesTellsTheStandardOutput) {
    startAI();
    IAIMeshLoader* const loaderBefore = aiMeshLoader;
    ::testing::internal::CaptureStdout();
    const std::string answer = engine.run("AI.compileAIMeshes");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "No *.sm files in AIMeshes directory!\n");
    EXPECT_EQ(answer, "");
    EXPECT_TRUE(engine.printed().empty());
    // The compiler's loader stays in the slot for the program; a later case's own loader would take the slot
    // from it and leak it.
    if (aiMeshLoader != loaderBefore)
        delete aiMeshLoader;
}

TEST_F(AIMapCommandsTest, TheFileCommandsPrintNothing) {
    startAI();
    engine.run("AI.addSearchMap Land 0 1 45 2 3 4 0");
    engine.run("AI.addSearchType Tank 0 0");
    for (const char* line : {"AI.createAllMaps", "AI.createAllSearchMaps", "AI.createAllSearchTypes", "AI.createMaps 0",
             "AI.createSearchMaps 0", "AI.createSearchTypes 0", "AI.validateMaps", "AI.loadMaps", "AI.loadSearchMaps",
             "AI.loadSearchTypes", "AI.createMaps 7"})
        EXPECT_EQ(engine.run(line), "") << line;
    EXPECT_TRUE(engine.disk().has("Pathfinding/LandLevel0Map.raw"));
    EXPECT_TRUE(engine.disk().has("Pathfinding/Tank.raw"));
}

// A name becomes a file under the level's map folder: what would leave it is refused.
TEST_F(AIMapCommandsTest, NamesThatLeaveTheMapFolderAreRefused) {
    startAI();
    DebugCapture debug;
    engine.run("AI.addSearchMap ../x 0 1 45 2 3 4 0");
    engine.run("AI.addSearchMap /x 0 1 45 2 3 4 0");
    engine.run("AI.addSearchMap Land 0 1 45 2 3 4 0");
    engine.expectSteps({
        {"AI.addSearchType Tank 0 0", "0"},
        {"AI.addSearchType ../Tank 2 0", "0"},
        {"AI.addSearchType sub/Tank 2 0", "1"},
        {"AI.addSearchType sub\\Boat 2 1", "1"},
    });
    EXPECT_EQ(debug.errors(), (std::vector<std::string>{"Path outside the game's folders refused: ../x",
                                  "addSearchMap ../x refused: its name is not a path below the game's folders",
                                  "Path outside the game's folders refused: /x",
                                  "addSearchMap /x refused: its name is not a path below the game's folders",
                                  "addSearchType Tank refused: its search map was refused",
                                  "Path outside the game's folders refused: ../Tank",
                                  "addSearchType ../Tank refused: its name is not a path below the game's folders"}));
}

// A number, bool or list that does not read refuses the command: nothing is added or changed.
TEST_F(AIMapCommandsTest, ArgumentsThatDoNotReadAreRefused) {
    startAI();
    engine.run("AI.addSearchMap Land 0 1 45 2 3 4 0");
    engine.run("AI.addSearchType Tank 0 0");
    engine.expectSteps({
        {"AI.getWaterDepth x", "Wrong argument 1: \"x\" does not read as tal2::uint!"},
        {"AI.setBrush 0 wide", "Wrong argument 2: \"wide\" does not read as float!"},
        {"AI.addSearchMap Sea 0 1 45 2 3 4 0 1x", "Wrong argument 9: \"1x\" does not read as int!"},
        {"AI.setLocalLevelCost 0 1,x", "Wrong argument 2: \"1,x\" does not read as std::vector<tal2::uint>!"},
        {"AI.setMapSpawnPoints 0 1/", "Wrong argument 2: \"1/\" does not read as std::list<Vec2>!"},
        {"AI.getVehicleName 1.5", "Wrong argument 1: \"1.5\" does not read as int!"},
        {"AI.setSmoothing 0 -1", "Wrong argument 2: \"-1\" does not read as unsigned int!"},
        {"AI.addSearchType Car 0 z", "Wrong argument 3: \"z\" does not read as int!"},
        {"AI.checkStrategicPositionForAll 1/a", "Wrong argument 1: \"1/a\" does not read as ai::MapPos!"},
        {"AI.getBrush 0", "2"},
    });
    EXPECT_EQ(aiPathfinding->getNSearchMaps(), 1u);
    EXPECT_EQ(aiPathfinding->getNVehicles(), 1u);
}

}  // namespace
}  // namespace tarvos::test
