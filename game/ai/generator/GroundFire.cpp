/*
 * Shared groundwork for generators that make a ground vehicle fire at a target. A request passes
 * beginRequest, may keep the running plan through keptRoot, and otherwise clears it with
 * replacePlan; takeShot then resolves both records and chooses the weapon, and wrap closes the new
 * tree. The mode that wrap stores in the root is what keptRoot later compares. The free functions
 * at the end read single values from a record's templates and give a fixed fallback when the
 * template is missing.
 */
#include "game/ai/generator/GroundFire.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/generator/WeaponChoice.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAMoveToObjectFinding.h"
#include "game/ai/plan/BAPConObjectPlace.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

// Goes from the record to its object, the object's control part and that part's template; a gap at
// any step gives null, which the readers below turn into their fallbacks.
const AITemplateControlInfo* controlTemplateOf(Information& record) {
    AIObject* object = record.getObject();
    auto* part = object ? static_cast<AIObjectControlInfo*>(object->getPlugIn(AIOFControlInfo)) : nullptr;
    return part ? dynamic_cast<const AITemplateControlInfo*>(part->getTemplate()) : nullptr;
}

const IAIMobileTemplate* mobileTemplateOf(Information& record) {
    AIObject* object = record.getObject();
    auto* part = object ? static_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile)) : nullptr;
    return part ? part->getTemplate() : nullptr;
}

}  // namespace

void GroundFireGenerator::init(Bot* bot, unsigned int target, int weaponIndex, bool wrapperFlag, bool secondFlag,
    bool knownTarget) {
    forceInitiated(bot);
    store(bot, target, weaponIndex, wrapperFlag, secondFlag);
    mKnownTargets.set(bot, knownTarget ? 1 : 0);
}

// False means that the bot is not initiated for this generator: its plan has been dropped and the
// caller must not build one. On true the controls are reset, so nothing held by the previous plan
// carries over into the new request.
bool GroundFireGenerator::beginRequest(Bot* bot) {
    if (!isInitiated(bot)) {
        if (BotScriptDebugger* debugger = bot->getDebugger())
            debugger->clear();
        dropPlan(bot);
        return false;
    }
    bot->resetAllControls(true, false, true);
    return true;
}

// Keeps the plan only when its root is a fire wrapper of this behaviour for the same target and
// mode. A change of mode on an unchanged target therefore still leads to a new plan. Nothing is
// altered here; dropping the old plan is left to replacePlan.
BotScript* GroundFireGenerator::keptRoot(Bot* bot, unsigned int target, int mode) {
    if (!bot->hasPlan())
        return nullptr;
    auto* wrapper = dynamic_cast<BAPIWFire*>(bot->getPlan());
    if (!wrapper || wrapper->getBehaviourId() != mBehaviourId || wrapper->getId() != BAPSTInfoWrapper ||
        wrapper->getInfoType() != 0 || wrapper->getTarget() != target || wrapper->getState() != mode)
        return nullptr;
    return wrapper;
}

// Besides the plan the script context is cleared, so the next plan does not start with values left
// by the last one.
void GroundFireGenerator::replacePlan(Bot* bot) {
    if (BotScriptDebugger* debugger = bot->getDebugger())
        debugger->clear();
    dropPlan(bot);
    if (BAPContext* context = bot->getScriptContext())
        context->clear();
}

// A null body or a failed build goes straight to finish, without a wrapper.
BotScript* GroundFireGenerator::wrap(PlanBuild& parts, Bot* bot, unsigned int target, bool secondFlag, int weapon,
    int mode, BAPStatement* body) {
    if (!body || parts.failed())
        return parts.finish(body);
    auto* root = parts.make<BAPIWFire>(target, getWrapperFlag(bot), secondFlag, weapon, -1, body, mBehaviourId);
    if (!root) {
        delete body;
        return nullptr;
    }
    // keptRoot compares this state with the requested mode; without it a running plan would not be
    // recognised as matching.
    root->setState(mode);
    root->setParent(this);
    return parts.finish(root);
}

