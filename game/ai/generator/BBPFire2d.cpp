#include "game/ai/generator/BBPFire2d.h"

#include "game/ai/generator/WeaponChoice.h"
#include "game/ai/plan/BAPAAimAt.h"
#include "game/ai/plan/BAPAChangeWeapon.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPANotifyBot.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPCConPrecision.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConWeapon.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPExpression.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/plan/BAPWrapper.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai {

namespace {

constexpr int kReloadInput = 24;
constexpr int kNoInput = 55;
constexpr float kTwoDegrees = 0.0349066f;

std::uint64_t inputBit(int input) { return input >= 0 && input < 64 ? std::uint64_t(1) << input : 0; }

// Press reload once: its trigger with the conditions it owns.
BAPStatement* reloadPress(PlanBuild& parts, int behaviourId) {
    return parts.make<BAPATrigger>(kReloadInput, parts.make<BAPConTrue>(), parts.make<BAPConFalse>(),
        inputBit(kReloadInput), behaviourId);
}

BAPCondition* magazineEmpty(PlanBuild& parts, BAPContext& context, BAPVariable<Weapon*>* weaponVar) {
    return parts.make<BAPConWeaponMagAmmo>(weaponVar, context.createVariable<int>(0), false);
}

}  // namespace

PlanGenerator* BBPFire2d::make(int behaviourId) { return checkPointer(new (std::nothrow) BBPFire2d(behaviourId)); }

float BBPFire2d::precisionRadius(float distance, float minRange, float maxRange, float size) {
    const float span = maxRange - minRange;
    const float t = span != 0.0f ? (distance - minRange) / span : 0.0f;
    return (0.1f * (1.0f - t) + 5.0f * t) * size;
}

float BBPFire2d::targetSize(Information& target, bool knownTarget) {
    float extent = 0.0f;
    if (auto* physical = static_cast<IPIPhysical*>(target.getPlugIn(IPTPhysical))) {
        const quor::tal2::LocalBoundingBox& box = physical->getLocalBoundingBox();
        extent = std::max({box.mMax.x - box.mMin.x, box.mMax.y - box.mMin.y, box.mMax.z - box.mMin.z});
    }
    if (target.isOfType(ITAir))
        return std::max(0.5f, 0.8f * extent);
    return knownTarget ? std::max(10.0f, 2.5f * extent) : std::max(5.0f, 1.5f * extent);
}

BotScript* BBPFire2d::createPlan(Bot* bot) {
    if (!beginRequest(bot))
        return nullptr;
    Information* own = lookUpInformation(bot->getCurrentEquipment());
    const unsigned int handle = getTarget(bot);
    Information* target = lookUpInformation(handle);
    if (!target || !own)
        return nullptr;
    IPIArmament* armament = armamentViewOf(*own);
    auto* physical = static_cast<IPIPhysical*>(target->getPlugIn(IPTPhysical));
    if (!armament || !physical)
        return nullptr;
    Bot::SpottedObject* spotted = bot->getSpottedObjectFromHandle(handle);
    const float distance = (target->getPosition() - own->getPosition()).getMagnitude();
    const int w = choseWeapon(armament->getWeapons(), getProposedWeapon(bot), distance, physical->getStrengthType(),
        false, false);
    auto* weapon = w >= 0 ? dynamic_cast<Weapon*>(armament->getWeapon(w)) : nullptr;
    if (!weapon) {
        if (AIObject* object = own->getObject())
            object->update();
        return nullptr;
    }
    armament->setActiveWeapon(w, bot->getSide());
    const float minRange = weapon->getTemplate()->getMinRange();
    const float maxRange = weapon->getTemplate()->getMaxRange();
    const bool mobile = own->hasPlugIn(IPTMobile);

    int mode = mobile ? 0 : 3;
    if (distance <= 0.95f * maxRange) {
        if (spotted && !spotted->outOfSight)
            mode = 1;
        else if (indirectLineOfFire(weapon, *own, *target, fireAimPoint(*target, spotted)))
            mode = 2;
    }
    if (BotScript* kept = keptRoot(bot, handle, mode))
        return kept;
    replacePlan(bot);
    if (mode == 3) {
        blockTarget(bot, handle, *target);
        return nullptr;
    }
    PlanBuild parts;
    BAPStatement* body = mode == 0 ? approachPlan(parts, bot, *own, *target, handle, distance, minRange, maxRange)
                                   : firingPlan(parts, bot, *own, *target, handle, w, *weapon, distance);
    if (!body && !parts.failed()) {
        // No ground to drive to: the target cannot be served from here.
        blockTarget(bot, handle, *target);
        return nullptr;
    }
    return wrap(parts, bot, handle, false, w, mode, body);
}

BAPStatement* BBPFire2d::approachPlan(PlanBuild& parts, Bot* bot, Information& own, Information& target,
    unsigned int handle, float distance, float minRange, float maxRange) {
    BAPStatement* move = approachMove(parts, bot, own, target, handle, distance, minRange, maxRange);
    if (!move)
        return nullptr;
    auto* look = parts.make<BAPALookAtObject>(bot, handle, kTwoDegrees, parts.make<BAPConFalse>(), lookControlsOf(own),
        mBehaviourId);
    return parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId), {move, look});
}

