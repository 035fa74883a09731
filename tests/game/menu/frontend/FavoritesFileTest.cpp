// The favourite servers file: its fixed record layout, the loads that refuse (a size that is no whole number
// of records, a query port that is no port), awkward records read back as written, a later duplicate winning,
// the empty save, and the sliced output to the matchmaking layer with a key/value text no field can forge.
#include "game/menu/frontend/FavoritesFile.h"
#include "tests/game/menu/frontend/BrowserFixture.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

namespace file = quor::gw::menu::favoritesFile;
using quor::gw::menu::MenuServer;
using quor::gw::menu::MenuServerMap;

// saveFavoriteServers and loadFavoriteServers take no path, so this constant must equal the one
// they work out under the fixture; otherwise the tests would look at another file.
constexpr const char* kPath = "Settings/Profiles/Ann/ServerListFavorites.dat";

// Address and game port are parameters because together they form a server's key in the map. The
// query port is a number, while the game port is text.
MenuServer sample(const std::string& address = "10.0.0.1", const std::string& port = "14567") {
    MenuServer server;
    server.serverName = "Alpha";
    server.address = address;
    server.gamePort = port;
    server.queryPort = 23005;
    server.mapName = "DESERT_RUN";
    server.playerCount = "12";
    server.maxPlayers = "32";
    server.gameType = "CONQUEST";
    server.ping = "40";
    server.password = "0";
    server.dedicated = "1";
    server.contentCheck = "1";
    server.officialStats = "0";
    server.multipleMods = "0";
    server.version = "1.0";
    server.status = "3";
    server.gameName = "tarvosnet";
    server.mapId = "TARVOS";
    server.gameId = "TARVOS";
    server.reservedSlots = "2";
    return server;
}

class FavoritesFileTest : public BrowserFixture {
protected:
    bool loadFile(const std::string& bytes, MenuServerMap& into) {
        disk->add(kPath, bytes);
        return internet.loadServersFromFile(kPath, into);
    }
    // Stores a copy owned by the map under the key made by serverKey, so the caller may change or
    // drop its own server afterwards.
    void favourite(const MenuServer& server) {
        internet.favorites()[quor::gw::menu::serverKey(server.address, server.gamePort)] =
            std::make_unique<MenuServer>(server);
    }
};

TEST_F(FavoritesFileTest, FieldsSitAtTheirOffsetsCutToTheirWidths) {
    MenuServer server = sample();
    // 200 characters for a field of 128 bytes: 127 are kept and the last byte stays a terminator.
    server.serverName = std::string(200, 'n');
    server.multipleMods = "1";
    const std::string record = file::encode(server);
    // All records have this size whatever their texts hold, which is what lets a load split the
    // file by length alone.
    ASSERT_EQ(record.size(), 334u);
    EXPECT_EQ(record.substr(0, 128), std::string(127, 'n') + '\0');
    // Eight characters and eight zero bytes fill the 16; the unused rest of a field is zeroed.
    EXPECT_EQ(record.substr(128, 16), std::string("10.0.0.1") + std::string(8, '\0'));
    // The number is stored as decimal text. The length is given because the string would otherwise
    // end at the first zero byte.
    EXPECT_EQ(record.substr(152, 8), std::string("23005\0\0\0", 8));
    // The literal is split in two because "\01" would be read as a single octal escape, not as a
    // zero byte followed by the digit 1.
    EXPECT_EQ(record.substr(270, 4), std::string("\0\0" "1\0", 4)) << "reserved bytes, then the several-mods flag";
    // The last field: 332 + 2 gives the record size of 334.
    EXPECT_EQ(record.substr(332, 2), std::string("2\0", 2));

    MenuServer back;
    ASSERT_TRUE(file::decode(record.data(), back, kPath));
    EXPECT_EQ(back.serverName, std::string(127, 'n'));
    EXPECT_EQ(back.queryPort, 23005);
    EXPECT_EQ(back.rowIndex, -1);
}

