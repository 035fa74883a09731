// The join over 127.0.0.1: the game server on the real transport and the real streams, and a scripted
// client of the same streams that sends the join's events and notes the types of those it receives; and the
// game client itself joining that server, asking it for a team and a spawn, and seated in its soldier.
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeGamePlayers.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakeNetwork.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/game/net/server/JoinFixture.h"
#include "game/net/server/GameServer.h"
#include "tests/game/net/client/TestGameClient.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/EventPool.h"
#include "tests/support/ScopedServerClock.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/ScopedObjectPools.h"
#include "tests/support/TempDir.h"
#include "tests/world/object/TestObjects.h"

#include "core/ClassManager.h"
#include "game/api/IStreamManagers.h"
#include "game/net/ClientConnection.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/streams/StreamManagerMakers.h"
#include "io/api/IFileManager.h"
#include "io/api/INetClient.h"
#include "io/file/FileManager.h"
#include "io/file/Win32FileSystem.h"
#include "io/api/IoModules.h"
#include "io/net/SocketManager.h"
#include "world/services/PlayerManager.h"
#include "world/template/ObjectTemplateManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using quor::gw::GameEventType;
using T = GameEventType;
using Soldier = SeatingOf<VehicleOf<FakeSoldier>>;
using GWPlayerPtr = quor::gw::GWPlayer*;

// Runs a real game server and a client in one thread, in turns, over the loopback interface. In
// the first two tests the client is scripted: connectWith gets it admitted, say queues its events,
// and clientStep moves packets and notes the types of arriving events in received. The third test
// puts the game client in its place. The globals that both ends use are filled by slot members, so
// the order of the members is part of the setup.
class JoinOverUdp : public ::testing::Test {
protected:
    // The members, and with them the slots, are in place when this body runs. The delay of 3600 s
    // is far out of reach: a ten-second wait with 2 ms pauses makes at most about 5000 updates of
    // 1/30 s, some 167 s of game time.
    JoinOverUdp() {
        clock.step = 0.001;
        players->registerPlayerClass(quor::gw::CID_GWPlayer, "GWPlayer");
        templates->createTemplate(world::CID_SimpleObjectTemplate, "MultiPlayerFreeCamera");
        setup.mapList = {{"island", quor::gw::GPM_CQ, "tarvos"}};
        setup.serverSettings.welcomeMessages[0] = "Welcome";
        setup.serverSettings.welcomeMessageCount = 1;
        server->init();
        // The round does not start while the client joins.
        server->setDelayBeforeStartingGame(3600.0f);
    }
    // The client end goes first and the server next. The resets are explicit because the templates
    // are deleted in this body, before member destruction would release the server.
    ~JoinOverUdp() override {
        if (client)
            client->shutDown();
        mClientConnection.reset();
        server.reset();
        templates->deleteAll();
    }

