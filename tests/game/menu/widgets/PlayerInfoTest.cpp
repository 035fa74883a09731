// The player information table's cells: texts and picture names by column for a row counted over all records or
// over one team's, the empty forms of a missing row, removal by name, and the cell data that fetches a cell's text
// and keeps it until it is streamed again.
#include "game/menu/widgets/GwPlayerInfoData.h"
#include "game/menu/widgets/GwPlayerInfoStringData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/LabelStream.h"

namespace quor::vyne::test {
namespace {

using Lines = std::vector<std::string>;
// The picture name expected wherever there is nothing to show: a medal slot left over, a missing
// row, and a kit, place, team or flag number outside its table.
constexpr const char* kEmpty = "Debriefing/medals/empty_8x8.tga";

// Medal counts default to 0, so a test names just the fields it is about; everything not set here
// keeps the default of PlayerInfo.
PlayerInfo player(const std::string& name, int team, int gold = 0, int silver = 0, int bronze = 0) {
    PlayerInfo record;
    record.name = name;
    record.team = team;
    record.gold = gold, record.silver = silver, record.bronze = bronze;
    return record;
}

// Both ends are included, so from equal to to gives a list of one text. No team is passed on, so
// the row counts over the records of all teams.
Lines columns(const GwPlayerInfoData& table, int from, int to, int row = 0) {
    Lines texts;
    for (int column = from; column <= to; ++column)
        texts.push_back(table.getString(column, row));
    return texts;
}

using PlayerTable = WidgetTest;

TEST_F(PlayerTable, AMissingRowShowsEmptyTextsAndTheEmptyMedalInItsPictureColumns) {
    GwPlayerInfoData table;
    for (int column = 0; column <= 24; ++column) {
        // Column 6 is the kit picture, 10 to 15 the six small medal slots, 18 the place medal, 19
        // the flag, and 20 to 22 the large gold, silver and bronze. The other columns hold text
        // and must come back empty for a missing row.
        const bool picture = column == 6 || (column >= 10 && column <= 15) || (column >= 18 && column <= 22);
        EXPECT_EQ(table.getString(column, 0), picture ? kEmpty : "") << column;
    }
    table.appendPlayer(player("Ann", 1));
    EXPECT_EQ(table.getString(0, 1), "") << "past the last record";
    EXPECT_EQ(table.getString(10, 0, 2), kEmpty) << "no record of team 2";
    // The table is itself a data object. Read as one, it gives no text but the number 1, so its
    // value is not worked out from its text.
    EXPECT_EQ(table.character(system, 0), 0) << "the table's own text is empty";
    EXPECT_FLOAT_EQ(table.value(system), 1);
}

TEST_F(PlayerTable, ARecordsColumnsShowItsFieldsAndPictures) {
    PlayerInfo record = player("Ann Lee", 2, 1, 2, 3);
    // The four statistics differ from each other, so a swap of columns 2 to 5 would show, and the
    // negative one checks that the sign reaches the text.
    record.statistics[0] = 7, record.statistics[1] = -2, record.statistics[2] = 30, record.statistics[3] = 4;
    record.kit = 3, record.smallNumber = 200, record.mark = true, record.place = 2, record.flag = 4;
    GwPlayerInfoData table;
    table.appendPlayer(record);
    EXPECT_EQ(columns(table, 0, 9),
        (Lines{"Ann Lee", "2", "7", "-2", "30", "4", "Debriefing/classes/class_medic_16x16.tga", "1", "2", "3"}));
    // Column 17 turns the mark into a number as text, 1.000000 when set and 0.500000 when not.
    // Column 18 depends on place and team together: place 2 in team 2 is the large allied silver.
    // Columns 20 to 22 show one medal of each kind whatever the counts are.
    EXPECT_EQ(columns(table, 16, 23),
        (Lines{"200", "1.000000", "Debriefing/medals/allied_XL_silver_32x32.tga", "flag_ticket_jap.tga",
            "Debriefing/medals/allied_XL_gold_32x32.tga", "Debriefing/medals/allied_XL_silver_32x32.tga",
            "Debriefing/medals/allied_XL_bronze_32x32.tga", ""}));
    // The old record has to go before the changed one is appended. Appending adds at the end, so
    // otherwise row 0 would still be the first record.
    table.removePlayer("Ann Lee");
    record.mark = false;
    record.name = std::string(5000, 'n');
    table.appendPlayer(record);
    EXPECT_EQ(table.getString(17, 0), "0.500000");
    EXPECT_EQ(table.getString(0, 0).size(), 4095u) << "a long name is cut";
}

TEST_F(PlayerTable, TheSixMedalSlotsShowGoldThenSilverThenBronzeInTheTeamsSet) {
    struct Case {
        PlayerInfo record;
        Lines slots;
    };
    const std::string axis = "Debriefing/medals/axis_", allied = "Debriefing/medals/allied_";
    // Counts are laid out one slot per medal. Case a has 2 golds and 1 silver, so columns 10 and
    // 11 are gold, 12 silver and 13 to 15 empty. Team 1 takes the axis pictures and team 2 the
    // allied ones; team 3 has no set, so its 2 golds show as empty slots.
    const Case cases[] = {
        {player("a", 1, 2, 1, 0),
            {axis + "gold_8x8.tga", axis + "gold_8x8.tga", axis + "silver_8x8.tga", kEmpty, kEmpty, kEmpty}},
        {player("b", 2, 0, 1, 2),
            {allied + "silver_8x8.tga", allied + "bronze_8x8.tga", allied + "bronze_8x8.tga", kEmpty, kEmpty, kEmpty}},
        {player("c", 1, 4, 4, 4), Lines(4, axis + "gold_8x8.tga")},
        {player("d", 3, 2, 0, 0), Lines(6, kEmpty)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.name);
        GwPlayerInfoData table;
        table.appendPlayer(c.record);
        Lines slots = columns(table, 10, 15);
        // Cuts the six slots read to the number the case lists. Case c lists four, so for it
        // columns 14 and 15 are not compared.
        slots.resize(c.slots.size());
        EXPECT_EQ(slots, c.slots);
    }
    struct Kit {
        int kit;
        const char* picture;
    };
    // Kits from 12 on map to tooltip pictures numbered kit minus 11: 12 gives 1 and 21 gives 10.
    // The cases sit on both ends of the range and one step outside it.
    for (const Kit& k :
        {Kit{0, "Debriefing/classes/class_scout_16x16.tga"}, Kit{11, "Debriefing/classes/bot_dead_16x16.tga"},
            Kit{12, "ToolTip/1_16x16.tga"}, Kit{21, "ToolTip/10_16x16.tga"}, Kit{22, kEmpty}, Kit{-1, kEmpty}})
        EXPECT_STREQ(GwPlayerInfoData::getKitPicture(k.kit), k.picture) << k.kit;
    // The arguments are place, then team. Place 4 has no medal and team 0 has no set, and either
    // one alone is enough for the empty picture.
    EXPECT_STREQ(GwPlayerInfoData::getPlacePicture(1, 1), "Debriefing/medals/axis_XL_gold_32x32.tga");
    EXPECT_STREQ(GwPlayerInfoData::getPlacePicture(4, 1), kEmpty);
    EXPECT_STREQ(GwPlayerInfoData::getPlacePicture(1, 0), kEmpty);
    EXPECT_STREQ(GwPlayerInfoData::getTeamFlagPicture(0), "flag_ticket_us.tga");
    EXPECT_STREQ(GwPlayerInfoData::getTeamFlagPicture(5), kEmpty);
}

TEST_F(PlayerTable, RowsCountOverOneTeamAndRemovalTakesTheFirstOfAName) {
    GwPlayerInfoData table;
    // The teams are interleaved on purpose. Over team 2 the rows are A, C and X, while over all
    // records they are A, B, C, X and X.
    for (const PlayerInfo& p : {player("A", 2), player("B", 1), player("C", 2), player("X", 1), player("X", 2)})
        table.appendPlayer(p);
    EXPECT_EQ(table.getString(0, 1, 2), "C") << "the second of team 2, past a team-1 record between";
    EXPECT_EQ(table.getString(0, 0, 1), "B");
    EXPECT_EQ(table.getString(0, 2, 2), "X");
    EXPECT_EQ(table.getString(0, 3, 2), "");

    table.removePlayer("X");
    EXPECT_EQ(table.playerCount(), 4);
    // Reads column 1, the team, of row 3. The X of team 1 stood first and was removed, so the
    // fourth record is now the X of team 2.
    EXPECT_EQ(columns(table, 1, 1, 3), (Lines{"2"})) << "the later X stays";
    // A is the first record, so this moves the start of the table to B. The unknown name that
    // follows must change nothing.
    table.removePlayer("A");
    table.removePlayer("nobody");
    EXPECT_EQ(table.getString(0, 0), "B");
    // Now the last record goes, and D is appended straight after. D can be reached at row 2 just
    // if the end of the table moved back to C, giving B, C, D.
    table.removePlayer("X");
    table.appendPlayer(player("D", 1));
    EXPECT_EQ(table.getString(0, 1), "C") << "links kept across removals at both ends";
    EXPECT_EQ(table.getString(0, 2), "D");
    EXPECT_EQ(table.playerCount(), 3);
}

using PlayerCells = WidgetTest;

TEST_F(PlayerCells, ACellKeepsItsFetchedTextUntilStreamedAgainAndFetchesAtTheNextRead) {
    GwPlayerInfoData table;
    table.appendPlayer(player("Ann", 1));
    GwPlayerInfoStringData cell;
    cell.playerInfo = &table;
    EXPECT_EQ(cell.character(system, 0), 0) << "no cell text before its first stream";
    LabelStream first;
    ASSERT_TRUE(cell.onStream(system, first));
    EXPECT_EQ(first.lines, (Lines{"int Row", "int Col", "ref PlayerInfo GwPlayerInfoData"}));
    EXPECT_EQ(cell.cachedText, "Ann");

    // Row 0 now belongs to another player, so a cell that looked the text up at each read would
    // answer B here.
    table.removePlayer("Ann");
    table.appendPlayer(player("Bob", 1));
    EXPECT_EQ(cell.character(system, 0), 'A') << "kept";
    LabelStream again;
    ASSERT_TRUE(cell.onStream(system, again));
    EXPECT_EQ(cell.cachedText, "") << "dropped";
    EXPECT_EQ(cell.character(system, 0), 'B');
    // Index 3 is one past the end of Bob and reads as 0, the way a caller finds the end of the
    // text.
    EXPECT_EQ(cell.character(system, 3), 0);

    // Setting replaces the fetched text without touching the table, and the number is read back
    // from that text: 2.5 starts with the character 2.
    cell.set(system, 2.5f);
    EXPECT_EQ(cell.character(system, 0), '2');
    EXPECT_FLOAT_EQ(cell.value(system), 2.5f);
    cell.set(system, "7");
    EXPECT_FLOAT_EQ(cell.value(system), 7);

    // The stream drops the 7 set above, and the next read has no table to fetch from.
    cell.playerInfo = nullptr;
    ASSERT_TRUE(cell.onStream(system, again));
    EXPECT_EQ(cell.character(system, 0), 0) << "without a table, empty";
}

TEST_F(PlayerCells, TheTeamCellFetchesAtEveryStreamAndTheNodeHoldsItsTable) {
    GwPlayerInfoData table;
    table.appendPlayer(player("Ann", 1));
    table.appendPlayer(player("Bob", 2));
    GwPlayerInfoStringTeamData cell;
    cell.playerInfo = &table;
    cell.team = 2;
    LabelStream stream;
    ASSERT_TRUE(cell.onStream(system, stream));
    EXPECT_EQ(stream.lines, (Lines{"int Row", "int Col", "int Team", "ref PlayerInfo GwPlayerInfoData"}));
    EXPECT_EQ(cell.cachedText, "Bob");
    // Team 2 has no row 0 any more. Ann is still in the table, so a cell that ignored its team
    // would show her.
    table.removePlayer("Bob");
    ASSERT_TRUE(cell.onStream(system, stream));
    EXPECT_EQ(cell.cachedText, "");
    EXPECT_EQ(GwPlayerInfoStringTeamData().team, 1);

    GwPlayerInfoNode node;
    EXPECT_EQ(streamedLabels(system, node), (Lines{"ref Next node Node", "ref PlayerInfo GwPlayerInfoData"}));
    EXPECT_TRUE(streamedLabels(system, table).empty());
}

}  // namespace
}  // namespace quor::vyne::test
