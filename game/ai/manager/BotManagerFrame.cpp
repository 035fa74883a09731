// The bot manager's frame: revivals, the vehicle map, damage between bots, then plan execution, decisions,
// path searches, hearing and sensing, each within its own share of the budget on the AI update clock.
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/manager/BotManager.h"
#include "game/ai/manager/ManagerWorld.h"
#include "game/ai/player/AIPlayer.h"
#include "world/api/IPlayer.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

// Without a timer the clock stands at 0.0, so a phase with a positive budget never reaches its
// deadline.
double now() { return aiTimer ? aiTimer->getUpdateTime() : 0.0; }

float squaredDistance(const quor::tal2::Pos3& a, const quor::tal2::Pos3& b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

}  // namespace

// The order matters: revived bots must be back in mAliveBots before buildObjectMap walks it, and
// actionExecutePlan fills the queues that the decision and sensing phases empty. The shares add up
// to the budget: with the default quotients a budget of 10 gives plans 4, decisions 1.2, paths
// 2.4, hearing 0.24 and sensing 2.16.
void BotManager::action(const double& budget) {
    actionDeadBots();
    buildObjectMap();
    updateDamages();
    mPhaseBudgets.plans = 0.4 * budget;
    const double rest = 0.6 * budget;
    const double sensingShare = 1.0 - mSchedule.systemPathfindingQuotient - mSchedule.systemDecisionMakingQuotient;
    mPhaseBudgets.decisions = rest * mSchedule.systemDecisionMakingQuotient;
    mPhaseBudgets.paths = rest * mSchedule.systemPathfindingQuotient;
    mPhaseBudgets.hearing = 0.1 * rest * sensingShare;
    mPhaseBudgets.sensing = 0.9 * rest * sensingShare;
    actionExecutePlan(mPhaseBudgets.plans);
    actionDecisionMaking(mPhaseBudgets.decisions);
    actionPathfinding(mPhaseBudgets.paths);
    actionHearing(mPhaseBudgets.hearing);
    actionSensing(mPhaseBudgets.sensing);
}

// Moves bots that are no longer dead to the back of mAliveBots, with their decision priority and
// waiting time starting again from zero.
void BotManager::actionDeadBots() {
    for (auto it = mDeadBots.begin(); it != mDeadBots.end();) {
        BotInfo& record = *mBotInfos[*it];
        if (record.bot->isDead()) {
            ++it;
            continue;
        }
        record.decisionPriority = 0;
        record.timeSinceDecision = 0.0;
        record.pathfinding = false;
        // The next node is taken before the splice, because afterwards the iterator belongs to
        // mAliveBots and stepping it would walk the wrong list.
        auto next = std::next(it);
        mAliveBots.splice(mAliveBots.end(), mDeadBots, it);
        it = next;
    }
}

void BotManager::buildObjectMap() {
    mVehicleToBotIndex.clear();
    mPathfindingQueue.clear();
    for (unsigned int index : mAliveBots) {
        BotInfo& record = *mBotInfos[index];
        AIPlayer* player = record.bot->getPlayer();
        IAIObject* vehicle = player ? player->getCurrentVehicle() : nullptr;
        if (!vehicle)
            continue;
        mVehicleToBotIndex.emplace(vehicle, index);
        // A bot with a search under way is held in mActivePathSearches instead; queueing it again
        // would enter it there twice.
        if (!record.pathfinding && mWorld.hasMobilePart(vehicle))
            mPathfindingQueue.push(&record);
    }
}

void BotManager::updateDamages() {
    for (const auto& record : mBotInfos) {
        if (!record->bot->isDead() && record->pendingDamage > 0.0f) {
            const int source = record->damageSourceBot;
            Bot* attacker = source >= 0 ? getBot(static_cast<unsigned int>(source)) : nullptr;
            mWorld.giveDamage(record->bot->getCurrentEquipment(), attacker, record->pendingDamage);
        }
        // Cleared for dead bots too, so damage gathered before a death is dropped and not dealt
        // after the revival.
        record->pendingDamage = 0.0f;
    }
}

