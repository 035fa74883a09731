// The game program as a player starts it, headless on a copy of the build's demo game root: its developer
// options, its render start-up, the demo level it shows, compared with the checked-in picture, and the level's
// placed sound, heard through SDL's disk audio driver.
#include "rend/api/Color32.h"
#include "tests/game/tarvos/GameDemoFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

// The frame-rate counter's lines in the whole picture: x and y from 0 to these.
constexpr unsigned int kCounterBox[2] = {300, 40};
// Reduced columns [first, end) and the row of the crossing's near wall's west half, below the horizon in the
// counter's graph.
constexpr unsigned int kWallBlocks[3] = {47, 50, 50};
// Reduced columns and rows [first, end) of the marks the level's mark source keeps on the east half of that wall.
constexpr unsigned int kMarkBlocks[4] = {51, 54, 50, 52};
// Reduced columns and rows [first, end) of the fire on the crossing's west crate: the smoke just above its flames
// (the column grows with the game time that 150 frames take, 2.5 s with the run's stepped clock; the comparison
// keeps to its foot) and the flames on the crate.
constexpr unsigned int kSmokeBlocks[4] = {35, 40, 41, 46};
constexpr unsigned int kFlameBlocks[4] = {35, 40, 46, 50};
// Reduced columns [first, end) and the row of the shadow the crate by the road casts toward the camera, and the
// column of the lit ground west of it in the same row.
constexpr unsigned int kShadowBlocks[3] = {22, 25, 69};
constexpr unsigned int kLitGroundBlock = 17;
// The reduced column and row of the sun in the sky's upper right, where its lens flare's corona shines.
constexpr unsigned int kSunBlock[2] = {80, 10};
// What the demo clears the screen to: its haze (the fog colour Startup.con sets).
const Color32 kClearColour(198, 214, 229, 255);

TEST_F(GameDemo, TenFramesStartTheRendererAndEndCleanly) {
    EXPECT_EQ(runGame({"--frames", "10"}), 0) << readFile(output());
    EXPECT_EQ(sanitizerLines(readFile(output())), std::vector<std::string>{});
    // Nobody asked for a picture: the engine's screenshots would be here.
    EXPECT_FALSE(std::filesystem::exists(picture(1)));
}

TEST_F(GameDemo, ClosingTheWindowEndsTheGame) {
    EXPECT_EQ(runGame({}, userAtTheWindow()), 0) << readFile(output());
    EXPECT_EQ(sanitizerLines(readFile(output())), std::vector<std::string>{});
}

TEST_F(GameDemo, TheScreenShotKeySavesTheNextFreeNumberedPicture) {
    // The demo's controls given a screenshot key, and the first picture's name taken already.
    const std::filesystem::path controls = root() / "Mods/TARVOS/Settings/Default/Controls/Common.con";
    std::string common = readFile(controls);
    const std::string playerMap = "ControlMap.create defaultPlayerInputControlMap\n";
    ASSERT_NE(common.find(playerMap), std::string::npos);
    common.insert(common.find(playerMap) + playerMap.size(),
        "ControlMap.addKeyToTriggerMapping c_PIScreenShot IDFKeyboard IDKey_F12 c_CMNonRepetive\n");
    std::ofstream(controls, std::ios::binary | std::ios::trunc) << common;

    std::filesystem::create_directories(work.path() / "Desktop");
    std::ofstream(picture(1), std::ios::binary) << "taken";
    ASSERT_EQ(runGame({"--no-menus"}, userAtTheWindow("F12")), 0) << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    EXPECT_EQ(readFile(picture(1)), "taken");
    const std::optional<Picture> shot = readPicture(picture(2));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 800u);
    EXPECT_EQ(shot->height, 600u);
    EXPECT_FALSE(std::filesystem::exists(picture(3)));
}

TEST_F(GameDemo, TheDisplayPreferencesInTheTerminalStoreTheChoiceAndTheStartGoesOn) {
    ChildProcess game = gameWithDialog();
    // Tab to the window button and press it, on to the resolution (it stays 800 x 600), where Enter is Start.
    game.type("\t\t \t\r");
    EXPECT_EQ(game.wait(std::chrono::seconds(120)), 0) << game.output();
    const std::string stored = readFile(prefs());
    EXPECT_NE(stored.find("\"GameDisplayMode\" 2"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"GameDisplayWidth\" 800"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"GameDisplayHeight\" 600"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"PrefsDialogAlways\""), std::string::npos) << stored;
    EXPECT_EQ(game.terminalModes().c_lflag, game.modesBefore().c_lflag);
    EXPECT_FALSE(std::filesystem::is_empty(work.path() / "documents"));
}

