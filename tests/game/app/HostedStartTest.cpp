// The hosted start in both programs: the game it makes and configures in order, the mode scripts, what stops
// it, and how each program advertises it.
#include "fx/api/Emitter.h"
#include "game/app/SetupServerSettings.h"
#include "world/template/FreeCamera.h"
#include "tests/game/app/StartsFixture.h"
#include "tests/support/ProgramView.h"

namespace tarvos::test {
namespace {

class HostedStart : public StartsFixture {
protected:
    // The game program's view, which the world loading, the starts and the content steps ask.
    ProgramView mView;
    HostedStart() {
        values.serverName = "Night";
        values.maxPlayers = 24;
        values.scoreLimit = 50;
        values.timeLimit = 30;
        values.startDelay = 15.0f;
        values.roundStartDelay = 5.0f;
        values.soldierFriendlyFire = 0.5f;
        values.vehicleFriendlyFire = 0.25f;
        values.ticketRatio = 0.75f;
        values.attackerTicketsMod = 1.5f;
        values.numberOfRounds = 3;
        values.spawnTime = 12;
        values.password = "pw";
        values.freeCamera = true;
    }
    ~HostedStart() override {
        quor::tal2::world::FreeCamera::setEnableFreeCamera(mFreeCamera);
        quor::tal2::fx::emitterDebugNoParticles = false;
    }
    // Hosts again after a start: the world is unloaded and the logs are empty.
    bool hostAgain() {
        content.worldLoaded = false;
        log.clear();
        records.clear();
        return starts().startHostGame(values);
    }
    std::vector<std::string> logRecords() const {
        std::vector<std::string> texts;
        for (const DebugCapture::Record& record : records.records())
            if (record.type == quor::tal2::DebugType::Log)
                texts.push_back(record.text);
        return texts;
    }

