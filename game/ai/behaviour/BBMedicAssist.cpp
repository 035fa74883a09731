/*
 * A full evaluation first tabulates the best loaded healing weapon per strength type, then filters
 * the friendly units and scores those left by temperature, health and distance. The sum of the
 * scores drives the urgency, while the single best weighed score decides the target and the weapon
 * handed to the generator. A light evaluation computes no scores: it keeps the earlier urgency or
 * gives it up. A missing own record, an empty strength table or a failed allocation ends in drop.
 */
#include "game/ai/behaviour/BBMedicAssist.h"

#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/CoverTerms.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/generator/BBPMedicAssist.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "menu/api/RadioMessage.h"

#include <algorithm>
#include <list>
#include <cmath>
#include <memory>
#include <new>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Pos3;

namespace {

// Depth of water over the ground beyond which a unit that is neither naval nor air stops healing.
constexpr float kDeepWater = 0.75f;
// Keeps the division in the score finite for a friend standing on the bot's own spot.
constexpr float kNearest = 0.01f;

// The strongest healing weapon per strength type, the first of equal ones.
struct HealingKit {
    // The arrays are allocated without exceptions, so whole() must be checked before take or any
    // indexing; after a failure they are not filled.
    explicit HealingKit(int types)
        : weapon(new (std::nothrow) int[static_cast<std::size_t>(types)]),
          strength(new (std::nothrow) int[static_cast<std::size_t>(types)]),
          rangeSquared(new (std::nothrow) float[static_cast<std::size_t>(types)]), count(types) {
        if (!whole()) {
            reportAllocationFailure();
            return;
        }
        // -1 marks a strength type that no held weapon can heal, and the evaluation skips friends
        // of that type. Starting the strength at 0 means that a weapon needs a positive strength
        // to replace it.
        std::fill_n(weapon.get(), types, -1);
        std::fill_n(strength.get(), types, 0);
        std::fill_n(rangeSquared.get(), types, 0.0f);
    }
    bool whole() const { return weapon && strength && rangeSquared; }
    void take(IPIArmament* armament) {
        const std::vector<IWeapon*> weapons = armament->getWeapons();
        for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
            IWeapon* held = weapons[static_cast<std::size_t>(i)];
            WeaponTemplate* kind = held ? held->getTemplate() : nullptr;
            // -1 is unlimited ammunition: such a weapon never runs dry.
            const int ammo = held ? held->getAmmo() : 0;
            if (!kind || !kind->getHealing() || !(ammo > 1 || ammo == -1))
                continue;
            // One weapon may lead several types. Strengths 5, 8 and 8 for a type at list positions
            // 0, 1 and 2 leave position 1, because an equal strength does not replace the earlier
            // one.
            for (int k = 0; k < count; ++k)
                if (kind->getStrength(k) > strength[k]) {
                    weapon[k] = i;
                    strength[k] = kind->getStrength(k);
                    rangeSquared[k] = kind->getMaxRange() * kind->getMaxRange();
                }
        }
    }
    std::unique_ptr<int[]> weapon;
    std::unique_ptr<int[]> strength;
    std::unique_ptr<float[]> rangeSquared;
    int count;
};

// A friend within range passes at once, even for an immobile bot. Beyond it the bot must be mobile
// and the pathfinder present, and the friend's surroundings must be valid for the bot's path kind.
bool reaches(Information* own, Information* friendly, float rangeSquared, int pathKind) {
    const Pos3& tpos = friendly->getPosition();
    const Pos3& ownPos = own->getPosition();
    if ((tpos - ownPos).getMagnitudeSqr() <= rangeSquared)
        return true;
    if (!own->hasPlugIn(IPTMobile) || !aiPathfinding)
        return false;
    const Pos2 from(tpos.x, tpos.z);
    // Here the friend's own spot is tested; for a friend that uses no pathfinding a point is
    // instead traced from it against its forward axis.
    if (!usesNoPathfinding(friendly))
        return aiPathfinding->isValidPosition(pathKind, quor::tal2::Vec2(from.x, from.y));
    const quor::tal2::Vec3 forward(friendly->getTransformation().at(2));
    // The view needs no check: the caller has already fetched it from the same record and skipped
    // friends without one.
    auto* body = static_cast<IPIPhysical*>(friendly->getPlugIn(IPTPhysical));
    // The squared range, as it is stored, stands for the length here.
    const float length = rangeSquared + body->getRadius() - 1.0f;
    const Pos2 to(from.x - length * forward.x, from.y - length * forward.z);
    Pos2 out;
    return aiPathfinding->traceValidPoint(pathKind, from, to, out);
}

}  // namespace

BBMedicAssist::BBMedicAssist(unsigned char behaviourId, unsigned char group, PlanGenerator* generator, UrgeCurve* curve,
    float* weights)
    : BotBehaviour(weights, curve), mMedic(dynamic_cast<BBPMedicAssist*>(generator)) {
    setIdentity(behaviourId, group, generator, mMedic != nullptr);
    allocateTargets();
    fillUrgencies(0.0f);
}

// Ammunition and strengths are not looked at, so a unit that passes here may still find nobody to
// heal in a full evaluation.
bool BBMedicAssist::isAplicable(Information* unit) {
    auto* armament = unit ? static_cast<IPIArmament*>(unit->getPlugIn(IPTArmament)) : nullptr;
    if (!armament)
        return false;
    for (IWeapon* weapon : armament->getWeapons())
        if (weapon && weapon->getTemplate() && weapon->getTemplate()->getHealing())
            return true;
    return false;
}

float BBMedicAssist::calculateUrgency(Bot* bot, bool full, float factor) {
    return full ? fullEvaluation(bot, factor) : lightEvaluation(bot);
}

