// The side's strategic cycle: strengths, the map, the preparation with the books of the bots, the pass over
// the strategic objects, then the choice of strategy, the objects' temperatures and the distribution, each a
// stage that update resumes at when the budget ran out.
#include "core/Debug.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/IInformationGrid.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "game/ai/strategic/BotEquipment.h"
#include "game/ai/strategic/SAI.h"
#include "game/ai/strategic/SAIMap.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai::strategic {

namespace {

// Without a timer the clock stands at 0, so with a budget of 0 or more no time seems to pass and
// update ends only when a stage returns false.
double saiUpdateTime() { return aiTimer ? aiTimer->getUpdateTime() : 0.0; }
float saiGameTime() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }

class UnitTypePredicate final : public IAIInformationGridPredicate {
public:
    bool predicate(Information* record) override { return record && record->isOfType(ITUnit); }
};

// Guards the index into the type arrays, which have one slot for each strength.
bool validStrengthType(int type) { return type >= 0 && type < kSAIStrengths; }

// Adds the walk's occupied units, each weighted by its security.
void addUnitWalk(Information& first, int side, float* strengths, float* types) {
    std::vector<Information*> walk{&first};
    secondaryInformation(first, side, walk);
    for (Information* record : walk) {
        const MapInformation values = readMapInformation(*record);
        // Other records of the walk, and units that are not occupied, add nothing.
        if (!values.unitView || !values.occupied)
            continue;
        const float s = values.security;
        // With a security of 0.5, a battle strength of 20 adds 10, and the unit counts as half a
        // unit of its type.
        for (int i = 0; i < kSAIStrengths; ++i)
            strengths[i] += s * values.battleStrengths[i];
        if (validStrengthType(values.strengthType))
            types[values.strengthType] += s;
    }
}

// One step between its two checkpoints.
template <class Work>
void step(const char* begin, const char* end, Work&& work) {
    // The work runs before step returns, which is why the callers' lambdas may capture their
    // locals by reference.
    checkpointPassed(begin);
    work();
    checkpointPassed(end);
}

}  // namespace

void SAI::update(float budget) {
    const double start = saiUpdateTime();
    // The stages get 95% of the budget: with 0.010, no new stage starts once more than 0.0095 has
    // passed.
    const double limit = 0.95 * budget;
    checkpointPassed("SAIUpdate_4");
    checkpointPassed("SAIUpdate_5");
    checkpointPassed("SAIUpdate_5_1");
    checkpointPassed("SAIUpdate_5_2");
    // The clock is read only after a stage, so each update runs at least one and a long stage can
    // overrun the limit. A stage that returns true has already set updateStage, so stopping here
    // for lack of time loses nothing.
    while (runStage(start, limit, budget) && saiUpdateTime() - start <= limit) {
    }
    checkpointPassed("SAIUpdate_6");
}

