// The root menu's frame and its ways out: a pending single-player start, a join again with a password and the
// connection kind it sets, the web page buttons that end the program, and the console lines that need a local
// player.
#include "tests/game/menu/hud/root/RootMenuFixture.h"

namespace tarvos::test {
namespace {

using quor::gw::RootMenu;

// setPendingSingleplayerStart() marks the start, and the next update() hands it to the setup and
// opens the loading screen. The chosen side's share leads in the call: from the settings 30 and
// 70, team 1 passes "30 70" and team 2 passes "70 30".
TEST_F(RootMenuTest, APendingCampaignStartsWithTheSidesSharesInTheTeamsOrder) {
    for (bool secondSide : {false, true}) {
        SCOPED_TRACE(secondSide ? "team 2" : "team 1");
        log.clear();
        RootMenu& menu = make();
        pages.singlePlayer->settings = {30, 70, 4, 0.5f};
        pages.singlePlayer->team = secondSide ? 2 : 1;
        pages.singlePlayer->index = 2;
        pages.singlePlayer->newCampaign = true;
        options.profile->profile = "Ann";
        menu.setLevelName("demo");
        menu.setPendingSingleplayerStart();
        menu.update();
        const std::string shares = secondSide ? "70 30" : "30 70";
        EXPECT_EQ(logOf(log, "setup."),
            (CallLog{"setup.newCampaign 2 2 Ann " + shares + " 4 0.5", "setup.toggleGamePause 1"}));
        EXPECT_EQ(pages.loadMenu->loadState, 2);
        EXPECT_EQ(pages.loadMenu->transitionEffect, 5);
        EXPECT_EQ(pages.loadMenu->levelName, L"demo");
        log.clear();
        menu.update();
        EXPECT_EQ(logOf(log, "setup."), CallLog{}) << "the start happens once";
    }
    pages.singlePlayer->newCampaign = false;
    // The root and the page of the loop's second pass are still in place, so the team is 2 and the
    // shares arrive swapped. With newCampaign off the call has one number before the profile's
    // name, where a new campaign's has two.
    root->setPendingSingleplayerStart();
    root->update();
    EXPECT_EQ(logOf(log, "setup.continueCampaign"), CallLog{"setup.continueCampaign 2 Ann 70 30 4 0.5"});
}

TEST_F(RootMenuTest, ASkippedUpdateOnlyClearsTheSkip) {
    RootMenu& menu = make();
    menu.setPendingSingleplayerStart();
    // The pending start has to survive the skip: the first update() uses up the skip and leaves
    // the start waiting, and the second one makes it.
    menu.setSkipUpdate();
    menu.update();
    EXPECT_EQ(logOf(log, "setup."), CallLog{});
    EXPECT_EQ(logOf(log, "lobby."), CallLog{"lobby.update"}) << "the lobby and the pages still run";
    menu.update();
    EXPECT_EQ(logOf(log, "setup.toggleGamePause"), CallLog{"setup.toggleGamePause 1"});
}

TEST_F(RootMenuTest, AJoinWithAPasswordSetsTheConnectionKindOfTheLineSpeed) {
    using quor::gw::ConnectionType;
    const struct {
        bool internet;
        int lineSpeed;
        ConnectionType type;
    } cases[] = {{true, 1, quor::gw::CTModem56Kbps}, {true, 2, quor::gw::CTCable128Kbps},
        {true, 3, quor::gw::CTCable256Kbps}, {true, 4, quor::gw::CTLanT1}, {true, 0, quor::gw::CTConnecting},
        {false, 1, quor::gw::CTLanT1}};
    // Over the internet the line speed picks the kind: 1 gives the modem, 4 the T1 line, and 0
    // ends at CTConnecting. On a LAN the speed does not count: the last row has speed 1 and still
    // expects the T1 kind.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.internet ? "internet" : "LAN") << " line speed " << c.lineSpeed);
        log.clear();
        // Put back for each row, so that the kind set by the row before cannot pass for this row's
        // answer.
        game->connectionType = quor::gw::CTConnecting;
        RootMenu& menu = make();
        menu.setInternetJoin(c.internet);
        options.general->lineSpeed = c.lineSpeed;
        pages.loadMenu->passwordRequest = true;
        pages.loadMenu->password = "secret";
        menu.update();
        EXPECT_EQ(game->connectionType, c.type);
        EXPECT_EQ(logOf(log, "setup."), (CallLog{"setup.reconnect secret", "setup.setMenuActive 0"}));
        EXPECT_FALSE(pages.loadMenu->passwordRequest) << "the request is taken";
    }
    // The root still holds the last row's LAN join, so an accepted reconnect would set CTLanT1 and
    // close the menu. Refused, both steps stay out, yet the request is cleared, so the next update
    // does not try the password again.
    setupFake.reconnects = false;
    log.clear();
    game->connectionType = quor::gw::CTConnecting;
    pages.loadMenu->passwordRequest = true;
    root->update();
    EXPECT_EQ(game->connectionType, quor::gw::CTConnecting) << "a refused join changes nothing";
    EXPECT_EQ(logOf(log, "setup."), CallLog{"setup.reconnect secret"});
    EXPECT_FALSE(pages.loadMenu->passwordRequest);
}

TEST_F(RootMenuTest, TheWebPageButtonsOpenTheirPageWaitASecondAndEndTheProgram) {
    setupFake.rentAServerUrl = "https://example.org/rent";
    // The splash screen's address travels in the services, so it is set before make() takes them.
    // The rental address is read from the setup when the button is pressed, so clearing it further
    // down takes effect on the same root.
    auto made = services();
    made.splashscreenUrl = "https://example.org/news";
    RootMenu& menu = make(std::move(made));
    EXPECT_TRUE(menu.exits().rentAServer());
    EXPECT_EQ(logOf(log, {"open", "sleep"}), (CallLog{"open https://example.org/rent", "sleep 1000"}));
    EXPECT_TRUE(setupFake.quit);
    // The flag stays up after a press, so it is lowered here to show that the next button raises
    // it itself.
    setupFake.quit = false;
    log.clear();
    EXPECT_TRUE(menu.exits().splashscreenURL());
    EXPECT_EQ(logOf(log, {"open", "sleep"}), (CallLog{"open https://example.org/news", "sleep 1000"}));
    EXPECT_TRUE(setupFake.quit);
    // Without an address nothing opens; the program still ends as the button says.
    setupFake.quit = false;
    setupFake.rentAServerUrl.clear();
    log.clear();
    EXPECT_TRUE(menu.exits().rentAServer());
    EXPECT_EQ(logOf(log, {"open", "sleep"}), CallLog{"sleep 1000"});
    EXPECT_TRUE(setupFake.quit);
}

TEST_F(RootMenuTest, TheHostsLinesNeedALocalPlayer) {
    RootMenu& menu = make();
    menu.getIp();
    menu.getServerName();
    menu.getLevelName();
    EXPECT_EQ(console.printed, CallLog{}) << "nothing without a local player";
    TeamPlayer local{"Pat", 3, 1};
    players.add(local);
    players.localHuman = &local;
    // The three calls above printed nothing, so the list holds just what these two add, in call
    // order, each text with its own newline.
    menu.getIp();
    menu.getServerName();
    EXPECT_EQ(console.printed, (CallLog{"10.0.0.7\n", "Crossing\n"}));
}

}  // namespace
}  // namespace tarvos::test
