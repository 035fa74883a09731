// The lobby's server rows: the players text, the colours, the pictures, the flag and local filters (never on
// the LAN, also on a rewrite, which then keeps the old cells), the nameless server and the awaited one.
#include "tests/game/menu/frontend/LobbyFixture.h"

#include "game/matchmaking/ServerDataRecord.h"
#include "game/menu/frontend/MenuServer.h"

namespace tarvos::test {
namespace {

using quor::gw::menu::MenuServer;

// The rows are tested by building one server, handing it to lobby.outputServer and reading the
// cells, colours and pictures back from the internet or LAN list. The list keeps its rows between
// calls, so a loop that reads row 0 clears the list at the start of each pass.
class ServerRows : public LobbyFixture {
protected:
    // The version comes from the fixture and the game id is "TARVOS", which together make the
    // server compatible; a test then changes just the fields it is about.
    MenuServer server(const std::string& name = "Alpha") {
        MenuServer s;
        s.serverName = name;
        s.address = "10.0.0.1";
        s.gamePort = "14567";
        s.playerCount = "12";
        s.maxPlayers = "32";
        s.version = version;
        s.gameId = "TARVOS";
        s.ping = "40";
        s.dedicated = "1";
        return s;
    }
    // The row written for the server, appended to the internet list.
    MenuServer written(MenuServer s) {
        // The first argument picks the list, true for the LAN and false for the internet; the
        // third is true for a rewrite of a row the server already has. The call changes the record
        // it is given, here the local copy, so a test that needs the new rowIndex or gameId must
        // use the returned value.
        lobby.outputServer(false, s, false, 0);
        return s;
    }
};

TEST_F(ServerRows, ThePlayersTextShowsReservedSlotsOnlyWhenThereAreSome) {
    // The first pair is spelled out to give the braced list its element type; the others convert
    // to it. An empty or "(NONE)" value counts as no reserved slots, the same as "0".
    for (const auto& [reserved, text] :
         {std::pair{"2", "12/32(2)"}, {"0", "12/32"}, {"", "12/32"}, {"(NONE)", "12/32"}}) {
        internet.list.clearAll();
        MenuServer s = server();
        s.reservedSlots = reserved;
        written(s);
        EXPECT_EQ(cell(internet.list, 7, 0), text) << reserved;
    }
}

TEST_F(ServerRows, TheColourSaysFavouriteCompatibleOrGrey) {
    using Colour = std::array<float, 4>;
    const Colour rowColour = {0.6796f, 0.7109f, 0.5195f, 1.0f};
    internet.favorite("10.0.0.1", "14567");
    struct Case {
        const char* address;
        const char* version;
        const char* gameId;
        Colour expected;
    };
    // The favourite's colour wins over compatibility: the first case has the foreign version "0.1"
    // and is still not grey. The last three share an address that is no favourite, and either a
    // foreign version or another game id is enough to turn the row grey.
    for (const Case& c : {Case{"10.0.0.1", "0.1", "TARVOS", {1, 1, 0.8f, 1}},
             Case{"10.0.0.2", "0.1", "TARVOS", {0.5f, 0.5f, 0.5f, 1}},
             Case{"10.0.0.2", version.c_str(), "TARVOS", rowColour},
             Case{"10.0.0.2", version.c_str(), "OtherMod", {0.5f, 0.5f, 0.5f, 1}}}) {
        internet.list.clearAll();
        MenuServer s = server();
        s.address = c.address;
        s.version = c.version;
        s.gameId = c.gameId;
        written(s);
        for (const int column : {6, 7, 8, 9, 10})
            EXPECT_EQ(colour(internet.list, column, 0), c.expected) << c.address << " " << c.version << " " << column;
        EXPECT_EQ(colour(internet.list, 12, 0), (Colour{1, 1, 1, 1})) << "hidden cells are white";
    }
}

TEST_F(ServerRows, AServerWithoutGameIdIsShownAsTheBaseGame) {
    MenuServer s = server();
    s.gameId = "(NONE)";
    // The substituted id is written into the record as well as the row, so the result has to be
    // assigned back before s.gameId is checked.
    s = written(s);
    EXPECT_EQ(s.gameId, "TARVOS");
    EXPECT_EQ(cell(internet.list, 15, 0), "TARVOS");
    EXPECT_EQ(pictureAt(internet.list, 0, 0), "TARVOS_icon.tga");
    EXPECT_EQ(cell(internet.list, 6, 0), "> Alpha");
    EXPECT_EQ(cell(internet.list, 14, 0), "Found");
    EXPECT_EQ(internet.list.getPictureXoffset(0, 0), -8);
    EXPECT_EQ(internet.list.getPictureYoffset(3, 0), 11);
}

TEST_F(ServerRows, TheServerTypePictureFollowsTheDedicatedValueAndTheStatus) {
    struct Case {
        const char* dedicated;
        const char* status;
        const char* picture;
    };
    // "yes" and "1" select the same dedicated picture, "linux" and "2" the same Linux one. Status
    // 1 gives red, 2 yellow, 3 and 4 green, and an empty or other value such as "9" the picture
    // without a colour. The "mac" and "no" cases have status 1 and still get an uncoloured
    // picture.
    for (const Case& c : {Case{"yes", "1", "Menu/serverinfo/menu_icon_dedicated_red_16x16.tga"},
             Case{"1", "2", "Menu/serverinfo/menu_icon_dedicated_yellow_16x16.tga"},
             Case{"1", "4", "Menu/serverinfo/menu_icon_dedicated_green_16x16.tga"},
             Case{"1", "", "Menu/serverinfo/menu_icon_dedicated_16x16.tga"},
             Case{"linux", "3", "Menu/serverinfo/menu_icon_linux_green_16x16.tga"},
             Case{"2", "9", "Menu/serverinfo/menu_icon_linux_16x16.tga"},
             Case{"mac", "1", "Menu/serverinfo/menu_icon_mac_player_16x16.tga"},
             Case{"no", "1", "Menu/serverinfo/menu_icon_player_16x16.dds"}}) {
        internet.list.clearAll();
        MenuServer s = server();
        s.dedicated = c.dedicated;
        s.status = c.status;
        s.password = "1";
        written(s);
        EXPECT_EQ(pictureAt(internet.list, 2, 0), c.picture) << c.dedicated << " " << c.status;
        EXPECT_EQ(pictureAt(internet.list, 1, 0), "Menu/serverinfo/menu_icon_password_16x16.tga");
        EXPECT_EQ(pictureAt(internet.list, 3, 0), "Debriefing/medals/empty_8x8.tga");
    }
}

TEST_F(ServerRows, TheFlagFiltersDecideOverInternetRows) {
    struct Case {
        const char* custom;
        bool dedicatedOnly;
        const char* gameId;
        const char* dedicated;
        bool passes;
    };
    // With the dedicated filter on, "yes", "1", "2" and "linux" pass, while "mac" and "(NONE)" do
    // not. The custom game filter compares the start of the game id without regard to case: "dc"
    // lets "DC_Final" and "dcx" through but not "xdc", where it stands later in the id.
    // "FiLtEr_AlL" lets even "xdc" pass, so that word is matched without regard to case too.
    for (const Case& c : {Case{"", true, "TARVOS", "mac", false}, Case{"", true, "TARVOS", "yes", true},
             Case{"", true, "TARVOS", "1", true}, Case{"", true, "TARVOS", "2", true},
             Case{"", true, "TARVOS", "linux", true}, Case{"", true, "TARVOS", "(NONE)", false},
             Case{"FiLtEr_AlL", false, "xdc", "1", true}, Case{"dc", false, "DC_Final", "1", true},
             Case{"dc", false, "dcx", "1", true}, Case{"dc", false, "xdc", "1", false}}) {
        setupFake.customGameList = {{c.custom, c.custom, ""}};
        filter.initFilter();
        filter.setCustomGameFilter(c.custom);
        filter.setDedicatedOnlyFilter(c.dedicatedOnly);
        filter.applyFilter();
        // This is the lobby's own applyFilter, which judges one server's values and returns
        // whether it may be shown; the call above it is the filter page's and takes no server.
        EXPECT_EQ(lobby.applyFilter(c.gameId, "0", "0", c.dedicated, "0", "12"), c.passes)
            << c.custom << " " << c.gameId << " " << c.dedicated;
    }
}

TEST_F(ServerRows, LanRowsAreNeverFilteredAndARewrittenInternetRowThatFailsKeepsItsCells) {
    filter.setNonPasswordOnlyFilter(true);
    MenuServer locked = server();
    locked.password = "1";
    lobby.outputServer(true, locked, false, 0);
    EXPECT_EQ(lan.list.getNumberOfRows(), 1);
    // The same locked server that has just got a LAN row is refused here, and its rowIndex of -1
    // means that it has no internet row.
    lobby.outputServer(false, locked, false, 0);
    EXPECT_EQ(internet.list.getNumberOfRows(), 0);
    EXPECT_EQ(locked.rowIndex, -1);

    filter.setNonPasswordOnlyFilter(false);
    MenuServer open = written(server());
    ASSERT_EQ(open.rowIndex, 0);
    // The filter goes on only after the row exists, so the rewrite below meets a row that no
    // longer passes. Neither the new name nor the loss of the row may result: the cell still reads
    // "> Alpha" and rowIndex stays 0.
    filter.setNonPasswordOnlyFilter(true);
    open.password = "1";
    open.serverName = "Renamed";
    lobby.outputServer(false, open, true, 0);
    EXPECT_EQ(cell(internet.list, 6, 0), "> Alpha");
    EXPECT_EQ(open.rowIndex, 0);
}

TEST_F(ServerRows, ANamelessServerGetsNoRow) {
    for (const char* name : {"", "(NONE)"}) {
        MenuServer s = written(server(name));
        EXPECT_EQ(s.rowIndex, -1);
        EXPECT_EQ(internet.list.getNumberOfRows(), 0);
    }
}

TEST_F(ServerRows, TheAwaitedServerIsFocusedTheWaitEndsAndAFavouritesWaitAddsIt) {
    // This server takes row 0, so an active row of 1 further down can only be the awaited
    // server's.
    written(server("First"));
    // The wait holds whether it runs, the address, the port and whether the server found is to
    // become a favourite. With the last one false the log shows just the end of the wait.
    internet.wait = {true, "10.0.0.9", "14567", false};
    MenuServer awaited = server("Awaited");
    awaited.address = "10.0.0.9";
    awaited.password = "1";
    filter.setNonPasswordOnlyFilter(true);
    awaited = written(awaited);
    EXPECT_EQ(awaited.rowIndex, 1) << "the awaited server passes the filters";
    EXPECT_EQ(internet.list.getActiveRow(), 1);
    EXPECT_FALSE(internet.wait.running);
    EXPECT_EQ(take(), CallLog{"internet.endWait"});
    // Finding the server ended the first wait, so it has to be set again; this time the favourite
    // is added, after the wait has ended.
    internet.wait = {true, "10.0.0.9", "14567", true};
    written(awaited);
    EXPECT_EQ(take(), (CallLog{"internet.endWait", "internet.addFavorite"}));
}

}  // namespace
}  // namespace tarvos::test

