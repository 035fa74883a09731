// The side's choice of strategy with its hysteresis and time windows, the change to another strategy, and
// the side's own entries of the statistics the strategies' conditions read.
#include "core/Random.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/SAIStrategies.h"
#include "game/ai/strategic/SAIMap.h"
#include "game/ai/strategic/Strategy.h"
#include "game/ai/strategic/StrategyManager.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace quor::gw::ai::strategic {

namespace {

using SC = ai::StrategyCondition;
using SOT = ai::AIStrategicObject;

// Without a timer the time stands at 0, so time windows never run out by themselves.
float strategyGameTime() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }

// The ratio of the heat of the last choice to the prerequisite now.
float heatRatio(const StrategyContainer& c) {
    // Avoids dividing by 0: two zeros give 1, meaning no change, while a weight that has dropped
    // to 0 gives 0, which choose takes as a change.
    if (c.prerequisite == 0.0f)
        return c.heat == 0.0f ? 1.0f : 0.0f;
    return c.heat / c.prerequisite;
}

struct TypeCount {
    SOT::StrategicObjectType type;
    int entry;
    int frontEntry;  // -1: none
};

// The entries from SOTRoute on have no front counterpart, hence -1.
constexpr TypeCount kTypeCounts[] = {{SOT::SOTFlank, SC::SCFlank, SC::SCFrontFlank},
    {SOT::SOTBase, SC::SCBase, SC::SCFrontBase}, {SOT::SOTClose, SC::SCClose, SC::SCFrontClose},
    {SOT::SOTCentre, SC::SCCentre, SC::SCFrontCentre}, {SOT::SOTRemote, SC::SCRemote, SC::SCFrontRemote},
    {SOT::SOTRoute, SC::SCRoute, -1}, {SOT::SOTBridge, SC::SCBridge, -1}, {SOT::SOTNorth, SC::SCNorth, -1},
    {SOT::SOTWest, SC::SCWest, -1}, {SOT::SOTSouth, SC::SCSouth, -1}, {SOT::SOTEast, SC::SCEast, -1}};

// An object may carry several type flags and is then counted under each of them.
void addTypeCounts(const AIStrategicObject& object, bool front, float* counts) {
    for (const TypeCount& t : kTypeCounts)
        if (object.hasObjectTypeFlag(t.type)) {
            counts[t.entry] += 1.0f;
            if (front && t.frontEntry >= 0)
                counts[t.frontEntry] += 1.0f;
        }
}

}  // namespace

void SAIStrategies::add(ai::Strategy* strategy) {
    StrategyContainer container;
    // A strategy of another kind gives null but still takes a place, so indices match the order of
    // adding.
    container.strategy = dynamic_cast<Strategy*>(strategy);
    // Growing the vector can move the containers, so pointers from choose or active must not be
    // kept across an add.
    strategies.push_back(container);
    activeIndex = 0;
}

// Null has two causes: no active container, or an active one whose strategy is of another kind.
Strategy* SAIStrategies::activeStrategy() const {
    const StrategyContainer* running = active();
    return running ? running->strategy : nullptr;
}

quor::tal2::Vec2 SAIStrategies::heat(unsigned int index) const {
    if (index >= strategies.size())
        return quor::tal2::Vec2(0.0f, 0.0f);
    return quor::tal2::Vec2(strategies[index].heat, strategies[index].prerequisite);
}

std::string SAIStrategies::list() const {
    std::string text;
    for (std::size_t i = 0; i < strategies.size(); ++i)
        if (strategies[i].strategy)
            text += std::to_string(i) + " " + strategies[i].strategy->getName() + "\n";
    return text;
}

// With the weights at 0, any positive prerequisite in the next choice gives a ratio of 0 and so
// forces a new draw.
void SAIStrategies::resetWeights() {
    for (StrategyContainer& container : strategies)
        container.heat = container.prerequisite = 0.0f;
}

