/*
 * Chooses a weapon without regard to distance, classifies the attack, and builds the matching body
 * inside a fire wrapper. createPlan fills a FireData whose attack kind decides the precision
 * radius and the body, so its fields have to be set in that order. init must have stored a request
 * for the bot first. createMobileLessAttackPlan is a serial plan that prepares the weapon and then
 * aims and fires in parallel, with the firing condition reading the running aim.
 */
#include "game/ai/generator/BBPFire3d.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/generator/PlanBuild.h"
#include "game/ai/generator/WeaponChoice.h"
#include "game/ai/plan/BAPAAimAt3d.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPCConPrecision.h"
#include "game/ai/plan/BAPConObjectPlace.h"
#include "game/ai/plan/BAPConWeapon.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPVariable.h"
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

constexpr int kReloadButton = 24;
constexpr int kNoActivation = 55;

// Input 24 gives the mask with bit 24 set; an input outside 0 to 63 gives an empty mask instead of
// an undefined shift.
std::uint64_t fireInputBit(int input) { return input >= 0 && input < 64 ? std::uint64_t(1) << input : 0; }

// Press the input once.
BAPStatement* pressOnce(PlanBuild& parts, int input, int behaviourId) {
    // The press condition is constantly true, so the input does not wait for an aim or a range as
    // the firing triggers do.
    return parts.make<BAPATrigger>(input, parts.make<BAPConTrue>(), parts.make<BAPConFalse>(), fireInputBit(input),
        behaviourId);
}

Vec3 extentsOf(IPIPhysical& physical) {
    const quor::tal2::LocalBoundingBox& box = physical.getLocalBoundingBox();
    return Vec3(box.mMax.x - box.mMin.x, box.mMax.y - box.mMin.y, box.mMax.z - box.mMin.z);
}

}  // namespace

PlanGenerator* BBPFire3d::make(int behaviourId) { return checkPointer(new (std::nothrow) BBPFire3d(behaviourId)); }

// Marks the bot as initiated before storing the request; createPlan turns away a bot without that
// mark.
void BBPFire3d::init(Bot* bot, unsigned int target, int weaponIndex, bool wrapperFlag, bool secondFlag) {
    forceInitiated(bot);
    store(bot, target, weaponIndex, wrapperFlag, secondFlag);
}

// Each kind has a floor so that a small target still leaves a radius that can be met. A box of 6
// by 3 by 3 averages 4, giving 5 for GroundDirect and 10 for GroundIndirect, while the remaining
// kinds use 0.8 times 6, which is 4.8.
float BBPFire3d::precisionOf(int attackKind, const Vec3& extents) {
    switch (attackKind) {
    case GroundDirect:
        return std::max(5.0f, (extents.x + extents.y + extents.z) / 3.0f);
    case GroundIndirect:
        return std::max(10.0f, (extents.x + extents.y + extents.z) / 3.0f);
    default:
        // A fixed gun judges its shot as a pursuit does: by the target's largest extent.
        return std::max(0.5f, 0.8f * std::max({extents.x, extents.y, extents.z}));
    }
}

BotScript* BBPFire3d::createPlan(Bot* bot) {
    if (!isInitiated(bot))
        return notInitiated(bot);
    // Happens on every initiated request, even when the running plan is then kept.
    bot->resetAllControls(false, true, true);
    Information* own = lookUpInformation(bot->getCurrentEquipment());
    const unsigned int handle = getTarget(bot);
    if (bot->hasPlan()) {
        auto* kept = dynamic_cast<BAPIWFire*>(bot->getPlan());
        // The bot's own wrapper flag: another bot's init must not rebuild this bot's plan.
        if (kept && kept->getBehaviourId() == mBehaviourId && kept->getId() == BAPSTInfoWrapper &&
            kept->getInfoType() == 0 && kept->getTarget() == handle && kept->getFirstFlag() == getWrapperFlag(bot))
            return kept;
    }
    if (BotScriptDebugger* debugger = bot->getDebugger())
        debugger->clear();
    // The plan goes before the context is cleared, because its conditions may hold variables
    // created in that context. Both happen before the checks below, so a request that fails there
    // leaves the bot without its former plan.
    dropPlan(bot);
    if (BAPContext* context = bot->getScriptContext())
        context->clear();

    Information* target = lookUpInformation(handle);
    if (!target || !own)
        return nullptr;
    IPIArmament* armament = armamentViewOf(*own);
    auto* ownBody = static_cast<IPIPhysical*>(own->getPlugIn(IPTPhysical));
    auto* targetBody = static_cast<IPIPhysical*>(target->getPlugIn(IPTPhysical));
    // The control info is only tested for presence here; the two physical views are used for the
    // radii, the strength type and the target's box.
    if (!armament || !own->hasPlugIn(IPTControlInfo) || !ownBody || !targetBody)
        return nullptr;
    FireData data;
    data.weapon = choseWeaponDistanceIndependent(getProposedWeapon(bot), targetBody->getStrengthType(),
        armament->getWeapons(), WKDirect | WKIndirect | WKHealing);
    auto* weapon = data.weapon >= 0 ? dynamic_cast<Weapon*>(armament->getWeapon(data.weapon)) : nullptr;
    // A negative index means that no weapon suits the target. The equipment's object is updated
    // before giving up.
    if (!weapon) {
        if (AIObject* object = own->getObject())
            object->update();
        return nullptr;
    }
    const bool targetMoves = target->hasPlugIn(IPTMobile);
    // With an own radius of 6 and a target radius of 4, a moving target gives 20 and one that
    // cannot move gives 12.
    data.followDistance = 2.0f * (ownBody->getRadius() + (targetMoves ? targetBody->getRadius() : 0.0f));
    // The own mobility is tested first, so a gun that cannot move is Stationary even against an
    // aircraft. The weapon's indirect property matters only for a mobile shooter and a ground
    // target.
    if (!own->hasPlugIn(IPTMobile))
        data.attackKind = Stationary;
    else if (!target->isOfType(ITGround))
        data.attackKind = Pursuit;
    else
        data.attackKind = weapon->getTemplate()->getIndirect() ? GroundIndirect : GroundDirect;
    data.precision = precisionOf(data.attackKind, extentsOf(*targetBody));

    PlanBuild parts;
    BAPStatement* body = createPlanInternal(parts, bot, data);
    // A missing body or a failed build is settled by finish and never reaches the wrapper.
    if (!body || parts.failed())
        return parts.finish(body);
    auto* root = parts.make<BAPIWFire>(handle, getWrapperFlag(bot), false, data.weapon, -1, body, mBehaviourId);
    if (!root) {
        delete body;
        return nullptr;
    }
    root->setParent(this);
    return parts.finish(root);
}

