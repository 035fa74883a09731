// The game's traffic graphs through recording graphs: the settings of each, drawing before and after they
// exist, and the bits each kind of networkable read, in the graphs' order, each taken once.
#include "tests/fakes/RecordingProfilerGraph.h"

#include "game/net/NetworkableCounters.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "io/net/client/NetworkableStats.h"
#include "world/replication/EngineNetworkable.h"
#include "world/replication/FireArmsNetworkable.h"
#include "world/replication/FreeCameraNetworkable.h"
#include "world/replication/GWSoldierNetworkable.h"
#include "world/replication/ItemNetworkable.h"
#include "world/replication/ObjectiveNetworkable.h"
#include "world/replication/ProjectileNetworkable.h"
#include "world/replication/RotationalBundleNetworkable.h"
#include "world/replication/SimpleObjectNetworkable.h"
#include "world/replication/SpringNetworkable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using io::NetworkableStats;
using Colour = ProfilerGraph::Colour;

// Checks the traffic graphs that NetworkableStats makes and draws, and the bit counts it gathers
// for them. The fixture swaps in graphs that record their settings, so initGraphs builds recording
// objects that the tests then read through the stats getters. Those records and the switch are
// shared by the whole program, so the fixture clears and restores them around each test. The
// counter test stands outside the fixture and works on static counters instead, filling them,
// reading them through getBitsReadLastFrame and then reading again.
class NetworkGraphs : public ::testing::Test {
protected:
    // The records are the program's: other tests may have drawn graphs before.
    NetworkGraphs() {
        // The stats member already exists when this body runs. That does no harm, because the
        // tests get their graphs from initGraphs, which they call only after the recording kind is
        // installed.
        clearRecords();
        installRecordingProfilerGraphs(true);
    }
    // Runs before the stats member is destroyed, so the recording kind is switched off while the
    // graphs may still exist. The lists are emptied last so that no pointer to a graph of this
    // test stays in them.
    ~NetworkGraphs() override {
        installRecordingProfilerGraphs(false);
        clearRecords();
    }
    static void clearRecords() {
        RecordingProfilerGraph::rendered().clear();
        RecordingBlockGraph::rendered().clear();
        renderedGraphs().clear();
    }
    // The cast is unchecked and holds only for graphs made while the recording kind is installed,
    // which the constructor sees to.
    static RecordingProfilerGraph& line(ProfilerGraph* graph) { return *static_cast<RecordingProfilerGraph*>(graph); }

    NetworkableStats stats;
};