    // Runs both ends until the client has seen count events more, within a bounded wait.
    bool pumpUntil(std::size_t count) {
        // The count is compared with the total in received, which is never cleared, so callers
        // pass running totals: 3, then 11, then 12. More events than that also end the wait, and
        // the exact comparison in the test catches them.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            server->update(1, 1.0f / 30.0f);
            clientStep();
            if (received.size() >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // Settles both ends for a while: nothing more is expected.
    void settle() {
        // Forty rounds are at least 80 ms of real time and about 1.3 s of the server's, enough for
        // an unwanted answer to show up in received.
        for (int i = 0; i < 40; ++i) {
            server->update(1, 1.0f / 30.0f);
            clientStep();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // One turn of the scripted client: delivery notices, then arrived packets, then its own
    // packet. The assertions return from this function alone, so after a failure pumpUntil keeps
    // going until its deadline.
    void clientStep() {
        client->update();
        bool delivered = false;
        // The notices are drained before transmitMsgs runs, so the connection knows the fate of
        // its earlier packets when it fills the next one.
        while (client->getPacketDeliveryStatus(delivered))
            mClientConnection->handlePacketStatusNotification(delivered);
        unsigned char buffer[2048];
        // Goes in as the room in the buffer and comes back as the size of the packet. It is set
        // again after each packet; otherwise the next receive would be offered no more room than
        // the last packet took.
        unsigned int length = sizeof buffer;
        while (client->receive(buffer, &length) == io::PROk) {
            io::BitStream& stream = mClientConnection->getReceiveStream();
            stream.clear();
            stream.setByteSizeLimit(0);
            ASSERT_TRUE(stream.set(buffer, length));
            // Reading has to start at the first bit, with the stream in read mode, before the
            // connection takes its header from it.
            stream.seekBits(io::SEEK_ORIGIN_BEGIN);
            stream.setMode(io::BS_READ);
            ASSERT_TRUE(mClientConnection->processReceivedPacket());
            // The mask says which parts follow the header, so it is valid only after
            // processReceivedPacket. Both parts are read from the same stream one after the other:
            // player actions (bit 0) have to be consumed before the events (bit 1) begin.
            const unsigned int mask = mClientConnection->getReceivedMask();
            if (mask & 1u)
                mClientConnection->getPlayerActionManager()->processReceivedPacket(&stream);
            if (mask & 2u) {
                quor::gw::IGameEventManager* events = mClientConnection->getGameEventManager();
                ASSERT_TRUE(events->processReceivedPacket(&stream));
                while (quor::gw::GameEvent* event = events->getNextRcvdEvent()) {
                    received.push_back(event->getType());
                    // The event manager hands the event over, so it is deleted here once its type
                    // has been noted.
                    delete event;
                }
            }
            length = sizeof buffer;
        }
        ASSERT_TRUE(mClientConnection->transmitMsgs());
        io::BitStream& out = mClientConnection->getSendStream();
        // An empty stream buffers no packet, but send still runs on every turn.
        if (out.getByteSize() > 0)
            client->bufferPacket(&out, 0);
        client->send();
    }
    // A port of 127.0.0.1 that nobody listens on just now.
    int freePort() {
        // Port 0 lets the system choose. The probe closes when the function returns, which frees
        // the port for the server to take. Any failure gives 0, which the tests check for.
        std::unique_ptr<quor::network::ISocket> probe(sockets.listen("127.0.0.1:0", false));
        quor::network::ISocket::Address local;
        return probe && probe->getLocalAddress(&local) ? local.port : 0;
    }
    // A new client's connect with the password, run against the server within a bounded wait: its last
    // answer (PROk once admitted).
    io::PResult connectWith(int port, const std::string& password) {
        // Each call starts with a fresh client, so a test can try several passwords in a row; the
        // previous client is shut down first.
        if (client)
            client->shutDown();
        client.reset(
            static_cast<io::INetClient*>(registry->createInstance(io::CID_NetClient, io::IID_INetClient, nullptr)));
        if (!client)
            return io::PRFailed;
        // Set before the first connect, so that the client presents the version that the server
        // speaks.
        client->setVersion(quor::gw::GameServer::kProtocolVersion);
        if (client->init(false) != io::PROk)
            return io::PRFailed;
        io::PResult connecting = io::PRConnecting;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (connecting == io::PRConnecting && std::chrono::steady_clock::now() < deadline) {
            // The connect is polled: it is repeated with the same arguments while it answers
            // PRConnecting, and the server gets a turn in between. Any other answer, a refusal
            // included, ends the loop; running out of time returns PRConnecting.
            connecting = client->connect("127.0.0.1", static_cast<unsigned int>(port), false, password, 3000, "");
            server->update(0, 1.0f / 30.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return connecting;
    }
    // Queues the event for the next clientStep. Callers pass temporaries that die with the
    // statement, so addEvent must take what it needs during the call.
    void say(const quor::gw::StreamableEvent& event) { mClientConnection->getGameEventManager()->addEvent(event); }
    // The events after the first so many. The index must not exceed the size of received, so
    // callers wait for a larger total beforehand.
    std::vector<T> since(std::size_t first) const {
        return std::vector<T>(received.begin() + static_cast<std::ptrdiff_t>(first), received.end());
    }

    SmartPtr<ClassManager> registry{new ClassManager()};
    ScopedSlot<IClassManager*> registrySlot{classManager, registry.get()};
    SmartPtr<MemoryPoolClass> pools{new MemoryPoolClass()};
    SmartPtr<IModule> protocol{io::newProtocolModule()};
    SmartPtr<JoinClasses> classes{new JoinClasses()};
    // The classes and the streams, before the event pool and the server are made.
    bool registered = [this] {
        // This runs as a member initialiser and not in the constructor's body, because the members
        // below already create their objects through the class manager.
        registry->registerServer(pools);
        registry->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
        registry->registerServer(protocol);
        registry->registerServer(classes);
        return true;
    }();
    quor::network::SocketManager sockets;
    ScopedSlot<quor::network::SocketManager*> socketSlot{io::socketManager, &sockets};
    EventPool pool{false};
    ScopedSlot<quor::gw::StreamManagerMakers> makersSlot{quor::gw::streamManagerMakers, quor::gw::StreamManagerMakers()};
    // Fills the global makers that the line above has just put in place, still ahead of the
    // server's construction.
    bool installed = [] {
        quor::gw::installStreamManagers(quor::gw::streamManagerMakers);
        return true;
    }();
    // The game's exact clock moves on by itself: the program's timer is not started here.
    FakeClock clock;
    CallLog log;
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    FakeConsole console;
    ScopedSlot<io::Console*> consoleSlot{io::mainConsole, &console};
    FakeNetworkManager network{log};
    ScopedSlot<io::INetworkManager*> networkSlot{io::networkManager, &network};
    SmartPtr<world::PlayerManager> players{new world::PlayerManager()};
    ScopedSlot<world::IPlayerManager*> playersSlot{world::playerManager, players.get()};
    SmartPtr<world::ObjectTemplateManager> templates{new world::ObjectTemplateManager()};
    ScopedSlot<world::IObjectTemplateManager*> templatesSlot{world::objectTemplateManager, templates.get()};
    ScopedServerClock frameClock{5.0f, quor::gw::ServerPackets::previousSendTime()};
    // Declared after the slots, so it is built when they are filled and destroyed while they still
    // are.
    SmartPtr<quor::gw::GameServer> server{new quor::gw::GameServer()};
    SmartPtr<io::INetClient> client;
    std::unique_ptr<quor::gw::ClientConnection> mClientConnection;
    std::vector<T> received;
};

// The server speaks in three bursts, and each waits for the client: 3 events on connecting, 8
// after the challenge response (11 in all), and the simulation event after the acknowledgements
// (12).
TEST_F(JoinOverUdp, AScriptedClientJoinsInTheOrderOfTheJoinAndRepeatsChangeNothing) {
    const int port = freePort();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(server->startServer("127.0.0.1", port, "", 0));
    ASSERT_EQ(connectWith(port, ""), io::PROk);
    // The stream side of the connection is made once the transport has admitted the client;
    // clientStep depends on it.
    mClientConnection = std::make_unique<quor::gw::ClientConnection>();
    mClientConnection->setConnectionId(0);

    ASSERT_TRUE(pumpUntil(3));
    EXPECT_EQ(received, (std::vector<T>{T::ServerInfoEvent, T::ServerInfoEvent2, T::ChallengeEvent}));
    say(quor::gw::ConnectionTypeEvent(5));
    say(quor::gw::CreatePlayerEvent("Anna", 1));
    say(quor::gw::ChallengeResponseEvent());
    ASSERT_TRUE(pumpUntil(11));
    EXPECT_EQ(since(3), (std::vector<T>{T::SetLevelEvent, T::SessionIdEvent, T::MapEvent, T::CreatePlayerEvent,
                            T::DataBaseCompleteEvent, T::GameStatusEvent, T::WelcomeMsgEvent, T::GameRulesEvent}));
    say(quor::gw::AckEvent(0));
    say(quor::gw::DatabaseCompleteAckEvent());
    ASSERT_TRUE(pumpUntil(12));
    EXPECT_EQ(since(11), std::vector<T>{T::SimulationEvent});

    // The same requests a second time must not run the join again: no thirteenth event, no second
    // player, and the connection stays ready.
    say(quor::gw::ChallengeResponseEvent());
    say(quor::gw::CreatePlayerEvent("Anna", 1));
    say(quor::gw::DatabaseCompleteAckEvent());
    settle();
    EXPECT_EQ(received.size(), 12u);
    EXPECT_EQ(players->getNumberOfPlayers(), 1);
    ASSERT_EQ(server->parts().connections.all().size(), 1u);
    EXPECT_TRUE(server->parts().connections.all().begin()->second->isReady());
}

TEST_F(JoinOverUdp, TheOldPasswordStillAdmitsAfterARefusedOne) {
    const int port = freePort();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(server->startServer("127.0.0.1", port, "open sesame", 0));
    // The 32 characters are refused, and the refusal must leave the password in force as it was,
    // neither replaced nor emptied.
    EXPECT_FALSE(server->setPassword(std::string(32, 'x')));
    EXPECT_EQ(connectWith(port, "open sesame"), io::PROk);
    // The server does not run open either.
    EXPECT_EQ(connectWith(port, ""), io::PRInvalidPassword);
}

// The game client in this process keeps its players and its replicated objects in managers of its own: each
// side runs with its own in the slots, as each would in its own program.
TEST_F(JoinOverUdp, TheGameClientsRequestsReachTheServerAndItsAnswersSeatThePlayer) {
    TempDir folder;
    // The path joins the mod's folder, Archives and the level path that the server announces
    // below, levels/island/, with the extension in place of the last slash.
    folder.write("mods/tarvos/Archives/levels/island.tpa", packArchive({{"init.con", "rem the island\n"}}));
    // The game looks for its files relative to the working directory. The member previous is
    // initialised before the constructor's body changes the directory, so it holds the old one.
    // Declared after folder, this object is destroyed first, and the process has left the
    // temporary folder by the time that is removed.
    struct InFolder {
        explicit InFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
        ~InFolder() { std::filesystem::current_path(previous); }
        std::filesystem::path previous = std::filesystem::current_path();
    } inFolder(folder.path());
    SmartPtr<io::Win32FileSystem> disk(new io::Win32FileSystem());
    SmartPtr<io::FileManager> files(new io::FileManager());
    files->setBaseSystem(disk);
    ScopedSlot<io::IFileManager*> fileSlot{io::fileManager, files.get()};
    FakeMenuManager menus;
    ScopedSlot<quor::tal2::menu::IMenuManager*> menusSlot{quor::tal2::menu::menuManager, &menus};
    setup.customGames = {"tarvos"};
    setup.modPaths = {"mods/tarvos/"};
    GamePlayerManager clientPlayers;
    FakeNetworkManager clientNetwork{log};
    CallLog clientLog;
    SmartPtr<TestGameClient> game(new TestGameClient());
    game->log = &clientLog;
    game->realVehicles = true;
    // Puts the client's managers into the global slots for one step and the server's back
    // afterwards. Whatever the game client does has to run through here, or it would act on the
    // server's players. The step must return normally, since the slots are restored by plain
    // assignments.
    const auto asClient = [&](const std::function<void()>& step) {
        world::playerManager = &clientPlayers;
        io::networkManager = &clientNetwork;
        step();
        world::playerManager = players.get();
        io::networkManager = &network;
    };
    // Both ends in turn until the condition holds on the client's side, within a bounded wait.
    const auto runUntil = [&](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool reached = false;
        while (!reached && std::chrono::steady_clock::now() < deadline) {
            server->update(1, 1.0f / 30.0f);
            asClient([&] {
                // The condition is tested right after the client's update and with the client's
                // managers in place, so it sees what this round has brought.
                game->update(1, 1.0f / 30.0f);
                reached = done();
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return reached;
    };

    // The level the client finds as its archive.
    server->setGameLevelPath("levels/island/");
    server->setGameStartup("conquest.con");
    const int port = freePort();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(server->startServer("127.0.0.1", port, "", 0));
    // The level's load starts the templates afresh; the players' camera is the one a level gives.
    templates->createTemplate(world::CID_SimpleObjectTemplate, "MultiPlayerFreeCamera");
    int connected = 0;
    asClient([&] {
        game->init();
        connected = game->connectToServer("127.0.0.1", port, "", 3.0f);
        // The player can be requested only over an open connection. The result is carried out of
        // the step and asserted outside, because a fatal assertion in the lambda would leave just
        // the lambda.
        if (connected == 1)
            game->getConnection()->getGameEventManager()->createPlayerRequest("Anna", 1);
    });
    ASSERT_EQ(connected, 1);
    // The simulation event ends the join, so a local player together with an active simulation
    // means that the earlier events have been handled.
    ASSERT_TRUE(runUntil([&] { return game->getLocalPlayer() && game->simulationActive(); }))
        << "the client joined: " << menus.multiplayer.size() << " cancels";
    quor::gw::GWPlayer* anna = nullptr;
    asClient([&] { anna = game->getLocalPlayer(); });
    // Both ends know the player by the same id, but as two objects: anna is the client's and
    // served is the server's. Comparing them shows what has crossed the network.
    quor::gw::GWPlayer* served = quor::gw::asGWPlayer(players->getPlayerFromId(anna->getId()));
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->getTeam(), 1);

    asClient([&] {
        game->setTeam(2);
        anna->setKit(1);
        game->setSpawnGroup(anna, 3);
    });
    // Just the team is waited for, as its change on the client needs the server's answer. The
    // spawn group and the kit were requested in the same step and are expected at the server by
    // then.
    EXPECT_TRUE(runUntil([&] { return anna->getTeam() == 2; })) << "the server's answer sets the team";
    EXPECT_EQ(served->getTeam(), 2);
    EXPECT_EQ(served->getSpawnGroup(), 3);
    EXPECT_EQ(served->getKit(), 1);

    // The soldier the server seats the player in as its default vehicle, and the client's copy of it.
    ScopedObjectPools objectPools;
    FakeObjectManager objects{log};
    ScopedSlot<world::IObjectManager*> objectsSlot{world::objectManager, &objects};
    SmartPtr<FakeCameraObject> eye(new FakeCameraObject());
    SmartPtr<world::SimpleObjectTemplate> soldierKind(new TemplateOf<Soldier, world::CID_GWSoldierTemplate>("Soldier"));
    SmartPtr<Soldier> soldier(static_cast<Soldier*>(soldierKind->createObject()));
    SmartPtr<Soldier> copy(static_cast<Soldier*>(soldierKind->createObject()));
    // Both soldiers carry network id 600, as a replicated object would on two machines. The
    // client's network manager maps that id to copy, so the server's event about its own soldier
    // leads the client to the other object.
    for (Soldier* each : {soldier.get(), copy.get()}) {
        each->cameras.push_back(eye.get());
        each->mNetworkable = SmartPtr<world::INetworkable>(new StaticNetworkable());
        each->mNetworkable->mNetworkId = 600;
    }
    clientNetwork.objectsById[600] = copy.get();
    ASSERT_TRUE(server->enterVehicle(served, soldier.get(), true, false));
    EXPECT_TRUE(runUntil([&] { return anna->getVehicle() == copy.get(); })) << "seated by the server's event";
    EXPECT_EQ(anna->getDefaultVehicle(), copy.get());
    // Being seated switches the client's soldier to first person, exactly once.
    EXPECT_EQ(copy->calls, std::vector<std::string>{"firstPerson"});
    // The soldiers go before the players.
    for (GWPlayerPtr each : {anna, served}) {
        // The soldiers are locals of this test, while the server's player lives on in the
        // fixture's manager, so the players must let go of them here.
        each->setVehicle(nullptr, -1);
        each->setDefaultVehicle(nullptr);
    }

    // Closing and destroying the game client is a client step too: its cleanup has to find its own
    // managers, which are still alive at this point.
    asClient([&] {
        game->disconnect(1);
        game.reset();
    });
}

}  // namespace
}  // namespace tarvos::test
