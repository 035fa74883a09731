// The content checksum table: which lines of "contentCrc32.con" count, how keys and values read, the mods'
// files read in order, and the values expected of the current level.
#include "game/app/ContentCrc32.h"
#include "tests/game/app/StartsFixture.h"

namespace tarvos::test {
namespace {

using quor::gw::ContentCrc32Table;
using Values = std::vector<std::uint32_t>;

TEST(ContentCrc32Table, OnlyLinesOfFiveWordsCountAndKeysIgnoreCase) {
    ContentCrc32Table table;
    table.read("game.addContentCrc32 TARVOS Bocage GPM_CQ 123\n"
               "game.addContentCrc32 TARVOS Bocage GPM_CQ 200 extra\n"  // six words
               "game.addContentCrc32 TARVOS Bocage GPM_CQ 201 \n"       // a trailing blank makes a sixth
               "GAME.ADDCONTENTCRC32 tarvos bocage gpm_cq 124\n"        // capitals; the same key
               "\n"
               "   game.addContentCrc32   TARVOS  Bocage GPM_CQ   125\r\n"  // runs of blanks; "125\r"
               "other TARVOS Bocage GPM_CQ 202\n"
               "game.addContentCrc32 TARVOS Bocage GPM_CQ\n"
               "game.addContentCrc32 TARVOS Bocage GPM_CTF 99999999999\n"  // no 32-bit number
               "game.addContentCrc32 TARVOS Bocage GPM_CQ abc");           // not a number, no line feed
    EXPECT_EQ(table.get("TARVOS", "Bocage", "GPM_CQ"), (Values{123, 124, 125, 0})) << "in file order";
    EXPECT_EQ(table.get("Tarvos", "BOCAGE", "Gpm_Cq"), (Values{123, 124, 125, 0}));
    EXPECT_EQ(table.get("TARVOS", "Bocage", "GPM_CTF"), Values{0});
    EXPECT_TRUE(table.get("TARVOS", "Bocage", "GPM_TDM").empty());
    EXPECT_EQ(table.size(), 2u);
}

TEST(ContentCrc32Table, TheWrittenLineReadsBack) {
    ContentCrc32Table table;
    table.read(ContentCrc32Table::line("RIrez1", "Oasis", "GPM_COOP", 4294967295u));
    EXPECT_EQ(table.get("RIrez1", "Oasis", "GPM_COOP"), Values{4294967295u});
    EXPECT_EQ(ContentCrc32Table::line("m", "l", "GPM_CQ", 7), "game.addContentCrc32 m l GPM_CQ 7\n");
}

class ContentCrc32Files : public StartsFixture {
protected:
    ContentCrc32Files() { useFiles(); }
};

TEST_F(ContentCrc32Files, ModPathsAreReadInOrderAndAMissingFileIsLogged) {
    mFolder.write("mods/A/contentCrc32.con", "game.addContentCrc32 map Bocage GPM_CTF 1\n");
    mFolder.write("mods/B/contentCrc32.con", "game.addContentCrc32 map Bocage GPM_CTF 2\n");
    part().readContentCrc32Files({"mods/A/", "mods/missing/", "mods/B/"});
    std::vector<std::string> logged;
    for (const DebugCapture::Record& record : records.records())
        if (record.type == quor::tal2::DebugType::Log)
            logged.push_back(record.text);
    EXPECT_EQ(logged, std::vector<std::string>{"No contentCrc32.con file for mod mods/missing/"});

    // The current map (the level manager's), level and game play mode.
    part().setCurrentLevel(quor::gw::MapListEntry{"Bocage", quor::gw::GPM_CQ, "TARVOS"});
    app().setGamePlayMode(quor::gw::GPM_CTF);
    EXPECT_EQ(app().getCurrentContentCrc32(), (std::vector<unsigned int>{1, 2}));
    app().setGamePlayMode(quor::gw::GPM_CQ);
    EXPECT_TRUE(app().getCurrentContentCrc32().empty());
    content.mapId = "other";
    app().setGamePlayMode(quor::gw::GPM_CTF);
    EXPECT_TRUE(app().getCurrentContentCrc32().empty());

    // Hosting again reads the files again: the answers stay the same.
    content.mapId = "map";
    part().readContentCrc32Files({"mods/A/", "mods/B/"});
    EXPECT_EQ(app().getCurrentContentCrc32().front(), 1u);
}

}  // namespace
}  // namespace tarvos::test
