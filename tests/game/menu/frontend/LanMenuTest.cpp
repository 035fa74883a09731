// The LAN browser over the fake matchmaking layer: the scan at most every five seconds while its page shows,
// silent servers aged out in the fourth pass unless they answer, the shown server's panel after a removal, the
// join's confirmation, the expansion's in-place join or relaunch, and the LAN connection type.
#include "tests/game/menu/frontend/BrowserFixture.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

class LanMenuTest : public BrowserFixture {
protected:
    LanMenuTest() {
        root.internetJoin = false;
        root.isInMultiplayerMenu = 1;
        frame(6.0f);
    }
    FakeServerData& lanServer(const std::string& address, const std::string& gameId = "tarvos") {
        FakeServerData& data = server(address, "Lan " + address, "lan", gameId);
        join().deliver(data, 100, true);
        return data;
    }
    // One refresh pass, the timer run past five seconds first.
    void pass() {
        frame(5.5f);
        call("Join/Lan/UpdateLanServers");
    }
    std::string marker(int row) { return lanList().getCellData(kMarkerColumn, row); }
    int rows() { return lanList().getNumberOfRows(); }
};

TEST_F(LanMenuTest, ScansAtMostEveryFiveSecondsWhileItsPageShows) {
    call("Join/Lan/UpdateLanServers");
    call("Join/Lan/UpdateLanServers");
    EXPECT_EQ(linesOf("join.fullUpdate lan").size(), 1u);
    frame(6.0f);
    root.isInMultiplayerMenu = 2;
    call("Join/Lan/UpdateLanServers");
    EXPECT_EQ(linesOf("join.fullUpdate lan").size(), 1u) << "the internet page is on screen";
}

// The interval is five seconds to the frame: at five the next scan still waits, a tenth of a second later it goes.
TEST_F(LanMenuTest, TheNextScanGoesOnlyOnceMoreThanFiveSecondsHavePassed) {
    call("Join/Lan/UpdateLanServers");
    ASSERT_EQ(linesOf("join.fullUpdate lan").size(), 1u);
    frame(5.0f);
    call("Join/Lan/UpdateLanServers");
    EXPECT_EQ(linesOf("join.fullUpdate lan").size(), 1u) << "at five seconds";
    frame(0.1f);
    call("Join/Lan/UpdateLanServers");
    EXPECT_EQ(linesOf("join.fullUpdate lan").size(), 2u) << "at 5.1 seconds";
}

TEST_F(LanMenuTest, ASilentServerGoesInTheFourthPassAndAnAnswerStartsItAgain) {
    lanServer("192.168.0.5");
    FakeServerData& chatty = lanServer("192.168.0.6");
    ASSERT_EQ(rows(), 2);
    pass();
    EXPECT_EQ(marker(0), "Search");
    pass();
    EXPECT_EQ(marker(0), "TimeOut1");
    join().deliver(chatty, 100, false);
    EXPECT_EQ(marker(1), "Found");
    pass();
    EXPECT_EQ(marker(0), "TimeOut2");
    EXPECT_EQ(marker(1), "Search");
    pass();
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(lanList().getCellData(kAddressColumn, 0), "192.168.0.6");
}

TEST_F(LanMenuTest, RemovingTheShownServerClearsThePanelOtherwiseItsRowIsFoundAgain) {
    lanServer("192.168.0.5");
    FakeServerData& shown = lanServer("192.168.0.6");
    lanList().setFocusIndex(1);
    call("Join/Lan/SelectLanServer");
    ASSERT_EQ(info.getQueryHostIp(), "192.168.0.6");
    pass();
    pass();
    join().deliver(shown, 100, false);
    pass();
    pass();
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(lanList().getActiveRow(), 0) << "the shown server's row, found again after the row above went";
    EXPECT_EQ(info.getQueryHostIp(), "192.168.0.6");

    for (int i = 0; i < 4; ++i)
        pass();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(lanList().getActiveRow(), -1);
    EXPECT_EQ(info.getQueryHostIp(), "");
    EXPECT_EQ(info.getServerIpPort(), "");
}

TEST_F(LanMenuTest, JoiningAsksFirstWhileAGameRunsAndAnswersNoWhileTheQuestionIsUp) {
    lanServer("192.168.0.5");
    lanList().setFocusIndex(0);
    runGame();
    EXPECT_TRUE(call("Join/Lan/JoinLanGame"));
    EXPECT_EQ(lan.joinConfirm(), 1);
    EXPECT_FALSE(call("Join/Lan/JoinLanGame"));
    EXPECT_TRUE(linesOf("setup.").empty());
}

TEST_F(LanMenuTest, ABaseGameServerUnderAnExpansionJoinsInPlaceOrRelaunchesKeepingIt) {
    setupFake.modId = "RIrez1";
    setupFake.customGameList = {quor::gw::CustomGame{"TARVOS"}, quor::gw::CustomGame{"RIrez1"}};
    lanServer("192.168.0.5", "TARVOS");
    lanList().setFocusIndex(0);
    EXPECT_TRUE(call("Join/Lan/JoinLanGame"));
    EXPECT_EQ(linesOf("setup.startJoinGame").size(), 1u) << "no game: the expansion plays the base game in place";
    EXPECT_TRUE(linesOf("setup.restartTarvosexe").empty());

    runGame();
    log.clear();
    call("Join/Lan/JoinLanGame");
    data<quor::vyne::IntRefData>("Join/Lan/ShowLanJoinDisconnectConfirm")->set(system, 2.0f);
    call("Join/Lan/JoinLanGame");
    EXPECT_EQ(linesOf("setup.restartTarvosexe"),
        CallLog{"setup.restartTarvosexe +joinServer 192.168.0.5:14567 +isInternet 0 | RIrez1"});
}

TEST_F(LanMenuTest, AJoinedGameTalksOverTheLan) {
    lanServer("192.168.0.5");
    lanList().setFocusIndex(0);
    setupFake.joinStarts = true;
    fakeGame->connectionType = quor::gw::CTModem56Kbps;
    // The join makes the game: it exists once the connection starts.
    lan.restartLanJoin("192.168.0.5:14567");
    EXPECT_EQ(linesOf("setup.startJoinGame").size(), 1u);
    EXPECT_FALSE(root.internetJoin);
    gameSlot.set(fakeGame.get());
    lan.continueLanJoin();
    EXPECT_EQ(fakeGame->connectionType, quor::gw::CTLanT1);
}

}  // namespace
}  // namespace tarvos::test
