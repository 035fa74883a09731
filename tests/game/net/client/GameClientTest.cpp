// The game client's connection and frame: connect answers, disconnect reasons as the load menu gets them,
// the tick backlog, the action-buffer limits, the received-packet pass's codes and the reconnect.
#include "tests/game/net/client/ClientFixture.h"
#include "tests/support/MemoryLink.h"

#include "game/api/IGameServer.h"
#include "game/api/IVoteHelper.h"
#include "game/rules/ActionBuffer.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/SessionEvents.h"
#include "io/net/SocketManager.h"

namespace tarvos::test {
namespace {

using quor::gw::GameClient;
using quor::gw::IID_IGameServer;
using quor::tal2::IBase;
using quor::tal2::io::PResult;

using GameClientTest = ClientFixture;

// Each row pairs the engine's result with the client's own answer. Result 0 gives 1, the one
// answer here that leaves the client connected; results 22 and 4 both give 0. The state string
// still reads "Not connected" after a successful connect.
TEST_F(GameClientTest, ConnectAnswersByTheEngineResult) {
    const struct {
        int result, answer;
    } cases[] = {{0, 1}, {2, 6}, {17, 2}, {30, 3}, {22, 0}, {23, 4}, {24, 5}, {4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        net->connectResult = static_cast<PResult>(c.result);
        EXPECT_EQ(client->connectToServer("10.0.0.5", 14567, "pw", 10.0f), c.answer);
        EXPECT_EQ(client->getStateString(), "Not connected");
        EXPECT_EQ(client->getConnectionState(), c.answer == 1 ? GameClient::Connected : GameClient::NotConnected);
        // Closes what a successful row opened. A connect made while connected answers 0, so
        // without this the rows after the first would fail.
        client->disconnect(1);
    }
    EXPECT_EQ(net->version, 1610u);
    // The 10.0f passed as the timeout reaches the network client as 10000, a thousand times the
    // number.
    EXPECT_EQ(net->connects.front(), "10.0.0.5:14567 pw 10000");
}

TEST_F(GameClientTest, ItIsTheGameAndTheClientButNoServer) {
    using namespace quor::gw;
    IBase* game = client->queryInterface(IID_IGame);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(client->queryInterface(quor::tal2::IID_IBase), game);
    EXPECT_NE(client->queryInterface(IID_IGameClient), nullptr);
    EXPECT_EQ(client->queryInterface(IID_IGameClient), client->queryInterface(IID_IGameNetworked));
    EXPECT_EQ(client->queryInterface(IID_IGameServer), nullptr);

    EXPECT_EQ(GameClient::create<TestGameClient>(IID_IGameServer, nullptr), nullptr);
    // A non-null second argument makes create answer null, even for an interface that the client
    // does answer.
    EXPECT_EQ(GameClient::create<TestGameClient>(IID_IGame, game), nullptr);
    quor::tal2::SmartPtr<IBase> made(GameClient::create<TestGameClient>(IID_IGameClient, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->queryInterface(IID_IGameNetworked), made.get());
}

// The second call is turned down before it reaches the network client: connects stays at one
// entry, and the address is still that of the first server.
TEST_F(GameClientTest, ConnectWhileConnectedAnswersZeroAndKeepsTheConnection) {
    connect();
    quor::gw::ClientConnection* connection = client->getConnection();
    EXPECT_EQ(client->connectToServer("10.0.0.6", 14567, "", 10.0f), 0);
    EXPECT_EQ(client->getConnection(), connection);
    EXPECT_EQ(client->getServerAddress(), "10.0.0.5:14567");
    EXPECT_EQ(net->connects.size(), 1u);
}

// Reason 0 reaches the load menu as 1, while 5 passes through unchanged. The network client is
// closed with 13 in both cases, so the reason goes to the menu and not into the close.
TEST_F(GameClientTest, DisconnectTellsTheLoadMenuTheReasonAndTheKickMessage) {
    connect();
    client->disconnect(0);
    connect();
    net->kickMessage = "too many team kills";
    client->disconnect(5);
    EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 1 ", "cancel 5 too many team kills"}));
    EXPECT_EQ(client->getLastKickMessage(), "too many team kills");
    EXPECT_EQ(net->closes, (std::vector<unsigned int>{13, 13}));
    EXPECT_EQ(client->getGameStatus(), 6);
    EXPECT_EQ(client->getConnection(), nullptr);
    client->disconnect(1);  // nothing left to close
    EXPECT_EQ(cancels().size(), 2u);
}

TEST_F(GameClientTest, SettingsWithoutAndWithAConnection) {
    // CTNumTypes is the count and not a type, so setting it leaves the current value: CTConnecting
    // here, and CTModem28Kbps further down once that has been set.
    client->setConnectionType(quor::gw::CTNumTypes);
    EXPECT_EQ(client->getConnectionType(), quor::gw::CTConnecting);
    EXPECT_TRUE(client->getClientsideSleepingPhysicsDist());
    client->setClientsideSleepingPhysicsDist(0.0f);
    EXPECT_FALSE(client->getClientsideSleepingPhysicsDist());
    EXPECT_EQ(client->getCommandRate(), 0.0f);
    connect();
    client->setConnectionType(quor::gw::CTModem28Kbps);
    EXPECT_EQ(client->getConnectionType(), quor::gw::CTModem28Kbps);
    // The rate follows the connection: 0 without one, and 10 for this type once connected.
    EXPECT_EQ(client->getCommandRate(), 10.0f);
    client->setConnectionType(quor::gw::CTNumTypes);
    EXPECT_EQ(client->getConnectionType(), quor::gw::CTModem28Kbps);
    EXPECT_EQ(events().addedTypes().back(), quor::gw::GameEventType::ConnectionTypeEvent);
}

// The client's own player, made through the server's event, and the simulation switched on.
class PlayingClientTest : public ClientFixture {
protected:
    // Both events arrive in one receive, and frame(0) handles them without a due tick. The fatal
    // assertions keep a test body from running without the local player that fillActions
    // dereferences. The log is cleared last, so that ticks() counts just the test's own frames.
    void SetUp() override {
        connect();
        auto* own = new quor::gw::CreatePlayerEvent("Anna", 1);
        own->mPlayerId = 7;
        receive({own, new quor::gw::SimulationEvent(true, 0.0f)});
        frame(0);
        ASSERT_NE(client->getLocalPlayer(), nullptr);
        ASSERT_TRUE(client->simulationActive());
        log.clear();
    }
    int ticks() const { return static_cast<int>(std::count(log.begin(), log.end(), "simulateFrame")); }
    // Leaves the local player's buffer with exactly count actions, indexed from 0 without gaps.
    // What earlier frames put there is dropped first, so the length is known when the next frame
    // checks it.
    void fillActions(std::size_t count) {
        quor::gw::ActionBuffer& buffer = *client->getLocalPlayer()->getActionBuffer();
        buffer.clear(0);
        for (std::size_t i = 0; i < count; ++i) {
            quor::gw::PlayerAction action;
            action.actionIndex = static_cast<int>(i);
            buffer.pushBack(action);
        }
    }
};

// Ten is the last backlog that is worked off in full: frame(10) simulates ten ticks, while
// frame(11) simulates one and empties the player's input queue.
TEST_F(PlayingClientTest, MoreThanTenDueTicksDropTheInputAndRunOne) {
    client->addPlayerInput(7, quor::tal2::io::PlayerInput());
    client->addPlayerInput(7, quor::tal2::io::PlayerInput());
    ASSERT_EQ(client->mInputQueues[7].size(), 2u);
    frame(11);
    EXPECT_EQ(ticks(), 1);
    EXPECT_TRUE(client->mInputQueues[7].empty());
    log.clear();
    frame(10);
    EXPECT_EQ(ticks(), 10);
}

// The limits are exclusive: 45 actions still predict and 46 suspend; 450 keep the connection and
// 451 close it. A loading screen hides the notice but does not stop the suspension, as the second
// row shows. The row that disconnects has to come last, since the others need the connection.
TEST_F(PlayingClientTest, TheActionBufferSuspendsPredictionAndThenDisconnects) {
    const struct {
        std::size_t length;
        bool loadingText;
        bool suspended, connected;
        std::vector<std::string> lines;
    } cases[] = {
        {45, false, false, true, {"menu.disconnectMessage "}},
        {46, true, true, true, {}},
        {46, false, true, true, {"menu.disconnectMessage GAME_MESSAGE_CONNECTION_PROBLEM"}},
        {450, false, true, true, {"menu.disconnectMessage GAME_MESSAGE_CONNECTION_PROBLEM"}},
        {451, false, true, false,
            {"menu.disconnectMessage GAME_MESSAGE_CONNECTION_PROBLEM", "menu.gameInfo 0 DISCONNECTED_FROM_SERVER",
                "menu.disconnectMessage GAME_MESSAGE_DISCONNECTED"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        menus.loadingText = c.loadingText;
        log.clear();
        fillActions(c.length);
        frame();
        EXPECT_EQ(client->getPredictionSuspended(), c.suspended);
        EXPECT_EQ(client->getConnection() != nullptr, c.connected);
        EXPECT_EQ(shown(), c.lines);
    }
    // The cancels add up over the whole loop, so this also shows that none of the four earlier
    // rows disconnected.
    EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 1 "}));
}

TEST_F(PlayingClientTest, AChokedChatIsTheNoticeWhileTheActionBufferIsShort) {
    streams.strings.back()->choked = true;
    // Ten actions are far below the 46 that bring up the connection notice, so the line shown can
    // come from the choked string stream alone.
    fillActions(10);
    frame();
    EXPECT_EQ(shown(), (std::vector<std::string>{"menu.disconnectMessage CHAT_FLOOD_ERROR"}));
}

// A code that ends the connection does not end the pass. The session id queued behind it is still
// taken over, and the disconnect follows with the mapped reason: 22 becomes 5, for example, while
// 10 and 13 both become 1.
TEST_F(GameClientTest, ThePassReadsEveryPacketBeforeItDisconnectsWithTheServersReason) {
    const struct {
        int code, reason;
    } cases[] = {{22, 5}, {21, 4}, {26, 9}, {27, 10}, {10, 1}, {13, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        cancels().clear();
        connect();
        receiveCode(c.code);
        receive({new quor::gw::SessionIdEvent("after")});
        frame();
        EXPECT_TRUE(net->script.empty());
        EXPECT_EQ(client->getUniqueSessionString(), "after");
        EXPECT_EQ(client->getConnection(), nullptr);
        // The text after the reason is the kick message, empty here, which is why the expected
        // line ends in a space.
        EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel " + std::to_string(c.reason) + " "}));
    }
}

// Codes 13 and 10 give the four news lines in this order. With a loading screen up, or after code
// 25, the disconnect message is just cleared with an empty text.
TEST_F(GameClientTest, ALostConnectionIsNewsOnlyWithoutLoadingScreenAndReconnect) {
    const std::vector<std::string> news{"menu.disableChatBox", "pages.clearInternetJoinFlag",
        "menu.gameInfo 0 DISCONNECTED_FROM_SERVER", "menu.disconnectMessage GAME_MESSAGE_DISCONNECTED"};
    const struct {
        int code;
        bool loadingText;
        std::vector<std::string> lines;
    } cases[] = {{13, false, news}, {10, false, news}, {13, true, {"menu.disconnectMessage "}},
        {25, false, {"menu.disconnectMessage "}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Code 25 leaves the client set to reconnect, and that state suppresses the news. Clearing
        // it keeps the rows independent of their order.
        client->clearReconnect();
        menus.loadingText = c.loadingText;
        connect();
        log.clear();
        receiveCode(c.code);
        frame();
        EXPECT_EQ(client->getConnection(), nullptr);
        EXPECT_EQ(shown(), c.lines);
    }
}

// An update of 0.1 does not move the HUD's vote time, and a further one of 0.25 moves it once. The
// global voteHelper lives as long as the client: it is null again after the reset, so nothing may
// use it past that point.
TEST_F(GameClientTest, TheClientIsTheCurrentVoteHelperAndPacesTheHudsVoteWithTheTickLength) {
    EXPECT_NE(quor::gw::voteHelper, nullptr);
    connect();
    log.clear();
    client->update(1, 0.1f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "hud.vote.updateTime"), 0);
    client->update(1, 0.25f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "hud.vote.updateTime"), 1);
    client.reset();
    EXPECT_EQ(quor::gw::voteHelper, nullptr);
}

// A restart announced with code 25: no cancel, then the wait for the server on the in-memory network.
class ReconnectTest : public ClientFixture {
protected:
    ReconnectTest() { sockets.clientAddress = {0x0A000002, 3000}; }
    // Walks through the whole restart: connect, code 25, the wait, the answer. A fatal assertion
    // in here leaves just this helper, and the calling test goes on to its own check.
    void restartAndAnswer() {
        connect();
        receiveCode(25);
        frame();
        ASSERT_EQ(client->getConnection(), nullptr);
        ASSERT_TRUE(cancels().empty());
        ASSERT_TRUE(client->getReconnect());
        // The waiting is timed by the fake clock, so time has to be moved by hand before the frame
        // that is to notice it.
        clock.now += 1.0;
        frame();  // the wait starts
        clock.now += 1.0;
        frame();
        EXPECT_TRUE(menus.loadingText);
        std::vector<unsigned char> answer(7);
        answer[2] = 0xA0;  // server information
        server->setPeerAddress({0x0A000002, 3000});
        server->send(answer.data(), 7);
        clock.now += 1.0;
        frame();
        EXPECT_FALSE(client->getReconnect());
    }

    MemoryNetwork memory;
    MemorySocketManager sockets{memory};
    // Members are destroyed in reverse order, so the slot goes before the manager it points to,
    // and that before the network.
    ScopedSlot<quor::network::SocketManager*> socketSlot{quor::tal2::io::socketManager, &sockets};
    std::unique_ptr<MemorySocket> server = memory.bind({0x0A000005, 14567});
};

TEST_F(ReconnectTest, TheServersAnswerJoinsAgainWhenTheNextModIsThere) {
    // An empty init.con is enough: its presence decides, and the outcome is a join instead of the
    // cancel with reason 11.
    folder.write("mods/Desert/init.con", "");
    setup.nextMod = "Desert";
    restartAndAnswer();
    EXPECT_EQ(cancels(), (std::vector<std::string>{"join 10.0.0.5:14567"}));
}

TEST_F(ReconnectTest, WithoutTheNextModTheMapIsNotFound) {
    setup.nextMod = "Desert";
    restartAndAnswer();
    EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 11 "}));
}

}  // namespace
}  // namespace tarvos::test