void BotManager::actionExecutePlan(double budget) {
    const double deadline = now() + budget;
    mPlannedDecisionQueue.clear();
    mUnplannedDecisionQueue.clear();
    mSensingQueue.clear();
    const float dt = aiTimer ? aiTimer->getTimeIncrease() : 0.0f;
    const float skill = aiSettings ? aiSettings->getBotSkill() : 0.0f;
    const float rearmAmount = (0.1f * skill + 0.1f) * dt;

    // The count is fixed beforehand because bots that ran are moved to the back; walking to the
    // end of the list would meet them again.
    const std::size_t count = mAliveBots.size();
    auto it = mAliveBots.begin();
    for (std::size_t visited = 0; visited < count && it != mAliveBots.end(); ++visited) {
        auto next = std::next(it);
        BotInfo& record = *mBotInfos[*it];
        Bot* bot = record.bot;
        // A bot found dead is reset and parked in mDeadBots until actionDeadBots sees it alive.
        // Spawn group 0 lets the spawner choose anew, as it returns early while the group is above
        // 0.
        if (bot->isDead()) {
            bot->reset();
            bot->setCurrentEquipment(0xFFFFFFFFu);
            if (AIPlayer* player = bot->getPlayer())
                player->setSpawnGroup(0);
            mDeadBots.splice(mDeadBots.end(), mAliveBots, it);
            it = next;
            continue;
        }
        EquipmentReading equipment;
        if (!mWorld.readEquipment(bot->getCurrentEquipment(), equipment)) {
            it = next;
            continue;
        }
        mWorld.rearm(bot->getCurrentEquipment(), rearmAmount, bot->getSide());
        record.timeSinceDecision += dt;
        const bool runs = deadline > now();
        if (runs) {
            const double start = now();
            bot->planExecution(0.0);
            record.planExecutionRunTime += now() - start;
            ++record.planExecutionUpdateCount;
        }
        const int level = lodIndex(bot->getLodLevel());
        // Priorities rise before the push, since a record's key must not change while it is in a
        // heap. A level outside the table gains nothing and is not queued for a decision.
        if (level >= 0) {
            record.decisionPriority += mSchedule.lodLevelPriority[level];
            record.sensingPriority += mSchedule.lodLevelPriority[level];
            const bool planned = bot->hasPlan() && !bot->hasDefaultPlan();
            // With the default thresholds a planned bot at Full is due once more than 0.5 has
            // passed since its last decision, one without a plan of its own after more than 0.3.
            if (planned && record.timeSinceDecision > mSchedule.plannedDecisionMakingThreshold[level])
                mPlannedDecisionQueue.push(&record);
            else if (!planned && record.timeSinceDecision > mSchedule.unplannedDecisionMakingThreshold[level])
                mUnplannedDecisionQueue.push(&record);
        }
        mSensingQueue.push(&record);
        bot->updatePlayerAction(!runs);
        // Bots that ran queue up behind those that did not, so the skipped ones run first next frame.
        if (runs)
            mAliveBots.splice(mAliveBots.end(), mAliveBots, it);
        it = next;
    }
}

