// A skirmish of the demo level as a player starts it from the main menu: its SKIRMISH button opens the skirmish
// page, START loads the level the page chose (the last one: the demo has one) and hosts it in this run with the
// page's bots, the information screen names the level, PLAY on it goes on to the spawn screen, and the score
// board's key there lists the bots on both sides beside the player; the spawn screen's kits and the HUD in play.
#include "tests/game/tarvos/GameMenuScript.h"
#include "tests/support/PortLock.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

// The skirmish page's backdrop (0.1, 0.25, 0.2) right of its list and picture.
const Color32 kSkirmishPage(25, 63, 51, 255);
constexpr unsigned int kBackdropX = 770, kBackdropY = 300;
// The information screen's box (0.1, 0.1, 0.3) and its first line, the level's name.
const Color32 kInfoBox(25, 25, 76, 255);
constexpr unsigned int kInfoBoxX = 400, kInfoBoxY = 200;
constexpr unsigned int kHeadingX0 = 220, kHeadingX1 = 560, kHeadingY0 = 172, kHeadingY1 = 192;
// Its second line, the game type, in glyphs 8 pixels wide.
constexpr unsigned int kGameTypeY0 = 212, kGameTypeY1 = 232, kGlyph = 8;
// The spawn screen's first kit, the chosen one: its picture's yellow frame.
const Color32 kKitBox(248, 216, 40, 255);
constexpr unsigned int kKitX = 17, kKitY = 72;
// The score board's name columns, the player's side (Allied, the page's side by default) on the left, and the
// colours of the names in them.
struct Column {
    unsigned int x0, x1;
    Color32 names;
};
const Column kAlliedNames{95, 240, Color32(84, 176, 219, 255)};
const Column kAxisNames{440, 590, Color32(219, 84, 84, 255)};
constexpr unsigned int kBoardTop = 128, kBoardBottom = 300;

// The rows of names in the column.
int namesIn(const Picture& board, const Column& column) {
    return textLines(board, column.x0, column.x1, kBoardTop, kBoardBottom,
        [&](const Color32& seen) { return near(seen, column.names, 2); });
}

// The pixels of the information screen's first line that are not its box's colour.
unsigned int headingPixels(const Picture& shot) {
    unsigned int drawn = 0;
    for (unsigned int y = kHeadingY0; y < kHeadingY1; ++y)
        for (unsigned int x = kHeadingX0; x < kHeadingX1; ++x)
            drawn += near(shot.at(x, y), kInfoBox, 8) ? 0 : 1;
    return drawn;
}

// SKIRMISH, START, PLAY on the information screen and the score board's key on the spawn screen, each at the frame
// its page is up by (the game's clock steps 1/60 s a frame in a scripted run).
const std::string kSkirmishPath = pressed(70, "Return") + "120 screenshot page.tga\n" + pressed(140, "Return") +
                                  "600 screenshot info.tga\n" + pressed(620, "Return") + "920 screenshot spawn.tga\n" +
                                  pressed(925, "Tab") + "932 screenshot board.tga\n";
const std::vector<std::string> kSkirmishShots{"page.tga", "info.tga", "spawn.tga", "board.tga"};

class GameSkirmishHost : public GameMenuScript {
protected:
    // The game it runs hosts on the LAN range, which another test's LAN search would list.
    std::optional<PortLock> lanPorts = PortLock::lanRange();
};

TEST_F(GameSkirmishHost, TheSkirmishPagesStartReachesTheSpawnScreenWithBotsOnBothSides) {
    std::map<std::string, Picture> shots = play(kSkirmishPath, 940, kSkirmishShots);
    ASSERT_EQ(shots.size(), 4u);
    expectColour(shots["page.tga"], kBackdropX, kBackdropY, kSkirmishPage, "the skirmish page");
    expectColour(shots["info.tga"], kInfoBoxX, kInfoBoxY, kInfoBox, "the information screen");
    EXPECT_GT(headingPixels(shots["info.tga"]), 20u) << "its heading, the level's name";
    // "Conquest - Land": the game type and the level's map type, fifteen glyphs 8 pixels wide.
    const unsigned int end =
        lastDrawnColumn(shots["info.tga"], kHeadingX0, kHeadingX1, kGameTypeY0, kGameTypeY1, kInfoBox);
    EXPECT_GT(end, kHeadingX0 + 14 * kGlyph) << "the game type line";
    EXPECT_LT(end, kHeadingX0 + 15 * kGlyph + 2) << "the game type line";
    expectColour(shots["spawn.tga"], kKitX, kKitY, kKitBox, "the spawn screen's chosen kit");
    // The player's own row is highlighted, its name in another colour: the rows counted are the bots'.
    EXPECT_GE(namesIn(shots["board.tga"], kAlliedNames), 1) << "a bot on the player's side";
    EXPECT_GE(namesIn(shots["board.tga"], kAxisNames), 1) << "a bot on the other side";
}

