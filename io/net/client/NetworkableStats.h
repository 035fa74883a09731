#pragma once
// NetworkableStats: the game application's on-screen graphs of network traffic while its net graph is on:
// the size of each packet received and sent, kilobytes and packets per second each way, and the bits
// received per stream and per kind of networkable. The graphs come from the profiler's graph factories when
// initGraphs makes them (none without a factory) and live until the program ends. The server program has
// none.
#include "core/ProfilerGraph.h"
#include "io/api/INetworkableStats.h"
#include "io/api/NetworkableCounters.h"

#include <memory>

namespace quor::tal2::io {

class NetworkableStats final : public INetworkableStats {
public:
    static constexpr short kManagerSeries = 5;
    static constexpr short kGhostSeries = NCCount;

    // The game's one instance, which networkableStats points at.
    static NetworkableStats& instance();

    NetworkableStats() = default;
    NetworkableStats(const NetworkableStats&) = delete;
    NetworkableStats& operator=(const NetworkableStats&) = delete;
    ~NetworkableStats() = default;

    // Makes the eight graphs with their rectangles, colours, thresholds and ranges.
    void initGraphs() override;
    ProfilerGraph* getSentGraph() override { return m_sentGraph.get(); }
    ProfilerGraph* getRcvdGraph() override { return m_rcvdGraph.get(); }
    ProfilerGraph* getSentPacketsGraph() override { return m_sentPacketsGraph.get(); }
    ProfilerGraph* getRcvdPacketsGraph() override { return m_rcvdPacketsGraph.get(); }
    // Out-packet, in-packet, sent, received, sent packets, received packets, stream blocks, ghost blocks;
    // nothing before initGraphs.
    void drawGraphs() override;

    // What the game client feeds.
    ProfilerGraph* getInPacketGraph() { return m_inPacketGraph.get(); }
    ProfilerGraph* getOutPacketGraph() { return m_outPacketGraph.get(); }
    ProfilerBlockGraph* getRcvdMngrGraph() { return m_rcvdMngrGraph.get(); }
    ProfilerBlockGraph* getRcvdGhostGraph() { return m_rcvdGhostGraph.get(); }

    // The 15 kinds' counters in their order into out as floats, each counter set to 0; no more than count
    // are stored. False without out.
    static bool getBitsReadLastFrame(float* out, int count);

private:
    std::unique_ptr<ProfilerBlockGraph> m_rcvdGhostGraph;
    std::unique_ptr<ProfilerBlockGraph> m_rcvdMngrGraph;
    std::unique_ptr<ProfilerGraph> m_rcvdPacketsGraph;
    std::unique_ptr<ProfilerGraph> m_sentPacketsGraph;
    std::unique_ptr<ProfilerGraph> m_rcvdGraph;
    std::unique_ptr<ProfilerGraph> m_sentGraph;
    std::unique_ptr<ProfilerGraph> m_inPacketGraph;
    std::unique_ptr<ProfilerGraph> m_outPacketGraph;
};

}  // namespace quor::tal2::io