// Serves the most urgent bots of both queues and splits the budget by level ticks. Bots not
// reached before the deadline keep their priority and waiting time, and so carry their claim into
// the next frame.
void BotManager::actionDecisionMaking(double budget) {
    const double deadline = now() + budget;
    const unsigned int planned = mSchedule.plannedDecisionMakingInterleave;
    const std::size_t waiting = mPlannedDecisionQueue.size();
    // Places the planned queue cannot fill go to unplanned bots: with both interleaves at 2 and
    // one planned bot waiting, 2 + (2 - 1) = 3 unplanned bots may go. The test keeps the unsigned
    // difference from wrapping.
    const std::size_t unplanned =
        mSchedule.unplannedDecisionMakingInterleave + (planned > waiting ? planned - waiting : 0u);
    mPhaseSelection.clear();
    while (!mUnplannedDecisionQueue.empty() && mPhaseSelection.size() < unplanned)
        mPhaseSelection.push_back(mUnplannedDecisionQueue.pop());
    for (unsigned int taken = 0; taken < planned && !mPlannedDecisionQueue.empty(); ++taken)
        mPhaseSelection.push_back(mPlannedDecisionQueue.pop());

    double weight = 0.0;
    for (BotInfo* record : mPhaseSelection) {
        const int level = lodIndex(record->bot->getLodLevel());
        if (level >= 0)
            weight += mSchedule.lodLevelTicks[level];
    }
    if (weight == 0.0)
        return;
    for (BotInfo* record : mPhaseSelection) {
        const int level = lodIndex(record->bot->getLodLevel());
        // With the default ticks one Full and one Light bot weigh 3 + 1 = 4, so a budget of 1.2
        // gives them 0.9 and 0.3.
        const double time = level >= 0 ? budget / weight * mSchedule.lodLevelTicks[level] : 0.0;
        if (time > 0.0) {
            const double start = now();
            record->decisionMakingBehaviourUpdateCount += record->bot->decisionMaking(time);
            record->decisionMakingRunTime += now() - start;
            ++record->decisionMakingUpdateCount;
            record->timeSinceDecision = 0.0;
        }
        record->decisionPriority = 0;
        if (now() > deadline)
            return;
    }
}

// Starts searches for the queued bots, each with a time of 0.0, then leaves the budget to
// finishSearches for the searches under way.
void BotManager::actionPathfinding(double budget) {
    const double deadline = now() + budget;
    while (BotInfo* record = mPathfindingQueue.pop()) {
        Bot* bot = record->bot;
        EquipmentReading equipment;
        if (!mWorld.readEquipment(bot->getCurrentEquipment(), equipment) || !equipment.mobile)
            continue;
        bool started = false, stalled = false;
        const double start = now();
        const bool ok = bot->updatePathfinding(0.0, started, &stalled);
        if (ok && started) {
            // Set here and added to by finishSearches, so it covers the whole search even over
            // several frames.
            record->lastPathfindingRunTime = now() - start;
            record->pathfinding = true;
            mActivePathSearches.push_back(record);
            record->pathfindingPriority = 0;
        } else if (ok && stalled) {
            record->pathfindingStall = true;
            const int level = lodIndex(bot->getLodLevel());
            if (level >= 0)
                record->pathfindingPriority += mSchedule.lodLevelPriority[level];
        } else {
            record->pathfindingPriority = 0;
            record->pathfinding = false;
        }
    }
    finishSearches(deadline);
}

void BotManager::finishSearches(double deadline) {
    if (mActivePathSearches.empty())
        return;
    double time = deadline - now();
    if (time < 0.0)
        return;
    for (auto it = mActivePathSearches.begin(); it != mActivePathSearches.end();) {
        BotInfo& record = **it;
        if (record.bot->isDead()) {
            record.pathfinding = false;
            record.pathfindingPriority = 0;
            it = mActivePathSearches.erase(it);
            continue;
        }
        bool running = false;
        const double start = now();
        const bool ok = record.bot->updatePathfinding(time, running, nullptr);
        record.lastPathfindingRunTime += now() - start;
        // A search that needs more time stays in the list for the next frame with its pathfinding
        // flag set, which keeps buildObjectMap from queueing the bot.
        if (ok && running) {
            ++it;
            continue;
        }
        record.lastPathfindingSucceeded = ok;
        record.pathfindingPriority = 0;
        record.pathfinding = false;
        it = mActivePathSearches.erase(it);
        if (now() > deadline)
            return;
        time = deadline - now();
    }
}

