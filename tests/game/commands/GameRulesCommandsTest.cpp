// The rules, round, connection and admin commands: each is active only with its target (no game, a game
// server, a client), optional arguments take their defaults, argument counts and unreadable arguments are
// refused before anything runs, results read as their texts, and the game server's own rules (clamps and
// ticket formulas) answer through them.
#include "game/app/AdminSettings.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupServerSettings.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/commands/GameCommandsFixture.h"
#include "tests/game/net/server/JoinClasses.h"
#include "tests/support/TestGame.h"
#include "game/net/server/GameServer.h"
#include "io/console/Server.h"

#include <sstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvos::test {
namespace {

constexpr const char* kUnknown = "Unknown object or method!";

// A game that records the calls the commands make and keeps the values they set.
class RecordingGame : public FakeGame {
public:
    using FakeGame::FakeGame;
    bool startServer(const std::string& address, int port, const std::string& password, int bots) override {
        log.push_back("startServer '" + address + "' " + std::to_string(port) + " '" + password + "' " +
                      std::to_string(bots));
        return true;
    }
    int connectToServer(const std::string& host, int port, const std::string& password, float timeout) override {
        log.push_back("connectToServer " + host + " " + std::to_string(port) + " '" + password + "' " +
                      std::to_string(timeout));
        return connectResult;
    }
    int createPlayer(const std::string& name, int team, quor::tal2::rend::IRenderView*, const quor::tal2::Pos3&,
        bool) override {
        log.push_back("createPlayer " + name + " " + std::to_string(team));
        return 7;
    }
    using FakeGame::spawnObject;
    bool spawnObject(const std::string& name, const quor::tal2::Pos3& position, const quor::tal2::Vec3&) override {
        std::ostringstream line;
        line << "spawnObject " << name << " " << position;
        log.push_back(line.str());
        return true;
    }
    void kickPlayer(int id, bool) override { log.push_back("kickPlayer " + std::to_string(id)); }
    void banPlayer(int id, const std::string& time) override {
        log.push_back("banPlayer " + std::to_string(id) + " '" + time + "'");
    }
    void changeMap(const std::string& level, const std::string& mode, const std::string& mod) override {
        log.push_back("changeMap " + level + " " + mode + " " + mod);
    }
    void disconnect(int reason) override { log.push_back("disconnect " + std::to_string(reason)); }
    void setKickBackOnSplash(float value) override { kickBackOnSplash = value; }
    float getKickBackOnSplash() override { return kickBackOnSplash; }
    void setTimeLimit(unsigned int seconds) override { timeLimit = seconds; }
    unsigned int getTimeLimit() override { return timeLimit; }
    void setMaxAllowedConnectionType(quor::gw::ConnectionType type) override { connectionType = type; }
    quor::gw::ConnectionType getMaxAllowedConnectionType() override { return connectionType; }

    int connectResult = 1;
    float kickBackOnSplash = 0.0f;
    unsigned int timeLimit = 0;
    std::string getServerAddress() override { return serverAddress; }

    quor::gw::ConnectionType connectionType = quor::gw::CTLanT1;
    // What a network server hosted on the empty address reports.
    std::string serverAddress = "0.0.0.0";
};

// A game base with its bots' creation recorded: "<name> <team> <kit> <position>".
class BotGame : public TestGame {
public:
    IBase* queryInterface(unsigned int iid) override {
        return iid == quor::gw::IID_IGame ? static_cast<quor::gw::IGame*>(this) : nullptr;
    }
    int createAIPlayer(const std::string& name, int team, quor::gw::KitType kit,
        const quor::tal2::Pos3& position) override {
        std::ostringstream line;
        line << name << " " << team << " " << static_cast<int>(kit) << " " << position;
        bots.push_back(line.str());
        return -1;
    }
    CallLog bots;
};

// Whether a TCP connection to the address and port is accepted.
bool accepts(const char* address, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, address, &to.sin_addr);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
    ::close(fd);
    return connected;
}

class RulesCommands : public GameCommands {
protected:
    RecordingGame& useGame(bool server) {
        fake->isServer = server;
        fake->isClient = !server;
        gameSlot.set(fake.get());
        return *fake;
    }
    quor::gw::GameServer& useServer() {
        gameSlot.set(server.get());
        return *server;
    }
    quor::tal2::SmartPtr<RecordingGame> fake{new RecordingGame(log)};
    quor::tal2::SmartPtr<quor::gw::GameServer> server{new quor::gw::GameServer()};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, nullptr};
};

