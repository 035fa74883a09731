#pragma once
// The bots' clock, in its slot order: the game time by which they sample, predict and time out, and the real
// time their per-frame budgets are measured with. The AI main object implements it.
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

// The running AI's clock (IAITimer::instance), filled and emptied by the object that implements it; null
// while the AI is not running.
extern IAITimer* aiTimer;

}  // namespace quor::gw::ai