BAPStatement* BBPFire2d::firingPlan(PlanBuild& parts, Bot* bot, Information& own, Information& target,
    unsigned int handle, int weaponIndex, Weapon& weapon, float distance) {
    BAPContext& context = *bot->getScriptContext();
    auto* weaponVar = context.createVariable<Weapon*>(&weapon);
    auto* targetVar = context.createVariable<unsigned int>(handle);
    auto* root = parts.make<BAPCombinerSerial>(mBehaviourId);
    if (weapon.getTemplate()->getWeaponActivate() != kNoInput)
        parts.combine(root, {parts.make<BAPAChangeWeapon>(bot, weaponIndex, mBehaviourId)});
    auto* reloadOnce = parts.make<BAPFlowCIf>(magazineEmpty(parts, context, weaponVar),
        reloadPress(parts, mBehaviourId), nullptr, mBehaviourId, false);
    auto* stopped = parts.join(parts.make<BAPConOr>(),
        {parts.make<BAPConObjectHealth>(handle, 0.0f), magazineEmpty(parts, context, weaponVar)});
    auto* goOn = parts.join(parts.make<BAPConNot>(), {stopped});
    BAPStatement* loop = fireLoop(parts, bot, own, target, handle, weapon, distance, weaponVar, targetVar);
    auto* shooting = parts.make<BAPFlowCWhile>(goOn, loop, mBehaviourId);
    parts.combine(root, {reloadOnce, shooting});
    const bool separate = separateDriveAndAim(own);
    auto* release = parts.make<BAPAResetControls>(true, false, false, mBehaviourId);
    if (separate)
        return parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId), {release, root});
    return parts.combine(parts.make<BAPCombinerSerial>(mBehaviourId), {release, root});
}

BAPStatement* BBPFire2d::fireLoop(PlanBuild& parts, Bot* bot, Information& own, Information& target,
    unsigned int handle, Weapon& weapon, float distance, BAPVariable<Weapon*>* weaponVar,
    BAPVariable<unsigned int>* targetVar) {
    BAPContext& context = *bot->getScriptContext();
    const WeaponTemplateImpl& kind = *weapon.getTemplate();
    auto* loop = parts.make<BAPCombinerSerial>(mBehaviourId);
    if (!weapon.hasAutoReload()) {
        parts.combine(loop, {parts.make<BAPFlowCWhile>(magazineEmpty(parts, context, weaponVar),
                                reloadPress(parts, mBehaviourId), mBehaviourId)});
    }
    if (!weapon.hasHeat()) {
        auto* cool = parts.make<BAPCombinerSerial>(mBehaviourId);
        parts.combine(cool, {parts.make<BAPALookAtObject>(bot, handle, 0.1f,
                                 parts.make<BAPConWeaponHeat>(weaponVar, 0.7f), lookControlsOf(own), mBehaviourId),
                                parts.make<BAPAResetControls>(false, false, true, mBehaviourId)});
        parts.combine(loop, {parts.make<BAPFlowCIf>(parts.make<BAPConWeaponHeat>(weaponVar, 0.8f), cool, nullptr,
                                mBehaviourId, false)});
    }
    auto* before = context.createVariable<int>(0);
    parts.combine(loop, {parts.make<BAPWrapperWeapon>(BAPWrapperWeapon::Magazine, before, weaponVar, false)});

    const bool known = getKnownTarget(bot);
    auto* aim = parts.make<BAPAAimAtObject>(bot, handle, Pos3(0.0f, 0.0f, 0.0f), parts.make<BAPConFalse>(),
        aimControlsOf(own), mBehaviourId, known);
    auto* heatVar = context.createVariable<float>(0.0f);
    auto* heat = parts.make<BAPWrapperWeapon>(BAPWrapperWeapon::Heat, heatVar, weaponVar, true);
    const float radius = precisionRadius(distance, kind.getMinRange(), kind.getMaxRange(), targetSize(target, known));
    const int fire = kind.getWeaponFire();
    BAPCondition* precise = aim ? parts.make<BAPCConPrecision>(handle, aim, radius, !kind.getBurst()) : nullptr;
    if (!aim)
        parts.fail();
    auto* hot = parts.make<BAPConOpLessThan<float>>();
    if (hot) {
        hot->firstVariable = context.createVariable<float>(0.5f);
        hot->secondVariable = heatVar;
    }
    auto* shotLeft = parts.make<BAPConWeaponMagAmmo>(weaponVar, before, true);
    auto* stop = parts.join(parts.make<BAPConOr>(), {shotLeft, hot});
    BAPStatement* trigger = nullptr;
    if (kind.getBurst()) {
        trigger = parts.make<BAPATriggerContinously>(fire, precise, nullptr, stop, inputBit(fire), mBehaviourId);
    } else {
        trigger = parts.make<BAPFlowCWhile>(parts.join(parts.make<BAPConNot>(), {stop}),
            parts.make<BAPATrigger>(fire, precise, parts.make<BAPConFalse>(), inputBit(fire), mBehaviourId),
            mBehaviourId);
    }
    parts.combine(loop, {parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId, false), {aim, heat, trigger})});
    parts.combine(loop,
        {parts.make<BAPANotifyBot>(BAPANotifyBot::AddToSpottedObject, context.createVariable<int>(1), targetVar)});
    return loop;
}

}  // namespace quor::gw::ai