TEST_F(GameDemo, CancellingTheDisplayPreferencesEndsTheGameBeforeItStarts) {
    ChildProcess game = gameWithDialog();
    game.type("\x1b");
    EXPECT_EQ(game.wait(std::chrono::seconds(30)), 0) << game.output();
    EXPECT_FALSE(std::filesystem::exists(prefs()));
    // The engine never ran: it would have written its settings below the documents folder.
    EXPECT_TRUE(std::filesystem::is_empty(work.path() / "documents"));
    EXPECT_EQ(game.terminalModes().c_lflag, game.modesBefore().c_lflag);
}

TEST_F(GameDemo, AQuitSignalDuringTheDisplayPreferencesGivesTheTerminalBack) {
    for (int number : {SIGTERM, SIGINT}) {
        ChildProcess game = gameWithDialog();
        game.signal(number);
        game.wait(std::chrono::seconds(30));
        EXPECT_FALSE(game.running()) << number;
        EXPECT_EQ(game.terminalModes().c_lflag, game.modesBefore().c_lflag) << number;
        EXPECT_FALSE(std::filesystem::exists(prefs()));
    }
}

TEST_F(GameDemo, WithoutATerminalTheDisplayPreferencesAreSkippedForTheStoredOnes) {
    EXPECT_EQ(runGame({"--display-prefs", "--frames", "5"}), 0) << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())),
        std::vector<std::string>{"tarvos: no terminal for the display preferences; starting with the stored ones"});
    EXPECT_FALSE(std::filesystem::exists(prefs()));
}

TEST_F(GameDemo, TheDeveloperOptionsRefuseWhatTheyCannotUse) {
    const struct {
        std::vector<std::string> options;
        const char* said;
    } cases[] = {
        {{"--frames"}, "tarvos: --frames needs a number of frames"},
        {{"--frames", "ten"}, "tarvos: --frames takes a whole number of frames from 1"},
        {{"--frames", "0"}, "tarvos: --frames takes a whole number of frames from 1"},
        {{"--frames", "5x"}, "tarvos: --frames takes a whole number of frames from 1"},
        {{"--frames", "3", "--screenshot"}, "tarvos: --screenshot needs a file name"},
        {{"--screenshot", "shot.tga"}, "tarvos: --screenshot needs --frames: the picture is the last frame's"},
        {{"--events"}, "tarvos: --events needs a file name"},
        {{"--events", "none.txt"}, "tarvos: --events: cannot read none.txt below the data folder"},
        {{"--events", "../outside.txt"}, "tarvos: --events: cannot read ../outside.txt below the data folder"},
        {{"--frames", "5", "--events", "events.txt"}, "tarvos: events.txt:2: unknown event \"jump\""},
        {{"--step"}, "tarvos: --step needs a number of seconds"},
        {{"--step", "1.5"}, "tarvos: --step takes a number of seconds from 0 to 1"},
        {{"--step", "-0.1"}, "tarvos: --step takes a number of seconds from 0 to 1"},
        {{"--from-frame", "x"}, "tarvos: --from-frame takes a whole number of frames from 0"},
        {{"--frames", "5", "--from-frame", "5"}, "tarvos: --from-frame needs a frame before the last of --frames"},
    };
    std::ofstream(root() / "events.txt") << "1 key-down Space\n2 jump\n";
    std::ofstream(work.path() / "outside.txt") << "1 key-down Space\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        EXPECT_EQ(runGame(c.options), 1);
        EXPECT_EQ(linesOf(readFile(output())), std::vector<std::string>{c.said});
    }
    // Asked for its usage, the game prints it and ends before it starts anything, whatever else it was given.
    EXPECT_EQ(runGame({"--frames", "ten", "--help"}), 0);
    EXPECT_EQ(readFile(output()).rfind("Usage: tarvos [--data DIR]", 0), 0u) << readFile(output());
}