// Recomputes the prerequisites, keeps the active strategy while they are steady and its time
// window lasts, and otherwise draws one at random in proportion to them. The result can be the
// active container itself, for which activate returns false.
StrategyContainer* SAIStrategies::choose(int side, const SAIMap* strategicMap) {
    if (!hasActive())
        return nullptr;
    StrategyManager* manager = strategyManagerImpl();
    // A forced strategy bypasses weights and windows; if it was not given to this side, nothing
    // changes.
    if (Strategy* forced = manager->getForcedStrategy(side)) {
        auto found = std::find_if(strategies.begin(), strategies.end(),
            [forced](const StrategyContainer& c) { return c.strategy == forced; });
        return found != strategies.end() ? &*found : nullptr;
    }
    // Without a map the strategies are judged on zeros.
    float friendly[kSideStatistics] = {};
    float hostile[kSideStatistics] = {};
    if (strategicMap) {
        std::copy_n(strategicMap->getFriendlyStates(), kSideStatistics, friendly);
        std::copy_n(strategicMap->getHostileStates(), kSideStatistics, hostile);
    }
    Strategy* previous = activeStrategy();
    bool changed = false;
    for (StrategyContainer& c : strategies) {
        const float value = c.strategy ? c.strategy->calculatePrerequisite(friendly, hostile, previous, side) : 0.0f;
        c.prerequisite = value < 0.0f ? 0.0f : value;
        const float r = heatRatio(c);
        // The loop does not stop at the first change, since the draw below needs every
        // prerequisite fresh. With a weight of 10, a prerequisite of 11 gives 0.91 and is ignored,
        // while 12.5 gives 0.8 and 8 gives 1.25, both changes.
        if (r <= 0.83f || r >= 1.2f)
            changed = true;
    }
    StrategyContainer& running = strategies[activeIndex];
    if (!changed) {
        // A container without a strategy gets a limit so long that time alone hardly ends it.
        const float limit = running.strategy ? running.strategy->getTimeLimit() : 1e9f;
        // The window grows with renewals towards twice the limit: for a limit of 60 it is 60, then
        // 90, then 105. It is measured from activationTime each time, not from the last renewal.
        const float window = limit * (2.0f - std::pow(0.5f, static_cast<float>(running.renewals - 1)));
        if (strategyGameTime() - running.activationTime < window)
            return nullptr;
        ++running.renewals;
    }
    float total = 0.0f;
    for (StrategyContainer& c : strategies) {
        // Weights move only when a draw is made, so slow drift adds up: from 10, steps to 11 and
        // then 12.5 trigger a change although neither step would alone.
        c.heat = c.prerequisite;
        total += std::max(c.heat, 0.0f);
    }
    // Weights 1 and 3 with a draw of 0.5 give rest = 2; the first leaves 1, the second -2, so
    // index 1 is picked. If all weights are 0, rest is 0 and index 0 is picked.
    float rest = quor::tal2::Rand.getUniform() * total;
    // The last index is the fallback in case rounding leaves rest slightly above 0.
    std::size_t picked = strategies.size() - 1;
    for (std::size_t i = 0; i < strategies.size(); ++i) {
        rest -= std::max(strategies[i].heat, 0.0f);
        if (rest <= 0.0f) {
            picked = i;
            break;
        }
    }
    return &strategies[picked];
}

bool SAIStrategies::activate(const StrategyContainer& container) {
    // The index comes from the address, so the argument must be a reference to an element of
    // strategies; a copy will not do.
    const std::size_t index = static_cast<std::size_t>(&container - strategies.data());
    if (index >= strategies.size() || index == activeIndex)
        return false;
    // Only the index changes here; activationTime and renewals are left to the caller.
    activeIndex = index;
    return true;
}

