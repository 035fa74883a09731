// The developer tools' edits that reach beyond the selection, in the running demo: the object assembler moves a
// part of the demo tank and its template takes the part's new place, and the editor's "delete all objects" with
// a selection leaves the next frames clean. A script key runs the console lines the tools need mid-run.
#include "rend/api/Color32.h"
#include "tests/game/tarvos/GameEditorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

// The line after the first that is the given one, empty when there is none.
std::string lineAfter(const std::string& text, const std::string& line) {
    std::istringstream lines(text);
    for (std::string read; std::getline(lines, read);)
        if (read == line)
            return std::getline(lines, read) ? read : std::string();
    return {};
}

class GameToolEdits : public GameDemo {
protected:
    // The tool switched on by the default settings, and the fourth script key (F4) bound to the lines.
    void startWith(const std::string& tool, const std::string& keyedLines) {
        std::ofstream(root() / "Mods/TARVOS/Settings/Default.con", std::ios::app)
            << "\nToolHandler.setToolActive " << tool << " 1\nConsole.bindKeyToConsoleScript 4 keyed.con\n";
        std::ofstream(root() / "keyed.con") << keyedLines;
    }
    // A key held for a few frames: the input samples the keyboard at its own rate.
    static std::string press(int frame, const std::string& key) {
        return std::to_string(frame) + " key-down " + key + "\n" + std::to_string(frame + 3) + " key-up " + key + "\n";
    }
    static std::string click(int frame) {
        return std::to_string(frame) + " mouse-down\n" + std::to_string(frame + 3) + " mouse-up\n";
    }
    // The assembler's pointer is moved by a tick's share (1/30 s) of the motion over 10: from the middle of
    // the 800 x 600 screen, where the parking jump leaves it, a pixel across is 3/4 of a motion's unit, a pixel
    // down one.
    static std::string assemblerPointerTo(int frame, int x, int y) {
        const long across = 1000 + std::lround((x - 400) * 0.75), down = 1000 + (y - 300);
        return std::to_string(frame) + " mouse-move " + std::to_string(across) + " " + std::to_string(down) + "\n";
    }
    int runWithEvents(int frames, const std::string& events, const std::map<std::string, std::string>& more = {}) {
        std::ofstream(root() / "events.txt") << events;
        return runGame({"--no-menus", "--frames", std::to_string(frames), "--events", "events.txt"}, more,
            work.path().string());
    }
    // The demo tank's template, "demo_tank", is made the assembled one from the console; a click on its tree line
    // opens it, a click on the line of its turret (its fourth member) selects the part. The move mode ("2") arms
    // the x axis ("x") and steps the part by the snap, 0.1, along it ("l"); F7 marks the template to be saved in a
    // file of its own and F9 saves it, with its members' places.
    int moveTheTurret(const std::map<std::string, std::string>& more = {}) {
        startWith("ObjectAssembler", "Object.create demo_tank 520/31/478\nObjectTemplate.active demo_tank\n");
        // The tree's lines from y 58 in steps of 12: the tank, then its entry, seat, engine and turret.
        const std::string events =
            press(5, "Space") + press(10, "F4") + "18 mouse-move 1000 1000  # the parking jump\n" +
            assemblerPointerTo(22, 30, 63) + click(24) + assemblerPointerTo(30, 30, 111) + click(32) + press(40, "2") +
            press(46, "X") + press(52, "L") + "58 screenshot moved.tga\n" + press(60, "F7") + press(68, "F9");
        return runWithEvents(76, events, more);
    }
    std::filesystem::path savedTemplate() const { return root() / "Objects/Assembly/demo_tank/Temporary.txt"; }
};