// A relaunch in a scripted run (here the console's, from a key script on F2) goes on with the run's frame count,
// script and screenshots from the next frame: the run ends at its frame count with its pictures, the one after
// the relaunch among them. (A relaunch that dropped them left a game running with nothing to end it.)
TEST_F(GameDemo, AScriptedRunGoesOnThroughARelaunchToItsFrameCount) {
    std::ofstream(root() / "Mods/TARVOS/Settings/Default.con", std::ios::app)
        << "\nConsole.bindKeyToConsoleScript 2 Mods/TARVOS/Settings/relaunch.con\n";
    std::ofstream(root() / "Mods/TARVOS/Settings/relaunch.con") << "game.restartTarvosexe\n";
    std::ofstream(root() / "relaunch.txt") << "10 screenshot before.tga\n20 key-down F2\n24 key-up F2\n"
                                              "70 screenshot after.tga\n";
    ChildProcess game = ChildProcess::withOutputTo(output().string(), TARVOS_GAME_PROGRAM,
        {"--data", root().string(), "--no-menus", "--frames", "80", "--events", "relaunch.txt", "--screenshot",
            "last.tga"},
        headlessEnvironment(), {}, work.path().string());
    ASSERT_TRUE(game.started());
    bool wasRelaunched = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!wasRelaunched && game.running() && std::chrono::steady_clock::now() < end) {
        wasRelaunched = relaunched(game);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(wasRelaunched) << "no relaunch seen";
    EXPECT_EQ(game.wait(std::chrono::seconds(120)), 0) << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    for (const char* name : {"before.tga", "after.tga", "last.tga"})
        EXPECT_TRUE(readPicture(work.path() / name)) << name;
}

