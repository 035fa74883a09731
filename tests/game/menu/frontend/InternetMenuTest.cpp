// The internet browser over the fake matchmaking layer: its confirmations, the Enter key, the join dropped after
// a filter application, the in-program join and the relaunch with the options rebuilt from checked values and
// the reconnect password only for the running game's own server, sorting, the add-server probe and its time-out,
// favourites, the rental page and the selected server's refresh.
#include "core/Debug.h"
#include "tests/fakes/FakeSetupParts.h"
#include "tests/game/menu/frontend/BrowserFixture.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::menu::MenuServer;

// Tests reach the browser through its registered menu paths with call(), then read what it did
// from the shared log with linesOf(), so a prefix that finds no line proves that the action did
// not happen.
class InternetMenuTest : public BrowserFixture {
protected:
    // The two mods cover both ways to join: a server reporting "tarvos" is joined inside the
    // program, while one reporting "desert_mod" needs a relaunch. The lower-case id still finds
    // "Desert_Mod", and the relaunch carries the list's spelling.
    InternetMenuTest() {
        root.internetJoin = true;
        setupFake.customGameList = {mod("tarvos"), mod("Desert_Mod")};
    }
    static quor::gw::CustomGame mod(const std::string& id) {
        quor::gw::CustomGame made;
        made.modId = id;
        made.name = id;
        return made;
    }
    // One listed server, selected.
    void listed(const std::string& address = "1.2.3.4", const std::string& gameId = "tarvos",
        const std::string& port = "14567") {
        FakeServerData& data = server(address, "Alpha", "matchnet", gameId);
        // The port must be in the data before found() delivers it, because the join address is
        // built from what was delivered.
        data.addData(quor::matchmaking::KeyTypeServer, "hostport", port);
        found(data);
        // Focus goes to the last row, so with several servers listed the newest is the selected
        // one.
        internetList().setFocusIndex(internetList().getNumberOfRows() - 1);
    }
    // Confirmed by the player as the menu file does it: 2 written, the function called again.
    bool confirmed(const char* item, const char* function) {
        // A confirmed join takes two calls: the first raises the question (1), then 2 is written
        // here and the same function runs again. Without the first call there is no question to
        // answer.
        data<quor::vyne::IntRefData>(std::string("Join/Internet/") + item)->set(system, 2.0f);
        return call(function);
    }
};

TEST_F(InternetMenuTest, JoinWithoutRowOrWithGameRunningChangesNothingButTheConfirmation) {
    // The call answers true even with no row selected, so the return value alone does not tell
    // that a join began.
    EXPECT_TRUE(call("Join/Internet/JoinInternetGame"));
    EXPECT_TRUE(linesOf("setup.").empty());
    EXPECT_EQ(internet.joinConfirm(), 0);

    listed();
    runGame();
    log.clear();
    EXPECT_TRUE(call("Join/Internet/JoinInternetGame"));
    EXPECT_EQ(internet.joinConfirm(), 1);
    EXPECT_TRUE(linesOf("setup.").empty());
    EXPECT_EQ(load.getLoadState(), 0);
}

TEST_F(InternetMenuTest, EnterWaitsForDialogsAndAppliesTheFilterWhenItsBoxHasFocus) {
    listed();
    runGame();
    call("Join/Internet/JoinInternetGame");
    EXPECT_FALSE(call("Join/Internet/EnterAction")) << "the disconnect question is up";
    // Writing 0 closes the question, which leaves the big error text as the one thing that can
    // hold Enter back in the next check.
    data<quor::vyne::IntRefData>("Join/Internet/ShowInternetJoinDisconnectConfirm")->set(system, 0.0f);
    root.showBigErrorText = 1;
    EXPECT_FALSE(call("Join/Internet/EnterAction"));
    root.showBigErrorText = 0;
    log.clear();
    EXPECT_TRUE(call("Join/Internet/EnterAction"));
    EXPECT_EQ(internet.joinConfirm(), 1) << "without the filter's focus Enter joins";
}

