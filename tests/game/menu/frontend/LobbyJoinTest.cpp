// The lobby's join: the join matchmaking made once with the servers queried at once by the line speed, the
// game and engine names (the expansion's while one runs) and both services, a failing one logged; and what a
// found server does to the records and the counts.
#include "tests/game/menu/frontend/LobbyFixture.h"
#include "tests/support/DebugCapture.h"

namespace tarvos::test {
namespace {

using LobbyJoin = LobbyFixture;

TEST_F(LobbyJoin, TheLineSpeedChoosesTheServersQueriedAtOnce) {
    for (const auto& [speed, queries] : {std::pair{1, 5}, {2, 10}, {3, 15}, {4, 25}, {7, 10}}) {
        lineSpeed = speed;
        quor::gw::GwMultiplayerLobby made{{&root, &system, &internet, &lan, &info, &filter, [&] { return lineSpeed; }}};
        log.clear();
        made.join();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0], "make.join " + std::to_string(queries) + " tarvosnet tarvosnetmac") << speed;
    }
}

TEST_F(LobbyJoin, BothServicesAreAddedOnceAndTheExpansionNamesTheEngine) {
    setupFake.modId = "RIrez2";
    lobby.join();
    lobby.join();
    lobby.update();
    EXPECT_EQ(log, (CallLog{"make.join 10 tarvosnet tarvosx2mac", "join.addService matchnet", "join.addService lan",
                       "join.update"}));
}

TEST_F(LobbyJoin, AFailingServiceIsLoggedAndTheOtherStays) {
    factory.failingServices = {"lan"};
    DebugCapture capture;
    lobby.join();
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Failed to add backend service: lan"});
    EXPECT_EQ(factory.join->services, std::vector<std::string>{"matchnet"});
}

TEST_F(LobbyJoin, WithoutTheFactoryNothingIsMade) {
    factorySlot.set(nullptr);
    lobby.join();
    lobby.update();
    EXPECT_EQ(lobby.getJoinMatchmaking(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(LobbyJoin, ANewServerIsRecordedNormalisedAndCounted) {
    FakeServerData& data = reported("10.0.0.1", "Alpha");
    data.server({{"content_check", "yes"}, {"official_stats", "1"}, {"ping", ""}, {"active_mods", "a, b"},
        {"numplayers", "5"}});
    found(data);
    ASSERT_EQ(internet.servers.count({"10.0.0.1", 14567}), 1u);
    const quor::gw::menu::MenuServer& kept = *internet.servers.at({"10.0.0.1", 14567});
    EXPECT_EQ(kept.contentCheck, "0") << "only exactly 1 reads 1";
    EXPECT_EQ(kept.officialStats, "1");
    EXPECT_EQ(kept.ping, "0");
    EXPECT_EQ(kept.mapName, "DESERT_RUN");
    EXPECT_EQ(kept.gameType, "CONQUEST");
    EXPECT_EQ(kept.multipleMods, "1");
    EXPECT_EQ(kept.queryPort, 23000);
    EXPECT_EQ(kept.serviceId, "matchnet");
    EXPECT_EQ(kept.rowIndex, 0);
    EXPECT_EQ(pictureAt(internet.list, 0, 0), "multiMod_icon.tga");
    EXPECT_EQ(info.getNumServers(), 1);
    EXPECT_EQ(info.getNumPlayers(), 5);
}

TEST_F(LobbyJoin, TheTotalFollowsTheCount) {
    struct Case {
        unsigned count;
        int total;
    };
    for (const Case& c : {Case{1000025, 25}, Case{50, 20}, Case{0, 10}}) {
        internet.servers.clear();
        internet.list.clearAll();
        info.setCounts(0, 10, 0);
        for (int n = 0; n < 9; ++n)
            found(reported("10.0.1." + std::to_string(n), "S" + std::to_string(n)), 100);
        info.setTotServers(10);
        found(reported("10.0.2.1", "Last"), c.count);
        EXPECT_EQ(info.getNumServers(), 10);
        EXPECT_EQ(info.getTotServers(), c.total) << c.count;
    }
}

TEST_F(LobbyJoin, DataOfServersTheBrowserDoesNotHoldIsDropped) {
    FakeServerData& stranger = reported("10.0.0.5", "Stranger");
    join().deliver(stranger, 100, false);
    EXPECT_EQ(internet.list.getNumberOfRows(), 0);
    FakeServerData& lanData = reported("10.0.0.6", "Local", "lan");
    found(lanData);
    EXPECT_EQ(internet.list.getNumberOfRows(), 0) << "LAN data while the internet browser is current";
    EXPECT_EQ(lan.list.getNumberOfRows(), 0);
    EXPECT_TRUE(internet.servers.empty());
}

TEST_F(LobbyJoin, WhileFavouritesShowOthersAreDroppedUnlessAnAddServerWaitBeganOverThem) {
    internet.showingFavorites = true;
    lobby.join();
    take();
    found(reported("10.0.0.7", "Other"));
    EXPECT_TRUE(internet.favorites.empty());
    internet.wait = {true, "10.0.0.8", "14567", true};
    found(reported("10.0.0.8", "Awaited"));
    EXPECT_EQ(internet.favorites.count({"10.0.0.8", 14567}), 1u);
    EXPECT_EQ(internet.list.getActiveRow(), 0) << "the awaited server is focused";
    EXPECT_EQ(take(), (CallLog{"internet.saveFavorites", "internet.endWait", "internet.addFavorite"}));
}

TEST_F(LobbyJoin, KnownServerDataRewritesItsRowAndTheFirstSelectsIt) {
    FakeServerData& data = reported("10.0.0.1", "Alpha");
    found(data);
    info.setCounts(0, 0, 0);
    take();
    data.server({{"hostname", "Alpha Two"}, {"numplayers", "20"}});
    join().deliver(data, 100, false);
    EXPECT_EQ(cell(internet.list, 6, 0), "> Alpha Two");
    EXPECT_EQ(cell(internet.list, 7, 0), "20/32");
    EXPECT_EQ(internet.list.getNumberOfRows(), 1);
    EXPECT_EQ(take(), CallLog{"internet.select"}) << "no server was listed yet";
    EXPECT_EQ(info.getNumPlayers(), 20);
}

}  // namespace
}  // namespace tarvos::test