    quor::gw::HostGameValues values;
    bool mFreeCamera = quor::tal2::world::FreeCamera::getEnableFreeCamera();
};

TEST_F(HostedStart, TheGameServerGetsTheStartsValuesAndTheServerSettingsInOrder) {
    app().start("+reconnectPassword rp +reconnectSlots 4 +makeArchive x");
    app().setGamePlayMode(quor::gw::GPM_TDM);
    quor::gw::ServerSettings& s = app().serverRecord().edit();
    s.serverIP = "1.2.3.4";
    s.serverPort = 15000;
    s.axisTeamRatio = 2;
    s.alliedTeamRatio = 3;
    s.numReservedSlots = 2;
    s.reservedPassword = "rsv";
    s.bandwidthChokeLimit = 9;
    s.autoBalanceTeams = true;
    s.kickBack = 0.5f;
    s.kickBackOnSplash = 0.25f;
    s.soldierFriendlyFireOnSplash = 40;
    s.vehicleFriendlyFireOnSplash = 60;
    s.tkPunishMode = true;
    ASSERT_TRUE(starts().startHostGame(values));
    CallLog expected{"game.init", "server.setGameInfo 1800 50 2 24",
        "server.setGameLevelPath tarvos/levels/jungleIsle/", "server.setMaxNameTagDistance 75 300",
        "server.setNrOfRounds 3", "server.setTimeToNextWave 12", "server.setSpawnDelay 3",
        "server.setSoldierFFRatio 0.5", "server.setVehicleFFRatio 0.25", "server.setDelayBeforeStartingGame 15",
        "server.setTicketRatio 0.75", "server.setAttackerTicketsMod 1.5", "game.setReconnectPassword rp",
        "server.setNumReconnectSlots 4", "server.setTeamRatio 2 3", "server.setGameStartup tdm.con",
        "server.startServer 1.2.3.4 15000  0", "server.setPassword pw", "server.setReservedPassword rsv 2",
        "server.setBandwidthChokeLimit 9", "server.setMaxAllowedConnectionType 5", "server.setAllowNoseCam 1",
        "server.setExternalViews 1", "server.setMaxNameTagDistance 50 300", "server.setAutoBalanceTeam 1",
        "server.setKickBack 0.5", "server.setKickBackOnSplash 0.25", "server.setSoldierFFRatioOnSplash 0.4",
        "server.setVehicleFFRatioOnSplash 0.6", "server.setTKPunishMode 1", "server.setCrossHairCenterPoint 1",
        "console.run mods/TARVOS/Settings/banlist.con"};
    // The game application hosts with a player of its own: the profile's name on the single-player side.
    if (!kServerBuild)
        expected.push_back("game.createPlayer Pat 1 view");
    expected.push_back("objects.refreshTerrainSampling");
    EXPECT_EQ(logOf({"server.", "game.", "console.run", "objects."}), expected);
    EXPECT_TRUE(quor::tal2::world::FreeCamera::getEnableFreeCamera());
    EXPECT_EQ(app().getGameMode(), quor::gw::GMServer);
    EXPECT_TRUE(part().getServerHosted());
    EXPECT_TRUE(records.errors().empty());
}

TEST_F(HostedStart, TheGamePlayModeChoosesTheStartUpScript) {
    struct Case {
        int mode;
        const char* script;
    } cases[] = {{1, "ctf.con"}, {2, "conquest.con"}, {3, "tdm.con"}, {4, "coop.con"}, {5, "ObjectiveMode.con"},
        {7, nullptr}};
    app();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        app().setGamePlayMode(static_cast<quor::gw::GamePlayMode>(c.mode));
        bots->quotients.clear();
        ASSERT_TRUE(hostAgain()) << "a game without a mode script still starts";
        const CallLog scripts = logOf({"server.setGameStartup", "console.run Tarvos"});
        if (!c.script) {
            EXPECT_TRUE(scripts.empty());
            EXPECT_EQ(records.errors(),
                std::vector<std::string>{"The game type is not defined and is not default (GPM_CQ)."});
        } else if (c.mode == 4) {
            // The bots' scripts before the mode's, and the bots' share of frame time from the server settings.
            EXPECT_EQ(scripts, (CallLog{"console.run Tarvos/Game/AIDefault.con",
                                   "console.run Tarvos/Game/AIBehaviours.con", "server.setGameStartup coop.con"}));
            EXPECT_EQ(bots->quotients, std::vector<double>{20.0});
        } else {
            EXPECT_EQ(scripts, CallLog{std::string("server.setGameStartup ") + c.script});
            EXPECT_TRUE(bots->quotients.empty());
        }
        // The game's rules and its level load read the game's own mode.
        if (c.script) {
            EXPECT_EQ(serverGame->getGamePlayMode(), c.mode);
        }
    }
    // Without a bot system a co-operative game sets no share.
    mBotsSlot.set(nullptr);
    app().setGamePlayMode(quor::gw::GPM_COOP);
    ASSERT_TRUE(hostAgain());
    EXPECT_TRUE(logged("server.setGameStartup coop.con"));
    EXPECT_TRUE(bots->quotients.empty());
}

TEST_F(HostedStart, WhatStopsTheStart) {
    // A world already loaded: nothing changes.
    app();
    content.worldLoaded = true;
    EXPECT_FALSE(starts().startHostGame(values));
    EXPECT_TRUE(gameLog().empty());
    EXPECT_FALSE(logged("content.loadWorld"));

    // A server password the settings refused: the program ends through the fatal alert before any world.
    app().getServerSettingsPart().access().setServerPassword("x\ny");
    EXPECT_FALSE(hostAgain());
    EXPECT_TRUE(
        logged("shell.errorDie kErrPasswordRefused the server password given was refused: it holds a double "
               "quote or a control character"));
    EXPECT_FALSE(logged("content.loadWorld"));
    app().getServerSettingsPart().access().setServerPassword("ok");

    // The game server's class is not registered: the start stops after the world load.
    StartedGameClasses::server = nullptr;
    EXPECT_FALSE(hostAgain());
    EXPECT_EQ(records.errors(), std::vector<std::string>{"server not started"});
    EXPECT_TRUE(logged("content.loadWorld"));
    EXPECT_TRUE(gameLog().empty());

    // Its initialisation fails: nothing more is asked of it.
    StartedGameClasses::server = serverGame.get();
    serverGame->initOk = false;
    EXPECT_FALSE(hostAgain());
    EXPECT_EQ(gameLog(), CallLog{"game.init"});

    // A game without the server interface: reported; only the terrain sampling is refreshed.
    serverGame->initOk = true;
    serverGame->isServer = false;
    EXPECT_FALSE(hostAgain());
    EXPECT_EQ(records.errors(), std::vector<std::string>{"server not started"});
    EXPECT_EQ(logOf({"server.", "game.", "objects."}), (CallLog{"game.init", "objects.refreshTerrainSampling"}));

    // The network server does not start: the program ends through the fatal alert.
    serverGame->isServer = true;
    serverGame->startOk = false;
    EXPECT_FALSE(hostAgain());
    EXPECT_TRUE(logged("shell.errorDie kErrHostGameFailed "));
    EXPECT_FALSE(logged("server.setPassword pw"));
    EXPECT_FALSE(part().getServerHosted());
}

TEST_F(HostedStart, EachProgramAdvertisesOnExactlyOneBackEnd) {
    // The game application in dedicated mode, and the server program (always dedicated).
    app().mode().setDedicated(true);
    frontEnd.createRootMenu();
    for (bool internet : {true, false}) {
        SCOPED_TRACE(internet ? "internet" : "LAN");
        app().serverRecord().edit().internet = internet;
        ASSERT_TRUE(hostAgain());
        EXPECT_TRUE(logOf({"game.createPlayer"}).empty()) << "no local player";
        EXPECT_TRUE(quor::tal2::fx::emitterDebugNoParticles);
        if (kServerBuild) {
            CallLog expected{"frontEnd.setLevelManagerCurrentLevel ", "frontEnd.hostLobby 10.0.0.5 14567"};
            if (internet) {
                expected.insert(expected.end(),
                    {"frontEnd.startHostMatchmaking matchnet", "frontEnd.stopHostMatchmaking lan"});
            } else {
                expected.insert(expected.end(),
                    {"frontEnd.stopHostMatchmaking matchnet", "frontEnd.startHostMatchmaking lan"});
            }
            EXPECT_EQ(logOf({"frontEnd."}), expected);
            EXPECT_EQ(logRecords(), std::vector<std::string>{internet ? "Setting up Matchnet and ASE for internet game"
                                                                      : "Setting up LAN host for local game"});
            EXPECT_TRUE(logOf({"render.", "hud."}).empty()) << "no load screen, spawn menu or HUD";
            EXPECT_TRUE(textures->calls.empty());
        } else {
            EXPECT_TRUE(render.showFPS);
            EXPECT_EQ(logOf({"frontEnd."}), (CallLog{"frontEnd.setCurrentLevel ",
                                                std::string("frontEnd.startHost 10.0.0.5 14567 ") +
                                                    (internet ? "matchnet" : "lan")}));
            EXPECT_TRUE(logged("render.enableLoadScreen 1"));
            EXPECT_TRUE(logged("hud.activateSpawnMenu 1"));
            EXPECT_EQ(textures->calls, std::vector<std::string>{"setTextureLoadingDisabled 1"});
            textures->calls.clear();
        }
    }
}

TEST_F(HostedStart, ThePortsArePrinted) {
    app().serverRecord().edit().serverPort = 15000;
    app().serverRecord().edit().matchnetPort = 28900;
    EXPECT_EQ(starts().showPorts(), "TARVOS port: 15000\nMatchnet query port: 28900\n");
    EXPECT_EQ(printing.printed, "TARVOS port: 15000\nMatchnet query port: 28900\n");
}

}  // namespace
}  // namespace tarvos::test