// The spawn screen's kits, done button and timer, and the HUD in play: the kits the teams have, each its own picture
// (as it lies, pointed at, chosen: the chosen one framed in yellow) beside its name, the done button with its word,
// the seconds to the spawn beside their words; in play no frame-rate counter or frame-time graph, no radio page or
// weapon selector until a key opens one, and the radio's key (Q) opening its category list, a category's key (Y)
// its page, Q going back to the list and Q again closing it.
const Color32& kChosenFrame = kKitBox;
const Color32 kDoneButton(40, 96, 176, 255);
constexpr unsigned int kRiflemanY = 40, kMedicY = 112, kKitX0 = 16, kKitEdge = 64;
const PictureArea kRadioArea{10, 180, 260, 172};
// A point of the radio's panel that no line of it covers, and one of the weapon selector's place.
constexpr unsigned int kRadioPanelX = 200, kRadioPanelY = 346, kSelectorX = 740, kSelectorY = 450;

std::string spawnAndPlayPath() {
    std::string path = pressed(70, "Return") + pressed(140, "Return") + pressed(620, "Return");
    // The pointer parked, the own base's spawn mark clicked, the pointer over the medic's kit, then on done.
    path += "930 mouse-move 1000 1000\n940 mouse-move 0 0\n950 mouse-move 485 135\n960 mouse-down\n965 mouse-up\n";
    path += "980 mouse-move 36 109\n1000 screenshot kits.tga\n1070 mouse-move 155 379\n1080 mouse-down\n1085 mouse-up\n";
    path += "5050 screenshot play.tga\n" + pressed(5100, "Q") + "5130 screenshot radio-list.tga\n" + pressed(5140, "Y") +
            "5170 screenshot radio-page.tga\n" + pressed(5180, "Q") + pressed(5220, "Q") +
            "5250 screenshot radio-closed.tga\n";
    return path;
}

TEST_F(GameSkirmishHost, TheSpawnScreenShowsItsKitsAndTheHudOpensItsPanelsOnlyByTheirKeys) {
    std::map<std::string, Picture> shots =
        play(spawnAndPlayPath(), 5260, {"kits.tga", "play.tga", "radio-list.tga", "radio-page.tga", "radio-closed.tga"});
    ASSERT_EQ(shots.size(), 5u);
    const Picture& kits = shots["kits.tga"];
    expectColour(kits, kKitX0 + 1, kRiflemanY + kKitEdge / 2, kChosenFrame, "the chosen rifleman's frame");
    EXPECT_FALSE(near(kits.at(kKitX0 + 1, kMedicY + kKitEdge / 2), kChosenFrame, 8)) << "the medic is not chosen";
    int differing = 0;
    for (unsigned int y = 4; y < kKitEdge - 4; ++y)
        for (unsigned int x = 4; x < kKitEdge - 4; ++x)
            differing += !near(kits.at(kKitX0 + x, kRiflemanY + y), kits.at(kKitX0 + x, kMedicY + y), 8);
    EXPECT_GT(differing, 400) << "the two kits' pictures are alike";
    EXPECT_GT(markedPixels(kits, PictureArea{88, kRiflemanY + 24, 80, 16}, kits.at(86, kRiflemanY + 20)), 20)
        << "the rifleman's name";
    EXPECT_GT(markedPixels(kits, PictureArea{88, kMedicY + 24, 60, 16}, kits.at(86, kMedicY + 20)), 20)
        << "the medic's name";
    EXPECT_GT(markedPixels(kits, PictureArea{150, 488, 108, 24}, kDoneButton), 20) << "the done button's word";
    EXPECT_GT(markedPixels(kits, PictureArea{504, 34, 14, 16}, kits.at(500, 30)), 8) << "the spawn timer's seconds";

    const Picture& rest = shots["play.tga"];
    int graph = 0;
    for (unsigned int x = 0; x < rest.width; ++x)
        graph += rest.at(x, 380).red > 200 && rest.at(x, 380).green < 60 && rest.at(x, 380).blue < 60;
    EXPECT_LT(graph, 50) << "the frame-time graph is on";
    const Picture &list = shots["radio-list.tga"], &page = shots["radio-page.tga"];
    const Color32 panel = list.at(kRadioPanelX, kRadioPanelY);
    EXPECT_FALSE(near(rest.at(kRadioPanelX, kRadioPanelY), panel, 4)) << "the radio's panel before its key";
    EXPECT_FALSE(near(rest.at(kSelectorX, kSelectorY), panel, 4)) << "the weapon selector before its key";
    EXPECT_GT(changedPixels(list, page, kRadioArea), 200) << "the category's page is the list";
    EXPECT_FALSE(near(shots["radio-closed.tga"].at(kRadioPanelX, kRadioPanelY), panel, 4)) << "the radio stays open";
}

