// One headless client plays a round of the demo level on tarvos-ded over 127.0.0.1, once without losses and
// once losing a quarter of the datagrams the client sends. Each run writes a report of one line per check
// (loopback-play-<drop>.txt beside the test program) and passes when the client and the server agree.
#include "tests/milestone/LoopbackGame.h"
#include "tests/support/DemoRootCopy.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tarvos::test {
namespace {

constexpr int kRoundSeconds = 60;
constexpr int kShots = 3;

const std::vector<std::string> kScript = {
    "view",  // joined
    "spawn 30",
    "view",  // spawned
    "throttle 1 60",
    "turn 0.5 15",
    "fire " + std::to_string(kShots),
    "idle 2",
    "view",  // after the input
    "until endgame 120",
    "idle 3",
    "view",  // the round over, its statistics in
    "leave",
};

std::string playerText(const std::map<int, std::string>& players) {
    std::string text;
    for (const auto& [id, name] : players)
        text += std::to_string(id) + "=" + name + " ";
    return text;
}

std::map<int, std::string> namesOf(const ClientView& view) {
    std::map<int, std::string> names;
    for (const auto& [id, player] : view.players)
        names[id] = player.name;
    return names;
}

class LoopbackPlay : public LoopbackGame, public ::testing::WithParamInterface<float> {};

TEST_P(LoopbackPlay, TheClientJoinsSpawnsMovesFiresAndEndsTheRoundAsTheServerSays) {
    const float drop = GetParam();
    // The client loses what it sends; the server nothing yet: a join whose level message or connect answer the
    // server loses stalls (docs/status.md).
    ASSERT_TRUE(startServer(kRoundSeconds, 0.0f)) << serverOutput();
    ChildProcess client = startClient("Anna", 1, drop, kScript, drop == 0.0f ? 31u : 4711u);
    ASSERT_TRUE(client.started());
    // The server's players and soldier while the client plays: once it has written the view after its input
    // (it idles on towards the round's end meanwhile).
    const std::string soldier = "Anna" + std::string("demo_soldier_team1");
    EXPECT_TRUE(eventually([&] { return views("Anna").find("view 2\n") != std::string::npos || !client.running(); },
        std::chrono::seconds(90)));
    const std::map<int, std::string> serverSide = serverPlayers();
    const std::map<std::string, ClientView::Position> serverSoldier = serverPositions({soldier});
    EXPECT_EQ(client.wait(ChildProcess::Seconds(120)), 0) << readFile(mWork.path() / "Anna.out") << views("Anna");
    EXPECT_EQ(stopServer(), 0) << serverOutput();

    const ClientViews played = readClientViews(views("Anna"));
    ASSERT_EQ(played.views.size(), 4u) << views("Anna");
    const ClientView& joined = played.views[0];
    const ClientView& spawned = played.views[1];
    const ClientView& moved = played.views[2];
    const ClientView& ended = played.views[3];
    const int own = spawned.player;
    std::ostringstream name;
    name << "loopback-play-" << static_cast<int>(drop * 100.0f) << ".txt";
    CheckReport report(name.str());

    report.require("players", !serverSide.empty() && serverSide == namesOf(moved),
        "server " + playerText(serverSide) + "client " + playerText(namesOf(moved)));

    const std::vector<int> spawns = spawnsInEventLog(eventLog());
    const bool serverSpawned = std::find(spawns.begin(), spawns.end(), own) != spawns.end();
    const bool clientAlive = spawned.players.count(own) && spawned.players.at(own).alive;
    report.require("spawn", serverSpawned && clientAlive && spawned.vehicle >= 0,
        std::string("server spawn event ") + (serverSpawned ? "yes" : "no") + ", client alive " +
            (clientAlive ? "yes" : "no") + " in vehicle " + std::to_string(spawned.vehicle) + " (was " +
            std::to_string(joined.vehicle) + ")");

    // The spawn screen's figure: the server's seconds to the player's spawn, never the client's unset -1.
    report.require("spawn timer", joined.respawn && *joined.respawn >= 0,
        "the joined client's seconds to its spawn " + (joined.respawn ? std::to_string(*joined.respawn) : "?"));

    const bool positions = spawned.soldiers.count(soldier) && moved.soldiers.count(soldier);
    const float moving = positions ? distance(spawned.soldiers.at(soldier), moved.soldiers.at(soldier)) : 0.0f;
    const std::map<std::string, ClientView::Position> ownSoldier =
        positions ? std::map<std::string, ClientView::Position>{{soldier, moved.soldiers.at(soldier)}}
                  : std::map<std::string, ClientView::Position>{};
    const std::string apart = positionsApart(ownSoldier, serverSoldier);
    report.require("move", positions && moving > 2.0f,
        positions ? "the soldier moved " + std::to_string(moving) + " units" : "the client saw no soldier");
    report.require("move agreement", positions && apart.empty(), apart.empty() ? "client and server agree" : apart);

    int shotsCounted = 0;
    for (const auto& [weapon, count] : ended.shots)
        shotsCounted += count;
    const bool ammunition = spawned.ammo && moved.ammo;
    report.require("fire", ammunition && *spawned.ammo - *moved.ammo == kShots,
        "rounds " + (ammunition ? std::to_string(*spawned.ammo) + " -> " + std::to_string(*moved.ammo) : "?"));
    report.require("fire counted", shotsCounted == kShots,
        "shots the server counted " + std::to_string(shotsCounted) + " of " + std::to_string(kShots));

    // After its input, the client's traffic a second each way (the server's part against the LAN class's).
    report.require("traffic", moved.traffic.has_value(),
        moved.traffic ? trafficText(*moved.traffic) + ", bound " + std::to_string(lanDatagramsBound()) + " sent"
                      : "the client gave no traffic");

    std::size_t longest = 0;
    for (const ClientView& view : played.views)
        longest = std::max(longest, view.actions);
    report.require("round",
        spawned.status == "playing" && moved.status == "playing" && ended.status == "endgame" &&
            longest < kActionBufferLimit,
        "status " + spawned.status + ", " + moved.status + ", " + ended.status + "; longest action buffer " +
            std::to_string(longest));
    if (HasFailure())
        ADD_FAILURE() << "the client's views:\n"
                      << views("Anna") << "its output:\n"
                      << readFile(mWork.path() / "Anna.out") << "the server's output:\n"
                      << serverOutput() << "its event log:\n"
                      << eventLog();
}

TEST(LoopbackErrorLines, EveryErrorAssertionAndSanitizerLineIsNamedWithItsFileAndLine) {
    const std::string output = "Starting tarvos-ded ...\n"
                               "Error mods/TARVOS/Settings/Profile.con (2): game.setProfile \"Custom\"\n"
                               "Warning :0: no sound\n"
                               "Assert Mesh.cpp:12: index\n"
                               "an Error inside a line is none\n"
                               "==7==ERROR: AddressSanitizer: heap-use-after-free\n"
                               "Game.cpp:9:3: runtime error: signed integer overflow\n";
    EXPECT_EQ(errorLines("server.out", output),
        "server.out:2: Error mods/TARVOS/Settings/Profile.con (2): game.setProfile \"Custom\"\n"
        "server.out:4: Assert Mesh.cpp:12: index\n"
        "server.out:6: ==7==ERROR: AddressSanitizer: heap-use-after-free\n"
        "server.out:7: Game.cpp:9:3: runtime error: signed integer overflow\n");
    EXPECT_EQ(errorLines("Anna.out", "Log :0: joined\nInfo x:1: y\n"), "");
}

INSTANTIATE_TEST_SUITE_P(DropRatios, LoopbackPlay, ::testing::Values(0.0f, 0.25f),
    [](const ::testing::TestParamInfo<float>& info) { return info.param == 0.0f ? "NoLoss" : "QuarterLost"; });

}  // namespace
}  // namespace tarvos::test
