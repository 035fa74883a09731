// The spawnPointManager and spawn-point template commands as level and object scripts run them.
#include "tests/game/rules/spawn/SpawnTest.h"

#include "tests/support/DebugCapture.h"
#include "world/api/IObjectTemplateManager.h"

namespace tarvos::test {
namespace {

// The answer both when no group is selected and when the active template is not a spawn point, so
// a script cannot tell a misspelt command from one without a target.
constexpr const char* kUnknown = "Unknown object or method!";

using SpawnCommandsTest = SpawnTest;

TEST_F(SpawnCommandsTest, GroupCommandsActOnTheSelectedGroupAndAreRefusedBeforeOne) {
    // The steps share one selected group, so their order matters. In group 4
    // groupEnableToChangeTeam 0 comes first, so the following groupTeam 2 answers normally but the
    // team stays -1. Going back to group 3 shows that the values belong to the group and not to
    // the selection. The quotes keep the icon name with its space as one argument.
    engine.expectSteps({
        {"spawnPointManager.groupTeam 2", kUnknown},
        {"spawnPointManager.groupPos", kUnknown},
        {"spawnPointManager.onlyForAI 1", kUnknown},
        {"spawnPointManager.group 3", ""},
        {"spawnPointManager.groupTeam 2", ""},
        {"spawnPointManager.groupTeam", "2"},
        {"spawnPointManager.group 4", ""},
        {"spawnPointManager.groupEnableToChangeTeam 0", ""},
        {"spawnPointManager.groupTeam 2", ""},
        {"spawnPointManager.groupTeam", "-1"},
        {"spawnPointManager.groupIcon \"flag north.tga\"", ""},
        {"spawnPointManager.groupIcon", "flag north.tga"},
        {"spawnPointManager.onlyForHuman 1", ""},
        {"spawnPointManager.onlyForHuman", "1"},
        {"spawnPointManager.group", "4"},
        {"spawnPointManager.group 3", ""},
        {"spawnPointManager.groupTeam", "2"},
        {"spawnPointManager.onlyForHuman", "0"},
    });
    EXPECT_EQ(manager().getSpawnGroup(4)->icon, "flag north.tga");
    EXPECT_TRUE(manager().getSpawnGroup(4)->onlyForHuman);

    DebugCapture capture;
    // A number out of range is reported but still selected, so the next read answers 200.
    EXPECT_EQ(engine.run("spawnPointManager.group 200"), "");
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"group nr out of range!"});
    EXPECT_EQ(engine.run("spawnPointManager.group"), "200");
}

TEST_F(SpawnCommandsTest, GroupActiveAndPosReadThePointsTestsOnTheServer) {
    // The template carries group 6, so both points below are filed there without a script
    // selecting the group first.
    GWSpawnPointTemplate* pointTemplate = makeTemplate("outside", 6);
    makePoint(pointTemplate, Pos3(120, 0, 10));
    makePoint(pointTemplate, Pos3(140, 2, 30));
    // Until a position is set the group answers the average of its points: (120 + 140) / 2 = 130,
    // (0 + 2) / 2 = 1 and (10 + 30) / 2 = 20. Setting groupPos replaces that average.
    engine.expectSteps({
        {"spawnPointManager.group 6", ""},
        {"spawnPointManager.groupActive", "0"},
        {"spawnPointManager.groupPos", "130/1/20"},
        {"spawnPointManager.groupPos 5/0/5", ""},
        {"spawnPointManager.groupPos", "5/0/5"},
    });
    // A terrain of 200 takes in the points at 120 and 140, so the group turns active although
    // neither point was touched.
    terrain.size = 200.0f;
    EXPECT_EQ(engine.run("spawnPointManager.groupActive"), "1");
    // A value set by script holds against the points' own test, which passed a moment ago.
    EXPECT_EQ(engine.run("spawnPointManager.groupActive 0"), "");
    EXPECT_EQ(engine.run("spawnPointManager.groupActive"), "0");
    // On a server a new point would bring a new average. As a client the manager must leave the
    // position as it was set.
    game.isServer = false;
    makePoint(pointTemplate, Pos3(0, 0, 0));
    EXPECT_EQ(engine.run("spawnPointManager.groupPos"), "5/0/5") << "a client keeps the position it was given";
}

