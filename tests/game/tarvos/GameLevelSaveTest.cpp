// The modder's loop on the demo level: edit it in the running game, save it, start the game again and find the
// edit. The saves go into the level's folder below the data root, where the next start reads them before the
// level's archive.
#include "tests/game/tarvos/GameEditorFixture.h"

#include "tests/support/ArchivedFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

struct Placed {
    std::string templateName;
    float x = 0, y = 0, z = 0;
};

// The line (from 1) on which a text first stands in a script of a packed archive; 0 when it is not there.
int lineInArchive(const std::filesystem::path& archive, const std::string& script, const std::string& text) {
    const std::map<std::string, std::string> files = archivedFiles(archive);
    const auto file = files.find(script);
    const std::size_t found = file == files.end() ? std::string::npos : file->second.find(text);
    return found == std::string::npos
               ? 0
               : 1 + static_cast<int>(std::count(file->second.begin(), file->second.begin() + found, '\n'));
}

// The objects of a saved script with their places, in the order written.
std::vector<Placed> placedIn(const std::string& script) {
    std::vector<Placed> objects;
    for (const std::string& line : linesOf(script)) {
        std::istringstream in(line);
        std::string command, argument;
        in >> command >> argument;
        if (command == "Object.create") {
            objects.push_back({argument});
        } else if (command == "Object.absolutePosition" && !objects.empty()) {
            char slash = 0;
            std::istringstream place(argument);
            place >> objects.back().x >> slash >> objects.back().y >> slash >> objects.back().z;
        }
    }
    return objects;
}

std::map<std::string, int> countsOf(const std::vector<Placed>& objects) {
    std::map<std::string, int> counts;
    for (const Placed& object : objects)
        ++counts[object.templateName];
    return counts;
}

// The x of every object of the template, in order.
std::vector<float> xsOf(const std::vector<Placed>& objects, const std::string& name) {
    std::vector<float> xs;
    for (const Placed& object : objects)
        if (object.templateName == name)
            xs.push_back(object.x);
    return xs;
}

class GameLevelSave : public GameEditor {
protected:
    std::filesystem::path levelFolder() const { return root() / "tarvos/levels/demo"; }
    // A console script on F<key> (the demo's controls give the console's key scripts 1 to 4 to F1 to F4).
    void bindScript(int key, const std::string& name, const std::string& lines) {
        std::ofstream(root() / "Mods/TARVOS/Settings/Default.con", std::ios::app)
            << "\nConsole.bindKeyToConsoleScript " << key << " Mods/TARVOS/Settings/" << name << ".con\n";
        std::ofstream(root() / "Mods/TARVOS/Settings" / (name + ".con")) << lines;
    }
    // The frames with the events given, or with none.
    void play(const std::string& events, int frames) {
        std::vector<std::string> options{"--no-menus", "--frames", std::to_string(frames)};
        if (!events.empty()) {
            std::ofstream(root() / "steps.txt") << events;
            options.insert(options.end(), {"--events", "steps.txt"});
        }
        ASSERT_EQ(runGame(options, {}, work.path().string()), 0) << readFile(output());
        EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    }
};

