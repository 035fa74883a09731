#pragma once
// The on-screen graphs of network traffic that the game application shows while its net graph is on: the
// kilobytes and packets sent and received per second among them. The graphs are made on first need and live
// until the program ends; the statistics display feeds the four rate graphs and draws them all.
namespace quor::tal2 {
class ProfilerGraph;
}

namespace quor::tal2::io {

class INetworkableStats {
public:
    // Makes the graphs.
    virtual void initGraphs() = 0;
    // Null until initGraphs made them.
    virtual ProfilerGraph* getSentGraph() = 0;
    virtual ProfilerGraph* getRcvdGraph() = 0;
    virtual ProfilerGraph* getSentPacketsGraph() = 0;
    virtual ProfilerGraph* getRcvdPacketsGraph() = 0;
    // Nothing before initGraphs.
    virtual void drawGraphs() = 0;

protected:
    ~INetworkableStats() = default;
};

// Null in a program without the graphs (the server program).
extern INetworkableStats* networkableStats;

}  // namespace quor::tal2::io