TEST_F(InternetMenuTest, TheFirstJoinAfterAFilteredQueryIsDropped) {
    // "Al" begins the name of the server listed below, "Alpha". The filter has to be set before
    // the update, since it is the filtered query that arms the dropped join.
    filter.setServerFilter("Al");
    EXPECT_TRUE(call("Join/Internet/UpdateInternetServers"));
    EXPECT_EQ(linesOf("join.infoUpdate").size(), 1u);
    listed();
    call("Join/Internet/JoinInternetGame");
    EXPECT_EQ(load.getLoadState(), 0) << "the join that follows the filter's Enter";
    // The drop is used up by one call: the load state stays 0 after the first join and becomes 1
    // after this one, with the same row selected.
    call("Join/Internet/JoinInternetGame");
    EXPECT_EQ(load.getLoadState(), 1);
}

TEST_F(InternetMenuTest, ASameModServerJoinsInTheProgramWithTheLineSpeedsConnection) {
    FakeFrontEnd front{log};
    ScopedSlot<quor::gw::IFrontEnd*> frontSlot{quor::gw::frontEnd, &front};
    listed();
    load.setPassword("pw");
    pages.playerName = "Ann";
    EXPECT_TRUE(call("Join/Internet/JoinInternetGame"));
    EXPECT_EQ(linesOf("frontEnd.setHostIp"), CallLog{"frontEnd.setHostIp 1.2.3.4:14567"}) << "the host address kept";
    EXPECT_EQ(load.getLoadState(), 1);
    EXPECT_EQ(load.getTransitionEffect(), 2);
    EXPECT_EQ(root.startingGame, 2);
    EXPECT_TRUE(root.internetJoin);
    EXPECT_TRUE(linesOf("setup.restartTarvosexe").empty());

    // The join has two halves. The first keeps the address and starts loading while the game slot
    // is still unfilled here; the second needs the game in its slot, because it sets the
    // connection type on it.
    gameSlot.set(fakeGame.get());
    internet.continueInternetJoin();
    EXPECT_EQ(linesOf("setup.startJoinGame"), CallLog{"setup.startJoinGame 1.2.3.4:14567 Ann 0 pw"});
    EXPECT_EQ(fakeGame->connectionType, quor::gw::CTCable256Kbps);
    EXPECT_EQ(linesOf("setup.setMenuActive"), CallLog{"setup.setMenuActive 0"});
}

TEST_F(InternetMenuTest, AnotherModRelaunchesWithTheReconnectPasswordOnlyForTheRunningGamesServer) {
    // The password goes along when the current server is the same address and port, or the same
    // address with no port given. Another address, or a port off by one (14568 against 14567),
    // leaves it out.
    const struct {
        const char* current;
        const char* expected;
    } cases[] = {
        {"1.2.3.4:14567", "setup.restartTarvosexe +joinServer 1.2.3.4:14567 +isInternet 1 +reconnectPassword 42 | Desert_Mod"},
        {"1.2.3.4", "setup.restartTarvosexe +joinServer 1.2.3.4:14567 +isInternet 1 +reconnectPassword 42 | Desert_Mod"},
        {"5.6.7.8:14567", "setup.restartTarvosexe +joinServer 1.2.3.4:14567 +isInternet 1 | Desert_Mod"},
        {"1.2.3.4:14568", "setup.restartTarvosexe +joinServer 1.2.3.4:14567 +isInternet 1 | Desert_Mod"},
    };
    listed("1.2.3.4", "desert_mod");
    runGame();
    fakeGame->reconnectPassword = "42";
    for (const auto& c : cases) {
        setupFake.currentServer = c.current;
        // Each round compares whole logs with a single expected line, so lines of the round before
        // must be gone.
        log.clear();
        call("Join/Internet/JoinInternetGame");
        EXPECT_TRUE(confirmed("ShowInternetJoinDisconnectConfirm", "Join/Internet/JoinInternetGame"));
        EXPECT_EQ(linesOf("setup.restartTarvosexe"), CallLog{c.expected}) << c.current;
        EXPECT_EQ(linesOf("setup.setDedicatedServer"), CallLog{"setup.setDedicatedServer 0"});
    }
}

