/*
 * Gives the soldier entries their common start and their readings of the soldier. An entry begins
 * with beginSoldierMove, which settles the break condition and the required parts, and then uses
 * the record it returns for physics, speed and pose. Helpers that look up a part of the soldier
 * accept a null record and fall back to doing nothing, null or 0; the pose functions dereference
 * the record and need a valid one.
 */
#include "game/ai/entry/SoldierEntrySteps.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPAComponentSoldierPose.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace {

AIObjectPhysical* soldierPhysicalPart(Information* soldier) {
    AIObject* object = soldier ? soldier->getObject() : nullptr;
    // The cast is unchecked and relies on the AIOFPhysical slot holding an AIObjectPhysical.
    return object ? static_cast<AIObjectPhysical*>(object->getPlugIn(AIOFPhysical)) : nullptr;
}

}  // namespace

Information* soldierRecordOf(Bot* bot) { return bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr; }

// The condition comes first, so a soldier that is gone still ends the statement successfully when
// it holds. When a record is returned, finished is false and ok is left as the caller had it.
Information* beginSoldierMove(BAPCondition* breakCondition, Bot* bot, unsigned int needs, bool& ok, bool& finished) {
    if (statementConditionHolds(breakCondition, bot)) {
        ok = finished = true;
        return nullptr;
    }
    finished = false;
    Information* soldier = soldierRecordOf(bot);
    // The order matters: a null bot yields a null record, so the test stops before the bot is
    // dereferenced for its input. Mobile view and input count as missing just when their bit is
    // set in needs.
    const bool missing = !soldier || !soldier->getObject() ||
                         ((needs & SNMobileView) && !soldier->hasPlugIn(IPTMobile)) ||
                         ((needs & SNInput) && !bot->getPlayerInput());
    if (missing) {
        ok = false;
        finished = true;
        return nullptr;
    }
    return soldier;
}

bool statementConditionHolds(BAPCondition* condition, Bot* bot) { return condition && condition->evaluate(bot); }

void wakeSoldierPhysics(Information* soldier) {
    AIObjectPhysical* physical = soldierPhysicalPart(soldier);
    // Switches only on a change of state, so entries can call this every tick.
    if (physical && !physical->hasPhysicsEnabled())
        physical->enablePhysics(soldier->getSide());
}

void sleepSoldierPhysics(Information* soldier) {
    AIObjectPhysical* physical = soldierPhysicalPart(soldier);
    if (physical && physical->hasPhysicsEnabled())
        physical->disablePhysics(soldier->getSide());
}

IAIMobileTemplate* soldierMobileTemplate(Information* soldier) {
    AIObject* object = soldier ? soldier->getObject() : nullptr;
    auto* mobile = object ? static_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile)) : nullptr;
    return mobile ? mobile->getTemplate() : nullptr;
}

float soldierMaxSpeed(Information* soldier) {
    IAIMobileTemplate* mobile = soldierMobileTemplate(soldier);
    // Without a mobile template the top speed is 0, so a speed derived from it is 0 too.
    return mobile ? mobile->getMaxSpeed() : 0.0f;
}

SoldierPose soldierWantedPose(BAPAComponentSoldierPose& pose, Information* soldier, float fire, float area) {
    const float now = aiTimer ? aiTimer->getGameTime() : 0.0f;
    return pose.computeCurrentPose(fire, area, now, soldier->getPosition());
}

// Feeds the pose choice with the strength of the bot's attackers as fire and the environment's
// control value as area; the latter is 0 without an environment.
SoldierPose soldierMovePose(BAPAComponentSoldierPose& pose, Bot* bot, Information* soldier) {
    const float control = aiEnvironment ? aiEnvironment->getControl(bot) : 0.0f;
    return soldierWantedPose(pose, soldier, bot->getAttackerStrength(), control);
}

// Share of the top speed for a pose: a soldier with top speed 6 makes 3 crouching and 1.5 lying.
// An unknown pose gives 0.
float poseSpeedFactor(int pose) {
    switch (pose) {
    case SPStanding:
        return 1.0f;
    case SPCrouching:
        return 0.5f;
    case SPLying:
        return 0.25f;
    default:
        return 0.0f;
    }
}

quor::tal2::Mat4 soldierViewOf(Bot* bot) {
    AIPlayer* player = bot ? bot->getPlayer() : nullptr;
    // Without a player the view is the identity matrix, so callers get a usable matrix in either
    // case.
    return player ? player->getCameraTransformation() : quor::tal2::Mat4::getIdentity();
}

}  // namespace quor::gw::ai
