#pragma once
// The strategies given to a side: their weights in the last choice, the one that runs, the choice with its
// hysteresis and time windows, and the side's own entries of the statistics their conditions read.
#include "core/Vector.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quor::gw::ai {
class Strategy;
}

namespace quor::gw::ai::strategic {

class SAIMap;
class Strategy;

// A strategy given to the side, with its weight in the last choice and its run.
struct StrategyContainer {
    float heat = 0.0f;
    float prerequisite = 0.0f;
    float activationTime = 0.0f;
    int renewals = 1;
    Strategy* strategy = nullptr;  // not owned; null for a strategy of another kind
};

class SAIStrategies {
public:
    void add(ai::Strategy* strategy);
    const std::vector<StrategyContainer>& all() const { return strategies; }
    // Null while none is active.
    const StrategyContainer* active() const { return hasActive() ? &strategies[activeIndex] : nullptr; }
    Strategy* activeStrategy() const;
    bool hasActive() const { return activeIndex < strategies.size(); }
    quor::tal2::Vec2 heat(unsigned int index) const;
    std::string list() const;
    void resetWeights();

    // The strategy the side changes to now; null when the active one stays.
    StrategyContainer* choose(int side, const SAIMap* map);
    // Makes the container the active one; false when it is none of these or active already.
    bool activate(const StrategyContainer& container);
    void updateStates(int side, float* friendly, float* hostile) const;

private:
    std::vector<StrategyContainer> strategies;
    // An index into strategies; none while it is not below their number.
    std::size_t activeIndex = 0;
};

}  // namespace quor::gw::ai::strategic