TEST_F(GameDemo, TheGameShowsTheDemoLevelFromAboveTheCrossing) {
    // The frame-rate counter, off at a first start, shown as the console shows it.
    rewriteInArchive(root() / "Mods/TARVOS/Archives/Tarvos/game.tpa", "console.showFPS 0", "console.showFPS 1");
    // The picture's name is the folder's the game was started in, not the data folder's it works in. The game's clock
    // steps 1/60 s a frame: the 150 frames are 2.5 s of the level (the fire's smoke, the marks' volleys) on any
    // machine.
    ASSERT_EQ(runGame({"--no-menus", "--frames", "150", "--step", "0.016666666666666666", "--screenshot",
                          shot().filename().string()},
                  {}, work.path().string()),
        0)
        << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    const std::optional<Picture> full = readPicture(shot());
    ASSERT_TRUE(full);
    ASSERT_EQ(full->width, 800u);
    ASSERT_EQ(full->height, 600u);
    const Picture small = reduced(*full);
    // Sky, ground and the counter's figures each differ from what the screen is cleared to.
    EXPECT_FALSE(near(meanOf(small, kSkyRows[0], kSkyRows[1]), kClearColour, kDemoTolerance));
    EXPECT_FALSE(near(meanOf(small, kGroundRows[0], kGroundRows[1]), kClearColour, kDemoTolerance));
    unsigned int figures = 0;
    for (unsigned int y = 0; y < kCounterBox[1]; ++y)
        for (unsigned int x = 0; x < kCounterBox[0]; ++x)
            figures += near(full->at(x, y), Color32(0, 0, 0, 255), 64) ? 1 : 0;
    EXPECT_GT(figures, 100u) << "the frame-rate counter's dark figures";
    // The crossing's near wall, its sandstone from a DXT1 DDS with mip-maps: brown, neither the white of an
    // untextured box nor the magenta of the default texture that a texture which did not load falls back to.
    for (unsigned int x = kWallBlocks[0]; x < kWallBlocks[1]; ++x) {
        const Color32& wall = small.at(x, kWallBlocks[2]);
        SCOPED_TRACE(::testing::Message() << "the wall at reduced column " << x << ": " << int(wall.red) << ", "
                                          << int(wall.green) << ", " << int(wall.blue));
        EXPECT_GE(wall.red, wall.blue + 30);
        EXPECT_LE(wall.red, 200);
        EXPECT_GE(wall.green * 10, wall.red * 8);
    }
    // The marks the hits of the mark source's rounds leave on the wall's east half: white triangles, far brighter
    // than the sandstone beside them in the same rows.
    for (unsigned int y = kMarkBlocks[2]; y < kMarkBlocks[3]; ++y) {
        const Color32& beside = small.at(kWallBlocks[0], y);
        for (unsigned int x = kMarkBlocks[0]; x < kMarkBlocks[1]; ++x) {
            const Color32& mark = small.at(x, y);
            SCOPED_TRACE(::testing::Message() << "the mark at reduced block " << x << ", " << y << ": "
                                              << int(mark.red) << ", " << int(mark.green) << ", " << int(mark.blue));
            EXPECT_GE(std::min({mark.red, mark.green, mark.blue}), 230);
            EXPECT_GE(mark.blue, beside.blue + 80) << "not brighter than the wall beside it";
        }
    }
    // The fire's effect bundle: its smoke, soft grey sprites, is the darkest of its blocks and grey, not the
    // ground's green; its flames, orange sprites added to the ground, are brighter than the sky and yellow or orange.
    const auto extreme = [&](const unsigned int(&box)[4], bool darkest) {
        Color32 found = small.at(box[0], box[2]);
        for (unsigned int y = box[2]; y < box[3]; ++y)
            for (unsigned int x = box[0]; x < box[1]; ++x) {
                const Color32& c = small.at(x, y);
                if ((c.red + c.green + c.blue < found.red + found.green + found.blue) == darkest)
                    found = c;
            }
        return found;
    };
    const Color32 smoke = extreme(kSmokeBlocks, true);
    EXPECT_LE(std::max({smoke.red, smoke.green, smoke.blue}), 130) << "the smoke's darkest block is not dark";
    EXPECT_LE(std::max({smoke.red, smoke.green, smoke.blue}) - std::min({smoke.red, smoke.green, smoke.blue}), 16)
        << "the smoke's darkest block is not grey: " << int(smoke.red) << ", " << int(smoke.green) << ", "
        << int(smoke.blue);
    const Color32 flame = extreme(kFlameBlocks, false);
    EXPECT_GE(flame.red + flame.green + flame.blue, 680) << "the flames' brightest block is not brighter than the sky";
    bool warm = false;
    for (unsigned int y = kFlameBlocks[2]; y < kFlameBlocks[3]; ++y)
        for (unsigned int x = kFlameBlocks[0]; x < kFlameBlocks[1]; ++x)
            warm = warm || (small.at(x, y).red >= 190 && small.at(x, y).red >= small.at(x, y).blue + 50);
    EXPECT_TRUE(warm) << "no block of the flames is orange or yellow";
    // The sun's lens flare: its corona, added to the sky, turns the sky's blue there white.
    const Color32& sun = small.at(kSunBlock[0], kSunBlock[1]);
    EXPECT_GE(std::min({sun.red, sun.green, sun.blue}), 245)
        << "no corona at the sun: " << int(sun.red) << ", " << int(sun.green) << ", " << int(sun.blue);
    // The crate's projected shadow darkens the ground it falls on to well below the lit ground beside it.
    const Color32& lit = small.at(kLitGroundBlock, kShadowBlocks[2]);
    for (unsigned int x = kShadowBlocks[0]; x < kShadowBlocks[1]; ++x) {
        const Color32& shade = small.at(x, kShadowBlocks[2]);
        EXPECT_LE(10 * (shade.red + shade.green + shade.blue), 7 * (lit.red + lit.green + lit.blue))
            << "no shadow at reduced column " << x << ": " << int(shade.red) << ", " << int(shade.green) << ", "
            << int(shade.blue) << " beside " << int(lit.red) << ", " << int(lit.green) << ", " << int(lit.blue);
    }
    // Remaking the picture (TARVOS_REMAKE_PICTURES names a folder that keeps the whole screenshot to look at).
    if (const char* keep = std::getenv("TARVOS_REMAKE_PICTURES")) {
        std::filesystem::copy_file(shot(), std::filesystem::path(keep) / "demo-level-full.tga",
            std::filesystem::copy_options::overwrite_existing);
        std::ofstream(TARVOS_DEMO_LEVEL_PICTURE, std::ios::binary | std::ios::trunc) << tgaOf(small);
        GTEST_SKIP() << "remade " << TARVOS_DEMO_LEVEL_PICTURE;
    }
    const std::optional<Picture> expected = readPicture(TARVOS_DEMO_LEVEL_PICTURE);
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->width, small.width);
    ASSERT_EQ(expected->height, small.height);

    for (const RegionMatch& region : matchRegions(small, *expected))
        EXPECT_GE(region.matching, unsigned(kShareThatMatches * region.all))
            << region.name << ": " << region.matching << " of " << region.all;
}