// The numbers are not in running order: 18, 0, 2, 1, 3, 5, 6, 7, 8, 9, 10, then either 11, 12, 13
// or 14, and back to 18. False ends the current update, either because the stage must be tried
// again next time or because the cycle is over.
bool SAI::runStage(double start, double limit, float budget) {
    switch (updateStage) {
    case 18:
        updateStage = 0;
        return true;
    case 0:
        updateStage = 2;
        return true;
    case 2:
        updateStrengths();
        updateStage = 1;
        return true;
    case 1:
        // Until the map reports that it is complete, the stage stays at 1 and later updates
        // continue here without adding to the strengths again. Without a map mapUpdated becomes
        // false, and the cycle waits at this stage.
        step("SAIMap::update Begin", "SAIMap::update End",
            [&] { mapUpdated = strategicMap && strategicMap->update(this, 0.95f * budget); });
        if (!mapUpdated)
            return false;
        updateStage = 3;
        return true;
    case 3: {
        const float frequency = aiSettings ? aiSettings->getSAIUpdateFrequency() : 0.0f;
        const float now = saiGameTime();
        // More than the full interval must have passed: with 5 and a last preparation at 100, a
        // time of 105 still waits. The wait comes after the strengths and the map, so both can be
        // as old as the wait is long.
        if (!(now - lastPrepareTime > frequency))
            return false;
        lastPrepareTime = now;
        prepareUpdate();
        updateStage = 5;
        return true;
    }
    case 5: {
        bool done = false;
        step("SAI::updateStrategicObjects Begin", "SAI::updateStrategicObjects End", [&] {
            // Uses the same deadline as update. An unfinished pass leaves the stage at 5, and the
            // next update goes on at nextObject.
            while (!done && saiUpdateTime() <= start + limit)
                done = updateStrategicObjects();
        });
        if (!done)
            return false;
        updateStage = 6;
        return true;
    }
    case 6:
        // Without an active strategy there is nothing to choose from, weigh objects by or distribute for.
        if (!strategies.hasActive()) {
            updateStage = 18;
            return false;
        }
        step("SAI::chooseStrategy Begin", "SAI::chooseStrategy End", [&] { chooseStrategy(); });
        updateStage = 7;
        return true;
    case 7:
        step("SAI::modifyStrategicObjectsTemperatures Begin", "SAI::modifyStrategicObjectsTemperatures End",
            [&] { modifyStrategicObjectsTemperatures(); });
        updateStage = 8;
        return true;
    case 8:
        step("SAI::updateBotPos Begin", "SAI::updateBotPos End", [&] { updateBotPositions(); });
        updateStage = 9;
        return true;
    case 9:
        step("SAI::updateDistr Begin", "SAI::updateDistr End", [&] { updateDistribution(); });
        updateStage = 10;
        return true;
    case 10: {
        step("SAI::distributeResources Begin", "SAI::distributeResources End", [&] { distributeResources(); });
        const float* friendly = friendlyStatistics();
        // A side with friendly areas goes through defence, attack and artillery in turn. One with
        // none, or without statistics, takes the single stage 14 instead.
        updateStage = friendly && friendly[ai::StrategyCondition::SCNumberOfFriendlyAreas] != 0.0f ? 11 : 14;
        return true;
    }
    case 11:
        step("SAI::distributeDefence Begin", "SAI::distributeDefence End", [&] { distributeDefence(); });
        updateStage = 12;
        return true;
    case 12:
        step("SAI::distributeAttack Begin", "SAI::distributeAttack End", [&] { distributeAttack(); });
        updateStage = 13;
        return true;
    case 13:
        step("SAI::distributeArtillery Begin", "SAI::distributeArtillery End", [&] { distributeArtillery(); });
        updateStage = 18;
        // False although the stage succeeded: the end of a cycle also ends the update, so the next
        // cycle never starts on what is left of this budget.
        return false;
    case 14:
        step("SAI::distributeWNA Begin", "SAI::distributeWNA End", [&] { distributeWithNoAreas(); });
        updateStage = 18;
        return false;
    default:
        return false;
    }
}

// Adds what the grid shows now to the stored sums and then halves them, which gives a running
// average. An enemy strength stored as 10 with 30 seen becomes 20, and 25 if 30 is seen again.
void SAI::updateStrengths() {
    IInformationGrid* grid = aiEnvironment ? aiEnvironment->getInformationGrid(side, true) : nullptr;
    if (grid) {
        IInformationGrid::Handles handles;
        UnitTypePredicate units;
        grid->getAllInformation(handles, &units, nullptr);
        for (unsigned int handle : handles) {
            // A handle may no longer lead to a record; such a handle is skipped.
            Information* record = lookUpInformation(handle);
            if (!record)
                continue;
            const bool own = record->getSide() == side;
            addUnitWalk(*record, side, own ? ownStrengths : enemyStrengths, own ? ownTypes : enemyTypes);
        }
    }
    // Runs even without a grid or records, so strengths that are no longer seen fade by half each
    // cycle instead of staying.
    for (int i = 0; i < kSAIStrengths; ++i) {
        enemyStrengths[i] *= 0.5f;
        enemyTypes[i] *= 0.5f;
        ownStrengths[i] *= 0.5f;
        ownTypes[i] *= 0.5f;
    }
}

