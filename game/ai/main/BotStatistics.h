#pragma once
// The per-bot statistics the debug display shows: plan execution, decision making and sensing as (updates
// per second, microseconds per frame) and the behaviour updates per decision, computed from the bot
// manager's counters at the end of each period the display runs.
#include <utility>
#include <vector>

namespace quor::gw::ai {

class IBotManager;

class BotStatistics {
public:
    using Rate = std::pair<float, float>;

    // A new bot's entries, all zero.
    void addBot();
    int count() const { return static_cast<int>(mBehaviour.size()); }
    Rate plan(int bot) const { return rateOf(mPlan, bot); }
    Rate decision(int bot) const { return rateOf(mDecision, bot); }
    Rate sensing(int bot) const { return rateOf(mSensing, bot); }
    float behaviour(int bot) const;

    void setUpdateSpeed(double seconds);
    double updateSpeed() const { return mUpdateSpeed; }
    double time() const { return mTime; }
    // The period starts again at the default speed; the bots' entries stay.
    void resetPeriod();
    void countFrame(float seconds) {
        mTime += seconds;
        ++mFrames;
    }
    bool periodOver() const { return mTime > mUpdateSpeed; }
    // The entries from the counters of the period that ends; the period and the counters start again.
    void update(IBotManager* botManager);

private:
    static Rate rateOf(const std::vector<Rate>& rates, int bot);

    double mTime = 0.0;
    int mFrames = 0;
    double mUpdateSpeed = 3.0;
    std::vector<Rate> mPlan, mDecision, mSensing;
    std::vector<float> mBehaviour;
};

}  // namespace quor::gw::ai
