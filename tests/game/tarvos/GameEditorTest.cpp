// The game's developer tools in the running demo: the object editor switched on by a console script, and
// driven by the scripted input of --events, whose screenshots keep the frames along the way.
#include "tests/game/tarvos/GameEditorFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

TEST_F(GameEditor, TheObjectEditorSwitchedOnByAScriptDrawsItsPointerOverTheLevel) {
    switchTheEditorOn();
    ASSERT_EQ(runGame({"--no-menus", "--frames", "30", "--screenshot", shot().string()}), 0) << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    const std::optional<Picture> full = readPicture(shot());
    ASSERT_TRUE(full);
    // The cross's vertical arm, green in the middle columns above and below where the arms cross. The
    // horizontal arm lies exactly between the two middle rows, where the rasteriser may leave it out.
    unsigned int above = 0, below = 0;
    for (unsigned int x = 398; x <= 401; ++x)
        for (unsigned int along = 5; along < 35; ++along) {
            above += near(full->at(x, 300 - along), kPointerGreen, 2) ? 1 : 0;
            below += near(full->at(x, 300 + along), kPointerGreen, 2) ? 1 : 0;
        }
    EXPECT_GE(above, 25u) << "the pointer's green cross";
    EXPECT_GE(below, 25u) << "the pointer's green cross";
}

TEST_F(GameEditor, ScriptedPointerMotionsMoveTheEditorsPointerAndTheScriptsScreenshotsKeepEachFrame) {
    switchTheEditorOn();
    // Space leaves camera mode, where the pointer stays; then the pointer goes right in three motions. The
    // screenshots' names are the folder's the game was started in.
    std::ofstream(root() / "pointer.txt") << "# out of camera mode, then right\n"
                                             "5 key-down Space\n"
                                             "6 key-up Space\n"
                                             "10 screenshot before.tga\n"
                                             "12 mouse-move 100 0\n"
                                             "13 mouse-move 200 0\n"
                                             "14 mouse-move 300 0\n"
                                             "20 screenshot shots/after.tga\n";
    std::filesystem::create_directories(work.path() / "shots");
    // The game's mouse takes the first motion after it is acquired for the jump to its parking point.
    std::ofstream(root() / "pointer.txt", std::ios::app) << "11 mouse-move 0 0\n";
    ASSERT_EQ(runGame({"--no-menus", "--frames", "25", "--events", "pointer.txt"}, {}, work.path().string()), 0)
        << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    const std::optional<Picture> before = readPicture(work.path() / "before.tga");
    const std::optional<Picture> after = readPicture(work.path() / "shots/after.tga");
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->width, 800u);
    const int from = pointerColumn(*before);
    const int to = pointerColumn(*after);
    EXPECT_NEAR(from, 400, 2) << "out of camera mode the pointer starts in the middle";
    EXPECT_GE(to, from + 10) << "the motions to the right did not move the pointer";
}

// The far white crate right of the crossing and the near one at the bottom left: a click selects the first, a
// Ctrl-click adds the second at the selection's front. The list shows both names; the front one's brackets are
// light green, the other's orange.
TEST_F(GameEditor, AClickAndACtrlClickSelectTwoDemoCratesWhoseBracketsShowTheirPlaceInTheSelection) {
    switchTheEditorOn();
    std::ofstream(root() / "select.txt") << kSelectTwoCrates << "33 screenshot one.tga\n"
                                            << "50 screenshot two.tga\n";
    ASSERT_EQ(runGame({"--no-menus", "--frames", "52", "--events", "select.txt"}, {}, work.path().string()), 0)
        << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    const std::optional<Picture> one = readPicture(work.path() / "one.tga");
    const std::optional<Picture> two = readPicture(work.path() / "two.tga");
    ASSERT_TRUE(one && two);
    // The list's lines from y 48 in steps of 12.
    EXPECT_GE(countIn(*one, kListLineGreen, 8, 130, 48, 58), 30u) << "the first line";
    EXPECT_EQ(countIn(*one, kListLineGreen, 8, 130, 60, 70), 0u) << "a second line after one click";
    EXPECT_GE(countIn(*two, kListLineGreen, 8, 130, 48, 58), 30u) << "the first line";
    EXPECT_GE(countIn(*two, kListLineGreen, 8, 130, 60, 70), 30u) << "the second line";
    // Alone, the far crate is the first: light green; beside the near one, which went to the front, orange.
    const unsigned int farCrate[4] = {488, 515, 378, 402};
    const unsigned int nearCrate[4] = {180, 230, 505, 560};
    EXPECT_GE(countIn(*one, kFirstBoxGreen, farCrate[0], farCrate[1], farCrate[2], farCrate[3]), 6u);
    EXPECT_GE(countIn(*two, kOtherBoxOrange, farCrate[0], farCrate[1], farCrate[2], farCrate[3]), 6u);
    EXPECT_EQ(countIn(*two, kFirstBoxGreen, farCrate[0], farCrate[1], farCrate[2], farCrate[3]), 0u);
    EXPECT_GE(countIn(*two, kFirstBoxGreen, nearCrate[0], nearCrate[1], nearCrate[2], nearCrate[3]), 20u);
    EXPECT_GE(countIn(*two, kPointerGreen, nearCrate[0], nearCrate[1], nearCrate[2], nearCrate[3]), 20u)
        << "the pointer over the near crate";
}

TEST_F(GameEditor, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // A file stands where the picture's folder would be.
    std::ofstream(work.path() / "taken") << "a file";
    std::ofstream(root() / "shot.txt") << "2 screenshot taken/shot.tga\n";
    EXPECT_EQ(runGame({"--no-menus", "--frames", "4", "--events", "shot.txt"}, {}, work.path().string()), 1);
    const std::vector<std::string> lines = outputLines(readFile(output()));
    ASSERT_EQ(lines.size(), 1u) << readFile(output());
    EXPECT_NE(lines[0].find("taken/shot.tga"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace tarvos::test
