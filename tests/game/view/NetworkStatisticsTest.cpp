// The network statistics: a server's connection lines in their columns with their totals, a client's
// connection, contact object and prediction mark, and the network graphs.
#include "tests/fakes/FakeNetwork.h"
#include "tests/game/view/OverlayFixture.h"
#include "world/api/GameObjectKinds.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {
namespace {

using Lines = std::vector<std::string>;
using quor::tal2::io::ConnectionStatus;

// Each test sets up a server or client game in the fakes, then compares the text lines that
// drawNetworkStats puts on the overlay, position included. Server lines come from remote players
// whose ids have an entry in game.connections, client lines from game.serverConnection. The page
// is switched on for all tests in the constructor, while the graphs have a switch of their own.
// statistics() stands for one frame and returns only that frame's lines.
class NetworkStatistics : public OverlayFixture {
protected:
    NetworkStatistics() {
        mGameSlot.set(&game);
        overlays().setShowStats(true);
    }
    // A remote player of that id whose connection (when given) has the rates.
    void remote(int id, std::optional<ConnectionStatus> status) {
        // Held by pointer so that a player keeps its address when the vector grows; the player
        // list was given a reference to it.
        auto& player = mPlayers.emplace_back(std::make_unique<FakePlayer>("p" + std::to_string(id), "Player", id));
        player->remote = true;
        players.add(*player);
        if (status)
            game.connections[id] = *status;
    }
    // Scale 1 prints as 2.0 kB/s sent, 3.0 kB/s received and 40 ms, since the page counts 1000
    // bytes to a kB.
    static ConnectionStatus rates(float scale) {
        ConnectionStatus status;
        status.bytesSent = 2000 * scale;
        status.bytesReceived = 3000 * scale;
        status.datagramsSent = 10 * scale;
        status.dataReceived = 20 * scale;
        status.outgoingLosses = 0.5f * scale;
        status.incomingLosses = 0.25f * scale;
        status.roundTripTime = static_cast<unsigned int>(40 * scale);
        return status;
    }
    Lines statistics() {
        // Empties the font's record first, so lines from an earlier frame do not mix with this
        // one's.
        drawn();
        overlays().drawNetworkStats();
        return drawn();
    }