TEST_F(InternetMenuTest, OnlyACheckedAddressAndPortReachTheCommandLine) {
    // A port must be a plain number from 1 to 65535, so 0 and 70000 are refused. A space in either
    // value is refused too, as the rest would become further arguments: "14567 +godMode 1" would
    // add one.
    const struct {
        const char* address;
        const char* port;
        bool joins;
    } cases[] = {
        {"10.0.0.7", "14567", true},
        {"game.example-host.net", "23000", true},
        {"10.0.0.7", "0", false},
        {"10.0.0.7", "70000", false},
        {"1.2.3.4 +x", "14567", false},
        {"10.0.0.7", " ", false},
        {"10.0.0.7", "14567 +godMode 1", false},
    };
    for (const auto& c : cases) {
        // The map and the rows are emptied together, so that each case starts with no server left
        // from the last.
        internet.servers().clear();
        internetList().clearAll();
        listed(c.address, "desert_mod", c.port);
        log.clear();
        // Made anew in each round, so the count of one error below belongs to this case alone.
        DebugCapture capture;
        call("Join/Internet/JoinInternetGame");
        const CallLog relaunch = linesOf("setup.restartTarvosexe");
        if (c.joins) {
            EXPECT_EQ(relaunch, CallLog{"setup.restartTarvosexe +joinServer " + std::string(c.address) + ":" + c.port +
                                        " +isInternet 1 | Desert_Mod"});
        } else {
            EXPECT_TRUE(relaunch.empty()) << c.address << " " << c.port;
            EXPECT_EQ(capture.errors().size(), 1u) << c.address << " " << c.port;
        }
    }
}

TEST_F(InternetMenuTest, EverySortPassesItsKeyAndModeAndFavouritesSurvive) {
    // In each line the first number is 1 for ascending and 0 for descending. The last goes with
    // the key: 2 for hostname, 0 for numplayers and ping, 3 for gametype and mapname.
    const struct {
        const char* function;
        const char* line;
    } cases[] = {
        {"SortServerAsc", "join.sort matchnet 1 hostname 2"}, {"SortServerDesc", "join.sort matchnet 0 hostname 2"},
        {"SortPlayersAsc", "join.sort matchnet 1 numplayers 0"}, {"SortPlayersDesc", "join.sort matchnet 0 numplayers 0"},
        {"SortPingAsc", "join.sort matchnet 1 ping 0"}, {"SortPingDesc", "join.sort matchnet 0 ping 0"},
        {"SortGameAsc", "join.sort matchnet 1 gametype 3"}, {"SortGameDesc", "join.sort matchnet 0 gametype 3"},
        {"SortMapAsc", "join.sort matchnet 1 mapname 3"}, {"SortMapDesc", "join.sort matchnet 0 mapname 3"},
    };
    for (const auto& c : cases) {
        log.clear();
        EXPECT_TRUE(call(std::string("Headings/") + c.function));
        EXPECT_EQ(linesOf("join.sort"), CallLog{c.line});
    }
    // Favourites are keyed by address and game port. The lookup makes an empty entry, which must
    // be given a server before the browser walks the map.
    auto& kept = internet.favorites()[{"9.9.9.9", 14567}];
    kept = std::make_unique<MenuServer>();
    kept->address = "9.9.9.9";
    internet.switchFavorites(true);
    call("Headings/SortPingAsc");
    EXPECT_EQ(internet.favorites().size(), 1u);
    EXPECT_EQ(internetList().getNumberOfRows(), 0);
}

TEST_F(InternetMenuTest, ASortHandsBackAtMostFiftyServersAFrame) {
    for (int i = 0; i < 120; ++i)
        join().handBack.push_back(&server("10.1.0." + std::to_string(i), "S" + std::to_string(i)));
    call("Headings/SortPingDesc");
    // The 120 servers arrive as 50, 50 and 20. The fourth frame shows that nothing is added twice
    // once the queue is empty.
    for (const int rows : {50, 100, 120, 120}) {
        frame(0.03f);
        EXPECT_EQ(internetList().getNumberOfRows(), rows);
    }
    EXPECT_EQ(internet.getGetAllState(), 0);
}