// What a command needs decides whether it is there: the application object alone, a game, a server, a client.
TEST_F(RulesCommands, EachCommandIsActiveOnlyWithItsTarget) {
    struct Case {
        std::string line;
        bool none, server, client;
    };
    const std::vector<Case> cases{
        {"game.exitAtRestart", true, true, true},
        {"admin.getRemoteConsoleEnabled", true, true, true},
        {"game.timeLimit", false, true, true},
        {"admin.timeLimit", false, true, true},
        {"game.randomNames", false, true, true},
        {"game.scoreLimit", false, true, false},
        {"admin.kickBack", false, true, false},
        {"admin.listBannedAddresses", false, true, false},
        {"game.connectionType", false, true, true},
        {"game.commandRate", false, false, !kServerBuild},
        {"admin.execRemoteCommand x", false, false, !kServerBuild},
    };
    for (int state = 0; state < 3; ++state) {
        if (state > 0)
            useGame(state == 1);
        for (const Case& c : cases) {
            const bool active = state == 0 ? c.none : state == 1 ? c.server : c.client;
            EXPECT_EQ(run(c.line) == kUnknown, !active) << c.line << " in state " << state;
        }
    }
}

// Optional arguments take their defaults; counts outside a command's limits and unreadable arguments are
// refused and nothing runs.
TEST_F(RulesCommands, DefaultsRefusalsAndResultTexts) {
    RecordingGame& g = useGame(true);
    expectAnswers({
        {"game.startServer", "1"},
        {"game.startServer 10.0.0.1", "1"},
        {"admin.banPlayer 4", ""},
        {"admin.banPlayer 4 round", ""},
        {"admin.changeMap Bocage", "Too few arguments, the min no of arguments is 3!"},
        {"admin.changeMap Bocage GPM_CQ TARVOS", ""},
        {"admin.setTicketRatio", "Too few arguments, the min no of arguments is 1!"},
        {"game.connectToServer a b c d", "Too many arguments, the max no of arguments is 2!"},
        {"admin.kickPlayer 7", ""},
        {"admin.kickPlayer 12abc", "Wrong argument 1: \"12abc\" does not read as int!"},
        {"game.timeLimit 12abc", "Wrong argument 1: \"12abc\" does not read as unsigned int!"},
        {"game.disconnect", ""},
        {"admin.disableRemoteAdmin", ""},
        {"game.getNameTagDistance", ""},
        // Two bindings of one name act as one property.
        {"game.kickBackOnSplash 0.25", ""},
        {"game.kickBackOnSplash", "0.25"},
        {"admin.KICKBACKONSPLASH 3", ""},
        {"game.kickBackOnSplash", "3"},
        {"admin.maxAllowedConnectionType CTModem56Kbps", ""},
        {"admin.maxAllowedConnectionType nonsense", ""},
        {"admin.maxAllowedConnectionType", "CTModem56Kbps"},
    });
    EXPECT_EQ(g.log, (CallLog{"startServer '' 14567 '' 0", "startServer '10.0.0.1' 14567 '' 0", "banPlayer 4 ''",
                         "banPlayer 4 'round'", "changeMap Bocage GPM_CQ TARVOS", "kickPlayer 7", "disconnect 0"}));
    EXPECT_EQ(g.timeLimit, 0u);
}

// The client's connect form is reached only where the application object's is not active, so with it the
// two-argument form answers; on its own the client form fills in port, password and time-out.
TEST_F(RulesCommands, TheClientConnectFormFillsItsDefaults) {
    if (kServerBuild)
        GTEST_SKIP() << "the server program has no game client";
    RecordingGame& g = useGame(false);
    const quor::tal2::ConsoleObjectList& all = quor::gw::commands::gameModuleCommands();
    quor::tal2::ConsoleObject* clientForm = nullptr;
    for (quor::tal2::ConsoleObject* object : all)
        if (std::string(object->getFunctionName()) == "connectToServer" && object->getMaxNoArgs() == 4)
            clientForm = object;
    ASSERT_NE(clientForm, nullptr);
    ASSERT_TRUE(clientForm->isActive());
    const std::string host = "example.test";
    EXPECT_EQ(clientForm->execute(&host, 1), "1");
    EXPECT_EQ(g.log, (CallLog{"connectToServer example.test 14567 '' 5.000000"}));
}