void SAIStrategies::updateStates(int side, float* friendly, float* hostile) const {
    const int enemy = side == 1 ? 2 : 1;
    float* F = friendly;
    float* E = hostile;
    F[SC::SCTicket] = aiEnvironment ? static_cast<float>(aiEnvironment->getTickets(side)) : 0.0f;
    E[SC::SCTicket] = aiEnvironment ? static_cast<float>(aiEnvironment->getTickets(enemy)) : 0.0f;
    F[SC::SCControlPoint] = aiEnvironment ? static_cast<float>(aiEnvironment->getNumberOfControlPoints(side)) : 0.0f;
    E[SC::SCControlPoint] = aiEnvironment ? static_cast<float>(aiEnvironment->getNumberOfControlPoints(enemy)) : 0.0f;
    const float now = strategyGameTime();
    F[SC::SCTime] = E[SC::SCTime] = now;
    const StrategyContainer* running = active();
    // Holds the time elapsed since activation, not the moment of activation.
    F[SC::SCStartTime] = running ? now - running->activationTime : 0.0f;
    E[SC::SCStartTime] = 0.0f;
    F[SC::SCAttacks] = F[SC::SCDefences] = 0.0f;
    // The loop below adds to these entries, so they start from 0. Those of kTypeCounts are not in
    // the list and add to whatever the arrays already hold.
    for (int entry : {SC::SCNumberOfFriendlyAreas, SC::SCNumberOfNeutralAreas, SC::SCNumberOfHostileAreas,
             SC::SCFrontNeutral, SC::SCFront, SC::SCSafe, SC::SCEnemyObject, SC::SCUnReachable})
        F[entry] = E[entry] = 0.0f;
    // Sets of ids, so an id met twice counts once.
    std::set<int> attacked;
    std::set<int> defended;
    for (AIStrategicObject* object : aiStrategicObjectManagerImpl()->getStrategicObjects()) {
        if (!object)
            continue;
        float* counts = nullptr;
        bool front = false;
        // Only objects of type 0 enter the area and type counts; assigned units are looked at for
        // the others too.
        if (object->getType() == 0) {
            // as_const selects the const overload of getStatus.
            switch (std::as_const(*object).getStatus(side)) {
            case StatusMap::Owned:
                // Entries are mirrored: an area the side owns is a hostile area to the enemy. With
                // a hostile neighbour it is front for the side and an enemy object for the other;
                // without one it is safe and unreachable.
                F[SC::SCNumberOfFriendlyAreas] += 1.0f;
                E[SC::SCNumberOfHostileAreas] += 1.0f;
                front = object->hasNeighbourWithStatus(StatusMap::Hostile, side);
                F[front ? SC::SCFront : SC::SCSafe] += 1.0f;
                E[front ? SC::SCEnemyObject : SC::SCUnReachable] += 1.0f;
                counts = F;
                break;
            case StatusMap::Hostile:
                F[SC::SCNumberOfHostileAreas] += 1.0f;
                E[SC::SCNumberOfFriendlyAreas] += 1.0f;
                front = object->hasNeighbourWithStatus(StatusMap::Owned, side);
                E[front ? SC::SCFront : SC::SCSafe] += 1.0f;
                F[front ? SC::SCEnemyObject : SC::SCUnReachable] += 1.0f;
                counts = E;
                break;
            case StatusMap::Neutral:
                F[SC::SCNumberOfNeutralAreas] += 1.0f;
                E[SC::SCNumberOfNeutralAreas] += 1.0f;
                // A neutral area can border both sides and then counts for each; counts stays
                // null, so its type flags are not counted.
                if (object->hasNeighbouringObjectWithStatus(StatusMap::Owned, side))
                    F[SC::SCFrontNeutral] += 1.0f;
                if (object->hasNeighbouringObjectWithStatus(StatusMap::Hostile, side))
                    E[SC::SCFrontNeutral] += 1.0f;
                break;
            default:
                break;
            }
        }
        if (object->getNumberOfAssignedUnits(side) > 0)
            (object->isAttack(side) ? attacked : defended).insert(object->getId());
        if (counts)
            addTypeCounts(*object, front, counts);
    }
    E[SC::SCAttacks] = static_cast<float>(attacked.size());
    E[SC::SCDefences] = static_cast<float>(defended.size());
}

}  // namespace quor::gw::ai::strategic
