/*
 * Holds the data of a turn and answers which way to turn, while execute leaves the result to
 * standByExecute. The base owns the break condition; the object form keeps only a handle to its
 * target and looks both records up again at every getDirection. Its constructor first prepares
 * records for the bot's side.
 */
#include "game/ai/plan/BAPATurn.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPStandBy.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

using quor::tal2::Vec3;

constinit MemoryPool BAPATurnTowardsDirection::s_pool(sizeof(BAPATurnTowardsDirection), 10);
constinit MemoryPool BAPATurnTowardsObject::s_pool(sizeof(BAPATurnTowardsObject), 10);

BAPATurn::BAPATurn(float angleTolerance, BAPCondition* breakCondition, std::uint64_t controls, int behaviourId)
    : BAPAction(behaviourId), mBreakCondition(adopt(breakCondition, this)), mAngleTolerance(angleTolerance) {
    this->controls = controls;
}

BAPATurn::~BAPATurn() { delete mBreakCondition; }

bool BAPATurn::execute(Bot*, bool& ok, bool& finished) { return standByExecute(ok, finished); }

namespace {

// A secondary object's primary makes its record for the side when it has none yet.
void prepareSideRecord(unsigned int handle, int side) {
    // Either lookup step may yield nothing, and a primary object needs no preparation, so these
    // cases return without effect.
    Information* record = lookUpInformation(handle);
    AIObject* object = record ? record->getObject() : nullptr;
    if (!object || object->isPrimary())
        return;
    if (IAIObject* primary = object->getPrimaryObject())
        primary->getInformation(side);
}

}  // namespace

BAPATurnTowardsObject::BAPATurnTowardsObject(Bot* bot, unsigned int target, float angleTolerance,
    BAPCondition* breakCondition, std::uint64_t controls, int behaviourId)
    : BAPATurn(angleTolerance, breakCondition, controls, behaviourId), mBot(bot), mTarget(target) {
    // Without a bot there is no side to prepare records for; mBot stays null and getDirection then
    // reports invalid.
    if (!bot)
        return;
    prepareSideRecord(bot->getCurrentEquipment(), bot->getSide());
    prepareSideRecord(target, bot->getSide());
}

Vec3 BAPATurnTowardsObject::getDirection(bool& valid) {
    Information* target = lookUpInformation(mTarget);
    // Stays null when the target record is missing or there is no bot, so the one test below
    // covers every failure.
    Information* own = target && mBot ? lookUpInformation(mBot->getCurrentEquipment()) : nullptr;
    if (!own) {
        valid = false;
        return Vec3(1.0f, 0.0f, 0.0f);
    }
    valid = true;
    // With the vehicle at (10, 0, 0) and the target at (40, 0, 40) this gives (30, 0, 40), of
    // length 50.
    return Vec3(target->getPosition()) - Vec3(own->getPosition());
}

}  // namespace quor::gw::ai
