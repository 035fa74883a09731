#pragma once
// The game client's frame clock: whether the server lets it simulate, the time between two frames, and the
// ticks it simulated.
namespace quor::gw {

class ClientTicks {
public:
    static constexpr int kMaxTicksPerFrame = 10;

    bool simulationActive() const { return mSimulationActive; }
    void setSimulationActive(bool on) { mSimulationActive = on; }
    // The seconds since the last frame's stamp, which this one becomes.
    float beginFrame();
    void endFrame();
    void countTick() { ++mSimulatedFrames; }
    int simulatedFrames() const { return mSimulatedFrames; }

private:
    bool mSimulationActive = false;
    double mLastUpdateTime = 0.0;
    int mSimulatedFrames = 0;
};

}  // namespace quor::gw
