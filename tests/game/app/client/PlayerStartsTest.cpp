// The game application's starts with a local player: the single-player game, the join and the reconnect
// with what a refused one shows, and the local players with their views and control maps.
#include "core/Locale.h"
#include "game/app/SetupLoop.h"
#include "game/net/GameClasses.h"
#include "tests/game/app/StartsFixture.h"

namespace tarvos::test {
namespace {

// The fixture's fakes stand for the game classes, the loop and the front end. The tests call the
// starts directly and read the resulting order of calls from the log.
class PlayerStarts : public StartsFixture {
protected:
    // Joins again after a join: the world is unloaded and the logs are empty.
    bool joinAgain(const std::string& address, const std::string& name = "Kim") {
        // A start returns false at once while a world is loaded, so the flag has to be reset
        // before each further join.
        content.worldLoaded = false;
        log.clear();
        // Team 2 and the password "secret" are fixed here; they return in the expected connect and
        // createPlayer lines.
        return starts().startJoinGame(address, name, 2, "secret");
    }
};

TEST_F(PlayerStarts, ASinglePlayerGameIsAServerThatAcceptsNoConnections) {
    // The next four settings are given values that the start has to replace or make use of: the
    // team decides the side, while the port, the dedicated flag and the play mode must not
    // survive.
    app().properties().setTeam(1);
    app().serverRecord().edit().serverPort = 1;
    app().mode().setDedicated(true);
    serverGame->gamePlayMode = quor::gw::GPM_TDM;
    // The first argument, 0, leaves the side to the setup's team, here 1, the axis side. The
    // others return in the log: ticket ratio 1, team ratio 2 to 3, 4 tickets lost per death and
    // bot skill 0.7.
    ASSERT_TRUE(starts().startSinglePlayerGame(0, 1, 2, 3, 4, 0.7f));
    // The game's path is set before the start-up script, the ratios follow, and the player is
    // created only after the server has started.
    EXPECT_EQ(logOf({"server.", "game.", "console.run Tarvos", "objects."}),
        (CallLog{"game.init", "console.run Tarvos/Game/AIDefault.con", "console.run Tarvos/Game/AIBehaviours.con",
            "server.setGameLevelPath tarvos/levels/jungleIsle/", "server.setGameStartup SinglePlayerAxis.con",
            "server.setTicketLosePerDeath 4", "server.setTicketRatio 1", "server.setTeamRatio 2 3",
            "server.setSoldierFFRatio 1", "server.setVehicleFFRatio 1", "server.setSoldierFFRatioOnSplash 1",
            "server.setVehicleFFRatioOnSplash 1", "server.setTeamPercentage 60", "server.startServer  14567  1",
            "server.disconnect 0", "game.createPlayer Pat 1 view", "objects.refreshTerrainSampling"}));
    EXPECT_EQ(botSettings.skills, std::vector<float>{0.7f});
    EXPECT_EQ(bots->quotients, std::vector<double>{30.0}) << "the general options' share of processor time";
    // The port set to 1 above is gone: the start goes back to the defaults rather than keeping the
    // record as edited.
    EXPECT_EQ(app().getServerSettings().serverPort, 14567) << "the server settings' defaults";
    EXPECT_EQ(app().getGameMode(), quor::gw::GMSingle);
    EXPECT_EQ(app().getGamePlayMode(), quor::gw::GPM_CQ);
    EXPECT_EQ(serverGame->getGamePlayMode(), quor::gw::GPM_CQ);
    EXPECT_FALSE(app().getDedicatedServer());
    // The list holds the id the game gave the new player, 7, not his position among the local
    // players.
    EXPECT_EQ(app().getLocalPlayers(), std::vector<int>{7});

    // Team 0 with the setup's team 0 plays the allied side, team 2.
    content.worldLoaded = false;
    log.clear();
    app().properties().setTeam(0);
    ASSERT_TRUE(starts().startSinglePlayerGame(0, 2, 1, 1, 1, 0.5f));
    EXPECT_EQ(logOf({"server.setGameStartup", "game.createPlayer"}),
        (CallLog{"server.setGameStartup SinglePlayerAllied.con", "game.createPlayer Pat 2 view"}));
}

TEST_F(PlayerStarts, WithoutTheServerInterfaceThePlayerIsStillCreated) {
    // The game class no longer offers the server interface, so none of the server settings can be
    // made. That is reported as one error and does not make the start fail.
    serverGame->isServer = false;
    ASSERT_TRUE(starts().startSinglePlayerGame(1, 1, 1, 1, 1, 0.5f));
    EXPECT_EQ(records.errors(), std::vector<std::string>{"server not started"});
    // The game was still initialised and the player made, here on team 1 because the first
    // argument names it.
    EXPECT_EQ(gameLog(), (CallLog{"game.init", "game.createPlayer Pat 1 view"}));

    // No game class: the start stops at the world load.
    content.worldLoaded = false;
    log.clear();
    // With no class to create the server game from, the start returns false and no game or player
    // call is logged.
    StartedGameClasses::server = nullptr;
    EXPECT_FALSE(starts().startSinglePlayerGame(1, 1, 1, 1, 1, 0.5f));
    EXPECT_TRUE(gameLog().empty());
    // A world already loaded: nothing at all.
    log.clear();
    // The worldLoaded flag is deliberately not reset here. Both kinds of start must return false
    // before they write a single line.
    EXPECT_FALSE(starts().startSinglePlayerGame(1, 1, 1, 1, 1, 0.5f));
    EXPECT_FALSE(starts().startJoinGame("host", "Kim", 1, ""));
    EXPECT_TRUE(log.empty());
}

TEST_F(PlayerStarts, TheJoinAddressGivesHostAndPort) {
    // The reconnect password comes from the command line and has to reach the game before the
    // connection is made, as the expected order shows.
    app().start("+reconnectPassword rp +makeArchive x");
    // Without a colon the port is the default 14567. A colon with nothing after it counts as a
    // port given and yields 0, and an empty address becomes localhost with the default port.
    struct Case {
        const char* address;
        const char* connect;
    } cases[] = {{"host:15000", "client.connectToServer host 15000 secret 10"},
        {"host", "client.connectToServer host 14567 secret 10"}, {"host:", "client.connectToServer host 0 secret 10"},
        {"", "client.connectToServer localhost 14567 secret 10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Each case goes through joinAgain, because the join before it has left a world loaded.
        ASSERT_TRUE(joinAgain(c.address));
        EXPECT_EQ(gameLog(), (CallLog{"game.init", "game.setReconnectPassword rp", c.connect,
                                 "game.createPlayer Kim 2 view"}));
        EXPECT_EQ(app().getGameMode(), quor::gw::GMClient);
        EXPECT_FALSE(app().getLoop().input().getMenuActive());
        // A join that succeeds takes the load screen down again; a reconnect leaves it up.
        EXPECT_EQ(logOf({"render.enableLoadScreen"}), (CallLog{"render.enableLoadScreen 1", "render.enableLoadScreen 0"}));
    }
    // The last case passed an empty address, and what is remembered is the host it was turned
    // into.
    EXPECT_EQ(starts().getLastServerAddress(), "localhost");
}

TEST_F(PlayerStarts, AnEmptyNameIsTheDefaultPlayerNameAndTheReconnectKeepsIt) {
    // Result 2 is a refusal, so the join returns false, yet the name and address used must be
    // remembered for the reconnect.
    clientGame->joinResult = 2;
    EXPECT_FALSE(joinAgain("host:15000", ""));
    // The expected name is looked up in the locale, so the test does not depend on the language of
    // its text.
    const std::string name = quor::tal2::locale.getAnsiLocale("DEFAULT_PLAYER_NAME");
    EXPECT_EQ(starts().getLastPlayerName(), name);
    EXPECT_EQ(starts().getLastServerAddress(), "host:15000") << "recorded whatever the result";
    // Result 1 is the one that lets a connection succeed.
    clientGame->joinResult = 1;
    log.clear();
    // Only the password is passed: the host, the port 15000 and the name come from the refused
    // join. The world is not marked as unloaded, so unlike a join a reconnect does not need that.
    ASSERT_TRUE(starts().reconnect("again"));
    // The player is created on team 1, although the join had asked for team 2.
    EXPECT_EQ(logOf({"client.", "game.createPlayer"}),
        (CallLog{"client.connectToServer host 15000 again 10", "game.createPlayer " + name + " 1 view"}))
        << "the single-player side";
    EXPECT_EQ(logOf({"render.enableLoadScreen"}), CallLog{"render.enableLoadScreen 1"}) << "the load screen stays";
}

TEST_F(PlayerStarts, ARefusedJoinOrReconnectTellsTheLoadPage) {
    // Only results 2 and 3 are told differently for a join and a reconnect: a join shows the
    // password page for both, a reconnect only for 2 and with another value. Result 0 and result 5
    // look the same to the player.
    struct Case {
        int result;
        const char* join;
        const char* reconnect;
    } cases[] = {{2, "ShowPassword 2", "ShowPassword 1"}, {3, "ShowPassword 3", "ShowFailedToJoin 1"},
        {4, "ShowFailedToJoin 2", "ShowFailedToJoin 2"}, {5, "ShowFailedToJoin 1", "ShowFailedToJoin 1"},
        {6, "ShowFailedToJoin 4", "ShowFailedToJoin 4"}, {0, "ShowFailedToJoin 1", "ShowFailedToJoin 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        clientGame->joinResult = c.result;
        EXPECT_FALSE(joinAgain("host"));
        // The filter keeps only the call that turns the load screen off, so the list shows that
        // the page value is set before the screen goes away.
        EXPECT_EQ(logOf({"pages.setLoadMenuValue", "render.enableLoadScreen 0"}),
            (CallLog{std::string("pages.setLoadMenuValue ") + c.join, "render.enableLoadScreen 0"}));
        // The reconnect uses the server remembered by the refused join just above and is compared
        // on its own.
        log.clear();
        EXPECT_FALSE(starts().reconnect("pw"));
        EXPECT_EQ(logOf({"pages.setLoadMenuValue", "render.enableLoadScreen 0"}),
            (CallLog{std::string("pages.setLoadMenuValue ") + c.reconnect, "render.enableLoadScreen 0"}));
        EXPECT_TRUE(logOf({"game.createPlayer"}).empty());
    }
    // A failure the menu's dialog explains sets nothing.
    frontEnd.createRootMenu();
    // Result 0 gave "ShowFailedToJoin 1" in the table above. With the dialog already shown, the
    // same result sets no page value, and only the load screen is taken down.
    frontEnd.menu.dialogShown = true;
    clientGame->joinResult = 0;
    EXPECT_FALSE(joinAgain("host"));
    EXPECT_EQ(logOf({"pages.", "render.enableLoadScreen 0"}), CallLog{"render.enableLoadScreen 0"});
}

TEST_F(PlayerStarts, OnlyAClientConnects) {
    // Even with nothing to connect to, the load screen is switched off, so a caller is not left
    // behind it.
    EXPECT_FALSE(starts().reconnect("pw")) << "no last server";
    EXPECT_EQ(logOf({"render."}), CallLog{"render.enableLoadScreen 0"});
    // A single-player game's server, and a client game while the game mode is not the client's.
    ASSERT_TRUE(starts().startSinglePlayerGame(1, 1, 1, 1, 1, 0.5f));
    log.clear();
    // The return value 0 stands for no connection; the game running here is the server of the
    // single-player game.
    EXPECT_EQ(starts().connectToServer("host", "Kim", 1, ""), 0);
    // This changes the game but not the application's game mode, which is still single player.
    // Being a client game is therefore not enough; the mode has to agree.
    quor::gw::setGame(quor::gw::CID_GameClient);
    EXPECT_EQ(starts().connectToServer("host", "Kim", 1, ""), 0);
    EXPECT_TRUE(gameLog().empty()) << "no connection tried, no player made";
}

TEST_F(PlayerStarts, TheHudSwitchesALocalPlayersControlMapByHisId) {
    app();
    // The game is set directly, without a start, so that createLocalPlayer runs on its own.
    quor::gw::setGame(quor::gw::CID_GameServer);
    ASSERT_TRUE(starts().createLocalPlayer("Kim", 2, "pilotMap"));
    log.clear();
    // The caller names the player by his game id, 7, while the loop is called with his position
    // among the local players, 0.
    EXPECT_TRUE(app().setPlayerControlMap("AirPlayerInputControlMap", 7));
    EXPECT_EQ(logOf({"loop."}), (CallLog{"loop.setPlayerControlMap AirPlayerInputControlMap 0"}));
    log.clear();
    // An unknown id is refused before the loop is called, so no control map changes.
    EXPECT_FALSE(app().setPlayerControlMap("AirPlayerInputControlMap", 8)) << "no local player of that id";
    EXPECT_TRUE(logOf({"loop."}).empty());
}

TEST_F(PlayerStarts, ALocalPlayerGetsAViewLikeTheMainOneAndItsControlMap) {
    app();
    quor::gw::setGame(quor::gw::CID_GameServer);
    ASSERT_TRUE(starts().createLocalPlayer("Kim", 2, "pilotMap"));
    // The view is read through front(), which needs a list that is not empty.
    ASSERT_EQ(StartedGameClasses::views.size(), 1u);
    const FakeRenderView& view = *StartedGameClasses::views.front();
    // The game must have been given this very view; the pointers are compared, not the contents.
    EXPECT_EQ(serverGame->views, std::vector<quor::tal2::rend::IRenderView*>{StartedGameClasses::views.front().get()});
    EXPECT_FLOAT_EQ(view.aspect, 0.6f);
    EXPECT_FLOAT_EQ(view.fieldOfView, 1.2f);
    EXPECT_FLOAT_EQ(view.nearPlane, 0.5f);
    EXPECT_EQ(view.viewDistances, std::vector<float>{800.0f}) << "the render setup's";
    EXPECT_TRUE(view.viewPortSet);
    // The view port covers the whole screen, from 0, 0 to 1, 1.
    EXPECT_EQ(view.viewPort, quor::tal2::Vec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(players->getLocalHumanPlayer(), serverGame->made.front().get());
    EXPECT_TRUE(serverGame->made.front()->getIsConnected());
    // The loop catches up only after the control map is in place.
    EXPECT_EQ(logOf({"loop."}), (CallLog{"loop.setPlayerControlMap pilotMap 0", "loop.catchUp"}));
    EXPECT_EQ(app().getLocalPlayers(), std::vector<int>{7});
    // This is the position in the list, 0 for the first local player, and not the id 7.
    EXPECT_EQ(starts().getLastLocalPlayer(), 0);

    // A player whose control map is missing is removed again.
    log.clear();
    // The fake loop refuses exactly this call. The 1 is the position of the second local player,
    // Kim being 0.
    loop.fail.insert("setPlayerControlMap missingMap 1");
    EXPECT_FALSE(starts().createLocalPlayer("Lou", 1, "missingMap"));
    // The game had already made player 8 when the control map failed, so he has to be removed, and
    // the list of local players is back to 7 alone.
    EXPECT_EQ(gameLog(), (CallLog{"game.createPlayer Lou 1 view", "game.removePlayer 8"}));
    EXPECT_EQ(app().getLocalPlayers(), std::vector<int>{7});

    // The game refuses the player: no local human player is left.
    serverGame->playerCreation = false;
    EXPECT_FALSE(starts().createLocalPlayer("Max", 1, "pilotMap"));
    EXPECT_EQ(players->getLocalHumanPlayer(), nullptr);
    // No view can be made: the game is not asked.
    log.clear();
    // The view is made before the game is asked for a player, so a failure here leaves nothing to
    // undo.
    StartedGameClasses::viewsMade = false;
    EXPECT_FALSE(starts().createLocalPlayer("Max", 1, "pilotMap"));
    EXPECT_TRUE(gameLog().empty());
}

TEST_F(PlayerStarts, AHostedGameGivesItsLocalPlayerTheCrossHairAndTheMenuItsAddress) {
    // The root menu has to exist for the host address to be passed on to it.
    frontEnd.createRootMenu();
    // The value is set to false so that the 0 in the HUD's line can be traced to the server
    // settings.
    app().serverRecord().edit().crossHairCenterPoint = false;
    ASSERT_TRUE(starts().startHostGame(quor::gw::HostGameValues()));
    // The player comes first, because the spawn menu and the cross-hair are set up for him; the
    // address goes to the menu at the end.
    EXPECT_EQ(logOf({"hud.", "frontEnd.setHostIp", "game.createPlayer"}),
        (CallLog{"game.createPlayer Pat 1 view", "hud.activateSpawnMenu 1", "hud.setCrossHairCenterPoint 0",
            "frontEnd.setHostIp 10.0.0.5"}));
    EXPECT_FALSE(app().getLoop().input().getMenuActive());
    EXPECT_FALSE(render.showFPS);
    EXPECT_TRUE(textures->calls.empty()) << "a game that draws loads its textures";
}

}  // namespace
}  // namespace tarvos::test