// Follows the target object when the vehicle can stand at its position, otherwise drives to a
// passable point near it. Null when there is no path finding or no such point, and then no node
// has been made.
BAPStatement* GroundFireGenerator::approachMove(PlanBuild& parts, Bot* bot, Information& own, Information& target,
    unsigned int handle, float distance, float minRange, float maxRange) {
    const int vehicle = vehicleNumberOf(own);
    const float speed = maxSpeedOf(own);
    const std::uint64_t drive = driveControlsOf(own);
    const Pos3& at = target.getPosition();
    const Pos3& from = own.getPosition();
    const quor::tal2::Vec2 targetGround(at.x, at.z);
    if (aiPathfinding && aiPathfinding->isValidPosition(vehicle, targetGround)) {
        // The stopping distance closes at least a quarter of the gap and stays inside the maximum
        // range. With a range of 100, a target 200 away gives min(150, 95) = 95, and one 80 away
        // gives min(60, 95) = 60. The object-moved condition carries a distance of 10 for a target
        // that does not stay in place.
        return parts.make<BAPAMoveToObjectFinding>(bot, handle, std::min(0.75f * distance, 0.95f * maxRange), speed,
            speed, parts.make<BAPConFalse>(), drive, mBehaviourId, false, parts.make<BAPConObjectMoved>(handle, 10.0f),
            0.0f);
    }
    // The trace starts at the target and runs towards the vehicle, so the point is sought from the
    // target's side.
    quor::tal2::Pos2 ground;
    if (!aiPathfinding || !aiPathfinding->traceValidPoint(vehicle, quor::tal2::Pos2(at.x, at.z),
                              quor::tal2::Pos2(from.x, from.z), ground))
        return nullptr;
    // The goal radius lies a tenth of the way from minimum to maximum range: 20 and 120 give 30.
    return parts.make<BAPAMoveToFinding>(bot, Pos3(ground.x, 0.0f, ground.y), speed, speed, parts.make<BAPConFalse>(),
        drive, mBehaviourId, false, minRange + 0.1f * (maxRange - minRange));
}

// Fills the shot step by step and returns false at the first thing missing, so its fields can be
// relied on together only after true. The weapon is made active last, once everything else is
// known to be there.
bool GroundFireGenerator::takeShot(Bot* bot, bool needsControlInfo, Shot& shot) {
    shot.own = lookUpInformation(bot->getCurrentEquipment());
    shot.handle = getTarget(bot);
    shot.target = lookUpInformation(shot.handle);
    if (!shot.target || !shot.own)
        return false;
    IPIArmament* armament = armamentViewOf(*shot.own);
    auto* physical = static_cast<IPIPhysical*>(shot.target->getPlugIn(IPTPhysical));
    if (!armament || !physical || (needsControlInfo && !shot.own->hasPlugIn(IPTControlInfo)))
        return false;
    shot.distance = (shot.target->getPosition() - shot.own->getPosition()).getMagnitude();
    const int w = choseWeapon(armament->getWeapons(), getProposedWeapon(bot), shot.distance,
        physical->getStrengthType(), false, false);
    shot.weapon = w >= 0 ? dynamic_cast<Weapon*>(armament->getWeapon(w)) : nullptr;
    // Covers both a negative index and an armament entry that is not a Weapon. The vehicle's own
    // object is updated before giving up.
    if (!shot.weapon) {
        if (AIObject* object = shot.own->getObject())
            object->update();
        return false;
    }
    shot.weaponIndex = w;
    armament->setActiveWeapon(w, bot->getSide());
    return true;
}

// The move is built first, because without an approach there is no use for the look. The look's
// condition is constantly false, so the view is kept on the target beside the move.
BAPStatement* GroundFireGenerator::approachAndLook(PlanBuild& parts, Bot* bot, Information& own, Information& target,
    unsigned int handle, float distance, float minRange, float maxRange, float lookTolerance) {
    BAPStatement* move = approachMove(parts, bot, own, target, handle, distance, minRange, maxRange);
    if (!move)
        return nullptr;
    auto* look = parts.make<BAPALookAtObject>(bot, handle, lookTolerance, parts.make<BAPConFalse>(),
        lookControlsOf(own), mBehaviourId);
    return parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId), {move, look});
}

