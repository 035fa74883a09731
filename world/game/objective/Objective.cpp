/*
 * Drives an objective from waiting to awarded. On the server each tick does one step: evaluate
 * until the condition holds, count the delay, then give the award once. A client only waits for
 * the stored completion to reach 1 and then fires both triggers together. The bots hear of
 * activation and deactivation on the server of an AI level, and clients enter their objectives in
 * the manager's list.
 */
#include "world/game/objective/Objective.h"

#include "core/Debug.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/api/IGame.h"
#include "world/game/objective/ObjectiveManager.h"
#include "world/object/ObjectPools.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"

namespace quor::tal2::world {

static_assert(sizeof(Objective) <= kObjectBlockSize, "an objective must fit a block of the object pool");

namespace {

gw::ai::IAIStrategicObjectManager* botsOnAiLevel() {
    return gw::game && gw::game->getIsAiLevel() ? gw::ai::aiStrategicObjectManager : nullptr;
}

}  // namespace

Objective::Objective(const ObjectiveTemplate* objectTemplate)
    : SimpleObject(objectTemplate),
      mObjectiveDelay(objectTemplate ? objectTemplate->objectiveSettings().objectiveDelay : 0.0f),
      mTeam(objectTemplate ? objectTemplate->objectiveSettings().team : 1) {
    updateFlags(OFIsRoot | OFIsInGrid | OFHasCollision | OFIsDynamic, 0);
    // Outside objective mode there is no manager; clients then simply keep no list.
    if (isObjectiveClientSide()) {
        if (ObjectiveManager* manager = ObjectiveManager::current())
            manager->addObjective(this);
    } else if (auto* bots = botsOnAiLevel(); bots && objectTemplate) {
        bots->objectiveActivated(objectTemplate->getName());
    }
}

Objective::~Objective() {
    // The manager's list holds plain pointers, so the objective must leave it before it dies.
    if (ObjectiveManager* manager = ObjectiveManager::current())
        manager->removeObjective(this);
    // A completed objective has already told the bots when its delay passed.
    if (!mCompleted && !isObjectiveClientSide())
        deactivateForBots();
}

const ObjectiveTemplate* Objective::getObjectiveTemplate() const {
    return static_cast<const ObjectiveTemplate*>(getTemplate());
}

void Objective::deactivateForBots() {
    if (auto* bots = botsOnAiLevel(); bots && getTemplate())
        bots->objectiveDeactivated(getTemplate()->getName());
}

void Objective::reset() {
    mCompleted = false;
    mDelayTimer = 0.0f;
}

void Objective::handleUpdate(float timeStep, unsigned int pass) {
    SimpleObject::handleUpdate(timeStep, pass);
    // Outside play the delay stands still as well, since it is counted only below this test.
    if (!gw::game || gw::game->getGameStatus() != kGameStatusPlaying)
        return;
    if (!isObjectiveClientSide()) {
        updateOnServer(timeStep);
        return;
    }
    if (mCompletion >= 1.0f && !mCompleted) {
        // Set before the triggers, so that the next tick does not announce again while the
        // completion stays at 1.
        mCompleted = true;
        triggerImmediateAward();
        triggerAward();
    }
}

void Objective::updateOnServer(float timeStep) {
    // Tested before the completed flag, so the timer must go back to 0 here or the award would be
    // given again every tick. With a delay of 2 and ticks of 0.5, the timer reads 0.5 on the tick
    // that meets the condition and 2.5 four ticks later; the award follows on the next tick. With
    // no delay it comes one tick after the immediate award.
    if (hasDelayPassed()) {
        mDelayTimer = 0.0f;
        mCompleted = true;
        deactivateForBots();
        triggerAward();
    } else if (mCompleted) {
    } else if (mDelayTimer > 0.0f) {
        mDelayTimer += timeStep;
    } else if (evaluate(timeStep)) {
        triggerImmediateAward();
        mDelayTimer = timeStep;
    }
}

bool Objective::initNetworkableComp() {
    // A template without networkable information is no error and is not logged.
    if (!mTemplate || mTemplate->getNetworkableInfo().empty())
        return false;
    if (setNetworkableComp(this, CID_ObjectiveNetworkable))
        return true;
    debugError() << "Failed to create ObjectiveNetworkable";
    return false;
}

}  // namespace quor::tal2::world