// Takes the players in turn, resuming at mHearingCursor so that a short budget does not favour
// those at the front of the list.
void BotManager::actionHearing(double budget) {
    const double deadline = now() + budget;
    if (!quor::tal2::world::playerManager)
        return;
    quor::tal2::world::PlayerList& players = quor::tal2::world::playerManager->getPlayers();
    const std::size_t count = players.size();
    // The list may have shrunk since the last frame; an old cursor would step past its end.
    if (mHearingCursor >= count)
        mHearingCursor = 0;
    auto it = std::next(players.begin(), static_cast<long>(mHearingCursor));
    for (std::size_t visited = 0; visited < count; ++visited) {
        quor::tal2::world::IPlayer* player = *it;
        ++it;
        if (++mHearingCursor >= count) {
            mHearingCursor = 0;
            it = players.begin();
        }
        bool heard = false;
        hearPlayer(player, heard);
        // The clock is looked at only after a player whose noise was checked against the bots, so
        // at least one such player is handled per call if there is one.
        if (heard && now() > deadline)
            return;
    }
}

void BotManager::hearPlayer(quor::tal2::world::IPlayer* player, bool& heard) {
    NoiseReading noise;
    if (!mWorld.readNoise(player, noise) || noise.side == 0 || (!noise.hasMobile && !noise.hasArmament))
        return;
    const float gameTime = aiTimer ? aiTimer->getGameTime() : 0.0f;
    // A shot counts for less than 3.0 after firing: a mobile radius of 20 and a weapon radius of
    // 80 give 80 at 2.0 after the shot and 20 at 3.0.
    const float weaponRadius = noise.weaponFired && gameTime - noise.timeOfFiring < 3.0f ? noise.weaponRadius : 0.0f;
    const float radius = std::max(noise.hasMobile ? noise.mobileRadius : 0.0f, weaponRadius);
    const float reach = radius * radius;
    if (reach == 0.0f)
        return;
    for (unsigned int index : mAliveBots) {
        Bot* bot = mBotInfos[index]->bot;
        EquipmentReading equipment;
        if (bot->getSide() == noise.side || !mWorld.readEquipment(bot->getCurrentEquipment(), equipment))
            continue;
        if (squaredDistance(equipment.objectPosition, noise.position) <= reach)
            bot->event_soundEmitter(noise.source->getInformation(bot->getSide()));
    }
    // Set even when no bot was in reach, as it reports that the bots were searched.
    heard = true;
}

void BotManager::actionSensing(double budget) {
    const double deadline = now() + budget;
    mPhaseSelection.clear();
    while (!mSensingQueue.empty() && mPhaseSelection.size() < 2) {
        BotInfo* record = mSensingQueue.pop();
        EquipmentReading equipment;
        if (mWorld.readEquipment(record->bot->getCurrentEquipment(), equipment))
            mPhaseSelection.push_back(record);
    }
    std::size_t counted = 0;
    for (BotInfo* record : mPhaseSelection)
        if (lodIndex(record->bot->getLodLevel()) >= 0)
            ++counted;
    // The level decides only whether a bot counts, not how much: two counted bots share the budget
    // evenly, so 2.16 gives 1.08 each, which the default quotients halve into 0.54 for sense and
    // 0.54 for updateMemory.
    const double weight = static_cast<double>(mSchedule.lodLevelTicks[0]) * static_cast<double>(counted);
    if (weight == 0.0)
        return;
    for (BotInfo* record : mPhaseSelection) {
        const bool counts = lodIndex(record->bot->getLodLevel()) >= 0;
        const double time = counts ? budget / weight * mSchedule.lodLevelTicks[0] : 0.0;
        if (time > 0.0) {
            const double start = now();
            record->bot->sense(time * mSchedule.sensingQuotient);
            record->bot->updateMemory(time * mSchedule.memoryUpdateQuotient);
            record->sensingRunTime += now() - start;
            ++record->sensingUpdateCount;
            record->sensingPriority = 0;
        }
        if (now() > deadline)
            return;
    }
}

}  // namespace quor::gw::ai
