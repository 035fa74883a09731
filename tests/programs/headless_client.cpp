// The game client without a window: the real client and transport, with the menus, the setup, the player
// manager and the rest of its neighbours faked (its frame draws nothing). It connects to 127.0.0.1:<argv[1]> losing a
// quarter of its datagrams, asks to join team 2 as "Anna", and once the level is loaded, its player made and
// the simulation on, writes what it learnt to argv[2]: the server's map, its player id, the level path and
// the players (names widened from Windows-1252 and written as UTF-8). argv[3] is its game folder, argv[4]
// the seed of its losses. It gives up after 20 s (exit 1).
//
// Options after those: --name NAME, --team N, --drop RATIO (its losses), and --script FILE, which plays the
// file's lines once joined instead (HeadlessScript.h) and writes its views to argv[2].
#include "core/ClassManager.h"
#include "game/api/ISetup.h"
#include "game/net/client/GameClient.h"
#include "game/rules/GWPlayer.h"
#include "game/streams/StreamManagerMakers.h"
#include "game/api/IStreamManagers.h"
#include "io/api/Console.h"
#include "io/api/IFileManager.h"
#include "io/api/INetworkManager.h"
#include "io/file/FileManager.h"
#include "io/file/System.h"
#include "io/file/Win32FileSystem.h"
#include "io/net/ProtocolModule.h"
#include "io/net/SocketManager.h"
#include "menu/api/IMenuManager.h"
#include "platform/mac/Charsets.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeGamePlayers.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakeNetwork.h"
#include "tests/game/net/client/TestGameClient.h"
#include "tests/programs/HeadlessScript.h"
#include "tests/support/EventPool.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/IPlayer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using namespace quor::tal2;
using tarvos::test::ScopedSlot;

bool joined(tarvos::test::TestGameClient& client, const tarvos::test::CallLog& log) {
    bool loaded = false;
    for (const std::string& line : log)
        loaded = loaded || line.rfind("load ", 0) == 0;
    return loaded && client.getLocalPlayer() && client.simulationActive();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    const int port = std::atoi(argv[1]);
    std::string name = "Anna";
    int team = 2;
    float dropRatio = 0.25f;
    std::string script;
    for (int i = 5; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--name")
            name = argv[i + 1];
        else if (option == "--team")
            team = std::atoi(argv[i + 1]);
        else if (option == "--drop")
            dropRatio = static_cast<float>(std::atof(argv[i + 1]));
        else if (option == "--script")
            script = std::filesystem::absolute(argv[i + 1]).string();
        else
            return 2;
    }
    const std::string output = std::filesystem::absolute(argv[2]).string();
    std::filesystem::current_path(argv[3]);
    // The loss simulation draws from rand; without a seed of its own it would lose what the server loses.
    std::srand(argc > 4 ? static_cast<unsigned int>(std::strtoul(argv[4], nullptr, 10)) : 2u);

    io::System::resetExactTime();  // the application's start does this before any frame
    quor::gw::installStreamManagers(quor::gw::streamManagerMakers);
    quor::network::SocketManager sockets;
    ScopedSlot<quor::network::SocketManager*> socketSlot{io::socketManager, &sockets};
    SmartPtr<io::ProtocolModule> protocol(new io::ProtocolModule());
    classManager->registerServer(protocol.get());
    // The game events come from a memory pool, which the core module would offer.
    SmartPtr<tarvos::test::MemoryPoolClass> pools(new tarvos::test::MemoryPoolClass());
    classManager->registerServer(pools.get());
    classManager->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
    SmartPtr<io::Win32FileSystem> disk(new io::Win32FileSystem());
    SmartPtr<io::FileManager> files(new io::FileManager());
    files->setBaseSystem(disk);
    ScopedSlot<io::IFileManager*> fileSlot{io::fileManager, files.get()};
    tarvos::test::CallLog log;
    tarvos::test::GamePlayerManager players;
    ScopedSlot<world::IPlayerManager*> playersSlot{world::playerManager, &players};
    tarvos::test::FakeSetup setup;
    setup.customGames = {"tarvos"};
    setup.modPaths = {"mods/tarvos/"};
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    tarvos::test::FakeMenuManager menus;
    ScopedSlot<menu::IMenuManager*> menusSlot{menu::menuManager, &menus};
    tarvos::test::FakeConsole console;
    ScopedSlot<io::Console*> consoleSlot{io::mainConsole, &console};
    tarvos::test::FakeNetworkManager replication{log};
    ScopedSlot<io::INetworkManager*> networkSlot{io::networkManager, &replication};

    int status = 1;
    {
        SmartPtr<tarvos::test::TestGameClient> client(new tarvos::test::TestGameClient());
        client->log = &log;
        client->init();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The connect handshake itself may lose its datagrams: try again until the deadline.
        int attempts = 1;
        while (client->connectToServer("127.0.0.1", port, "", 3.0f) != 1) {
            if (std::chrono::steady_clock::now() > end)
                return 1;
            ++attempts;
        }
        if (std::getenv("TARVOS_HEADLESS_TRACE"))
            std::fprintf(stderr, "connected after %d attempts\n", attempts);
        client->setPacketDropRatio(dropRatio);
        if (client->getConnection() && client->getConnection()->getGameEventManager())
            client->getConnection()->getGameEventManager()->createPlayerRequest(name, team);
        while (!joined(*client, log) && std::chrono::steady_clock::now() < end && client->getConnection()) {
            client->update(1, 1.0f / 30.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (std::getenv("TARVOS_HEADLESS_TRACE")) {
            for (const std::string& line : log)
                std::fprintf(stderr, "log: %s\n", line.c_str());
            std::fprintf(stderr, "player %p simulation %d connection %p\n",
                static_cast<void*>(client->getLocalPlayer()), client->simulationActive() ? 1 : 0,
                static_cast<void*>(client->getConnection()));
        }
        if (joined(*client, log) && !script.empty()) {
            tarvos::test::HeadlessScript play(*client, log, players, output, team);
            status = play.run(script) ? 0 : 1;
            if (std::getenv("TARVOS_HEADLESS_TRACE"))
                for (const std::string& line : log)
                    std::fprintf(stderr, "log: %s\n", line.c_str());
        } else if (joined(*client, log)) {
            status = 0;
            std::ofstream out(output);
            out << "map " << client->getGameLevelPath() << "\n";
            out << "player " << client->getLocalPlayer()->getId() << "\n";
            out << "level " << setup.clientLevelPath << "\n";
            out << "simulation " << (client->simulationActive() ? "on" : "off") << "\n";
            for (world::IPlayer* player : players.getPlayers())
                if (auto* gwPlayer = dynamic_cast<quor::gw::GWPlayer*>(player))
                    out << "players " << gwPlayer->getId() << " team " << gwPlayer->getTeam() << " "
                        << tarvos::test::logText(PSL::WidenWindows1252(gwPlayer->getName())) << "\n";
            // Some more frames so the server hears the acknowledgement before the goodbye.
            for (int i = 0; i < 30; ++i) {
                client->update(1, 1.0f / 30.0f);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        client->disconnect(1);
    }
    classManager->unregisterServer(pools.get());
    classManager->unregisterServer(protocol.get());
    return status;
}
