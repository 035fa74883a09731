/*
 * Turns a medic bot's stored patient into a plan tree, or keeps the running one. init has to run
 * first, because createPlan takes the not-initiated exit for a bot without the flag. createPlan
 * looks up both records, picks a tool, and gathers ranges, controls and script variables in one
 * Treatment that the builder methods read. Their statements go under one serial combiner in the
 * order of execution, and a fire wrapper holding the patient's handle becomes the root. That
 * handle is what the next call compares to decide whether the plan may stay.
 */
#include "game/ai/generator/BBPMedicAssist.h"

#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/generator/BBPChangePattern.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/generator/PlanBuild.h"
#include "game/ai/generator/PlanParts.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/generator/WeaponChoice.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAMoveToObjectFinding.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPConObjectPlace.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConWeapon.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <new>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Pos3;

namespace {

// The info type a root must report before keepsPlan treats it as a fire wrapper.
constexpr int kFireInfoType = 0;
// A tool whose activate input has this value gets no selection trigger.
constexpr int kNoToolInput = 55;
// The health limit given to the health condition of both heal loops.
constexpr float kHealed = 0.95f;
// About 5 degrees, in radians.
constexpr float kMedicLookTolerance = 0.0872664600610733f;

std::uint64_t toolMask(int input) { return BBPChangePattern::inputMask(input); }

}  // namespace

// Filled once by createPlan and passed on by const reference. It lives only for that call, so the
// nodes are given its values and pointers, not the struct itself. The two variables belong to the
// bot's script context, which has to be cleared before they are created, not after.
struct BBPMedicAssist::Treatment {
    unsigned int patient;
    Information* medic;
    Information* treated;
    WeaponTemplate* tool;
    BAPVariable<Weapon*>* toolVariable;
    BAPVariable<int>* rounds;
    float radius;
    // The centre-to-centre distance at which the approach ends and up to which the heal loop runs.
    float reach;
    float topSpeed;
    std::uint64_t driveControls, lookControls;
};

PlanGenerator* BBPMedicAssist::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPMedicAssist(behaviourId));
}

void BBPMedicAssist::init(unsigned int target, int weapon, Bot* bot) {
    forceInitiated(bot);
    patients.set(bot, target);
    currentWeapons.set(bot, weapon);
}

// The tests go from general to particular: behaviour id, info type, then the wrapper's target. The
// weapon is not compared, so a call of init that changes only the weapon does not replace a
// running plan.
bool BBPMedicAssist::keepsPlan(Bot* bot) {
    if (!holdsPlanOf(bot, behaviourId) || rootInfoType(bot->getPlan()) != kFireInfoType)
        return false;
    auto* root = dynamic_cast<BAPIWFire*>(bot->getPlan());
    return root && root->getTarget() == patients.get(bot);
}