// The turret moved by the assembler's move mode, saved with F7 and F9.
TEST_F(GameToolEdits, TheAssemblerMovesTheDemoTanksTurretAndTheSavedTemplateHasItsNewPlace) {
    const std::string turret = "ObjectTemplate.addTemplate demo_tank_turret";
    ASSERT_NE(readFile(objectsArchive()).find(turret + "\nObjectTemplate.setPosition 0/1.4/0\n"), std::string::npos)
        << "the demo's turret sits 1.4 above the hull's middle";
    ASSERT_EQ(moveTheTurret(), 0) << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    const std::filesystem::path saved = savedTemplate();
    ASSERT_TRUE(std::filesystem::exists(saved)) << "F7 and F9 saved no template";
    const std::string script = readFile(saved);
    EXPECT_NE(script.find("ObjectTemplate.saveInSeparateFile 1\n"), std::string::npos) << script;
    // What the move mode's "coords: " line shows and its console line wrote: one snap along x.
    EXPECT_EQ(lineAfter(script, turret), "ObjectTemplate.setPosition 0.1/1.4/0") << script;
    EXPECT_EQ(lineAfter(script, "ObjectTemplate.addTemplate demo_tank_seat"), "ObjectTemplate.setPosition 0/1.2/0")
        << "another member moved";
    // The README's editor lines say what was done here: the template chosen, F7 and F9, and the file.
    const std::string readme = readFile(
        std::filesystem::path(TARVOS_DEMO_LEVEL_PICTURE).parent_path().parent_path().parent_path().parent_path() /
        "README.md");
    const std::size_t assembler = readme.find("The assembler's:");
    ASSERT_NE(assembler, std::string::npos);
    std::string keys = readme.substr(assembler, readme.find(").", assembler) - assembler);
    std::replace(keys.begin(), keys.end(), '\n', ' ');
    for (const char* said : {"`ObjectTemplate.active NAME`", "F7 marks it to be saved in a file of its own",
             "F9 saves it as `Objects/Assembly/NAME/Temporary.txt`"})
        EXPECT_NE(keys.find(said), std::string::npos) << said << " in: " << keys;
    // The move mode's gizmo with its armed x axis in the highlight yellow, on the screen.
    const std::optional<Picture> moved = readPicture(work.path() / "moved.tga");
    ASSERT_TRUE(moved);
    EXPECT_GE(countIn(*moved, Color32(255, 255, 0, 255), 0, moved->width, 0, moved->height), 50u);
}

// The same script saves the same template however fast the frames come: with fifteen raster threads and with one.
TEST_F(GameToolEdits, TheAssemblersScriptSavesTheSameTemplateWithFifteenRasterThreadsAndWithOne) {
    ASSERT_EQ(moveTheTurret({{"LP_NUM_THREADS", "15"}}), 0) << readFile(output());
    const std::string fifteen = readFile(savedTemplate());
    std::filesystem::remove(savedTemplate());
    ASSERT_EQ(moveTheTurret({{"LP_NUM_THREADS", "1"}}), 0) << readFile(output());
    EXPECT_FALSE(fifteen.empty());
    EXPECT_EQ(readFile(savedTemplate()), fifteen);
}

// Two demo crates selected by a click and a Ctrl-click (as the editor's own case), then every object of the
// level deleted from the console with the selection standing: the frames after draw no list and no
// brackets, and the run ends cleanly.
TEST_F(GameToolEdits, DeletingAllObjectsWithASelectionLeavesCleanFrames) {
    startWith("ObjectEditor", "Editor.deleteAllObjects\n");
    const std::string events = std::string(kSelectTwoCrates) + "52 screenshot selected.tga\n" + press(55, "F4") +
                               "62 screenshot deleted.tga\n";
    ASSERT_EQ(runWithEvents(90, events), 0) << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    const std::optional<Picture> selected = readPicture(work.path() / "selected.tga");
    const std::optional<Picture> deleted = readPicture(work.path() / "deleted.tga");
    ASSERT_TRUE(selected && deleted);
    // The selection list's two lines, from y 48 in steps of 12, and the brackets: the near crate's light green,
    // the far one's orange.
    const unsigned int w = deleted->width, h = deleted->height;
    ASSERT_GE(countIn(*selected, kListLineGreen, 8, 130, 48, 70), 60u) << "the crates were not selected";
    ASSERT_GE(countIn(*selected, kOtherBoxOrange, 0, w, 0, h), 6u);
    EXPECT_EQ(countIn(*deleted, kListLineGreen, 8, 130, 48, 70), 0u) << "the list still shows the deleted crates";
    EXPECT_EQ(countIn(*deleted, kFirstBoxGreen, 0, w, 0, h), 0u);
    EXPECT_EQ(countIn(*deleted, kOtherBoxOrange, 0, w, 0, h), 0u);
}

}  // namespace
}  // namespace tarvos::test