namespace tarvos::test {
namespace {

// Counts as a server sent them: a row shows 0 to 999, and no more players than the rows received.
TEST(MenuServerCounts, AServersCountsAreShownWithin0To999AndThePlayersWithinTheRowsReceived) {
    struct Case {
        const char* players;
        const char* max;
        int rows;
        const char* shownPlayers;
        const char* shownMax;
    };
    // Values out of range go to the nearest limit and text that is no number reads as 0. The rows
    // cap the players only when some were received: "40" with 3 rows shows 3, "2" with 3 rows
    // stays 2, and "5000" with none shows 999 rather than 0. The maximum is not cut to the rows,
    // so 64 stays 64.
    for (const Case& c : {Case{"-5", "-2147483648", 0, "0", "0"}, Case{"5000", "99999", 0, "999", "999"},
             Case{"40", "64", 3, "3", "64"}, Case{"2", "16", 3, "2", "16"}, Case{"many", "", 0, "0", "0"}}) {
        SCOPED_TRACE(c.players);
        quor::matchmaking::ServerDataRecord record;
        record.addData(quor::matchmaking::KeyTypeServer, 0, "numplayers", c.players);
        record.addData(quor::matchmaking::KeyTypeServer, 0, "maxplayers", c.max);
        for (int row = 0; row < c.rows; ++row) {
            record.addData(quor::matchmaking::KeyTypePlayer, row, "playername", "P" + std::to_string(row));
            record.addData(quor::matchmaking::KeyTypePlayer, row, "score", "1");
        }
        quor::gw::menu::MenuServer server;
        quor::gw::menu::fillMenuServerFromServerData(server, record);
        EXPECT_EQ(server.playerCount, c.shownPlayers);
        EXPECT_EQ(server.maxPlayers, c.shownMax);
    }
}

}  // namespace
}  // namespace tarvos::test