BotScript* BBPMedicAssist::createPlan(Bot* bot) {
    BotScript* answer = nullptr;
    // Once this returns true the old plan is already deleted, so each null answer further down
    // leaves the bot without a plan.
    if (!startsAfresh(
            bot, [&] { return keepsPlan(bot); }, answer))
        return answer;
    Treatment t{};
    t.patient = patients.get(bot);
    t.medic = lookUpInformation(bot->getCurrentEquipment());
    t.treated = lookUpInformation(t.patient);
    if (!t.medic || !t.medic->hasPlugIn(IPTMobile) || !t.medic->hasPlugIn(IPTUnit) || !t.treated)
        return nullptr;
    // Parts beyond those: without them there is nothing to choose a tool with or to steer by.
    auto* armament = armamentViewOf(*t.medic);
    auto* body = static_cast<IPIPhysical*>(t.treated->getPlugIn(IPTPhysical));
    AIObjectControlInfo* seat = controlInfoPartOf(t.medic);
    auto* controls = seat ? dynamic_cast<const AITemplateControlInfo*>(seat->getTemplate()) : nullptr;
    if (!armament || !body || !controls)
        return nullptr;
    const std::vector<IWeapon*> weapons = armament->getWeapons();
    const float distance = (t.treated->getPosition() - t.medic->getPosition()).getMagnitude();
    // The result is an index into the weapons list, negative when nothing suits. The fire wrapper
    // later receives the same index.
    const int tool = choseWeapon(weapons, currentWeapons.get(bot), distance, body->getStrengthType(), false, true);
    IWeapon* held = tool >= 0 ? weapons[static_cast<std::size_t>(tool)] : nullptr;
    t.tool = held ? held->getTemplate() : nullptr;
    if (!t.tool) {
        if (AIObject* own = t.medic->getObject())
            own->update();
        return nullptr;
    }
    t.radius = body->getRadius();
    // A tenth of the range is held back, and the body's radius is added because distances are
    // taken between centres. With range 5 and radius 1 the reach is 0.9 * 5 + 1 = 5.5.
    t.reach = 0.9f * t.tool->getMaxRange() + t.radius;
    t.topSpeed = maxSpeedOf(t.medic);
    t.driveControls = widenControls(controls->getDriveControls());
    t.lookControls = widenControls(controls->getLookControls());

    PlanBuild build;
    auto* serial = build.make<BAPCombinerSerial>(behaviourId);
    build.add(serial, selection(build, t.tool->getWeaponActivate()));
    BAPContext& context = *bot->getScriptContext();
    t.toolVariable = context.createVariable<Weapon*>(dynamic_cast<Weapon*>(held));
    t.rounds = context.createVariable<int>(2);
    // Marking the build as failed makes finish answer null, so no tree with a missing variable
    // gets out.
    if (!t.toolVariable || !t.rounds)
        build.fail();
    // Two different records can share one object, so the objects are compared as well as the
    // records. A medic must not be sent to approach itself.
    const bool self = t.treated == t.medic || t.treated->getObject() == t.medic->getObject();
    bool freeUnit = false;
    if (self) {
        build.add(serial, selfTreatment(build, t));
    } else {
        build.add(serial, approach(build, bot, t));
        build.add(serial, build.make<BAPAResetControls>(true, true, true, behaviourId));
        build.add(serial, treatment(build, bot, t));
        // Tells the wrapper that the patient is a unit nobody occupies; it stays false for self
        // treatment.
        AIObjectUnit* unit = unitPartOf(t.treated);
        freeUnit = unit && !unit->isOccupied();
    }
    BotScript* root =
        build.finish(build.owning<BAPIWFire>({serial}, t.patient, freeUnit, false, tool, -1, serial, behaviourId));
    if (!root)
        return nullptr;
    root->setParent(this);
    // Done only once a plan exists; the null exits above skip it.
    bot->resetAllControls(true, true, true);
    return root;
}

BAPStatement* BBPMedicAssist::selection(PlanBuild& build, int input) {
    auto* release = build.make<BAPAResetControls>(true, false, true, behaviourId);
    if (input == kNoToolInput)
        return release;
    auto* press = build.make<BAPConTrue>();
    auto* never = build.make<BAPConFalse>();
    auto* select =
        build.owningConditions<BAPATrigger>({press, never}, input, press, never, toolMask(input), behaviourId);
    return build.combine(build.make<BAPCombinerParallel>(behaviourId), {release, select});
}

// Loops on the health condition alone: the medic cannot be out of its own reach, and there is
// nothing to look at.
BAPStatement* BBPMedicAssist::selfTreatment(PlanBuild& build, const Treatment& t) {
    const int use = t.tool->getWeaponFire();
    auto* press = build.make<BAPConTrue>();
    auto* never = build.make<BAPConFalse>();
    auto* heal = build.owningConditions<BAPATrigger>({press, never}, use, press, never, toolMask(use), behaviourId);
    auto* loaded =
        build.join(build.make<BAPConNot>(), {build.make<BAPConWeaponMagAmmo>(t.toolVariable, t.rounds, false)});
    // The else branch is null, so nothing is done while the magazine test fails. The loop for
    // another patient keeps looking at it in that case.
    auto* once = build.owning<BAPFlowCIf>({heal}, loaded, heal, nullptr, behaviourId, true);
    return build.owning<BAPFlowCWhile>({once}, build.make<BAPConObjectHealth>(t.patient, kHealed), once, behaviourId);
}

