// The game server object: its interfaces and class factory, its settings and their rules, its start on the
// network server (a refused password keeps it closed), the level's networked parts and content checksum,
// the bots' and the server's own scripts, and what it tells every client about status and rules.
#include "tests/fakes/FakeEventLogger.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/game/net/server/ServerFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/world/object/TestObjects.h"

#include "game/api/ContentCheck.h"
#include "game/api/GameStatus.h"
#include "game/api/IGameClient.h"
#include "game/net/events/RuleEvents.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "io/file/Crc32.h"
#include "io/api/IoModules.h"
#include "io/net/SocketManager.h"
#include "io/net/TransportDatagram.h"
#include "world/api/WorldPref.h"
#include "world/object/ObjectPools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace tarvos::test::game_server {
namespace {

using namespace quor::gw;
using quor::tal2::IBase;
using quor::tal2::SmartPtr;

// Adds nothing to ServerFixture, so the cases share that fixture's server, net, setup, console,
// network and log. Cases that need a second load or start build further GameServer objects and
// change setup before making them.
class GameServerTest : public ServerFixture {};

TEST_F(GameServerTest, ItIsTheGameAndTheServerButNoClient) {
    IBase* game = server->queryInterface(IID_IGame);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(server->queryInterface(quor::tal2::IID_IBase), game);
    // Two null pointers would also compare equal here, so the next check is needed to show that
    // the shared pointer is a real one.
    EXPECT_EQ(server->queryInterface(IID_IGameServer), server->queryInterface(IID_IGameNetworked));
    EXPECT_NE(server->queryInterface(IID_IGameServer), nullptr);
    EXPECT_EQ(server->queryInterface(IID_IGameClient), nullptr);

    // The factory returns null in two cases: an interface the server does not have, and a second
    // argument that is not null, even though IID_IGame itself is supported.
    EXPECT_EQ(GameServer::create(IID_IGameClient, nullptr), nullptr);
    EXPECT_EQ(GameServer::create(IID_IGame, static_cast<IGame*>(server.get())), nullptr);
    SmartPtr<IBase> made(GameServer::create(IID_IGameServer, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->queryInterface(IID_IGameNetworked), made.get());
    // Each server made the ghost stream's pools, the one it gave back too.
    EXPECT_EQ(streams.ghostPoolInits, 3);
}

TEST_F(GameServerTest, TheSettingsStartAtTheirDefaultsAndInitResetsTheRound) {
    // Both values are moved off their defaults first, so that the limit of 0 and the waves being
    // on again can only come from init.
    server->setScoreLimit(50);
    server->setSpawnWaves(false);
    ASSERT_TRUE(server->init());
    EXPECT_EQ(server->getScoreLimit(), 0u);
    EXPECT_TRUE(server->getSpawnWaves());
    EXPECT_EQ(server->getMaxNrOfPlayers(), 16);
    EXPECT_EQ(server->getTimeAllowedOutSideWorld(), 10);
    EXPECT_EQ(server->getGameStatus(), GSPreGame);
    EXPECT_EQ(server->getSpawnDelay(), 3.0f);
    EXPECT_EQ(server->getTimeToNextWave(), 20.0f);
    EXPECT_EQ(server->getDamageForBeingOutSideWorld(), 5.0f);
    EXPECT_EQ(server->getMaterialToGiveDamage(), 7);
    EXPECT_EQ(server->getMissionNr(), -1);
    EXPECT_EQ(server->getCampaignScores(), 0);
    EXPECT_EQ(server->getSoldierFFRatio(), 0.3f);
    EXPECT_EQ(server->getVehicleFFRatio(), 0.8f);
    EXPECT_EQ(server->getMinorVictory(), 0.4f);
    EXPECT_EQ(server->getMajorVictory(), 0.8f);
    EXPECT_EQ(server->getNrOfTKToKick(), 5.0f);
    EXPECT_EQ(server->getExpUpForeceModifierOnSoldier(), 5.0f);
    EXPECT_EQ(server->getMaxAllowedConnectionType(), CTLanT1);
    EXPECT_EQ(server->getTagPlayerId(), -1);
    EXPECT_TRUE(server->getAutoSpawnBots());
    EXPECT_EQ(server->getPort(), 14567);
    EXPECT_EQ(server->getConnectionType(), CTLanT1);
    // The getter still answers CTLanT1 after a modem type was set, so a value given here does not
    // show up there.
    server->setConnectionType(CTModem28Kbps);
    EXPECT_EQ(server->getConnectionType(), CTLanT1);
    // The tick count is a static of WorldPref and not part of the server, so init has to put it
    // back to zero itself.
    EXPECT_EQ(quor::tal2::WorldPref::mTickCount, 0u);
}

TEST_F(GameServerTest, SettersWithRules) {
    // Negative counts are raised to zero, while values such as 3 are kept as given.
    server->setNrOfTKToKick(-2.0f);
    EXPECT_EQ(server->getNrOfTKToKick(), 0.0f);
    server->setNrOfTKToKick(3.0f);
    EXPECT_EQ(server->getNrOfTKToKick(), 3.0f);
    // The time is held between 1 and 30: 0.5 becomes 1, 45 becomes 30 and 12 stays. The round's
    // restart countdown takes the limited value, not the given one. Only the first element names
    // std::pair; it fixes the element type, and the other braces convert to it.
    for (const auto& [given, kept] : {std::pair{0.5f, 1.0f}, {45.0f, 30.0f}, {12.0f, 12.0f}}) {
        server->setTimeBeforeRestartMap(given);
        EXPECT_EQ(server->getTimeBeforeRestartMap(), kept);
        EXPECT_EQ(server->parts().round.restartCountdown, kept);
    }
    // init puts the player limit back to 16, the number the halving below starts from.
    server->init();
    server->setTeamPercentage(0.5f);
    // The percentage applies to the current limit and not to the original one, so repeated calls
    // add up: 16 becomes 8, then 4.
    server->setTeamPercentage(0.5f);
    EXPECT_EQ(server->getMaxNrOfPlayers(), 4);
    server->setSpawnWaveTime(8.0f);
    EXPECT_EQ(server->parts().round.spawnWaveWindow, 8.0f);
    server->setDelayBeforeStartingGame(6.0f);
    EXPECT_EQ(server->getRoundDelayBeforeStartingGame(), 6.0f);
    server->setNrOfRounds(3);
    EXPECT_EQ(server->getNrOfRounds(), 3);
    // Starting from -1 shows that getFrameStats really writes both zeros instead of leaving its
    // arguments alone.
    int first = -1, second = -1;
    server->getFrameStats(first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

TEST_F(GameServerTest, StartingOpensTheNetworkServerOnce) {
    server->init();
    // The password and the slots must be set before the start, which hands them to the network
    // server along with the player limit of 16.
    server->setReconnectPassword("4711");
    server->setNumReconnectSlots(3);
    start();
    EXPECT_EQ(net->version, 1610u);
    EXPECT_EQ(net->listening, "127.0.0.1:15000");
    EXPECT_EQ(net->maxConnections, 16u);
    EXPECT_EQ(net->reconnectPassword, "4711");
    EXPECT_EQ(net->reconnectSlots, 3);
    // The port given to the start replaces the default of 14567.
    EXPECT_EQ(server->getPort(), 15000);
    EXPECT_EQ(server->getServerAddress(), "0.0.0.0");
    // While a network server is open a second start is refused, and neither the listening address
    // nor the reported port takes the new values.
    EXPECT_FALSE(server->startServer("127.0.0.2", 15001, "other", 0));
    EXPECT_EQ(net->listening, "127.0.0.1:15000");
    EXPECT_EQ(server->getPort(), 15000);

    // Disconnecting shuts the network server down once and lets go of it. The getters that depend
    // on it must then cope with its absence, giving an empty address and time 0.
    server->disconnect(0);
    EXPECT_EQ(net->shutDowns, 1);
    EXPECT_EQ(server->parts().network.netServer(), nullptr);
    EXPECT_EQ(server->getServerAddress(), "");
    EXPECT_EQ(server->getTime(), 0u);
}

TEST_F(GameServerTest, TheInformationAnswerCarriesTheSettingsServerNameFromTheStartAndAfterEachChange) {
    server->init();
    setup.serverSettings.serverName = "Tarvos demo";
    start();
    EXPECT_EQ(net->serverName, "Tarvos demo");
    // The name is changed directly in the settings, without any call on the server, so the next
    // update has to carry it over to the network server.
    setup.serverSettings.serverName = "Night ops";
    server->update(0, 1.0f / 30.0f);
    EXPECT_EQ(net->serverName, "Night ops");
}

TEST_F(GameServerTest, AServerThatCannotBeMadeOrOpenedStaysClosed) {
    // First failure: the network server can be made, but its init reports an error. It must not be
    // kept, or later code would take the server for an open one.
    net->initResult = quor::tal2::io::PRSocketFailed;
    EXPECT_FALSE(server->startServer("127.0.0.1", 15000, "", 0));
    EXPECT_EQ(server->parts().network.netServer(), nullptr);
    SmartPtr<quor::tal2::ClassManager> empty(new quor::tal2::ClassManager());
    // Second failure: with an empty class manager in the global slot, no network server instance
    // can be created at all.
    ScopedSlot<quor::tal2::IClassManager*> noClasses(quor::tal2::classManager, empty.get());
    // Capturing starts after the first failure, so the exact comparison below concerns the second
    // start alone.
    DebugCapture capture;
    EXPECT_FALSE(server->startServer("127.0.0.1", 15000, "", 0));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Failed to create server instance"});
}

TEST_F(GameServerTest, TheAutoexecScriptRunsUnlessTheGameIsSinglePlayer) {
    for (quor::gw::GWGameMode mode : {quor::gw::GMClient, quor::gw::GMSingle}) {
        // The mode is set before the server is made, and the console's list is cleared, so each
        // pass sees only its own scripts.
        setup.gameMode = mode;
        console.ran.clear();
        SmartPtr<quor::gw::GameServer> hosted(new quor::gw::GameServer());
        ASSERT_TRUE(hosted->startServer("127.0.0.1", 15000, "", 0));
        // Comparing with exactly one also fails the hosted client case if the script were run
        // twice.
        const bool ran = std::count(console.ran.begin(), console.ran.end(), "Settings/ServerAutoexec.con") == 1;
        EXPECT_EQ(ran, mode != quor::gw::GMSingle) << mode;
        // Closing here ends this pass's server before the next pass starts another on the same
        // address and port.
        hosted->disconnect(0);
    }
}

TEST_F(GameServerTest, BotsLoadOnlyOnAnAILevel) {
    EXPECT_FALSE(server->parts().session.loadBots(2, server->getIsAiLevel()));
    server->setGameLevelPath("levels/island/");
    // A level path alone is not enough; the AI flag must be set too.
    EXPECT_FALSE(server->parts().session.loadBots(2, server->getIsAiLevel()));
    server->setIsAiLevel(true);
    // The first argument picks the script: 2 runs Bots.con and 1 runs Skirmish.con, both from the
    // level's SinglePlayer directory.
    EXPECT_TRUE(server->parts().session.loadBots(2, server->getIsAiLevel()));
    EXPECT_TRUE(server->parts().session.loadBots(1, server->getIsAiLevel()));
    // The list is compared whole, so it also shows that the two refused calls ran no script.
    EXPECT_EQ(console.ran,
        (std::vector<std::string>{"levels/island/SinglePlayer/Bots.con", "levels/island/SinglePlayer/Skirmish.con"}));
}

TEST_F(GameServerTest, LoadingRegistersTheSpawnPointAndScoreManagersForEveryClient) {
    SmartPtr<GWSpawnPointManager> spawnPoints(new GWSpawnPointManager());
    SmartPtr<ScoreManager> scores(new ScoreManager());
    // load finds both managers through these global slots, so they must be in place before it is
    // called.
    ScopedSlot<quor::tal2::world::ISpawnPointManager*> spawnSlot(quor::tal2::world::spawnPointManager, spawnPoints);
    ScopedSlot<quor::tal2::world::IScoreManager*> scoreSlot(quor::tal2::world::scoreManager, scores);
    // Without a level path load fails, and the ids checked below still begin at 1 after that
    // failed call.
    EXPECT_FALSE(server->load());
    server->setGameLevelPath("levels/island/");
    server->setGameStartup("conquest.con");
    ASSERT_TRUE(server->load());
    // Ids follow the order of registration, the spawn point manager before the score manager.
    EXPECT_EQ(spawnPoints->mNetworkId, 1);
    EXPECT_EQ(scores->mNetworkId, 2);
    EXPECT_EQ(spawnPoints->getBasePriority(), -1.0f);
    EXPECT_EQ(scores->getBasePriority(), -1.0f);
    // The script's path is put together from the level path, GameTypes/ and the startup name.
    EXPECT_NE(std::find(console.ran.begin(), console.ran.end(), "levels/island/GameTypes/conquest.con"),
        console.ran.end());
}

TEST_F(GameServerTest, TheContentChecksumMergesTheScriptsWithTheTexturesUnlessDedicated) {
    server->setGameLevelPath("levels/island/");
    // Stands for the checksum of the scripts that were run, as the console reports it to the
    // session.
    console.crc32 = 0x1234ABCD;
    setup.contentCheck = 1;
    ASSERT_TRUE(server->load());
    // The merge starts from 0. The session keeps the merged value XORed with kContentCheckKey,
    // while the checksum file gets the plain value, so the two must not be compared directly.
    const unsigned int value = quor::tal2::io::Crc32::crc32merge(0, 0x1234ABCD);
    EXPECT_EQ(server->parts().session.contentChecksum(), value ^ kContentCheckKey);
    // Checking the content alone writes no file; that takes contentCrc, which is switched on
    // below.
    EXPECT_TRUE(std::find(log.begin(), log.end(), "setup.writeToContentCrc32File " + std::to_string(value)) == log.end());

    setup.contentCheck = 0;
    setup.contentCrc = true;
    // A new server loads under the changed settings, so the log line can be traced to this load.
    SmartPtr<quor::gw::GameServer> generating(new quor::gw::GameServer());
    generating->setGameLevelPath("levels/island/");
    generating->load();
    EXPECT_NE(std::find(log.begin(), log.end(), "setup.writeToContentCrc32File " + std::to_string(value)), log.end());

    setup.dedicated = true;
    SmartPtr<quor::gw::GameServer> dedicated(new quor::gw::GameServer());
    dedicated->setGameLevelPath("levels/island/");
    dedicated->load();
    // On a dedicated server the checksum stays plain 0, not 0 XORed with the key.
    EXPECT_EQ(dedicated->parts().session.contentChecksum(), 0u);
}

TEST_F(GameServerTest, NetworkedObjectsRegisterInGridOrderTheCollisionGridFirst) {
    // Creates the pools on construction and releases them on destruction. It is declared before
    // the template and the objects, and locals are destroyed in reverse order, so the pools
    // outlive everything made after them.
    struct ObjectPools {
        ObjectPools() { quor::tal2::world::createObjectPools(); }
        ~ObjectPools() { quor::tal2::world::releaseObjectPools(); }
    } objectPools;
    FakeObjectManager objects(log);
    ScopedSlot<quor::tal2::world::IObjectManager*> objectsSlot(quor::tal2::world::objectManager, &objects);
    SmartPtr<SimpleObjectTemplate> kind(new TemplateOf<SimpleObject, 38001>("kind"));
    SmartPtr<IObject> a(kind->createObject()), b(kind->createObject()), c(kind->createObject());
    // Only a and c get a networkable part. b stays without one and must be skipped, although it is
    // in the collision grid.
    a->mNetworkable.reset(new FakeNetworkable());
    c->mNetworkable.reset(new FakeNetworkable());
    objects.grid = quor::tal2::world::ObjectMap{{5, a.get()}, {6, b.get()}};
    // c has the lowest key of the three but sits in the second grid. Its place after a shows that
    // the order goes by grid first and not by key across both.
    objects.noCollisionGrid = quor::tal2::world::ObjectMap{{1, c.get()}};
    quor::gw::ServerSession::findNetworkableObjects();
    EXPECT_EQ(network.addedObjects, (std::vector<IObject*>{a.get(), c.get()}));
}

TEST_F(GameServerTest, PlayersAddressesByKind) {
    server->init();
    start();
    // The AI flag decides the answer for this player, which is the word bot instead of an address.
    addPlayer("Bot", 254)->setIsAIPlayer(true);
    addPlayer("Remote", 3, true);
    addPlayer("Unknown", 4, true);
    addPlayer("Host", 255);
    // Only player 3 gets an address from the network server. Player 4 is added the same way but
    // has none, and so falls back to localhost.
    net->addresses[3] = "10.0.0.5:14567";
    EXPECT_EQ(server->getPlayerIPAndPort(254), "bot");
    EXPECT_EQ(server->getPlayerIPAndPort(3), "10.0.0.5:14567");
    EXPECT_EQ(server->getPlayerIPAndPort(4), "localhost");
    EXPECT_EQ(server->getPlayerIPAndPort(255), "localhost");
    // No player has id 9, and the answer is an empty string instead of the localhost fallback.
    EXPECT_EQ(server->getPlayerIPAndPort(9), "");
}

TEST_F(GameServerTest, TheStatusGoesToEveryConnectionAndTheRulesToTheJoinedOnes) {
    server->init();
    start();
    server->parts().connections.add(1);
    // events() is read straight after each add, before the next connection exists, so that each
    // reference belongs to the connection just added.
    FakeGameEventManager& joining = events();
    server->parts().connections.add(2)->setJoined(true);
    FakeGameEventManager& joined = events();

    // The fraction is cut off and not rounded: 61.7 goes out as 61.
    quor::tal2::WorldPref::mWorldTime = 61.7;
    server->setTimeLimit(600);
    // Connection 1 has not joined, so a changed rule must leave its queue empty.
    EXPECT_TRUE(joining.added.empty());
    ASSERT_NE(joined.lastAdded<GameRulesEvent>(), nullptr);
    const GameRulesEvent& rules = *joined.lastAdded<GameRulesEvent>();
    EXPECT_EQ(rules.mTimeLimit, 600u);
    EXPECT_EQ(rules.mWorldTime, 61u);
    EXPECT_EQ(rules.mSoldierFFRatio, 0.3f);
    EXPECT_TRUE(rules.mExternalViews && rules.mNoseCamera && rules.mCrossHairCenterPoint);
    // Each changed rule sends a fresh event, so lastAdded now returns a newer one than the
    // reference taken above.
    server->setAllowNoseCam(false);
    EXPECT_FALSE(joined.lastAdded<GameRulesEvent>()->mNoseCamera);

    server->setGameStatus(GSPlaying);
    ASSERT_NE(joining.lastAdded<GameStatusEvent>(), nullptr);
    EXPECT_EQ(joining.lastAdded<GameStatusEvent>()->mStatus, GSPlaying);
    EXPECT_EQ(joined.lastAdded<GameStatusEvent>()->mStatus, GSPlaying);
    // The world time is a static shared by the whole test program, so it is put back for the tests
    // that follow.
    quor::tal2::WorldPref::mWorldTime = 0.0;
}

TEST_F(GameServerTest, TheEndOfAGameClosesTheRoundOfTheEventLogOnce) {
    FakeEventLogger logger(log);
    setup.eventLogger = &logger;
    server->setGameStatus(GSPlaying);
    // Clearing after the round is in play leaves only the calls made by the end of the game.
    log.clear();
    server->setGameStatus(GSEndGame);
    // Setting the same status again must not log the statistics or close the round a second time.
    server->setGameStatus(GSEndGame);
    EXPECT_EQ(log, (CallLog{"logRoundStats", "endRound"}));
}

// Whether a server on the port answers a server-information request within the wait.
bool answers(quor::network::SocketManager& sockets, int port, std::chrono::milliseconds wait) {
    // Port 0 lets the system choose a free port for the asking socket.
    std::unique_ptr<quor::network::ISocket> asker(sockets.listen("127.0.0.1:0", false));
    if (!asker)
        return false;
    asker->setPeerAddress({0x7F000001u, static_cast<std::uint16_t>(port)});
    unsigned char request[quor::tal2::io::ServerInfoRequestPacket::kSize];
    quor::tal2::io::ServerInfoRequestPacket().write(request);
    asker->send(request, sizeof request);
    unsigned char reply[quor::tal2::io::kMaxDatagramSize];
    // A steady clock keeps the wait right even if the system time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        // Any datagram with content counts as an answer; its bytes are not examined. The short
        // sleep keeps the polling from taking a whole processor.
        if (asker->receiveFrom(reply, sizeof reply) > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// The real network server: a password no client could send leaves nothing listening.
TEST(GameServerStart, ARefusedPasswordStartsNothing) {
    using namespace quor::tal2;
    // Sets up by hand what a real network server needs: a class registry with the memory pool
    // class and the protocol module, and a socket manager in its global slot. The registry is
    // declared first and therefore goes out of scope last.
    SmartPtr<ClassManager> registry(new ClassManager());
    ScopedSlot<IClassManager*> registrySlot(classManager, registry.get());
    SmartPtr<MemoryPoolClass> pools(new MemoryPoolClass());
    registry->registerServer(pools);
    registry->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
    SmartPtr<IModule> protocol(io::newProtocolModule());
    registry->registerServer(protocol);
    quor::network::SocketManager sockets;
    ScopedSlot<quor::network::SocketManager*> socketSlot(io::socketManager, &sockets);
    EventPool pool(false);
    FakeStreams streams;

    // Finds a free port by letting the system assign one and reading it back. The probe must be
    // closed before the server can listen on the same port.
    std::unique_ptr<quor::network::ISocket> probe(sockets.listen("127.0.0.1:0", false));
    ASSERT_TRUE(probe);
    quor::network::ISocket::Address local;
    ASSERT_TRUE(probe->getLocalAddress(&local));
    const int port = local.port;
    probe->close();
    probe.reset();

    DebugCapture capture;
    SmartPtr<quor::gw::GameServer> server(new quor::gw::GameServer());
    // 32 characters are one too many and 31 are accepted below, so the two starts enclose the
    // limit.
    EXPECT_FALSE(server->startServer("127.0.0.1", port, std::string(32, 'p'), 0));
    EXPECT_EQ(server->parts().network.netServer(), nullptr);
    ASSERT_FALSE(capture.errors().empty());
    EXPECT_NE(capture.errors().back().find("password was refused"), std::string::npos);
    // When nothing answers, the full 300 milliseconds are spent, so the wait is kept short here.
    EXPECT_FALSE(answers(sockets, port, std::chrono::milliseconds(300)));

    // The same object starts after the refusal, which shows that the failed start left nothing
    // behind to block it.
    ASSERT_TRUE(server->startServer("127.0.0.1", port, std::string(31, 'p'), 0));
    // Five seconds is only the upper bound, since answers returns at the first reply. Nothing here
    // calls update, so the reply has to come without it.
    EXPECT_TRUE(answers(sockets, port, std::chrono::seconds(5)));
    server->disconnect(0);
}

}  // namespace
}  // namespace tarvos::test::game_server