// Without the developer option the game comes up on the root menu's main menu: every menu file loads and every
// picture the root loads ahead is there (no line at all), and the main menu's backdrop shows.
TEST_F(GameDemo, TheGameComesUpOnTheMainMenu) {
    ASSERT_EQ(runGame({"--frames", "60", "--screenshot", shot().string()}), 0) << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{});
    const std::optional<Picture> full = readPicture(shot());
    ASSERT_TRUE(full);
    // The backdrop (0.1, 0.15, 0.35) right of the buttons.
    const Color32& backdrop = full->at(740, 300);
    EXPECT_TRUE(near(backdrop, Color32(26, 38, 89, 255), 3))
        << int(backdrop.red) << ", " << int(backdrop.green) << ", " << int(backdrop.blue);
}

// The lines the game writes to its log that say "Error".
std::vector<std::string> errorLinesOfTheLog(const std::filesystem::path& root) {
    std::vector<std::string> errors;
    for (const auto& entry : std::filesystem::directory_iterator(root / "Mods/TARVOS/Logs"))
        if (entry.path().extension() == ".log")
            for (const std::string& line : linesOf(readFile(entry.path())))
                if (line.rfind("Error", 0) == 0)
                    errors.push_back(line);
    return errors;
}

// The game runs only the settings lines meant for it: on the main menu, with its profiles made at the first
// start, and playing the level without the menus, whose options lines it takes and leaves alone, no line of the
// shipped settings is an error (a missing "User.con", the menus' sound, control and colour lines, the blood
// effect's lines the demo has no template for: each once said Error at every start).
TEST_F(GameDemo, TheMainMenuAndAPlayedLevelLogNoErrorLine) {
    ASSERT_EQ(runGame({"--frames", "60"}), 0) << readFile(output());
    EXPECT_EQ(errorLinesOfTheLog(root()), std::vector<std::string>{});
    ASSERT_EQ(runGame({"--no-menus", "--frames", "150"}), 0) << readFile(output());
    EXPECT_EQ(errorLinesOfTheLog(root()), std::vector<std::string>{});
}

// The hum placed on the way to the crossing, 43 m before the camera the level is shown from, plays through the
// game's voices; moved to 50 m (its script fades it out by 60 m) it is far quieter.
TEST_F(GameDemo, ThePlacedHumIsHeardAndQuieterFartherFromTheCamera) {
    const double near = loudnessOfARun("near");
    EXPECT_EQ(outputLinesBesideTheDiskDriver(linesOf(readFile(output()))), std::vector<std::string>{});
    rewriteInArchive(levelArchive(), "Object.absolutePosition 512/30/470", "Object.absolutePosition 512/30/478");
    const double far = loudnessOfARun("far");
    EXPECT_GT(near, 20.0) << "the hum is not heard";
    EXPECT_GT(far, 0.0) << "the moved hum is silent: the run did not end or it was moved out of its range";
    EXPECT_LT(far, near / 2.0);
}

// A placed sound whose script is not there: its name is logged once, and the game plays its frames and ends.
TEST_F(GameDemo, APlacedSoundWhoseScriptIsMissingIsNamedOnceAndTheGamePlaysOn) {
    rewriteInArchive(objectsArchive(), "sound/ambient/hum.ssc", "sound/ambient/hux.ssc");
    ASSERT_EQ(runGame({"--no-menus", "--frames", "30"}), 0) << readFile(output());
    EXPECT_EQ(outputLines(readFile(output())),
        (std::vector<std::string>{"Tarvos: loadSoundScript: no sound script sound/ambient/hux.ssc in the archives",
            "Current confile:objects/statics/statics.con"}));
}

}  // namespace
}  // namespace tarvos::test
