// The demo's campaign page over a campaign of the current profile ("Custom") whose first two levels are played:
// a click on the second row shows that mission's statistics and its thumbnail, NEW CAMPAIGN asks before it would
// start over, START continues the campaign on the loading screen with the level it stands at and its briefing,
// whose START loads the mission, and PLAY goes into it, on the spawn screen. The copy's game archive names the
// three levels, two small level archives of the test's own hold the played ones' thumbnails, and the documents
// folder holds the save and the missions' statistics the game server writes.
#include "io/api/ArchiveIds.h"
#include "io/file/FlatArchivePacker.h"
#include "tests/game/tarvos/GameMenuScript.h"
#include "tests/support/PortLock.h"

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;
namespace io = quor::tal2::io;

// The played levels' thumbnails, colours whose four bytes differ, and where the page shows the picked one.
const Color32 kFirstThumbnail(200, 40, 120, 255);
const Color32 kSecondThumbnail(40, 200, 120, 255);
constexpr unsigned int kPictureX = 640, kPictureY = 165;
// The campaign page's backdrop (0.3, 0.2, 0.1) right of its lists, and the loading screen's (0.15, 0.3, 0.1).
const Color32 kCampaignPage(76, 51, 25, 255);
const Color32 kLoadingScreen(38, 76, 25, 255);
constexpr unsigned int kBackdropX = 770, kBackdropY = 300;
// The box over the loading screen (0.1, 0.1, 0.3): the briefing, then the information screen; the load bar's
// fill (0.2, 0.8, 0.4) from its left end; the spawn screen's first kit (the white of the rifleman's sign on it).
const Color32 kBox(25, 25, 76, 255);
constexpr unsigned int kBoxX = 400, kBoxY = 200;
const Color32 kLoadBarFill(51, 204, 102, 255);
constexpr unsigned int kLoadBarX = 205, kLoadBarY = 415;
const Color32 kKitBox(244, 240, 236, 255);
constexpr unsigned int kKitX = 48, kKitY = 72;

// A box of the 800 x 600 frame.
struct Box {
    unsigned int x0, y0, x1, y1;
};
// The statistics list's label and value columns over its first rows (outcome, score, kills), and the list's
// whole height above the buttons: right of the settings (the side, the bots, their skill, the tickets, the lives).
constexpr Box kStatisticsLabels{332, 282, 450, 372};
constexpr Box kSettings{22, 282, 318, 528};
// The level list's rows, its last one the level the campaign stands at.
constexpr Box kLevelRows{122, 122, 500, 212};
constexpr Box kStatisticsValues{452, 282, 630, 372};
constexpr unsigned int kStatisticsTop = 262, kStatisticsBottom = 388;
// The line right of the page's title that asks for a second NEW CAMPAIGN.
constexpr Box kStartOverLine{300, 32, 560, 48};
// The loading screen's level name below the box over it, in glyphs 8 pixels wide from x 250.
constexpr Box kLevelLine{240, 351, 560, 362};
constexpr unsigned int kLevelLineStart = 250, kGlyph = 8;
// The briefing's first line in the box, the side's campaign text.
constexpr Box kBriefingLine{220, 172, 560, 192};

// The pixels of the box that are not the backdrop's colour: text, rows, pictures drawn over it.
unsigned int drawnIn(const Picture& picture, const Box& box, const Color32& backdrop) {
    unsigned int found = 0;
    for (unsigned int y = box.y0; y < box.y1; ++y)
        for (unsigned int x = box.x0; x < box.x1; ++x)
            found += near(picture.at(x, y), backdrop, 8) ? 0 : 1;
    return found;
}

// The pixels of the box in full white: text at full alpha.
unsigned int whiteIn(const Picture& picture, const Box& box) {
    unsigned int found = 0;
    for (unsigned int y = box.y0; y < box.y1; ++y)
        for (unsigned int x = box.x0; x < box.x1; ++x)
            found += near(picture.at(x, y), Color32(255, 255, 255, 255), 2) ? 1 : 0;
    return found;
}

