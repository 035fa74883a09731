/*
 * Rates how much a bot should want a vehicle or a seat in it. Early exits give 0 for a seat
 * already taken and for an overheated aircraft; otherwise one Rating is filled and passed to the
 * combat and mobility values, which are weighted, scaled by health and raised by the record's
 * temperature. Two time ramps then damp a unit that a player has just asked for or just left.
 * Rating is not free of side effects: it drops the bot's stored player request once that has run
 * out.
 */
#include "game/ai/behaviour/VehicleUrgency.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/behaviour/ThreatTerms.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <vector>

namespace quor::gw::ai {

namespace {

constexpr float kClaimSeconds = 15.0f;
// About 1 / 15, so the ramp climbs from 0 to roughly 1 over kClaimSeconds; after 3 seconds the
// factor is 0.2.
constexpr float kClaimRamp = 0.06667f;

float engineHeatFactor(Information* record) {
    AIObjectMobile* mobile = mobilePartOf(record);
    const float heat = mobile ? mobile->getEngineHeat() : 0.0f;
    // Full value up to a heat of 0.95, then a steep line down: 0.975 gives 0.5 and 1.0 gives 0.
    return heat <= 0.95f ? 1.0f : 1.0f - 20.0f * (heat - 0.95f);
}

ISAI* strategicAI(int side) { return aiMain ? aiMain->getSAI(side) : nullptr; }

// Everything one rating reads, gathered once.
struct Rating {
    Bot* bot;
    Information* candidate;
    Information* primary;  // the candidate's primary as the side knows it (the candidate when primary)
    bool isPrimary;
    bool exclude;
    Information* current;
    int side;
    // Length of the summed strengths, and the number of entries read from each of the two enemy
    // arrays.
    int strengths;  // battle-strength types
    // Compares record pointers, so current must be the side's own record of the unit the bot sits
    // in.
    bool excluded(Information* record) const { return exclude && record == current; }
};

Information* primaryRecord(Information* candidate, int side) {
    if (isPrimaryRecord(candidate))
        return candidate;
    // Null when the side has no record of the primary; users of Rating::primary have to test for
    // it.
    return lookUpInformation(primaryHandleOf(candidate, side));
}

// A primary is worth its own speed. A seat is worth the speed of its primary only while somebody
// occupies that, and not when it is the excluded current unit.
float mobilityValue(const Rating& r) {
    if (r.isPrimary)
        return r.candidate->hasPlugIn(IPTMobile) ? 4.0f * maxSpeedOf(r.candidate) * engineHeatFactor(r.candidate)
                                                 : 0.0f;
    Information* p = r.primary;
    if (!p || !p->hasPlugIn(IPTMobile) || r.excluded(p) || !unitOccupied(p))
        return 0.0f;
    const float speed = maxSpeedOf(p) * engineHeatFactor(p);
    Bot* driver = botManager && p->getObject() ? botManager->getBot(static_cast<IAIObject*>(p->getObject())) : nullptr;
    ISAI* sai = strategicAI(r.side);
    // A driver ordered elsewhere lowers the value: at speed 10 the seat gets 25 instead of 40.
    // Without a bot at the wheel or a strategic AI the full 40 stands.
    if (driver && sai && sai->getBotOrderedPos(driver) != sai->getBotOrderedPos(r.bot))
        return 2.5f * speed;
    return 4.0f * speed;
}

void addStrengths(std::vector<float>& s, Information* record, float weight) {
    for (int i = 0; i < static_cast<int>(s.size()); ++i)
        s[static_cast<std::size_t>(i)] += weight * unitStrength(record, i);
}

// The secondary parts of the primary, up to the first the side knows nothing of.
std::vector<Information*> knownSecondaries(Information* primary, int side) {
    std::vector<Information*> parts;
    for (unsigned int handle : secondaryHandlesOf(primary, side)) {
        Information* part = lookUpInformation(handle);
        if (!part)
            break;
        parts.push_back(part);
    }
    return parts;
}

// The direction is a copy, so normalising it leaves the caller's vector alone. A zero direction
// counts as not aimable.
bool aimable(Information* candidate, quor::tal2::Vec3 direction) {
    AIObjectControlInfo* control = controlInfoPartOf(candidate);
    return control && normaliseDirection(direction) && control->validateCameraDirection(direction);
}

float longestRange(Information* candidate) {
    // The candidate must have an armament view; combatValue tests for it before calling.
    auto* armament = static_cast<IPIArmament*>(candidate->getPlugIn(IPTArmament));
    float range = 0.0f;
    for (IWeapon* weapon : armament->getWeapons())
        if (weapon && weapon->getTemplate())
            range = std::max(range, weapon->getTemplate()->getMaxRange());
    return range;
}

// A static gun with nothing around: whether its ordered area borders one the side does not own in a
// direction the gun can aim at.
bool bordersForeignArea(const Rating& r) {
    ISAI* sai = strategicAI(r.side);
    const int ordered = sai ? sai->getBotOrderedPos(r.bot) : -1;
    IAIStrategicObject* area =
        aiStrategicObjectManager && ordered >= 0 ? aiStrategicObjectManager->getStrategicObject(ordered) : nullptr;
    if (!area)
        return false;
    const quor::tal2::Pos2 from = area->getPosition(r.side);
    for (IAIStrategicObject* neighbour : area->getNeighbours()) {
        // Status 0 stands for an area the side owns, which gives no reason to man the gun.
        if (!neighbour || neighbour->getStatus(r.side) == 0)
            continue;
        const quor::tal2::Pos2 to = neighbour->getPosition(r.side);
        // Area positions are two-dimensional: their y is the world's z, and the height difference
        // is taken as 0.
        if (aimable(r.candidate, quor::tal2::Vec3(to.x - from.x, 0.0f, to.y - from.y)))
            return true;
    }
    return false;
}

// First sums battle strengths per target type over the candidate and the occupied positions around
// it, then compares them with the spotted enemies or, failing a verdict there, with the enemy
// arrays. The result can be negative.
float combatValue(const Rating& r, const float* enemyStrengths, const float* enemyTypes) {
    Information* c = r.candidate;
    Information* p = r.primary;
    // A seat counts as mobile only if somebody else can move it: the primary must be occupied and
    // must not be the unit the bot is in now.
    const bool mobile =
        r.isPrimary ? c->hasPlugIn(IPTMobile) : p && p->hasPlugIn(IPTUnit) && p != r.current && unitOccupied(p);
    const int n = r.strengths;
    std::vector<float> s(static_cast<std::size_t>(n), 0.0f);
    if (!r.excluded(c))
        addStrengths(s, c, 1.0f);
    if (!r.isPrimary) {
        if (p && unitOccupied(p) && !r.excluded(p))
            addStrengths(s, p, 0.4f);
        // The candidate was already added at full weight, so it is passed over among its sister
        // seats.
        for (Information* part : knownSecondaries(p, r.side))
            if (part != c && unitOccupied(part) && !r.excluded(part))
                addStrengths(s, part, 0.4f);
    } else {
        // Gunners matter more to a vehicle without weapons of its own: an occupied seat of
        // strength 20 adds 18 there, but 8 to an armed one.
        const float weight = c->hasPlugIn(IPTArmament) ? 0.4f : 0.9f;
        for (Information* part : knownSecondaries(c, r.side))
            if (unitOccupied(part) && !r.excluded(part))
                addStrengths(s, part, weight);
    }

    const int ownType = strengthTypeOf(c);
    AITemplateUnit* unitTemplate = unitTemplateOf(c);
    const bool exposed = unitTemplate && unitTemplate->getHasExposedSoldier();
    AIPlayer* player = r.bot->getPlayer();
    IAIObject* soldier = player ? player->getSoldier() : nullptr;
    // In a unit that leaves its soldier exposed, enemies can hurt the soldier as well as the
    // vehicle, so both strength types are looked up and the higher enemy strength counts.
    const int soldierType =
        exposed && soldier ? strengthTypeOf(lookUpInformation(soldier->getInformation(r.side))) : ownType;
    // Both enemy arrays may be null, and a type outside 0 to n - 1 reads as 0.
    const auto at = [&](const float* values, int i) { return values && i >= 0 && i < n ? values[i] : 0.0f; };

    const std::vector<SpottedRecord> spotted = r.bot->getSpottedEnemyObjects();
    bool anySpotted = false;
    // Records marked as skipped do not count as spotted; if there are no others, the branch for an
    // empty field is taken.
    for (const SpottedRecord& record : spotted)
        anySpotted = anySpotted || !record.skipped;
    if (anySpotted) {
        float m = 0.0f;
        bool vulnerable = false;
        bool hasTarget = false;
        for (const SpottedRecord& record : spotted) {
            Information* t = record.skipped ? nullptr : lookUpInformation(record.information);
            // A spotted seat is judged by its primary. If the side has no record of that, the
            // enemy is passed over.
            if (t && !isPrimaryRecord(t))
                t = lookUpInformation(primaryHandleOf(t, r.side));
            if (!t || !t->hasPlugIn(IPTUnit) || !t->hasPlugIn(IPTPhysical))
                continue;
            bool inView = true;
            // Only a unit that cannot move has to bring the target into its aiming limits; a
            // mobile one can turn towards it.
            if (!mobile) {
                inView = aimable(c, t->getPosition() - c->getPosition());
                hasTarget = hasTarget || inView;
            }
            const int k = strengthTypeOf(t);
            float v = unitStrength(t, ownType);
            if (exposed)
                v = std::max(v, unitStrength(t, soldierType));
            const float sk = k >= 0 && k < n ? s[static_cast<std::size_t>(k)] : 0.0f;
            if (inView && sk < 0.0f) {
                vulnerable = true;
                m = v;
            } else if (sk == 0.0f) {
                m = std::max(m, v);
            }
        }
        // A static gun that can aim at none of the spotted enemies is worth nothing now.
        if (!mobile && !hasTarget)
            return 0.0f;
        if (vulnerable)
            return -m;
    } else if (!mobile) {
        if (!c->hasPlugIn(IPTArmament))
            return 0.0f;
        std::vector<unsigned int> enemies;
        // Without an environment the list stays empty, as if no enemy were in range.
        if (aiEnvironment)
            aiEnvironment->getEnemyObjects(enemies, r.bot, longestRange(c));
        // A fixed value in place of the strength comparison, so a quiet gun facing a foreign area
        // still gets manned.
        if (enemies.empty() && bordersForeignArea(r))
            return 5.0f;
    }

    float a = 0.0f;
    float b = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float squared = s[static_cast<std::size_t>(i)] * s[static_cast<std::size_t>(i)];
        a = std::max(a, squared);
        // b is the best squared strength among the types the enemy has, a the best among all
        // types. With strengths 3 and 4 and only the first type present, a is 16 and b is 9.
        if (at(enemyTypes, i) > 0.0f)
            b = std::max(b, squared);
    }
    if (b > 0.0f) {
        float against = at(enemyStrengths, ownType);
        if (exposed)
            against = std::max(against, at(enemyStrengths, soldierType));
        // With b 9 and an enemy strength of 2 the value is 7; a stronger enemy takes it below 0.
        return b - against;
    }
    // No strength against a type the enemy is known to have: half the general best, 8 for an a of
    // 16.
    return 0.5f * a;
}

}  // namespace

