// The game server's tick (update: receive, the ticks, the state masks, the votes, the connections and their
// packets) with 1, 16 and 64 clients joined over 127.0.0.1: each a real client of the transport and of the
// game's streams that went through the join, and answers each packet as a client does. (The in-memory link
// serves one thread only, and the game server's transport always runs its receive thread.) Reported
// as the time of a tick and the time per player per tick. The world is the empty fixture level: what this
// measures is the server's per-connection work. The timed thread's time leaves out the transport's receive
// thread, which decodes the clients' datagrams while the clients answer: the counter "receiveCpu" is that
// thread's processor time a tick ("receiveCpuPerPlayer" a player), so the server's cost a tick is the CPU
// column plus receiveCpu. "processCpu" is the whole process's over the loop, the clients' answers (in this
// process) included: a bound from above.
#include <benchmark/benchmark.h>

#include "bench/LoopbackClient.h"
#include "core/ClassManager.h"
#include "game/api/IStreamManagers.h"
#include "game/net/streams/StreamManagerMakers.h"
#include "io/file/System.h"
#include "io/api/IoModules.h"
#include "io/net/SocketManager.h"
#include "platform/host/Process.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeNetwork.h"
#include "tests/game/net/server/JoinClasses.h"
#include "game/net/server/GameServer.h"
#include "tests/support/EventPool.h"
#include "tests/support/ScopedSlot.h"
#include "world/services/PlayerManager.h"
#include "world/template/ObjectTemplateManager.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <thread>
#include <string>
#include <vector>

using namespace quor::tal2;
using tarvos::test::ScopedSlot;