TEST_F(SpawnCommandsTest, ListsNameEachObjectById) {
    GWSpawnPointTemplate* pointTemplate = makeTemplate("listed", 1);
    GWSpawnPoint* first = makePoint(pointTemplate, Pos3(1, 0, 1));
    GWSpawnPoint* second = makePoint(pointTemplate, Pos3(2, 0, 2));
    // The ids come in the order the points were made and each is followed by a line break, the
    // last one included. A list without entries is therefore empty text.
    EXPECT_EQ(engine.run("spawnPointManager.listSpawnPoints"),
        "id" + std::to_string(first->mId) + "\nid" + std::to_string(second->mId) + "\n");
    EXPECT_EQ(engine.run("spawnPointManager.listControlPoints"), "");
    EXPECT_EQ(engine.run("spawnPointManager.listObjectSpawners"), "");
}

TEST_F(SpawnCommandsTest, TemplateCommandsApplyOnlyToTheGamesSpawnPointTemplate) {
    // The commands act on the active template. Before one is created they find no target, creating
    // "spawn" makes it active, and creating "box" takes its place, so setGroup 4 cannot reach the
    // spawn point. The argument "x" is refused before it is stored, so the group stays 3.
    engine.expectSteps({
        {"ObjectTemplate.setGroup 3", kUnknown},
        {"ObjectTemplate.create SpawnPoint spawn", "spawn"},
        {"objectTemplate.setGroup 3", ""},
        {"ObjectTemplate.getGroup", "3"},
        {"ObjectTemplate.setSpawnId 9", ""},
        {"ObjectTemplate.getSpawnId", "9"},
        {"ObjectTemplate.setSpawnRotation 10/20/30", ""},
        {"ObjectTemplate.setSpawnPositionOffset 1/2/3", ""},
        {"ObjectTemplate.setSpawnPreventionDelay 4", ""},
        {"ObjectTemplate.setMinSpawnHeight 2", ""},
        {"ObjectTemplate.setEnterOnSpawn 1", ""},
        {"ObjectTemplate.setAIEnterOnSpawn 1", ""},
        {"ObjectTemplate.setSpawnAsParaTroper 1", ""},
        {"ObjectTemplate.setGroup x", "Wrong argument 1: \"x\" does not read as int!"},
        {"ObjectTemplate.create SimpleObject box", "box"},
        {"objectTemplate.setGroup 4", kUnknown},
        {"ObjectTemplate.getGroup", kUnknown},
    });
    // The lookup goes by name, so it finds "spawn" although "box" is now the active template. The
    // cast is valid because the template was created as a SpawnPoint.
    auto* spawn = static_cast<GWSpawnPointTemplate*>(quor::tal2::world::objectTemplateManager->getTemplate("spawn"));
    EXPECT_EQ(spawn->spawnSettings().group, 3);
    // Rotation and offset keep the order of the script's three slash-separated numbers.
    EXPECT_EQ(Vec3(spawn->spawnSettings().spawnRotation), Vec3(10, 20, 30));
    EXPECT_EQ(Vec3(spawn->spawnSettings().spawnPositionOffset), Vec3(1, 2, 3));
    EXPECT_EQ(spawn->spawnSettings().spawnPreventionDelay, 4.0f);
    EXPECT_EQ(spawn->spawnSettings().minSpawnHeight, 2.0f);
    EXPECT_TRUE(spawn->spawnSettings().enterOnSpawn && spawn->spawnSettings().aiEnterOnSpawn &&
                spawn->spawnSettings().spawnAsParaTroper);
}

}  // namespace
}  // namespace tarvos::test