// The first start deletes the near crate (delete mode, a real click), moves the far one along X, clones it and
// moves the original on (the clone stays): Editor.saveLevel writes the level's StaticObjects.con. The second start
// loads it: the level's objects saved again show the edit, and its spawn points, control points and vehicle
// spawners are all there, with their teams.
TEST_F(GameLevelSave, AnEditedAndSavedDemoLevelLoadsWithTheEditAtTheNextStart) {
    switchTheEditorOn();
    bindScript(2, "deleting", "objectEditor.addKeyUp 54\nobjectEditor.addMousePos -0.49 -0.75\n");
    const std::string drag =
        "objectEditor.addMousePos 0 0\nobjectEditor.addMouseRight 1 None\n"
        "objectEditor.addMousePos 0.25 0 Shift\nobjectEditor.addMouseRight 0\n";
    bindScript(3, "moving",
        "objectEditor.addKeyUp 50\nobjectEditor.addKeyUp 120\n" + drag + "objectEditor.addKeyUp 56\n" + drag +
            "Editor.saveLevel\n");
    ASSERT_NO_FATAL_FAILURE(
        play(std::string(kSelectTwoCrates) + "50 key-down F2\n54 key-up F2\n58 mouse-down\n60 mouse-up\n"
                                             "66 key-down F3\n70 key-up F3\n",
            76));

    const std::string level = readFile(levelFolder() / "StaticObjects.con");
    const std::map<std::string, int> saved = countsOf(placedIn(level));
    EXPECT_EQ(saved.count("demo_shadow_crate"), 0u) << "the deleted crate";
    EXPECT_EQ(saved.at("demo_crate"), 5) << "the level's four crates and the clone";
    // Only what the level's own script made and the editor added: not the terrain of Init.con, the sun of the
    // sky's script or the soldiers' kits.
    for (const char* elsewhere : {"demo_terrain", "demo_sun", "demo_kit_team1", "demo_kit_team2"})
        EXPECT_EQ(saved.count(elsewhere), 0u) << elsewhere;
    const std::vector<float> edited = xsOf(placedIn(level), "demo_crate");
    ASSERT_EQ(edited.size(), 5u);
    // The original crate comes first (made by the level), the clone last (made by the editor).
    const float step = edited[4] - 528.0f;
    EXPECT_NEAR(std::fabs(step), 10.0f, 0.01f) << "the clone, left where the first drag put the crate";
    EXPECT_NEAR(edited[3], 528.0f + 2 * step, 0.01f) << "the crate, dragged on";

    // The second start: no editing, the level's objects and its spawning objects saved by the other save commands.
    bindScript(4, "probe", "Editor.saveAllObjects after.con\nEditor.saveSpawners 1 1 1\n");
    ASSERT_NO_FATAL_FAILURE(play("20 key-down F4\n24 key-up F4\n", 30));
    const std::vector<Placed> after = placedIn(readFile(levelFolder() / "after.con"));
    EXPECT_EQ(countsOf(after).count("demo_shadow_crate"), 0u);
    std::vector<float> crates = xsOf(after, "demo_crate");
    std::vector<float> expected = edited;
    std::sort(crates.begin(), crates.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(crates.size(), expected.size());
    for (std::size_t i = 0; i < crates.size(); ++i)
        EXPECT_NEAR(crates[i], expected[i], 0.01f);
    EXPECT_EQ(placedIn(readFile(levelFolder() / "temp/SoldierSpawns.con")).size(), 8u);
    EXPECT_EQ(placedIn(readFile(levelFolder() / "temp/ControlPoints.con")).size(), 3u);
    const std::string spawners = readFile(levelFolder() / "temp/ObjectSpawns.con");
    EXPECT_EQ(placedIn(spawners).size(), 8u) << "a jeep, a tank, a boat and an aircraft at each base";
    EXPECT_NE(spawners.find("Object.setTeam 2"), std::string::npos) << spawners;
}

// A ROAM terrain painted, its map saved by TerrainEditor.saveHeightMap under the name the level's terrain reads
// ("heightmap"): at the next start the terrain editor's first quick save, the map as the level loaded it, is the
// painted one.
TEST_F(GameLevelSave, APaintedAndSavedRoamTerrainLoadsPaintedAtTheNextStart) {
    rewriteInArchive(levelArchive(), "GeometryTemplate.create PatchTerrain demo_terrain",
        "GeometryTemplate.create RoamTerrain  demo_terrain");
    std::ofstream(root() / "Mods/TARVOS/Settings/Default.con", std::ios::app)
        << "\nTerrainEditor.enable\nTerrainEditor.setBrushStrength 20\n";
    bindScript(2, "ground", "TerrainEditor.saveHeightMap heightmap\n");
    ASSERT_NO_FATAL_FAILURE(
        play("5 key-down Space\n6 key-up Space\n12 mouse-down\n22 mouse-up\n"
             "26 key-down F2\n30 key-up F2\n",
            34));
    const std::string original = readFile(levelFolder() / "teqsave.raw");
    const std::string painted = readFile(levelFolder() / "heightmap.raw");
    ASSERT_EQ(original.size(), 256u * 256u * 2u);
    ASSERT_EQ(painted.size(), original.size());
    ASSERT_NE(painted, original) << "the brush changed nothing";

    std::filesystem::remove(levelFolder() / "teqsave.raw");
    ASSERT_NO_FATAL_FAILURE(play("", 5));
    EXPECT_TRUE(readFile(levelFolder() / "teqsave.raw") == painted) << "the level loaded the archive's map";
}

// A mistyped line in the level's objects script: the game names the script and the line in its log, and on its
// terminal (standard error) when started from one, as the server does on its console.
TEST_F(GameLevelSave, AMistypedLineOfTheLevelsScriptIsNamedWithItsFileAndLineInTheLogAndOnTheTerminal) {
    const std::string at = "StaticObjects.con (" +
                           std::to_string(lineInArchive(levelArchive(), "Tarvos/Levels/demo/StaticObjects.con",
                               "Object.rotation -135/0/0")) +
                           ")";
    rewriteInArchive(levelArchive(), "Object.rotation -135/0/0", "Object.rotatoin -135/0/0");
    const std::string named = "Error tarvos/levels/demo/" + at + ": Object.rotatoin -135/0/0";
    std::map<std::string, std::string> environment = headlessEnvironment();
    environment["TERM"] = "xterm";
    ChildProcess game = ChildProcess::inTerminal(TARVOS_GAME_PROGRAM,
        {"--data", root().string(), "--no-menus", "--frames", "10"}, environment, 24, 200);
    ASSERT_TRUE(game.started());
    EXPECT_TRUE(game.readUntilText("Object.rotatoin", std::chrono::seconds(120))) << game.output();
    EXPECT_NE(game.output().find(at), std::string::npos) << game.output();
    EXPECT_EQ(game.wait(std::chrono::seconds(120)), 0);

    std::string log;
    for (const auto& entry : std::filesystem::directory_iterator(root() / "Mods/TARVOS/Logs"))
        if (entry.path().filename().string().find("-game.log") != std::string::npos)
            log += readFile(entry.path());
    EXPECT_NE(log.find(named), std::string::npos) << log;
    EXPECT_NE(log.find("Error tarvos/levels/demo/StaticObjects.con: Unknown object or method!"), std::string::npos);
}

}  // namespace
}  // namespace tarvos::test