// Both routes stop on the same condition, within reach or patient gone, so a patient that vanishes
// also ends the drive.
BAPStatement* BBPMedicAssist::approach(PlanBuild& build, Bot* bot, const Treatment& t) {
    auto* gone = build.join(build.make<BAPConNot>(), {build.make<BAPConObjectExists>(t.patient)});
    auto* reached =
        build.join(build.make<BAPConOr>(), {gone, build.make<BAPConObjectDistance>(t.patient, t.reach, false, false)});
    if (!usesNoPathfinding(t.treated)) {
        // Half the reach is the shift that counts as movement: with a reach of 5.5 the patient
        // must move 2.75.
        auto* moved = build.make<BAPConObjectMoved>(t.patient, 0.5f * t.reach);
        return build.owningConditions<BAPAMoveToObjectFinding>({reached, moved}, bot, t.patient, t.reach, t.topSpeed,
            t.topSpeed, reached, t.driveControls, behaviourId, true, moved, 0.0f);
    }
    // Behind the patient, against its facing, as far as the tool reaches past its body.
    const Pos3& at = t.treated->getPosition();
    const quor::tal2::Vec3 facing(t.treated->getTransformation().at(2));
    // With range 5 and radius 1 the point lies 5 behind the patient's centre, inside the reach of
    // 5.5. This holds for ranges below 10; beyond that the point lies outside the reach.
    const float back = t.tool->getMaxRange() + t.radius - 1.0f;
    const Pos2 from(at.x, at.z);
    Pos2 point = from;
    // Without path finding, or when the trace fails, the goal falls back to the patient's own
    // position. It is assigned again here in case the failed trace wrote to it.
    if (!aiPathfinding || !aiPathfinding->traceValidPoint(vehicleNumberOf(*t.medic), from,
                              Pos2(at.x - back * facing.x, at.z - back * facing.z), point))
        point = from;
    // The y of the flat point is the world's z; the height is left at zero.
    return build.owningConditions<BAPAMoveToFinding>({reached}, bot, Pos3(point.x, 0.0f, point.y), t.topSpeed,
        t.topSpeed, reached, t.driveControls, behaviourId, true, 0.0f);
}

// Each pass either heals while looking at the patient or, when the magazine test fails, only
// looks, so the aim is held until the tool can be used again.
BAPStatement* BBPMedicAssist::treatment(PlanBuild& build, Bot* bot, const Treatment& t) {
    const int use = t.tool->getWeaponFire();
    // Makes a new node on each call, since the look stands in both branches and a statement must
    // not hang under two parents.
    const auto look = [&] {
        auto* never = build.make<BAPConFalse>();
        return build.owningConditions<BAPALookAtObject>({never}, bot, t.patient, kMedicLookTolerance, never,
            t.lookControls, behaviourId);
    };
    auto* press = build.make<BAPConTrue>();
    auto* never = build.make<BAPConFalse>();
    auto* heal = build.owningConditions<BAPATrigger>({press, never}, use, press, never, toolMask(use), behaviourId);
    auto* healing = build.combine(build.make<BAPCombinerParallel>(behaviourId), {look(), heal});
    auto* loaded =
        build.join(build.make<BAPConNot>(), {build.make<BAPConWeaponMagAmmo>(t.toolVariable, t.rounds, false)});
    BAPStatement* aiming = look();
    auto* once = build.owning<BAPFlowCIf>({healing, aiming}, loaded, healing, aiming, behaviourId, true);
    // Uses the same reach as the approach, so a drive that ended by distance leads straight into
    // the loop. If the patient moves out of reach the loop ends, and this tree holds no second
    // approach.
    auto* treating = build.join(build.make<BAPConAnd>(),
        {build.make<BAPConObjectExists>(t.patient), build.make<BAPConObjectHealth>(t.patient, kHealed),
            build.make<BAPConObjectDistance>(t.patient, t.reach, false, false)});
    return build.owning<BAPFlowCWhile>({once}, treating, once, behaviourId);
}

}  // namespace quor::gw::ai
