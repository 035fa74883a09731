// Eight headless clients, each losing a quarter of the datagrams it sends, join the demo level on
// tarvos-ded in turn, play, meet at an idle point, leave, and join again after the round's end and the map's
// restart. At each idle point every client's players equal the server's, and every client sees each soldier in
// its scope where the server has it (its remote console's Object commands); no client is dropped, no action
// buffer reaches 46, the server sends no client more datagrams a second than the LAN class's updates and the
// acknowledgements, each client process ends cleanly (its sanitizers included), and once the last has left
// the server has no player and holds what it held at its start (its record of players, ghosts, updates,
// packet records and events while no client is connected).
#include "tests/milestone/LoopbackGame.h"
#include "tests/support/DemoRootCopy.h"

#include <sstream>
#include <thread>

namespace tarvos::test {
namespace {

constexpr int kClients = 8;
constexpr int kSoakRoundSeconds = 50;
constexpr float kDrop = 0.25f;

class LoopbackSoak : public LoopbackGame {
protected:
    std::string signal(const std::string& name) const { return (mWork.path() / name).string(); }

    std::vector<std::string> script(int phase) const {
        const std::string p = std::to_string(phase);
        return {"spawn 60", "throttle 1 30", "turn -0.5 10", "fire 2", "idle 1", "view",
            "await " + signal("meet" + p) + " 120", "idle 2", "view", "await " + signal("leave" + p) + " 120", "leave"};
    }

    static std::string nameOf(int client) { return "Soak" + std::to_string(client); }
    static std::size_t viewCount(const std::string& views) {
        std::size_t count = 0;
        for (std::size_t at = views.find("end\n"); at != std::string::npos; at = views.find("end\n", at + 1))
            ++count;
        return count;
    }

    // The server's records of what it holds while no client is connected, in order.
    std::vector<std::string> clientlessRecords() const {
        std::vector<std::string> records;
        const std::string key = "No client connected: ";
        for (const std::string& line : linesOf(serverOutput()))
            if (const std::size_t at = line.find(key); at != std::string::npos)
                records.push_back(line.substr(at + key.size()));
        return records;
    }