TEST_F(NetworkGraphs, EachLineGraphIsMadeWithItsSettings) {
    stats.initGraphs();
    // One expected graph. The colours, thresholds and added samples are compared whole, so a graph
    // that gets one sample too many fails as surely as one that gets none.
    struct Row {
        const char* name;
        ProfilerGraph* graph;
        short samples;
        tagRECT rectangle;
        std::vector<Colour> colours;
        float high, maxY;
        bool minMax;
        std::vector<float> samplesAdded;
    };
    const Colour red{255, 0, 0, 255}, blue{0, 0, 255, 255}, magenta{255, 0, 255, 255};
    const Colour sent{255, 100, 100, 255}, rcvd{100, 255, 100, 255};
    const Colour sentPackets{255, 200, 200, 255}, rcvdPackets{200, 255, 200, 255};
    // The in and out packet graphs share a rectangle, as do sent and received, and the two packet
    // counts, so each pair is laid over the other. Only the in-packet graph shows its minimum and
    // maximum, and the last two rows expect no sample at all.
    const Row rows[] = {
        {"in-packet", stats.getInPacketGraph(), 200, {250, 400, 450, 480}, {red, red, red}, 600, 5120, true, {1.0f}},
        {"out-packet", stats.getOutPacketGraph(), 200, {250, 400, 450, 480}, {blue, blue, magenta}, 600, 5120, false,
            {1.0f}},
        {"sent", stats.getSentGraph(), 200, {0, 500, 200, 580}, {sent, sent, sent}, 12, 12, false, {1.0f}},
        {"received", stats.getRcvdGraph(), 200, {0, 500, 200, 580}, {rcvd, rcvd, rcvd}, 12, 12, false, {1.0f}},
        {"sent packets", stats.getSentPacketsGraph(), 100, {250, 500, 450, 580},
            {sentPackets, sentPackets, sentPackets}, 12, 100, false, {}},
        {"received packets", stats.getRcvdPacketsGraph(), 100, {250, 500, 450, 580},
            {rcvdPackets, rcvdPackets, rcvdPackets}, 12, 100, false, {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A missing graph has to end the test here, because the next line dereferences it.
        ASSERT_NE(row.graph, nullptr);
        const RecordingProfilerGraph& graph = line(row.graph);
        EXPECT_EQ(graph.sampleCount, row.samples);
        // tagRECT has no equality operator, so the four edges are compared as a list, which also
        // prints them on failure.
        EXPECT_EQ(std::vector<long>({graph.rectangle.left, graph.rectangle.top, graph.rectangle.right,
                      graph.rectangle.bottom}),
            std::vector<long>({row.rectangle.left, row.rectangle.top, row.rectangle.right, row.rectangle.bottom}));
        EXPECT_EQ(graph.colours, row.colours);
        EXPECT_EQ(graph.lowThreshold, 0.0f);
        EXPECT_EQ(graph.highThreshold, row.high);
        EXPECT_TRUE(graph.thresholdsUsed);
        EXPECT_EQ(graph.minY, 0.0f);
        EXPECT_EQ(graph.maxY, row.maxY);
        EXPECT_EQ(graph.minMaxShown, row.minMax);
        EXPECT_EQ(graph.samples, row.samplesAdded);
    }
    // The second value is the number of series: 5 for the manager graph and 15 for the ghost
    // graph, the same 15 as the number of counts the last test reads.
    const std::pair<ProfilerBlockGraph*, short> blocks[] = {{stats.getRcvdMngrGraph(), 5}, {stats.getRcvdGhostGraph(), 15}};
    for (const auto& [made, series] : blocks) {
        ASSERT_NE(made, nullptr);
        const auto& graph = *static_cast<RecordingBlockGraph*>(made);
        EXPECT_EQ(graph.sampleCount, 400);
        EXPECT_EQ(graph.seriesCount, series);
        // There must be one colour for each series, 15 for the ghost graph.
        EXPECT_EQ(graph.colours.size(), static_cast<std::size_t>(series));
        EXPECT_EQ(graph.maxY, 5120.0f);
    }
    EXPECT_EQ(static_cast<RecordingBlockGraph*>(stats.getRcvdGhostGraph())->rectangle.top, 500);
}

// The first drawGraphs comes before initGraphs and must leave the list empty rather than touch
// graphs that do not exist. The second must draw each graph once.
TEST_F(NetworkGraphs, TheyAreDrawnOnlyOnceMadeInTheirOrder) {
    stats.drawGraphs();
    EXPECT_TRUE(renderedGraphs().empty());
    stats.initGraphs();
    stats.drawGraphs();
    // Plain addresses let line graphs and block graphs stand in one list. Out-packet comes before
    // in-packet here, unlike in the settings table above.
    const std::vector<const void*> order = {stats.getOutPacketGraph(), stats.getInPacketGraph(), stats.getSentGraph(),
        stats.getRcvdGraph(), stats.getSentPacketsGraph(), stats.getRcvdPacketsGraph(), stats.getRcvdMngrGraph(),
        stats.getRcvdGhostGraph()};
    EXPECT_EQ(renderedGraphs(), order);
}

TEST(NetworkCounters, EachKindsBitsAreTakenOnceInTheGraphsOrder) {
    quor::gw::installNetworkableCounters(true);
    // The order of this array is what is under test: element i must come back at index i.
    unsigned int* counters[] = {&world::SimpleObjectNetworkable::m_bitsReadThisFrame,
        &world::RotationalBundleNetworkable::m_bitsReadThisFrame, &world::FreeCameraNetworkable::m_bitsReadThisFrame,
        &world::GWSoldierNetworkable::m_bitsReadThisFrame, &world::ItemNetworkable::m_bitsReadThisFrame,
        &world::SpringNetworkable::m_bitsReadThisFrame, &world::PlayerControlObjectNetworkable::m_bitsReadThisFrame,
        &world::KitNetworkable::m_bitsReadThisFrame, &world::ProjectileNetworkable::m_bitsReadThisFrame,
        &world::FireArmsNetworkable::m_bitsReadThisFrame, &world::ControlPointNetworkable::m_bitsReadThisFrame,
        &world::EngineNetworkable::m_bitsReadThisFrame, &quor::gw::GWPlayer::m_bitsReadThisFrame,
        &world::ScoreManager::m_bitsReadThisFrame};
    std::vector<float> wanted;
    for (std::size_t i = 0; i < std::size(counters); ++i) {
        *counters[i] = static_cast<unsigned int>(10 + i);
        // The fourteen counters get 10 to 23, each a different number, so two kinds that changed
        // places would show.
        wanted.push_back(static_cast<float>(10 + i));
    }
    // The spawn point manager's count is the fifteenth and last, and continues the run with 24.
    quor::gw::GWSpawnPointManager::m_bitsReadThisFrame = 24;
    wanted.push_back(24.0f);
    // Filled with -1, which no counter holds, so an element that the call leaves unwritten fails
    // the comparison.
    std::vector<float> read(15, -1.0f);
    EXPECT_TRUE(NetworkableStats::getBitsReadLastFrame(read.data(), 15));
    EXPECT_EQ(read, wanted);
    // Nothing has counted since the first call, so the second still succeeds but finds zeros:
    // reading a count also resets it.
    EXPECT_TRUE(NetworkableStats::getBitsReadLastFrame(read.data(), 15));
    EXPECT_EQ(read, std::vector<float>(15, 0.0f));
    // The checks above are EXPECTs, which do not leave the test, so a failure still reaches this
    // line and the counters do not stay installed for later tests.
    quor::gw::installNetworkableCounters(false);
}

}  // namespace
}  // namespace tarvos::test