// The spotted point is stored in the target's own frame and transformed at each call, so the aim
// follows a target that has moved or turned since it was spotted. Without a spotted entry the
// target's position serves.
Pos3 fireAimPoint(Information& target, const Bot::SpottedObject* spotted) {
    if (!spotted)
        return target.getPosition();
    Vec3 point;
    target.getTransformation().transformVec(spotted->localPoint, point);
    return point;
}

// The shooter and the target are both passed as objects to ignore; otherwise the line could be
// blocked by the vehicle it starts from or the one it ends at. Without an environment or a weapon
// the answer is false.
bool indirectLineOfFire(Weapon* weapon, Information& own, Information& target, const Pos3& point) {
    if (!aiEnvironment || !weapon)
        return false;
    const IAIEnvironment::AIObjects ignore{own.getAIObject(), target.getAIObject()};
    return aiEnvironment->hasIndirectLineOfFire(weapon, weapon->getPosition(), point, ignore);
}

// Only a spotted entry can carry the block, so a target that has none is first reported as spotted
// and looked up again. The second lookup may still find nothing, and then the target stays
// unblocked.
void blockTarget(Bot* bot, unsigned int handle, Information& target) {
    Bot::SpottedObject* spotted = bot->getSpottedObjectFromHandle(handle);
    if (!spotted) {
        bot->event_SpottedEnemyObject(handle, Pos3(0.0f, 0.0f, 0.0f), 0xFFFFFFFFu, &target);
        spotted = bot->getSpottedObjectFromHandle(handle);
    }
    if (spotted) {
        spotted->blockCount = -100;
        spotted->blocked = true;
    }
}

std::uint64_t driveControlsOf(Information& record) { return driveControlsOf(&record); }

// 0 stands for no controls, which is also the answer without a control template.
std::uint64_t aimControlsOf(Information& record) {
    const AITemplateControlInfo* kind = controlTemplateOf(record);
    return kind ? widenControls(kind->getAimControls()) : 0;
}

std::uint64_t lookControlsOf(Information& record) {
    const AITemplateControlInfo* kind = controlTemplateOf(record);
    return kind ? widenControls(kind->getLookControls()) : 0;
}

// Compares the two control masks bit by bit: 0011 and 0100 share nothing and count as separate,
// 0110 and 0100 share a bit and do not. A record without a template counts as separate.
bool separateDriveAndAim(Information& record) {
    const AITemplateControlInfo* kind = controlTemplateOf(record);
    return !kind || (kind->getDriveControls() & kind->getAimControls()) == 0;
}

// -1 marks a record without a mobile template; approachMove passes the number on to the path
// finding as it is.
int vehicleNumberOf(Information& record) {
    const IAIMobileTemplate* kind = mobileTemplateOf(record);
    return kind ? kind->getVehicleNumber() : -1;
}

float maxSpeedOf(Information& record) {
    const IAIMobileTemplate* kind = mobileTemplateOf(record);
    return kind ? kind->getMaxSpeed() : 0.0f;
}

int driveTurnControlOf(Information& record) {
    const AITemplateControlInfo* kind = controlTemplateOf(record);
    return kind ? kind->getDriveTurnControl() : 55;
}

// The cast of a null template is null too, so a missing template and one of another class both
// read as not turnable.
bool turnableOf(Information& record) {
    auto* kind = dynamic_cast<const AITemplateMobile*>(mobileTemplateOf(record));
    return kind && kind->getIsTurnable();
}

// The cast is unchecked and relies on the plug-in type asked for. A null stays null, which
// takeShot tests.
IPIArmament* armamentViewOf(Information& record) { return static_cast<IPIArmament*>(record.getPlugIn(IPTArmament)); }

float turnRadiusOf(Information& record) {
    const IAIMobileTemplate* kind = mobileTemplateOf(record);
    return kind ? kind->getTurnRadius() : 0.0f;
}

}  // namespace quor::gw::ai