void SAI::prepareUpdate() {
    checkpointPassed("SAIUpdate_1");
    for (Bot* bot : newBots) {
        if (!bot)
            continue;
        const int id = bot->getBotId();
        // A bot whose book is not renewed is neither queued for respawn nor marked alive.
        if (!books.renew(bot))
            continue;
        if (bot->isDead()) {
            respawnQueue.emplace_back(id, -1);
            bot->setIsInTransitionPhase(true);
        } else {
            setBotIsAlive(static_cast<unsigned int>(id));
        }
    }
    newBots.clear();

    checkpointPassed("SAIUpdate_1_teleporting");
    // The counts return to 0 but the points keep their entries. This has to come before the
    // teleporting bots are handled below.
    for (auto& [point, count] : spawnsToPoint)
        count = 0;
    for (int id : teleportingBots)
        handleTeleportingBot(id);
    teleportingBots.clear();

    checkpointPassed("SAIUpdate_1_dead");
    checkpointPassed("SAIUpdate_1_Streangths");
    // The side's own figures are counted afresh from the books, replacing the average from
    // updateStrengths. The enemy's are left alone, since the books hold only this side's bots.
    for (int i = 0; i < kSAIStrengths; ++i)
        ownStrengths[i] = ownTypes[i] = 0.0f;
    for (BotInfo* info : books.getRecords()) {
        if (!info || !info->getBot() || info->getBot()->isDead())
            continue;
        const BotEquipment equipment = readBotEquipment(info->getBot());
        if (!equipment.isUnit() || !equipment.values.unitView)
            continue;
        // Unlike in the grid walk, no security weight applies: each living unit counts in full,
        // and as 1 of its type.
        for (int i = 0; i < kSAIStrengths; ++i)
            ownStrengths[i] += equipment.values.battleStrengths[i];
        if (validStrengthType(equipment.values.strengthType))
            ownTypes[equipment.values.strengthType] += 1.0f;
    }

    checkpointPassed("SAIUpdate_2");
    // Comes after the recount because the spawner is given the own strengths. Entries whose bot
    // has no book are dropped; the others stay queued, so the spawner is asked again at each
    // preparation while they remain.
    for (auto it = respawnQueue.begin(); it != respawnQueue.end();) {
        BotInfo* info = getBotInfo(it->first);
        if (!info) {
            it = respawnQueue.erase(it);
            continue;
        }
        if (aiSettings && aiSettings->isRespawnAllowed() && botSpawner)
            botSpawner->findSuitableSpawnGroup(enemyStrengths, enemyTypes, ownStrengths, ownTypes, it->second,
                info->getBot());
        ++it;
    }
    checkpointPassed("SAIUpdate_3");
}

// Handles one object per call so that the caller can check the clock in between. With three
// objects the calls return false, false and true; with none, the first call returns true.
bool SAI::updateStrategicObjects() {
    const std::vector<AIStrategicObject*>& objects = objectManager().getStrategicObjects();
    if (objectPassStart) {
        objectsChanged = false;
        objectPassStart = false;
        nextObject = 0;
    }
    // A pass can stretch over several updates. Should the list have become shorter meanwhile, the
    // pass ends here instead of reading beyond it.
    if (nextObject < objects.size()) {
        bool changed = false;
        if (AIStrategicObject* object = objects[nextObject])
            object->update(side, strategicMap, this, changed);
        objectsChanged = objectsChanged || changed;
        if (++nextObject < objects.size())
            return false;
    }
    // Waits for the whole pass: a change in one object makes all of them dirty and releases what
    // this side had assigned to them.
    if (objectsChanged)
        for (AIStrategicObject* object : objects)
            if (object) {
                object->setAsDirty(side);
                object->releaseAssignedResources(side);
            }
    objectPassStart = true;
    return true;
}

void SAI::modifyStrategicObjectsTemperatures() {
    // Reads the active strategy, so it must run after chooseStrategy for the temperatures to
    // follow the new choice.
    for (AIStrategicObject* object : objectManager().getStrategicObjects())
        if (object)
            object->updateTemperature(strategies.activeStrategy(), side);
}

}  // namespace quor::gw::ai::strategic