// The steps run in series: controls are reset and the weapon selected, an empty magazine is
// reloaded, and only then do aim and trigger start. The weapon is looked up again from the index
// in the data, and a lookup that fails marks the whole build as failed.
BAPStatement* BBPFire3d::createMobileLessAttackPlan(PlanBuild& parts, Bot* bot, const FireData& data) {
    Information* own = lookUpInformation(bot->getCurrentEquipment());
    IPIArmament* armament = own ? armamentViewOf(*own) : nullptr;
    auto* weapon = armament ? dynamic_cast<Weapon*>(armament->getWeapon(data.weapon)) : nullptr;
    if (!weapon) {
        parts.fail();
        return nullptr;
    }
    const WeaponTemplateImpl& kind = *weapon->getTemplate();
    const unsigned int handle = getTarget(bot);
    auto* root = parts.make<BAPCombinerSerial>(mBehaviourId);

    auto* reset = parts.make<BAPAResetControls>(false, true, true, mBehaviourId);
    // A weapon with the no-activation value needs no selecting press, so the reset stands alone;
    // otherwise both run in parallel as one step.
    const int activate = kind.getWeaponActivate();
    if (activate == kNoActivation)
        parts.add(root, reset);
    else
        parts.add(root, parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId),
                            {reset, pressOnce(parts, activate, mBehaviourId)}));

    // Only a weapon that does not reload by itself gets this step. The magazine is compared with a
    // script variable holding 0 when the plan runs, not now, and a magazine with rounds left skips
    // the press.
    if (!weapon->hasAutoReload()) {
        BAPContext& context = *bot->getScriptContext();
        auto* empty = parts.make<BAPConWeaponMagAmmo>(context.createVariable<Weapon*>(weapon),
            context.createVariable<int>(0), false);
        parts.add(root,
            parts.make<BAPFlowCIf>(empty, pressOnce(parts, kReloadButton, mBehaviourId), nullptr, mBehaviourId, false));
    }

    const float lowest = data.attackKind == GroundDirect ? 50.0f : 75.0f;
    auto* aim = parts.make<BAPAAimAtObject3d>(bot, handle, Pos3(0.0f, 0.0f, 0.0f), parts.make<BAPConFalse>(),
        aimControlsOf(*own), mBehaviourId, lowest, 150.0f);
    // The precision conditions below take the aim itself, so nothing further can be built without
    // it, and the unfinished root is deleted here.
    if (!aim) {
        delete root;
        return nullptr;
    }
    const float range = kind.getMaxRange();
    auto* shoot = parts.make<BAPConAnd>();
    // An indirect attack is judged by the predicted impact alone, without a range test. The other
    // kinds must also be within the maximum range, and a kind other than the two ground attacks
    // uses the plain precision condition, told whether the weapon fires single shots.
    if (data.attackKind == GroundIndirect) {
        parts.join(shoot, {parts.make<BAPCConBombPrecision3d>(aim, data.precision, true)});
    } else if (data.attackKind == GroundDirect) {
        parts.join(shoot, {parts.make<BAPConObjectDistance>(handle, range, false, false),
                              parts.make<BAPCConBombPrecision3d>(aim, data.precision, false)});
    } else {
        parts.join(shoot, {parts.make<BAPConObjectDistance>(handle, range, false, false),
                              parts.make<BAPCConPrecision3d>(handle, aim, data.precision, !kind.getBurst())});
    }
    const int fire = kind.getWeaponFire();
    BAPStatement* trigger = nullptr;
    // A burst weapon keeps its input pressed under the firing condition, while any other weapon
    // uses the single-press trigger.
    if (kind.getBurst())
        trigger = parts.make<BAPATriggerContinously>(fire, shoot, nullptr, parts.make<BAPConFalse>(),
            fireInputBit(fire), mBehaviourId);
    else
        trigger = parts.make<BAPATrigger>(fire, shoot, parts.make<BAPConFalse>(), fireInputBit(fire), mBehaviourId);
    // Aim and trigger must run side by side: the trigger's condition watches this same aim, which
    // has to stay active to be judged.
    parts.add(root, parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId), {aim, trigger}));
    return root;
}

}  // namespace quor::gw::ai