namespace {

double sNow = 0.0;
double readClock() { return sNow; }

class JoinedServer {
public:
    explicit JoinedServer(int clients) {
        registry->registerServer(pools);
        registry->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
        registry->registerServer(protocol);
        registry->registerServer(classes);
        pool = std::make_unique<tarvos::test::EventPool>(false);
        quor::gw::installStreamManagers(quor::gw::streamManagerMakers);
        players->registerPlayerClass(quor::gw::CID_GWPlayer, "GWPlayer");
        templates->createTemplate(world::CID_SimpleObjectTemplate, "MultiPlayerFreeCamera");
        server.reset(new quor::gw::GameServer());
        server->init();
        server->setMaxNrOfPlayers(clients);
        {
            std::unique_ptr<quor::network::ISocket> probe(sockets.listen("127.0.0.1:0", false));
            quor::network::ISocket::Address local;
            if (!probe || !probe->getLocalAddress(&local))
                return;
            mPort = local.port;
        }
        const std::vector<int> threadsBefore = tarvos::host::threadIds();
        if (!server->startServer("127.0.0.1", mPort, "", 0))
            return;
        const std::vector<int> threadsAfter = tarvos::host::threadIds();
        std::set_difference(threadsAfter.begin(), threadsAfter.end(), threadsBefore.begin(), threadsBefore.end(),
            std::back_inserter(mServerThreads));
        mClients.reserve(static_cast<std::size_t>(clients));
        for (int i = 0; i < clients; ++i) {
            bench::LoopbackClient& client = mClients.emplace_back();
            if (!client.connect(mPort, [this] {
                    advance();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }))
                return;
            // The server takes the new connection before the next one asks.
            serverTick();
            client.askToJoin("Player" + std::to_string(i), 1 + i % 2);
        }
        for (int i = 0; i < 3000 && readyCount() < clients; ++i) {
            tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        mReady = readyCount() == clients;
        mJoined = readyCount();
    }
    ~JoinedServer() {
        for (bench::LoopbackClient& client : mClients)
            client.shutDown();
        mClients.clear();
        server.reset();
        templates->deleteAll();
    }

    bool ready() const { return mReady; }
    std::string status() const {
        return std::to_string(mClients.size()) + " clients, " +
               std::to_string(server->parts().connections.all().size()) + " connections, " + std::to_string(mJoined) +
               " ready";
    }
    // One tick of the server, then what the clients answer.
    void tick() {
        advance();
        server->update(1, 1.0f / 30.0f);
        for (bench::LoopbackClient& client : mClients)
            client.step();
    }
    void serverTick() {
        advance();
        server->update(1, 1.0f / 30.0f);
    }
    // Processor seconds the threads the server's transport started have used so far.
    double serverThreadsCpu() const {
        double total = 0.0;
        for (int id : mServerThreads) {
            double seconds = 0.0;
            if (tarvos::host::threadCpuSeconds(id, seconds))
                total += seconds;
        }
        return total;
    }
    bool hasServerThreads() const { return !mServerThreads.empty(); }
    void clientsAnswer() {
        for (bench::LoopbackClient& client : mClients)
            client.step();
    }

private:
    void advance() { sNow += 1.0 / 30.0; }
    int readyCount() {
        int ready = 0;
        for (const auto& [id, connection] : server->parts().connections.all())
            ready += connection->isReady() ? 1 : 0;
        return ready;
    }

    ScopedSlot<double (*)()> clockSlot{io::exactTime, &readClock};
    SmartPtr<ClassManager> registry{new ClassManager()};
    ScopedSlot<IClassManager*> registrySlot{classManager, registry.get()};
    SmartPtr<tarvos::test::MemoryPoolClass> pools{new tarvos::test::MemoryPoolClass()};
    SmartPtr<IModule> protocol{io::newProtocolModule()};
    SmartPtr<tarvos::test::JoinClasses> classes{new tarvos::test::JoinClasses()};
    quor::network::SocketManager sockets;
    ScopedSlot<quor::network::SocketManager*> socketSlot{io::socketManager, &sockets};
    std::unique_ptr<tarvos::test::EventPool> pool;
    ScopedSlot<quor::gw::StreamManagerMakers> makersSlot{quor::gw::streamManagerMakers, quor::gw::StreamManagerMakers()};
    tarvos::test::CallLog log;
    tarvos::test::FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    tarvos::test::FakeConsole console;
    ScopedSlot<io::Console*> consoleSlot{io::mainConsole, &console};
    tarvos::test::FakeNetworkManager network_{log};
    ScopedSlot<io::INetworkManager*> networkSlot{io::networkManager, &network_};
    SmartPtr<world::PlayerManager> players{new world::PlayerManager()};
    ScopedSlot<world::IPlayerManager*> playersSlot{world::playerManager, players.get()};
    SmartPtr<world::ObjectTemplateManager> templates{new world::ObjectTemplateManager()};
    ScopedSlot<world::IObjectTemplateManager*> templatesSlot{world::objectTemplateManager, templates.get()};
    SmartPtr<quor::gw::GameServer> server;
    std::vector<bench::LoopbackClient> mClients;
    std::vector<int> mServerThreads;
    bool mReady = false;
    int mPort = 0;
    int mJoined = 0;
};

void BM_JoinedServerTick(benchmark::State& state) {
    const int clients = int(state.range(0));
    JoinedServer fixture(clients);
    if (!fixture.ready()) {
        state.SkipWithError(("the clients did not all join: " + fixture.status()).c_str());
        return;
    }
    double cpuBefore = 0.0;
    if (!tarvos::host::processCpuSeconds(cpuBefore) || !fixture.hasServerThreads()) {
        state.SkipWithError("the process's or the transport's processor time cannot be read");
        return;
    }
    const double receiveBefore = fixture.serverThreadsCpu();
    for (auto _ : state) {
        fixture.serverTick();
        state.PauseTiming();
        fixture.clientsAnswer();
        // A server at 30 ticks a second lets its receive thread decode the answers before the next tick; in
        // a loop without a pause that thread hardly gets the mutex, and the ticks would read no datagram.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state.ResumeTiming();
    }
    const double receivePerTick = (fixture.serverThreadsCpu() - receiveBefore) / double(state.iterations());
    double cpuAfter = cpuBefore;
    tarvos::host::processCpuSeconds(cpuAfter);
    state.counters["perPlayer"] =
        benchmark::Counter(double(clients), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Seconds a tick.
    state.counters["receiveCpu"] = benchmark::Counter(receivePerTick);
    state.counters["receiveCpuPerPlayer"] = benchmark::Counter(receivePerTick / double(clients));
    state.counters["processCpu"] = benchmark::Counter((cpuAfter - cpuBefore) / double(state.iterations()));
}
BENCHMARK(BM_JoinedServerTick)->ArgName("players")->Arg(1)->Arg(16)->Arg(64)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