class GameCampaignPage : public GameMenuScript {
protected:
    // The game it runs hosts on the LAN range, which another test's LAN search would list.
    std::optional<PortLock> lanPorts = PortLock::lanRange();
    // The map list of the campaign in the copy's game archive: its other files as the build made them.
    void campaignOf(const std::string& mapList) {
        const std::filesystem::path archive = root() / "Mods/TARVOS/Archives/Tarvos/game.tpa";
        const std::filesystem::path unpacked = work.path() / "game";
        ASSERT_TRUE(io::extractArchive(archive.string(), unpacked.string()));
        std::ofstream(unpacked / "Tarvos/game/CampaignMapList.con", std::ios::binary | std::ios::trunc) << mapList;
        packInto(unpacked / "Tarvos/game", archive);
    }
    // A level the menus list, with nothing but its thumbnail: a solid 32 x 32 picture.
    void levelWithThumbnail(const std::string& name, const Color32& colour) {
        const std::filesystem::path folder = work.path() / "levels" / name;
        std::filesystem::create_directories(folder / "Menu");
        Picture thumbnail{32, 32, std::vector<Color32>(32 * 32, colour)};
        std::ofstream(folder / "Menu/thumbnail.tga", std::ios::binary) << tgaOf(thumbnail);
        packInto(folder, root() / "Mods/TARVOS/Archives/Tarvos/Levels" / (name + ".tpa"));
    }
    // A file the game keeps in the running mod's folder of the documents.
    void documentsFile(const std::string& path, const std::string& text) {
        const std::filesystem::path file = work.path() / "documents/Tarvos/mods/TARVOS" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The Allied campaign (the default side) of three levels after its first two missions, as the game server
    // writes it: the save names the level it stands at ("" once the last one is played).
    void playedTwoMissions(const std::string& next) {
        campaignOf("1 Ridge_Top\r\n2 Harbour\r\n3 demo\r\n");
        levelWithThumbnail("Ridge_Top", kFirstThumbnail);
        levelWithThumbnail("Harbour", kSecondThumbnail);
        documentsFile("save/Custom/2/campaign.con",
            "game.setCurrentLevel " + (next.empty() ? std::string("\"\"") : next) + " GPM_CQ tarvos\n");
        for (const char* level : {"Ridge_Top", "Harbour"})
            documentsFile(std::string("save/Custom/2/") + level + ".con",
                "playerStats.setVictoryType 2\nplayerStats.setWinner 2\nplayerStats.setScore 12\n"
                "playerStats.setKills 4\nplayerStats.setDeaths 1\nplayerStats.setBulletsFired Rifle 3\n"
                "playerStats.setBulletsGivingDamage Rifle 1\n");
    }

private:
    static void packInto(const std::filesystem::path& folder, const std::filesystem::path& archive) {
        io::PackOptions options;
        options.archiveId = io::kGameArchiveIds[0];
        ASSERT_TRUE(io::packFolder(folder.string(), archive.string(), options)) << archive;
    }
};

TEST_F(GameCampaignPage, TheSecondRowShowsItsStatisticsAndThumbnailAndStartBriefsAndPlaysTheCampaignsLevel) {
    playedTwoMissions("demo");
    // The pointer to the top left corner, then to the second row's middle, to NEW CAMPAIGN's (which only asks,
    // over the save) and to START's (the menu moves it 1.32 units a step); Enter on the briefing's button, where
    // the focus comes, and on the information screen's.
    const std::string script =
        "100 screenshot page.tga\n"
        "105 mouse-move 1000 1000  # the parking jump\n"
        "110 mouse-move 0 0\n"
        "115 mouse-move 227 127\n"
        "125 mouse-down\n"
        "130 mouse-up\n"
        "140 mouse-move 386 364\n"
        "145 mouse-down\n"
        "150 mouse-up\n"
        "160 screenshot picked.tga\n"
        "165 mouse-move 386 314\n"
        "175 mouse-down\n"
        "180 mouse-up\n"
        "186 screenshot loading.tga\n" +
        pressed(200, "Return") + "230 screenshot loaded.tga\n" + pressed(600, "Return") +
        "900 screenshot playing.tga\n";
    std::map<std::string, Picture> shots = play(script, 910,
        {"page.tga", "picked.tga", "loading.tga", "loaded.tga", "playing.tga"}, "+restart 1 +goToInterface 1");
    ASSERT_EQ(shots.size(), 5u);

    const Picture& page = shots["page.tga"];
    expectColour(page, kBackdropX, kBackdropY, kCampaignPage, "the campaign page");
    EXPECT_FALSE(near(page.at(kPictureX, kPictureY), kSecondThumbnail, 8)) << "the current level's thumbnail first";
    EXPECT_EQ(drawnIn(page, kStatisticsLabels, kCampaignPage), 0u) << "the level it stands at has no statistics";
    EXPECT_EQ(drawnIn(page, kStartOverLine, kCampaignPage), 0u) << "nothing asked yet";
    EXPECT_GT(whiteIn(page, kLevelRows), 20u) << "the level it stands at, not dimmed";
    EXPECT_GT(whiteIn(page, kSettings), 200u) << "the campaign's settings in words";

    const Picture& picked = shots["picked.tga"];
    expectColour(picked, kPictureX, kPictureY, kSecondThumbnail, "the second level's thumbnail");
    EXPECT_GT(drawnIn(picked, kStatisticsLabels, kCampaignPage), 40u) << "its statistics' labels";
    EXPECT_GT(drawnIn(picked, kStatisticsValues, kCampaignPage), 10u) << "its statistics' values";
    EXPECT_EQ(textLines(picked, kStatisticsLabels.x0, kStatisticsLabels.x1, kStatisticsTop, kStatisticsBottom,
                  [](const Color32& seen) { return !near(seen, kCampaignPage, 8); }),
        8)
        << "every row shows, down to the vehicles destroyed";
    EXPECT_GT(drawnIn(picked, kStartOverLine, kCampaignPage), 40u) << "a new campaign over the save asks first";

    const Picture& loading = shots["loading.tga"];
    expectColour(loading, kBackdropX, kBackdropY, kLoadingScreen, "the loading screen");
    // "DEMO": four glyphs, where the picked level's longer name would run on.
    const unsigned int end =
        lastDrawnColumn(loading, kLevelLine.x0, kLevelLine.x1, kLevelLine.y0, kLevelLine.y1, kLoadingScreen);
    EXPECT_GT(end, kLevelLineStart + 3 * kGlyph) << "the level's name";
    EXPECT_LT(end, kLevelLineStart + 4 * kGlyph + 2) << "the level's name";
    expectColour(loading, kBoxX, kBoxY, kBox, "the briefing");
    EXPECT_GT(drawnIn(loading, kBriefingLine, kBox), 40u) << "the briefing's text";
    EXPECT_FALSE(near(loading.at(kLoadBarX, kLoadBarY), kLoadBarFill, 8)) << "nothing loads before its START";

    const Picture& loaded = shots["loaded.tga"];
    expectColour(loaded, kLoadBarX, kLoadBarY, kLoadBarFill, "the load bar's start");
    expectColour(shots["playing.tga"], kKitX, kKitY, kKitBox, "the spawn screen's first kit");
}

// A save that names no level is a finished campaign: every row is dimmed (no longer the page's white), and START
// only asks for a new campaign, with no console error on the way.
TEST_F(GameCampaignPage, AFinishedCampaignDimsItsRowsAndStartOnlyAsksForANewOne) {
    playedTwoMissions("");
    const std::string script = "100 screenshot page.tga\n" + pressed(110, "Return") + "160 screenshot asked.tga\n";
    std::map<std::string, Picture> shots = play(script, 170, {"page.tga", "asked.tga"}, "+restart 1 +goToInterface 1");
    ASSERT_EQ(shots.size(), 2u);
    expectColour(shots["page.tga"], kBackdropX, kBackdropY, kCampaignPage, "the campaign page");
    EXPECT_EQ(drawnIn(shots["page.tga"], kStartOverLine, kCampaignPage), 0u) << "nothing asked yet";
    EXPECT_GT(drawnIn(shots["page.tga"], kLevelRows, kCampaignPage), 100u) << "the rows";
    EXPECT_EQ(whiteIn(shots["page.tga"], kLevelRows), 0u) << "every row dimmed";
    const Picture& asked = shots["asked.tga"];
    EXPECT_GT(drawnIn(asked, kStartOverLine, kCampaignPage), 40u) << "START asks for a new campaign";
    expectColour(asked, kBackdropX, kBackdropY, kCampaignPage, "still the campaign page");
}

}  // namespace
}  // namespace tarvos::test