float BBMedicAssist::drop(Bot* bot) {
    // Must come before the urgency is cleared, since the flag is taken from the old value.
    setTargetChanged(bot, getUrgency(bot) != 0.0f);
    setUrgency(bot, 0.0f);
    unInitGenerator(bot);
    return 0.0f;
}

float BBMedicAssist::lightEvaluation(Bot* bot) {
    Information* target = lookUpInformation(getTarget(bot));
    // A target that no longer resolves or now belongs to another side ends the behaviour without
    // waiting for a full evaluation.
    if (!target || target->getSide() != bot->getSide())
        return drop(bot);
    setTargetChanged(bot, false);
    if (!initiated(bot))
        setUrgency(bot, 0.0f);
    return getUrgency(bot);
}

float BBMedicAssist::fullEvaluation(Bot* bot, float factor) {
    const int types = aiSettings ? aiSettings->getNBattleStrengths() : 0;
    Information* own = ownInformation(bot);
    if (!own || types <= 0)
        return drop(bot);
    const Pos3 ownPos = own->getPosition();
    // With the water level at 10 and the ground at 9 the depth is 1, over 0.75, so the bot stops.
    // Unlike drop, this exit also clears the firing target and reports a changed target whatever
    // the urgency was.
    if (!own->isOfType(ITNaval) && !own->isOfType(ITAir) && aiEnvironment &&
        aiEnvironment->getWaterLevel(ownPos.x, ownPos.z) - aiEnvironment->getHeight(ownPos.x, ownPos.z) > kDeepWater) {
        setTargetChanged(bot, true);
        bot->setFiringTarget(kNoHandle);
        unInitGenerator(bot);
        setUrgency(bot, 0.0f);
        return 0.0f;
    }
    // The -2 of an immobile unit never gets to the pathfinder, because reaches returns before
    // using the path kind.
    const int pathKind = own->hasPlugIn(IPTMobile) ? vehicleNumberOf(own) : -2;
    HealingKit kit(types);
    if (!kit.whole())
        return drop(bot);
    if (auto* armament = static_cast<IPIArmament*>(own->getPlugIn(IPTArmament)))
        kit.take(armament);

    // The list is a member shared by the evaluations of different bots, so handles of the previous
    // one are thrown out first.
    mFriends.clear();
    if (aiEnvironment)
        aiEnvironment->getFriendlyUnits(mFriends, ownPos, bot);
    using namespace quor::gw::menu;
    const float medic = radioStrength(RMLocalMedic, bot);
    const float repair = radioStrength(RMLocalNeedRepairs, bot);
    const bool ordered = orderFactorApplies(bot, getBehaviourId());
    const float order = ordered ? orderFactor(bot) : 1.0f;
    std::vector<unsigned int> orders;
    if (ordered) {
        const std::list<unsigned int>& list = bot->getOrderList(static_cast<unsigned char>(getBehaviourId()));
        orders.assign(list.begin(), list.end());
    }
    std::size_t orderedCount = 0;
    float sum = 0.0f;
    float best = 0.0f;
    unsigned int bestTarget = 0;
    int bestWeapon = -1;
    for (unsigned int handle : mFriends) {
        Information* friendly = lookUpInformation(handle);
        auto* body = friendly ? static_cast<IPIPhysical*>(friendly->getPlugIn(IPTPhysical)) : nullptr;
        if (!body)
            continue;
        const int k = body->getStrengthType();
        // The range test protects the kit's arrays, which have one entry per strength type.
        if (k < 0 || k >= types || kit.weapon[k] == -1)
            continue;
        const float health = body->getHealth();
        // Friends at 0 or at 0.95 and above are left out; the negated test also rejects a health
        // that is not a number.
        if (!(health > 0.0f && health < 0.95f))
            continue;
        if (uprightness(friendly) < kUprightDot)
            continue;
        AITemplateUnit* unit = unitTemplateOf(friendly);
        if (unit && unit->getAlwaysTargetSoldier())
            continue;
        if (!reaches(own, friendly, kit.rangeSquared[k], pathKind))
            continue;
        const float distance = std::max(kNearest, (friendly->getPosition() - ownPos).getMagnitude());
        float temperature = friendly->getTemperature();
        // Once as many friends have matched as the order has entries, the search through the list
        // is spared.
        if (ordered && orderedCount < orders.size() &&
            std::find(orders.begin(), orders.end(), handle) != orders.end()) {
            ++orderedCount;
            temperature = order * temperature;
        }
        // A temperature of 2, a curve value of 0.5 and a distance of 10 give 2 / (0.5 * 10) = 0.4.
        // A medic call of strength 0.5 raises a soldier to 0.6 for the choice, while the sum still
        // takes 0.4.
        const float v = temperature / (SCurve::calculate(health) * distance);
        sum += v;
        const float weighed = v * (1.0f + (friendly->isOfType(ITSoldier) ? medic : repair));
        if (weighed > best) {
            best = weighed;
            bestWeapon = kit.weapon[k];
            bestTarget = handle;
        }
    }
    // An order that names no units scales the whole sum; one that does has already scaled the
    // temperature of the named friends, so it is not applied twice.
    if (ordered && orders.empty())
        sum *= order;
    const float urgency = settle(bot, factor * (4.0f * DecleiningSlopeCurve::calculate(sum)));
    // Compared before setTarget overwrites the previous handle.
    setTargetChanged(bot, getTarget(bot) != bestTarget);
    setTarget(bot, bestTarget);
    if (planner())
        mMedic->init(bestTarget, bestWeapon, bot);
    return urgency;
}

}  // namespace quor::gw::ai