TEST_F(InternetMenuTest, AddServerSelectsAListedOneRefusesALanOneAndProbesOnceOtherwise) {
    listed("1.2.3.4");
    // The second server takes the selection to row 1, so finding row 0 active later proves that
    // AddServer moved it.
    listed("1.2.3.5");
    data<quor::vyne::StringData>("Join/AddServer/IP1")->set(system, "1.2.3.4");
    EXPECT_TRUE(call("Join/AddServer/AddServer"));
    EXPECT_EQ(internetList().getActiveRow(), 0);
    EXPECT_TRUE(linesOf("join.auxUpdate").empty());

    quor::gw::menu::MenuServer local;
    local.serverName = "Local";
    local.address = "192.168.1.9";
    local.gamePort = "14567";
    // This server goes straight to the lobby, not through the fake service, and the LAN refusal
    // below depends on it being listed.
    lobby.outputServer(true, local, false, 0);
    data<quor::vyne::StringData>("Join/AddServer/IP1")->set(system, "192.168.1.9");
    call("Join/AddServer/AddServer");
    EXPECT_EQ(linesOf("menu.showErrorDialog"), CallLog{"menu.showErrorDialog ADD_SERVER_ALREADY_EXISTS_LOCAL"});

    data<quor::vyne::StringData>("Join/AddServer/IP1")->set(system, "7.7.7.7");
    log.clear();
    call("Join/AddServer/AddServer");
    call("Join/AddServer/AddServer");
    const CallLog probes = linesOf("join.auxUpdate");
    // One probe goes to each query port from 23000 to 23099, which makes 100; a second round would
    // make it 200.
    ASSERT_EQ(probes.size(), 100u) << "a second AddServer during the wait does nothing";
    EXPECT_EQ(probes.front(), "join.auxUpdate matchnet 7.7.7.7 23000 5");
    EXPECT_EQ(probes.back(), "join.auxUpdate matchnet 7.7.7.7 23099 5");
    // Three frames of 2.5 s reach 7.5 s without a message, and the next 0.1 s brings the time-out
    // and ends the wait.
    for (int i = 0; i < 3; ++i)
        frame(2.5f);
    EXPECT_TRUE(linesOf("menu.showErrorDialog").empty()) << "7.5 s waited, told at the next frame";
    frame(0.1f);
    EXPECT_EQ(linesOf("menu.showErrorDialog"), CallLog{"menu.showErrorDialog ADD_SERVER_TIME_OUT"});
    EXPECT_FALSE(internet.getAddServerWait().running);
}

TEST_F(InternetMenuTest, FavouriteCallsAnswerNoForNothingToDo) {
    EXPECT_FALSE(call("Join/Internet/RemFavorite")) << "no row selected";
    listed();
    EXPECT_TRUE(call("Join/Internet/AddFavorite"));
    EXPECT_FALSE(internet.getEnableAddFavorite());
    EXPECT_FALSE(call("Join/Internet/AddFavorite")) << "already a favourite";
    EXPECT_TRUE(disk->has("Settings/Profiles/Ann/ServerListFavorites.dat"));
    // Zero stands for an unknown server. A known one is found by its game port, 14567, and answers
    // with its query port, 23000.
    EXPECT_EQ(internet.getQueryPort("8.8.8.8", 14567), 0u);
    EXPECT_EQ(internet.getQueryPort("1.2.3.4", 14567), 23000u);
    EXPECT_TRUE(call("Join/Internet/RemFavorite"));
    EXPECT_TRUE(internet.favorites().empty());
}

TEST_F(InternetMenuTest, RentingAsksFirstThenOpensThePageAndQuits) {
    setupFake.rentAServerUrl = "https://rent.example/";
    EXPECT_TRUE(call("Join/RentServer"));
    EXPECT_EQ(internet.rentConfirm(), 1);
    EXPECT_TRUE(linesOf("shell.open").empty());
    // Unlike the joins, the second call needs no 2 written first: the question being up is enough
    // to go on.
    EXPECT_TRUE(call("Join/RentServer"));
    EXPECT_EQ(linesOf("shell.open"), CallLog{"shell.open https://rent.example/"});
    EXPECT_EQ(linesOf("menu.exit"), CallLog{"menu.exit"});
}

TEST_F(InternetMenuTest, TheSelectedServerIsRefreshedOnlyWhileTheInternetPageShows) {
    listed();
    info.setShowServerInfo(true);
    // Page 2 is the internet page. Four frames of 4 s make 16 s on each page, and the highlight
    // sound, logged once on page 2 and not at all on page 1, is the sign of the refresh.
    for (const int page : {1, 2}) {
        root.isInMultiplayerMenu = page;
        log.clear();
        for (int i = 0; i < 4; ++i)
            frame(4.0f);
        EXPECT_EQ(linesOf("menu.playMenuHighLight").size(), page == 2 ? 1u : 0u) << page;
    }
}

}  // namespace
}  // namespace tarvos::test