    // One phase: the clients join one after another, meet, are compared with the server, and leave.
    void playPhase(int phase, CheckReport& report) {
        std::vector<ChildProcess> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.push_back(
                startClient(nameOf(i), 1 + i % 2, kDrop, script(phase), static_cast<unsigned int>(100 * phase + i)));
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        std::map<int, std::string> server;
        const bool allIn = eventually(
            [&] {
                server = serverPlayers();
                return server.size() == static_cast<std::size_t>(kClients);
            },
            std::chrono::seconds(120));
        // They meet once every client has played its part (its first view): a soldier that spawns late must
        // not push one whose client has already looked.
        const auto viewsWritten = [&](std::size_t count) {
            return eventually(
                [&] {
                    for (int i = 0; i < kClients; ++i)
                        if (viewCount(views(nameOf(i))) < count && clients[i].running())
                            return false;
                    return true;
                },
                std::chrono::seconds(90));
        };
        const bool played = viewsWritten(1);
        std::ofstream(signal("meet" + std::to_string(phase))) << "\n";
        const bool viewed = played && viewsWritten(2);
        const std::map<int, std::string> atIdle = serverPlayers();
        std::vector<std::string> soldiers;
        for (int i = 0; i < kClients; ++i)
            soldiers.push_back(nameOf(i) + "demo_soldier_team" + std::to_string(1 + i % 2));
        const std::map<std::string, ClientView::Position> serverSoldiers = serverPositions(soldiers);
        std::ofstream(signal("leave" + std::to_string(phase))) << "\n";

        int agreeing = 0, dropped = 0, unclean = 0, seeing = 0, keeping = 0;
        std::string apart, traffic;
        std::size_t longest = 0;
        std::string detail;
        for (int i = 0; i < kClients; ++i) {
            const int status = clients[i].wait(ChildProcess::Seconds(60));
            const ClientViews played = readClientViews(views(nameOf(i)));
            dropped += played.failure == "dropped" ? 1 : 0;
            unclean += status != 0 ? 1 : 0;
            if (status != 0)
                detail += nameOf(i) + " ended " + std::to_string(status) + " " + played.failure + "; ";
            if (played.views.empty())
                continue;
            const ClientView& view = played.views.back();
            longest = std::max(longest, view.actions);
            // At the idle point, its traffic a second each way.
            keeping += view.traffic && withinLanBound(*view.traffic) ? 1 : 0;
            traffic += nameOf(i) + " " + (view.traffic ? trafficText(*view.traffic) : std::string("none")) + "; ";
            std::map<int, std::string> names;
            for (const auto& [id, player] : view.players)
                names[id] = player.name;
            agreeing += names == atIdle ? 1 : 0;
            // Every soldier is listed, those of the own team in scope (team mates always are), and every
            // soldier in scope sits where the server has it.
            bool teamInScope = true;
            for (int j = i % 2; j < kClients; j += 2)
                teamInScope = teamInScope && view.soldiers.count(soldiers[static_cast<std::size_t>(j)]);
            const std::string mine = positionsApart(view.soldiers, serverSoldiers);
            seeing += view.soldiers.size() + view.unscoped.size() == soldiers.size() && teamInScope && mine.empty();
            if (!mine.empty())
                apart += nameOf(i) + ": " + mine;
        }
        const std::string p = "phase " + std::to_string(phase) + " ";
        report.require(p + "players", allIn && viewed && agreeing == kClients,
            std::to_string(agreeing) + " of " + std::to_string(kClients) + " clients list the server's " +
                std::to_string(atIdle.size()) + " players");
        report.require(p + "positions", serverSoldiers.size() == soldiers.size() && seeing == kClients,
            std::to_string(seeing) + " of " + std::to_string(kClients) + " clients see their team's soldiers and " +
                "every other soldier in their scope where the server has it (the server has " +
                std::to_string(serverSoldiers.size()) + ") " + apart);
        report.require(p + "connections", dropped == 0 && unclean == 0,
            std::to_string(dropped) + " dropped, " + std::to_string(unclean) + " unclean ends " + detail);
        report.require(p + "traffic", viewed && keeping == kClients,
            std::to_string(keeping) + " of " + std::to_string(kClients) + " clients were sent at most " +
                std::to_string(lanDatagramsBound()) + " datagrams a second: " + traffic);
        report.require(p + "actions", longest < kActionBufferLimit, "longest buffer " + std::to_string(longest));
        report.require(p + "left", eventually([&] { return serverPlayers().empty(); }, std::chrono::seconds(40)),
            "the server has no player once all left");
        // The server's own record once its last client went: what it holds then, against its start.
        std::vector<std::string> records;
        const bool reported = eventually(
            [&] {
                records = clientlessRecords();
                return records.size() >= static_cast<std::size_t>(phase) + 1;
            },
            std::chrono::seconds(40));
        report.require(p + "pools", reported && records.back() == records.front(),
            (records.empty() ? std::string("no record")
                             : "at the start " + records.front() + ", now " + records.back()));
    }
};

TEST_F(LoopbackSoak, EightLossyClientsJoinPlayLeaveAndRejoinAcrossARoundEndAndAgreeAtEveryIdlePoint) {
    const auto started = std::chrono::steady_clock::now();
    // The clients lose a quarter of what they send; the server none yet: a join whose level message or connect
    // answer the server loses stalls (docs/status.md).
    ASSERT_TRUE(startServer(kSoakRoundSeconds, 0.0f)) << serverOutput();
    CheckReport report("loopback-soak.txt");
    playPhase(1, report);
    // The round ends at its time limit; the next begins on the restarted map after the start delay.
    std::this_thread::sleep_until(started + std::chrono::seconds(kSoakRoundSeconds + 5));
    playPhase(2, report);
    EXPECT_EQ(stopServer(), 0) << serverOutput();
    const std::string log = eventLog();
    report.require("round end",
        log.find("<gw:roundstats") != std::string::npos &&
            log.find("<gw:event name=\"restartMap\"") != std::string::npos,
        "the event log holds a round's statistics and the map's restart between the phases");
}

}  // namespace
}  // namespace tarvos::test
