/*
 * Turns the bot manager's raw counters into per-bot rates, one period at a time. Frames add to the
 * period's time and count, and once it is over update fills the entries and starts both again. The
 * four arrays grow together in addBot, which lets one index serve them all.
 */
#include "game/ai/main/BotStatistics.h"

#include "game/ai/api/IBotManager.h"

#include <cmath>

namespace quor::gw::ai {

void BotStatistics::addBot() {
    mPlan.emplace_back(0.0f, 0.0f);
    mDecision.emplace_back(0.0f, 0.0f);
    mSensing.emplace_back(0.0f, 0.0f);
    mBehaviour.push_back(0.0f);
}

BotStatistics::Rate BotStatistics::rateOf(const std::vector<Rate>& rates, int bot) {
    return bot >= 0 && bot < static_cast<int>(rates.size()) ? rates[bot] : Rate(0.0f, 0.0f);
}

float BotStatistics::behaviour(int bot) const {
    return bot >= 0 && bot < static_cast<int>(mBehaviour.size()) ? mBehaviour[bot] : 0.0f;
}

// The sign is dropped because a negative length would make even an empty period count as over, and
// update divides by the period's time.
void BotStatistics::setUpdateSpeed(double seconds) { mUpdateSpeed = std::fabs(seconds); }

void BotStatistics::resetPeriod() {
    mTime = 0.0;
    mFrames = 0;
    mUpdateSpeed = 3.0;
}

void BotStatistics::update(IBotManager* botManager) {
    const double seconds = mTime;
    const double frames = mFrames > 0 ? mFrames : 1;
    // For example, 30 updates in a period of 3 s give 10 per second, and 0.006 s of run time over
    // 120 frames gives 50 microseconds per frame.
    const auto rate = [&](int count, double runTime) {
        return Rate(static_cast<float>(count / seconds), static_cast<float>(runTime / frames * 1000000.0));
    };
    for (std::size_t j = 0; j < mBehaviour.size(); ++j) {
        const BotCounters counters =
            botManager ? botManager->getBotCounters(static_cast<unsigned int>(j)) : BotCounters();
        mPlan[j] = rate(counters.planUpdates, counters.planTime);
        mDecision[j] = rate(counters.decisionUpdates, counters.decisionTime);
        mSensing[j] = rate(counters.sensingUpdates, counters.sensingTime);
        // A bot that made no decision this period ran no behaviour per decision.
        mBehaviour[j] = counters.decisionUpdates > 0
                            ? static_cast<float>(counters.behaviourUpdates) / counters.decisionUpdates
                            : 0.0f;
    }
    // The manager's counters are reset together with the period, so the next rates divide counts
    // and time of the same span.
    mTime = 0.0;
    mFrames = 0;
    if (botManager)
        botManager->resetStatistics();
}

}  // namespace quor::gw::ai
