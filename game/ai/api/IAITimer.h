#pragma once
// The bots' clock: the game time by which they sample, predict and time out, and the real time their
// per-frame budgets are measured with.
namespace quor::gw::ai {

class IAITimer {
public:
    // Seconds of game time.
    virtual float getGameTime() = 0;
    virtual float getTimeIncrease() = 0;
    // Seconds of real time from the performance counter.
    virtual double getUpdateTime() = 0;
    virtual bool reset() = 0;

protected:
    ~IAITimer() = default;
};

// The running AI's clock; null while the AI is not running.
extern IAITimer* aiTimer;

}  // namespace quor::gw::ai