    std::vector<std::unique_ptr<FakePlayer>> mPlayers;
    SmartPtr<SimpleObjectTemplate> soldierKind{new TemplateOf<FakeSoldier, CID_GWSoldierTemplate>("soldier")};
    SmartPtr<SimpleObjectTemplate> crateKind{new TemplateOf<SimpleObject, CID_SimpleObjectTemplate>("crate")};
    ScopedSlot<quor::tal2::io::INetworkManager*> mNetworkSlot2{quor::tal2::io::networkManager, &networkManager};
    FakeNetworkableStats graphs;
    ScopedSlot<quor::tal2::io::INetworkableStats*> mGraphsSlot{quor::tal2::io::networkableStats, &graphs};
};

TEST_F(NetworkStatistics, AServerListsItsRemoteConnectionsAndTheirMeanOverTheConnectionsCounted) {
    // The local player must not get a line.
    FakePlayer local("local", "Player", 1);
    players.add(local);
    remote(2, rates(1));
    remote(3, std::nullopt);  // its connection does not answer
    remote(4, rates(2));
    // The NumANetw. line counts these descriptors, not the players: three here although only two
    // connections answer.
    networkManager.descriptors = {{513, nullptr}, {514, nullptr}, {515, nullptr}};
    // The totals are means over the two that answer, not the three remote players: (10 + 20) / 2 =
    // 15.0 p/s and (2 + 4) / 2 = 3.0 kB/s sent, (3 + 6) / 2 = 4.5 kB/s received.
    EXPECT_EQ(statistics(),
        (Lines{"204,200 C:2 P:040 ms S:(10.0 p/s|2.0 kB/s|0.5) R:(20.0 p/s|3.0 kB/s|0.2)",
            "204,212 C:4 P:080 ms S:(20.0 p/s|4.0 kB/s|1.0) R:(40.0 p/s|6.0 kB/s|0.5)", "4,224 NumANetw. 3",
            "4,236 Server Totals Send:(15.0 p/s|3.0 kB/s) Recv:(30.0 p/s|4.5 kB/s)"}));
    // Without the statistics page a server shows none of it; without a connection no totals.
    overlays().setShowStats(false);
    EXPECT_TRUE(statistics().empty());
    overlays().setShowStats(true);
    // With no connection counted there is nothing to take a mean of, and the remaining line moves
    // up to 200.
    game.connections.clear();
    EXPECT_EQ(statistics(), (Lines{"4,200 NumANetw. 3"}));
}

TEST_F(NetworkStatistics, MoreThanSeventeenConnectionsContinueInASecondColumn) {
    for (int id = 1; id <= 19; ++id)
        remote(id, rates(1));
    const Lines lines = statistics();
    // 19 connection lines and the two lines that close the page.
    ASSERT_EQ(lines.size(), 21u);
    // Lines are 12 apart, so the seventeenth is at 200 + 16 * 12 = 392; the next starts again at
    // 200, 200 further right.
    EXPECT_EQ(lines[16].substr(0, 14), "204,392 C:17 P");
    EXPECT_EQ(lines[17].substr(0, 14), "404,200 C:18 P");
    EXPECT_EQ(lines[18].substr(0, 14), "404,212 C:19 P");
    // The closing lines follow the last connection line, here the second one of the second column
    // at 212, not the bottom of the longer first column.
    EXPECT_EQ(lines[19], "4,224 NumANetw. 0");
    EXPECT_EQ(lines[20].substr(0, 26), "4,236 Server Totals Send:(");
}

TEST_F(NetworkStatistics, AClientShowsItsConnectionOrZerosTheContactObjectAndTheSpecialPrediction) {
    game.isServer = false;
    game.isClient = true;
    game.timeMs = 1500;
    // No server connection is set yet, so the rates and the ping print as zeros while the game
    // time of 1500 ms still shows as 1.50.
    EXPECT_EQ(statistics(),
        (Lines{"4,390 Time: 1.50 Sent: 0.0 kB/s Rcvd: 0.0 kB/s", "4,400 Sent: 0.0 p/s Rcvd: 0.0 p/s Ping    0 ms"}));
    game.serverConnection = rates(1);
    networkManager.specialPredict = true;
    // The local soldier touched a crate.
    auto* soldier = make<FakeSoldier>(*soldierKind);
    soldier->contact = make(*crateKind);
    TeamPlayer pat("Pat", 1, 1);
    pat.vehicle = soldier;
    players.localHuman = &pat;
    EXPECT_EQ(statistics(),
        (Lines{"4,390 Time: 1.50 Sent: 2.0 kB/s Rcvd: 3.0 kB/s", "4,400 Sent: 10.0 p/s Rcvd: 20.0 p/s Ping   40 ms",
            "4,410 ContactObject: crate", "4,420 ** SpecialPredictActive **"}));
    // A dead player's soldier is not asked.
    pat.alive = false;
    // The two connection lines and the prediction mark remain; only the contact line goes.
    EXPECT_EQ(statistics().size(), 3u);
    // The player list belongs to the fixture and outlives pat, so it must not keep a pointer to
    // it.
    players.localHuman = nullptr;
}

TEST_F(NetworkStatistics, AClientsNetGraphsAreMadeOnceAndFedFourSamplesAFrame) {
    game.isServer = false;
    game.isClient = true;
    game.serverConnection = rates(1);
    // With the page off, no text comes back and the graphs are shown to depend on their own switch
    // alone.
    overlays().setShowStats(false);
    overlays().setShowNetGraph(true);
    EXPECT_TRUE(statistics().empty());
    // A second frame: the graphs are drawn and fed again but not made again.
    statistics();
    EXPECT_EQ(graphs.inits, 1);
    EXPECT_EQ(graphs.draws, 2);
    ASSERT_NE(graphs.getSentGraph(), nullptr);
    const auto samples = [&](int i) { return static_cast<RecordingProfilerGraph*>(graphs.graphs[i].get())->samples; };
    // Each graph gets one sample a frame, in the page's units: kB sent, kB received, then
    // datagrams sent and received.
    EXPECT_EQ(samples(0), (std::vector<float>{2.0f, 2.0f}));
    EXPECT_EQ(samples(1), (std::vector<float>{3.0f, 3.0f}));
    EXPECT_EQ(samples(2), (std::vector<float>{10.0f, 10.0f}));
    EXPECT_EQ(samples(3), (std::vector<float>{20.0f, 20.0f}));
    // Without a graph factory the graphs never come, and nothing is fed.
    FakeNetworkableStats none;
    mGraphsSlot.set(&none);
    installRecordingProfilerGraphs(false);
    statistics();
    statistics();
    // Making the graphs is tried again on each frame while there are none, and the draw call is
    // still made.
    EXPECT_EQ(none.inits, 2);
    EXPECT_EQ(none.draws, 2);
}

TEST_F(NetworkStatistics, NothingWithoutANetworkedGame) {
    remote(2, rates(1));
    game.networked = false;
    EXPECT_TRUE(statistics().empty());
    // No game at all must be handled like a game without a network: no lines.
    mGameSlot.set(nullptr);
    EXPECT_TRUE(statistics().empty());
}

}  // namespace
}  // namespace tarvos::test