TEST_F(FavoritesFileTest, AwkwardRecordsReadBackAsWrittenAndALaterDuplicateWins) {
    // Both texts fill their fields with just the terminator to spare: 15 characters in 16 bytes
    // and 7 in 8. The game port is not held to the port range, as the key 6553500 below shows.
    MenuServer full = sample("255.255.255.255", "6553500");
    full.serverName = std::string(127, 'x');
    full.mapName = std::string(63, 'M');
    full.version = std::string(15, 'v');
    full.queryPort = 65535;
    // Only the address is set. Its query port must still be written as a number, because a record
    // with a blank one is dropped on loading.
    MenuServer empty;
    empty.address = "10.0.0.2";
    MenuServer first = sample("10.0.0.3");
    MenuServer last = sample("10.0.0.3");
    last.serverName = "Later";
    std::string bytes;
    // The order matters: the record named "Later" has to follow the one with the same address and
    // port to replace it.
    for (const MenuServer* server : {&full, &empty, &first, &last})
        bytes += file::encode(*server);

    MenuServerMap read;
    ASSERT_TRUE(loadFile(bytes, read));
    // Four records, but two share a key.
    ASSERT_EQ(read.size(), 3u);
    const MenuServer& fullBack = *read.at({"255.255.255.255", 6553500});
    EXPECT_EQ(fullBack.serverName, full.serverName);
    EXPECT_EQ(fullBack.mapName, full.mapName);
    EXPECT_EQ(fullBack.version, full.version);
    EXPECT_EQ(fullBack.queryPort, 65535);
    const MenuServer& emptyBack = *read.at({"10.0.0.2", 0});
    EXPECT_EQ(emptyBack.serverName, "");
    EXPECT_EQ(emptyBack.queryPort, 0);
    EXPECT_EQ(read.at({"10.0.0.3", 14567})->serverName, "Later");
    // The matchmaking layer learns each server it did not know, with its game port.
    auto* known = join().getServer("10.0.0.3", 23005);
    // The matchmaking layer finds a server by its query port, 23005, while the map's key uses the
    // game port, 14567.
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->getStringData(quor::matchmaking::KeyTypeServer, "hostport"), "14567");
}

TEST_F(FavoritesFileTest, LoadsRefuseWhatIsNoWholeRecord) {
    MenuServerMap read;
    // An empty file is a whole number of records, namely none, so it loads successfully.
    EXPECT_TRUE(loadFile("", read));
    EXPECT_TRUE(read.empty());
    DebugCapture capture;
    // One byte more than a record. The load is refused as a whole, and the first 334 bytes do not
    // become a server either.
    EXPECT_FALSE(loadFile(std::string(335, 'a'), read));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_FALSE(internet.loadServersFromFile("Settings/Profiles/Ann/missing.dat", read));
}

TEST_F(FavoritesFileTest, ARecordWithoutAUsableQueryPortIsDroppedWithAnError) {
    // Above 65535, below zero, digits followed by a letter, and no text at all.
    for (const char* port : {"70000", "-1", "12a", ""}) {
        // The server's query port is a number and cannot hold such texts, so they are written
        // straight into the encoded bytes.
        std::string bad = file::encode(sample("10.0.0.9"));
        // The whole field is cleared first; "12a" copied over "23005" would otherwise leave
        // "12a05".
        std::fill(bad.begin() + 152, bad.begin() + 160, '\0');
        std::copy(port, port + std::strlen(port), bad.begin() + 152);
        MenuServerMap read;
        DebugCapture capture;
        // The bad record comes first, so finding the good one proves that reading goes on after a
        // dropped record and that the load still succeeds.
        ASSERT_TRUE(loadFile(bad + file::encode(sample("10.0.0.8")), read)) << port;
        EXPECT_EQ(read.size(), 1u) << port;
        EXPECT_EQ(read.count({"10.0.0.8", 14567}), 1u);
        EXPECT_EQ(capture.errors().size(), 1u) << port;
    }
}

TEST_F(FavoritesFileTest, SavingNoFavouritesLeavesAnEmptyFile) {
    // Starts from a file with content, so an empty result shows that the save replaced it and did
    // not skip writing.
    disk->add(kPath, std::string(334, 'a'));
    internet.saveFavoriteServers();
    EXPECT_EQ(disk->content(kPath), "");
    favourite(sample());
    internet.saveFavoriteServers();
    EXPECT_EQ(disk->content(kPath), file::encode(sample()));
}