// The skirmish page's side: a click on its button (showing ALLIES, the default) makes it AXIS, START by a click
// (the focus stays on the side's button) puts the player on the Axis side, whose spawn screen shows the kits on
// the Axis ground, and the profile keeps the side.
const Color32 kAxisKitGround(88, 100, 80, 255);
constexpr unsigned int kKitGroundX = 21, kKitGroundY = kMedicY + 5;

TEST_F(GameSkirmishHost, TheSkirmishPagesSideButtonPutsThePlayerOnTheOtherSide) {
    const std::string path = pressed(70, "Return") + "130 mouse-move 1000 1000\n140 mouse-move 0 0\n" +
                             "150 mouse-move 100 230\n160 mouse-down\n165 mouse-up\n180 screenshot side.tga\n" +
                             "190 mouse-move 386 314\n200 mouse-down\n205 mouse-up\n" + pressed(700, "Return") +
                             "1000 screenshot spawn.tga\n";
    std::map<std::string, Picture> shots = play(path, 1010, {"side.tga", "spawn.tga"});
    ASSERT_EQ(shots.size(), 2u);
    expectColour(shots["spawn.tga"], kKitGroundX, kKitGroundY, kAxisKitGround, "the medic's kit on the Axis ground");
    std::string saved;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work.path() / "documents"))
        if (entry.path().filename() == "SinglePlayerSettings.con")
            saved += readFile(entry.path());
    EXPECT_NE(saved.find("Game.setSkirmishTeam 1\n"), std::string::npos) << saved;
}

// The same path goes the same way however fast the frames come: with fifteen raster threads and with one, each
// from a first start, the skirmish page shows the same at its frame (within ±8 a channel) and the settings and
// profile the path saves are equal byte for byte. The level's load streams its resources in real time (reads on a
// thread of their own, a time budget a frame), so the frame at which the information screen replaces the loading
// screen, and the game after it, depend on the machine: those frames are not compared.
TEST_F(GameSkirmishHost, TheSkirmishPathGoesTheSameWayWithFifteenRasterThreadsAndWithOne) {
    std::map<std::string, std::string> saved[2];
    std::map<std::string, Picture> shots[2];
    const char* threads[2] = {"15", "1"};
    for (int run = 0; run < 2; ++run) {
        std::filesystem::remove_all(work.path() / "documents");
        std::filesystem::create_directories(work.path() / "documents");
        std::filesystem::remove(prefs());
        shots[run] = play(kSkirmishPath, 940, {"page.tga"}, {}, {}, {{"LP_NUM_THREADS", threads[run]}});
        for (const auto& entry : std::filesystem::recursive_directory_iterator(work.path() / "documents"))
            if (entry.is_regular_file() && entry.path().filename() != "loadcounter.dat")
                saved[run][std::filesystem::relative(entry.path(), work.path()).string()] = readFile(entry.path());
    }
    EXPECT_FALSE(saved[0].empty());
    EXPECT_TRUE(saved[0] == saved[1]) << "the saved files differ";
    ASSERT_EQ(shots[0].count("page.tga") + shots[1].count("page.tga"), 2u);
    const Picture &a = shots[0]["page.tga"], &b = shots[1]["page.tga"];
    ASSERT_EQ(a.width * a.height, b.width * b.height);
    EXPECT_EQ(changedPixels(a, b, PictureArea{0, 0, a.width, a.height}), 0);
}

}  // namespace
}  // namespace tarvos::test
