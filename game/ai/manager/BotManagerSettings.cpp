// The bot manager's scheduling settings, per-bot statistics and priority queues.
#include "game/ai/manager/BotManager.h"

#include <algorithm>

namespace quor::gw::ai {

// mKey points to a member of BotInfo, so one queue type can order by different priorities. Keys 5,
// 9 and 9 at indexes 0, 4 and 2 are served in the index order 2, 4, 0.
bool BotManager::Queue::before(const BotInfo* a, const BotInfo* b) const {
    // b is served before a: the greater key, among equal keys the lower table index.
    return a->*mKey < b->*mKey || (a->*mKey == b->*mKey && a->index > b->index);
}

// The heap compares keys only while records are pushed or popped; a key changed while its record
// is queued would leave the order broken.
void BotManager::Queue::push(BotInfo* info) {
    mHeap.push_back(info);
    std::push_heap(mHeap.begin(), mHeap.end(), [this](const BotInfo* a, const BotInfo* b) { return before(a, b); });
}

// pop_heap moves the top record to the back, where it can be removed cheaply. The null for an
// empty heap ends the loop in actionPathfinding.
BotManager::BotInfo* BotManager::Queue::pop() {
    if (mHeap.empty())
        return nullptr;
    std::pop_heap(mHeap.begin(), mHeap.end(), [this](const BotInfo* a, const BotInfo* b) { return before(a, b); });
    BotInfo* top = mHeap.back();
    mHeap.pop_back();
    return top;
}

// The ticks weigh a level against the others in actionDecisionMaking, and 0 gives its bots no
// decision time. For Full, 0 also stops sensing, as actionSensing takes its weight from that entry
// alone.
void BotManager::setLodLevelTicks(unsigned int full, unsigned int medium, unsigned int light) {
    mSchedule.lodLevelTicks[0] = full;
    mSchedule.lodLevelTicks[1] = medium;
    mSchedule.lodLevelTicks[2] = light;
}

// Added to a bot's priorities as frames pass, so waiting makes up for a low level: by default a
// Light bot after four frames has 4, above a Full bot with 3 after one.
void BotManager::setLodLevelPriority(unsigned int full, unsigned int medium, unsigned int light) {
    mSchedule.lodLevelPriority[0] = full;
    mSchedule.lodLevelPriority[1] = medium;
    mSchedule.lodLevelPriority[2] = light;
}

// Signs are dropped on the way in: -0.5 is kept as 0.5.
void BotManager::setPlannedDecisionMakingThreshold(const double& full, const double& medium, const double& light) {
    mSchedule.setThresholds(mSchedule.plannedDecisionMakingThreshold, full, medium, light);
}

void BotManager::setUnplannedDecisionMakingThreshold(const double& full, const double& medium, const double& light) {
    mSchedule.setThresholds(mSchedule.unplannedDecisionMakingThreshold, full, medium, light);
}

// Counts of bots per frame. actionDecisionMaking lends unused planned places to unplanned bots,
// but not the other way round.
void BotManager::setDecisionMakingInterleave(unsigned int planned, unsigned int unplanned) {
    mSchedule.plannedDecisionMakingInterleave = planned;
    mSchedule.unplannedDecisionMakingInterleave = unplanned;
}

void BotManager::setSensingQuotient(unsigned int sensing, unsigned int memoryUpdate) {
    mSchedule.setSensingQuotient(sensing, memoryUpdate);
}

void BotManager::setSystemQuotient(unsigned int decisionMaking, unsigned int pathfinding, unsigned int sensing) {
    mSchedule.setSystemQuotient(decisionMaking, pathfinding, sensing);
}

namespace {

// Only counts and run times are cleared; priorities, waiting times and path search results stay,
// so a reset does not disturb the schedule.
void clearStatistics(BotManager::BotInfo& record) {
    record.decisionMakingBehaviourUpdateCount = 0;
    record.planExecutionUpdateCount = 0;
    record.decisionMakingUpdateCount = 0;
    record.sensingUpdateCount = 0;
    record.planExecutionRunTime = 0.0;
    record.decisionMakingRunTime = 0.0;
    record.sensingRunTime = 0.0;
}

}  // namespace

void BotManager::resetStatistics() {
    for (const auto& record : mBotInfos)
        clearStatistics(*record);
}

void BotManager::resetStatistics(unsigned int index) {
    if (index < mBotInfos.size())
        clearStatistics(*mBotInfos[index]);
}

// A table index outside the table reads as a record of zeros.
#define TARVOS_BOT_STATISTIC(Type, getter, field)       \
    Type BotManager::getter(unsigned int index) const { \
        const BotInfo* record = info(index);            \
        return record ? record->field : Type();         \
    }
TARVOS_BOT_STATISTIC(int, getPlanExecutionUpdateCount, planExecutionUpdateCount)
TARVOS_BOT_STATISTIC(int, getDecisionMakingUpdateCount, decisionMakingUpdateCount)
TARVOS_BOT_STATISTIC(int, getSensingUpdateCount, sensingUpdateCount)
TARVOS_BOT_STATISTIC(int, getDecisionMakingBehaviourUpdateCount, decisionMakingBehaviourUpdateCount)
TARVOS_BOT_STATISTIC(double, getPlanExecutionRunTime, planExecutionRunTime)
TARVOS_BOT_STATISTIC(double, getDecisionMakingRunTime, decisionMakingRunTime)
TARVOS_BOT_STATISTIC(double, getSensingRunTime, sensingRunTime)
TARVOS_BOT_STATISTIC(bool, isPathfinding, pathfinding)
TARVOS_BOT_STATISTIC(bool, getLastPathfindingSucceeded, lastPathfindingSucceeded)
TARVOS_BOT_STATISTIC(bool, getPathfindingStall, pathfindingStall)
TARVOS_BOT_STATISTIC(double, getLastPathfindingRunTime, lastPathfindingRunTime)
#undef TARVOS_BOT_STATISTIC

BotCounters BotManager::getBotCounters(unsigned int index) {
    // For an index outside the table the counters stay as BotCounters constructs them.
    BotCounters counters;
    if (const BotInfo* record = info(index)) {
        counters.planUpdates = record->planExecutionUpdateCount;
        counters.planTime = record->planExecutionRunTime;
        counters.decisionUpdates = record->decisionMakingUpdateCount;
        counters.decisionTime = record->decisionMakingRunTime;
        counters.sensingUpdates = record->sensingUpdateCount;
        counters.sensingTime = record->sensingRunTime;
        counters.behaviourUpdates = record->decisionMakingBehaviourUpdateCount;
    }
    return counters;
}

}  // namespace quor::gw::ai