TEST_F(FavoritesFileTest, OutputRunsInSlicesOfThirty) {
    MenuServerMap servers;
    // 65 servers make two full slices and a rest of 5; the addresses differ, so no two share a
    // key.
    for (int i = 0; i < 65; ++i) {
        MenuServer server = sample("10.2.0." + std::to_string(i));
        servers[quor::gw::menu::serverKey(server.address, server.gamePort)] = std::make_unique<MenuServer>(server);
    }
    internet.outputServersToMatchmakingAndListbox(servers, true, false, false);
    // The total is known before the first slice has run.
    EXPECT_EQ(info.getTotServers(), 65);
    for (const std::size_t slice : {30u, 30u, 5u}) {
        EXPECT_EQ(internet.getOutputState(), 1);
        // Cleared each round, so the count below covers a single slice.
        log.clear();
        internet.continueOutputServersToMatchmakingAndListbox();
        EXPECT_EQ(linesOf("join.addServer").size(), slice);
    }
    // The short third slice also ends the output; no further empty call is needed.
    EXPECT_EQ(internet.getOutputState(), 0);
    EXPECT_EQ(internetList().getNumberOfRows(), 65);
    EXPECT_EQ(info.getNumServers(), 65);
    EXPECT_EQ(info.getNumPlayers(), 65 * 12);
}

// A fill that empties the internet servers while their sliced output runs ends the output: no slice reaches
// the records it deleted.
TEST_F(FavoritesFileTest, EmptyingTheMapBeingOutputEndsTheOutput) {
    // More than one slice, so after the first 30 servers 10 are still waiting when the map is
    // emptied.
    for (int i = 0; i < 40; ++i) {
        MenuServer server = sample("10.3.0." + std::to_string(i));
        internet.servers()[quor::gw::menu::serverKey(server.address, server.gamePort)] = std::make_unique<MenuServer>(server);
    }
    internet.switchFavorites(false);
    internet.continueOutputServersToMatchmakingAndListbox();
    ASSERT_EQ(internet.getOutputState(), 1);
    // Empties the map that owns the records, so the pending output must be dropped with them.
    internet.loadInternetServers();
    EXPECT_EQ(internet.getOutputState(), 0);
    log.clear();
    // Lets a frame pass in which a pending slice could run; the log was cleared so that only its
    // calls would show.
    frame(0.03f);
    EXPECT_TRUE(linesOf("join.addServer").empty());
}

TEST_F(FavoritesFileTest, TheMatchmakingTextCarriesEveryKeyAndNoForgedOne) {
    MenuServer server = sample();
    // With the flag set, active_mods carries a lone comma as its value.
    server.multipleMods = "1";
    // Backslashes separate keys from values, so this name unchanged would add a second hostport of
    // 1. In the text they become slashes: "Evil/hostport/1".
    server.serverName = "Evil\\hostport\\1";
    std::string expected = "\\status\\3\\mapId\\TARVOS\\gameName\\tarvosnet\\version\\1.0\\active_mods\\,"
                           "\\official_stats\\0\\content_check\\1\\dedicated\\1\\password\\0\\maxplayers\\32"
                           "\\numplayers\\12\\gametype\\CONQUEST\\mapname\\DESERT_RUN\\hostport\\14567"
                           "\\hostname\\Evil/hostport/1\\ping\\40\\gameId\\TARVOS\\reservedslots\\2";
    EXPECT_EQ(file::keyValues(server), expected);

    disk->add(kPath, file::encode(server));
    internet.loadFavoriteServers();
    const CallLog added = linesOf("join.addServer");
    // The test asks for no output itself: loading the favourites hands the server over, once, with
    // its query port and ping ahead of the text.
    ASSERT_EQ(added, CallLog{"join.addServer matchnet 10.0.0.1 23005 40 " + expected});
    EXPECT_EQ(internet.favorites().at({"10.0.0.1", 14567})->serverName, "Evil\\hostport\\1") << "the record keeps it";
}

}  // namespace
}  // namespace tarvos::test