// The application object's connect form answers 1 only for a connection with its local player: a refusal
// (codes 2 to 6) is no success. The server program joins nothing.
TEST_F(RulesCommands, TheApplicationsConnectFormAnswersOneOnlyForAConnection) {
    RecordingGame& g = useGame(false);
    setup().mode().setGameMode(quor::gw::GMClient);
    quor::tal2::SmartPtr<JoinClasses> views{new JoinClasses()};
    mRegistry->registerServer(views.get());
    for (int code : {1, 0, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(code);
        g.log.clear();
        g.connectResult = code;
        const bool joined = code == 1 && !kServerBuild;
        EXPECT_EQ(run("game.connectToServer host:15000 Kim"), joined ? "1" : "0");
        CallLog expected;
        if (!kServerBuild)
            expected.push_back("connectToServer host 15000 '' 10.000000");
        if (joined)
            expected.insert(expected.end(),
                {"createPlayer Kim 0", "loop.setPlayerControlMap defaultPlayerInputControlMap 0", "loop.catchUp"});
        EXPECT_EQ(g.log, expected);
    }
}

// The game's player and object rows: a bot without a position stands at 0/0/0, and only a server spawns.
TEST_F(RulesCommands, ABotWithoutAPositionStandsAtTheOriginAndOnlyAServerSpawns) {
    BotGame bots;
    gameSlot.set(&bots);
    expectAnswers({
        {"game.createAIPlayer Bot 2 3", ""},
        {"game.createAIPlayer Other 1 0 10/2/-5", ""},
        {"game.createAIPlayer Bot 2", "Too few arguments, the min no of arguments is 3!"},
    });
    EXPECT_EQ(bots.bots, (CallLog{"Bot 2 3 0/0/0", "Other 1 0 10/2/-5"}));

    RecordingGame& g = useGame(true);
    EXPECT_EQ(run("game.spawnObjectAt crate 1/2/3 0/90/0"), "1");
    EXPECT_EQ(g.log, CallLog{"spawnObject crate 1/2/3"});
    useGame(false);
    g.log.clear();
    EXPECT_EQ(run("game.spawnObjectAt crate 1/2/3 0/90/0"), "0");
    EXPECT_TRUE(g.log.empty());
}

// The game server's rules through the commands: clamps, the attacking team, the start delays, the rounds and
// the ticket formulas.
TEST_F(RulesCommands, TheGameServersRulesAnswerThroughTheCommands) {
    quor::gw::GameServer& s = useServer();
    expectAnswers({
        {"game.timeBeforeRestartMap 0.5", ""},
        {"game.timeBeforeRestartMap", "1"},
        {"admin.timeBeforeRestartMap 45", ""},
        {"game.timeBeforeRestartMap", "30"},
        {"game.assultTeam 2", ""},
        {"game.assultTeam", "2"},
        {"game.assultTeam 3", ""},
        {"game.assultTeam", "0"},
        {"game.assultTeam 256", "Wrong argument 1: \"256\" does not read as U8!"},
        {"game.materialToGiveDamage 12", ""},
        {"game.materialToGiveDamage", "12"},
        {"game.delayBeforeStartingGame 15", ""},
        {"game.roundDelayBeforeStartingGame", "15"},
        {"admin.delayBeforeStartingGame 20", ""},
        {"admin.roundDelayBeforeStartingGame", "20"},
        {"admin.setNrOfRounds 3", ""},
        {"game.nrOfRounds", "3"},
        {"game.getRandomNameForTeam 3", "Player"},
        {"game.maxNrOfPlayers 16", ""},
        {"game.setTeamRatio 2 1", ""},
        {"game.setNumberOfTicketPerPlayer 1 10", ""},
        {"game.setNumberOfTicketPerPlayer 2 10", ""},
        {"game.setNumberOfTicketPerPlayer 3 10", ""},
        {"game.maxNrOfPlayers 32", ""},
        {"game.setTicketLostPerMin 1 4", ""},
        {"game.setTicketLostPerMin 3 9", ""},
    });
    // Remote admin takes a password of at most 8 characters.
    EXPECT_EQ(run("admin.enableRemoteAdmin 123456789"), "");
    EXPECT_FALSE(s.getRemoteConsoleActive());
    EXPECT_EQ(run("admin.enableRemoteAdmin 12345678"), "");
    EXPECT_TRUE(s.getRemoteConsoleActive());
    EXPECT_EQ(run("admin.disableRemoteAdmin"), "");
    EXPECT_FALSE(s.getRemoteConsoleActive());
    EXPECT_EQ(s.getNumberOfTickets(1), 160);
    EXPECT_EQ(s.getNumberOfTickets(2), 40);
    EXPECT_FLOAT_EQ(s.parts().serverRound.ticketLoss().lostPerMin[0], 4.0f);
    EXPECT_FLOAT_EQ(s.parts().serverRound.ticketLoss().effectiveLostPerMin[0], 8.0f);
    EXPECT_FLOAT_EQ(s.parts().serverRound.state().ticketLossTimer[0], 7.5f);
    EXPECT_EQ(s.parts().serverRound.ticketLoss().effectiveLostPerMin[1], 0.0f) << "team 3 is ignored";
}

// The application object's commands: the remote console's recorded port and the unpure mods' normal form.
TEST_F(RulesCommands, ApplicationCommandsKeepTheirValues) {
    expectAnswers({
        {"admin.enableRemoteConsole admin secret", ""},
        {"admin.getRemoteConsoleEnabled", "0"},
        {"game.serverUnpureMods \"Mod_One, modTwo modTwo\"", ""},
        {"game.serverUnpureMods", "modone, modtwo"},
        {"game.setNameTagDistance 500 900", ""},
        {"game.setNameTagDistance 500", "Too few arguments, the min no of arguments is 2!"},
    });
    EXPECT_EQ(setup().getServerSettingsPart().admin().getRemoteConsolePort(), 4711);
}

// The name-tag row gives the application object's name tags both distances as they are without a game, and
// held to the game's largest values with one.
TEST_F(RulesCommands, TheNameTagRowHoldsTheDistancesToTheGamesOnly) {
    setup().mode().setDedicated(true);
    ASSERT_TRUE(setup().engine().initEngine());
    quor::gw::INametags* tags = setup().getNametags();
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(run("game.setNameTagDistance 500 900"), "");
    EXPECT_FLOAT_EQ(tags->getNameTagDistance(), 500.0f);
    EXPECT_FLOAT_EQ(tags->getScopeDistance(), 900.0f);
    RecordingGame& g = useGame(true);
    g.maxNameTagDistance = 60.0f;
    g.maxNameTagScope = 400.0f;
    EXPECT_EQ(run("game.setNameTagDistance 500 300"), "");
    EXPECT_FLOAT_EQ(tags->getNameTagDistance(), 60.0f);
    EXPECT_FLOAT_EQ(tags->getScopeDistance(), 300.0f);
    gameSlot.set(nullptr);
    setup().engine().closeEngine(true);
}

// Hosted on the empty address, the remote console listens on every interface on the port the system picks:
// 127.0.0.2 reaches it as well as 127.0.0.1.
TEST_F(RulesCommands, TheRemoteConsoleOfAServerHostedOnTheEmptyAddressListensEverywhere) {
    useGame(true);
    expectAnswers({{"admin.enableRemoteConsole admin secret 0", ""}, {"admin.getRemoteConsoleEnabled", "0"}});
    mapList.serverHosted = true;
    expectAnswers({{"admin.enableRemoteConsole admin secret 0", ""}, {"admin.getRemoteConsoleEnabled", "1"}});
    quor::tal2::io::Server* console = setup().remoteConsole().server();
    ASSERT_NE(console, nullptr);
    const int port = console->getPort();
    ASSERT_GT(port, 0);
    EXPECT_TRUE(accepts("127.0.0.1", port));
    EXPECT_TRUE(accepts("127.0.0.2", port));
    expectAnswers({{"admin.disableRemoteConsole", ""}, {"admin.getRemoteConsoleEnabled", "0"}});
}

}  // namespace
}  // namespace tarvos::test
