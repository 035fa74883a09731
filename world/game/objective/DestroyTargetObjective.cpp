/*
 * Watches the object that a named spawner made last and is met when its armour is destroyed. The
 * target is looked up afresh on each call, so a newly spawned one replaces the old. Evaluation
 * notes the destroyer, and the immediate award, which the server runs in the same tick, scores
 * that player and forgets the id again.
 */
#include "world/game/objective/DestroyTargetObjective.h"

#include "game/api/IArmor.h"
#include "game/api/IGWPlayer.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/game/GameObjectQueries.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

IObject* DestroyTargetObjectiveTemplate::createObject() {
    return createWithFlags<DestroyTargetObjective>(this, kObjectiveCreateFlags | OFAbsoluteIsMaster);
}

std::string DestroyTargetObjectiveTemplate::getObjectiveCompletetionString1(int team) const {
    static const std::string keys[2] = {"AXIS_DESTROYED_OBJECTIVE1", "ALLIES_DESTROYED_OBJECTIVE1"};
    const std::string* key = completionKeyEntry(keys, team);
    return key ? *key : std::string();
}

DestroyTargetObjective::DestroyTargetObjective(const DestroyTargetObjectiveTemplate* objectTemplate)
    : Objective(objectTemplate),
      mTargetName(objectTemplate ? objectTemplate->objectiveSettings().targetName : std::string()) {
    mAward = std::make_unique<PlayerAward>();
    mShownOnMap = true;
}

IObject* DestroyTargetObjective::getTargetObject() const {
    if (!objectManager)
        return nullptr;
    IObjectSpawner* spawner = asObjectSpawner(objectManager->getObjectFromNameHash(mTargetName));
    return objectFromAnyGrid(spawner ? spawner->getLastSpawned() : -1);
}

IArmor* DestroyTargetObjective::targetArmor() const { return armourAbove(getTargetObject()); }

Pos3 DestroyTargetObjective::getAbsolutePosition() {
    // If the spawner's last object is this objective itself, asking it for its position would
    // recurse without end, hence the comparison with this.
    IObject* target = getTargetObject();
    return target && target != this ? target->getAbsolutePosition() : Objective::getAbsolutePosition();
}

const Mat4& DestroyTargetObjective::getAbsoluteTransformation() {
    IObject* target = isObjectiveClientSide() ? nullptr : getTargetObject();
    return target && target != this ? target->getAbsoluteTransformation() : Objective::getAbsoluteTransformation();
}

void DestroyTargetObjective::reset() {
    Objective::reset();
    mDestroyer = -1;
}

bool DestroyTargetObjective::evaluate(float) {
    IArmor* armor = targetArmor();
    if (!armor || !armor->isDestroyed())
        return false;
    // Must be noted before the immediate award, which decides from it between score and penalty.
    mDestroyer = armor->getLastHitPlayer();
    mShownOnMap = false;
    return true;
}

void DestroyTargetObjective::triggerImmediateAward() {
    const bool client = isObjectiveClientSide();
    // Clients never evaluate, so their destroyer is -1 and they must still get through to the
    // announcement; on the server -1 means nobody to credit, and nothing is given or announced.
    if (!mAward || (!client && mDestroyer == -1))
        return;
    IPlayer* player = playerManager ? playerManager->getPlayerFromId(mDestroyer) : nullptr;
    gw::IGWPlayer* gamePlayer = gw::getGWPlayer(player);
    // A destroyer who is no longer a player also lands in the penalty branch, where the award
    // looks the id up again and skips it.
    if (gamePlayer && gamePlayer->getTeam() == mTeam)
        mAward->give(&mDestroyer, 1, this);
    else
        mAward->givePenalty(&mDestroyer, 1, this);
    mAward->giveVocal(&mDestroyer, 1, this);
    mDestroyer = -1;
}

float DestroyTargetObjective::getCompletion() {
    // Clients keep the replicated value; computing one here would overwrite it.
    if (isObjectiveClientSide())
        return mCompletion;
    // Once completed, the target is no longer consulted, so a vanished or newly spawned one cannot
    // pull the value back below 1.
    IArmor* armor = mCompleted ? nullptr : targetArmor();
    if (mCompleted)
        mCompletion = 1.0f;
    else if (!armor || armor->getMaxHitPoints() <= 0.0f)
        mCompletion = 0.0f;  // nothing to destroy yet: a replicated 1 would announce the objective everywhere
    else
        mCompletion = 1.0f - armor->getHitPoints() / armor->getMaxHitPoints();
    return mCompletion;
}

}  // namespace quor::tal2::world
