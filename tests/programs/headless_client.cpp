// The game client without a window: the game application's engine and world without renderer, sound, input
// devices and menus (HeadlessGame.h), in its game folder argv[3], with the real game client. It connects to
// 127.0.0.1:<argv[1]> losing a quarter of its datagrams, asks to join team 2 as "Anna", and once the level is
// loaded, its player made and the simulation on, writes what it learnt to argv[2]: the server's map, its
// player id, the level path and the players (names widened from Windows-1252 and written as UTF-8). argv[4]
// is the seed of its losses. It gives up after 20 s (exit 1).
//
// Options after those: --name NAME, --team N, --drop RATIO (its losses), and --script FILE, which plays the
// file's lines once joined instead (HeadlessScript.h) and writes its views to argv[2].
#include "game/app/Setup.h"
#include "game/net/client/GameClient.h"
#include "game/rules/GWPlayer.h"
#include "platform/mac/Charsets.h"
#include "tests/fakes/CallLog.h"
#include "tests/programs/HeadlessGame.h"
#include "tests/programs/HeadlessScript.h"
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

// The join's own output: what the client learnt of the server's game.
void writeJoined(quor::gw::GameClient& client, quor::gw::Setup& application, const std::string& output) {
    std::ofstream out(output);
    out << "map " << client.getGameLevelPath() << "\n";
    out << "player " << client.getLocalPlayer()->getId() << "\n";
    out << "level " << application.getGameLevelPath() << "\n";
    out << "simulation " << (client.simulationActive() ? "on" : "off") << "\n";
    if (world::playerManager)
        for (world::IPlayer* player : world::playerManager->getPlayers())
            if (auto* gwPlayer = dynamic_cast<quor::gw::GWPlayer*>(player))
                out << "players " << gwPlayer->getId() << " team " << gwPlayer->getTeam() << " "
                    << tarvos::test::logText(PSL::WidenWindows1252(gwPlayer->getName())) << "\n";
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

    int status = 1;
    {
        tarvos::test::HeadlessGame headless;
        // The loss simulation draws from rand; without a seed of its own it would lose what the server loses.
        // The application object seeds it with the clock, so the seed comes after.
        std::srand(argc > 4 ? static_cast<unsigned int>(std::strtoul(argv[4], nullptr, 10)) : 2u);
        if (!headless.start())
            return 1;
        // A scripted client joins beside others that load at the same time, over a link losing both ways.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(script.empty() ? 20 : 60);
        const bool joined = headless.join(port, name, team, dropRatio, end);
        quor::gw::GameClient& client = *headless.client();
        if (std::getenv("TARVOS_HEADLESS_TRACE"))
            std::fprintf(stderr, "player %p simulation %d connection %p level %s\n",
                static_cast<void*>(client.getLocalPlayer()), client.simulationActive() ? 1 : 0,
                static_cast<void*>(client.getConnection()), client.getGameLevelPath().c_str());
        if (joined && !script.empty()) {
            tarvos::test::HeadlessScript play(client, output, team);
            status = play.run(script) ? 0 : 1;
        } else if (!joined) {
            // Why, for the test's report.
            std::ofstream(output) << "failed join: " << client.getStateString() << ", "
                                  << (client.getConnection() ? "connected" : "no connection") << ", kick \""
                                  << client.getLastKickMessage() << "\", level \"" << client.getGameLevelPath()
                                  << "\", " << (client.getLocalPlayer() ? "a" : "no") << " local player, simulation "
                                  << (client.simulationActive() ? "on" : "off") << "\n";
        } else {
            status = 0;
            writeJoined(client, headless.application(), output);
            // Some more frames so the server hears the acknowledgement before the goodbye.
            for (int i = 0; i < 30; ++i) {
                client.update(1, 1.0f / 30.0f);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
    return status;
}
