// The headless game client joins the scripted game server, each a process of its own, over 127.0.0.1 with a
// quarter of the datagrams lost each way by the transport's loss simulation (seeded). The server writes the
// port the system gave it; the client writes what it learnt once it has loaded the level, has its own player
// and runs the simulation. Every wait is bounded, and a process still running at the end is killed (the
// server ends by itself when its client's goodbye arrives, which the losses may take).
#include "tests/support/ArchiveWriter.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace tarvos::test {
namespace {

using Seconds = ChildProcess::Seconds;

// The port the server wrote, 0 while there is none; the file appears whole.
int waitForPort(const TempDir& work, Seconds limit) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(limit);
    while (std::chrono::steady_clock::now() < end) {
        if (const std::string text = work.read("port.txt"); !text.empty())
            return std::stoi(text);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

TEST(HeadlessJoin, TheClientJoinsAScriptedServerOfAnotherProcessOverLossyUdp) {
    TempDir work;
    // The client's game folder: the mod the game starts (its script and library), and the level the server
    // names, as its archive.
    work.write("game/mods/tarvos/init.con", "game.addModPath mods/TARVOS/\n");
    work.write("game/mods/tarvos/Mod.dll", "");
    work.write("game/mods/tarvos/Archives/levels/isle.tpa", packArchive({{"init.con", "rem the isle\n"}}));

    ChildProcess server = ChildProcess::withOutputTo((work.path() / "server.out").string(), TARVOS_SCRIPTED_GAME_SERVER,
        {work.file("port.txt").string(), "0.25", "8311"}, {});
    ASSERT_TRUE(server.started());
    const int port = waitForPort(work, Seconds(10));
    ASSERT_GT(port, 0) << "the server wrote no port";

    ChildProcess client = ChildProcess::withOutputTo((work.path() / "client.out").string(), TARVOS_HEADLESS_CLIENT,
        {std::to_string(port), work.file("joined.txt").string(), work.file("game").string(), "9227"}, {});
    ASSERT_TRUE(client.started());
    ASSERT_EQ(client.wait(Seconds(30)), 0) << "the client did not join within its 20 s\n" << work.read("client.out");

    EXPECT_EQ(work.read("joined.txt"),
        "map levels/isle/\n"
        "player 3\n"
        "level levels/isle/\n"
        "simulation on\n"
        "players 4 team 2 Ren\xC3\xA9\n"
        "players 3 team 2 Anna\n")
        << "the server's map, the level loaded, the own player, and the remote one's 0xE9 widened to U+00E9";
}

}  // namespace
}  // namespace tarvos::test