float calculateVehicleUrgency(Bot* bot, Information* candidate, const float* enemyStrengths, const float* enemyTypes,
    bool exclude, Information* current, float fireWeight, float moveWeight, int side) {
    if (!bot || !candidate)
        return 0.0f;
    if (exclude) {
        AIObjectUnit* unit = unitPartOf(candidate);
        if (unit && unit->isOccupied()) {
            const int lock = unit->getTeamLock();
            // An occupied unit with lock 0 or locked to this side is out at once; one locked to
            // another side is rated on.
            if (lock == 0 || lock == side)
                return 0.0f;
        }
    }
    // The count is held at 0 or more because it becomes a vector size, where a negative number
    // would turn into a huge one.
    Rating r{bot, candidate, primaryRecord(candidate, side), isPrimaryRecord(candidate), exclude, current, side,
        aiSettings ? std::max(aiSettings->getNBattleStrengths(), 0) : 0};
    // Tested on the primary, so a seat in an overheated aircraft is refused along with the pilot's
    // place.
    if (r.primary && r.primary->hasPlugIn(IPTMobile) && r.primary->isOfType(ITAir)) {
        AIObjectMobile* mobile = mobilePartOf(r.primary);
        if (mobile && mobile->getEngineHeat() >= 1.0f)
            return 0.0f;
    }
    const float combat = combatValue(r, enemyStrengths, enemyTypes);
    const float mobility = mobilityValue(r);
    auto* body = static_cast<IPIPhysical*>(candidate->getPlugIn(IPTPhysical));
    const float health = body ? body->getHealth() : 1.0f;
    // The 0.15 keeps combat in play even at a fire weight of 0. Temperature is added after the
    // health scaling, so damage does not reduce it.
    float u = ((0.15f + fireWeight) * combat + moveWeight * mobility) * SCurve::calculate(health) +
              candidate->getTemperature();

    const float now = aiTimer ? aiTimer->getGameTime() : 0.0f;
    const float sinceClaim = now - bot->getPlayerRequestedPlayerControlObjectTime();
    if (sinceClaim < kClaimSeconds) {
        // Only the requested unit is damped; other candidates keep their rating while the request
        // runs.
        if (lookUpInformation(bot->getPlayerRequestedPlayerControlObject()) == candidate)
            u *= kClaimRamp * sinceClaim;
    } else {
        // Happens whichever candidate is being rated, as soon as the request is 15 seconds old.
        bot->resetPlayerControlObject();
    }
    AIObjectUnit* unit = unitPartOf(candidate);
    if (unit && side == candidate->getSide()) {
        const float sinceExit = now - unit->getTimeLastPlayerExited();
        // Both ramps can apply to one unit: 3 seconds after the request and 6 after the exit leave
        // 0.2 * 0.4 = 0.08 of the rating.
        if (sinceExit < kClaimSeconds)
            u *= kClaimRamp * sinceExit;
    }
    return u;
}

}  // namespace quor::gw::ai
