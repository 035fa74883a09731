// The steps of the fire behaviours that score one target: which targets count at all, the attack and
// geometry factors, the reach past the range, the line of fire, and the values of a temperature target and
// of a unit with its parts.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/behaviour/FireBehaviourBase.h"
#include "game/ai/behaviour/FireTerms.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/util/DecisionUtils.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"

#include <algorithm>

namespace quor::gw::ai {

// Accepts the result of a lookup unchecked. A non-null return guarantees that the strength type
// can index the armour table, which temperatureValue and unitValue do without a test of their own.
IPIPhysical* FireBehaviourBase::scorableBody(Evaluation& e, Information* target) {
    auto* physical = target ? static_cast<IPIPhysical*>(target->getPlugIn(IPTPhysical)) : nullptr;
    if (!physical || target->getSide() == e.side || target->isOfType(ITLowPriority) || target->isOfType(ITVegetation) ||
        target->isOfType(ITNoTemperature) || physical->getHealth() <= 0.0f)
        return nullptr;
    // Strength types index the armour and strength tables.
    const int type = physical->getStrengthType();
    return type >= 0 && type < e.strengthTypes ? physical : nullptr;
}

bool FireBehaviourBase::givenUp(Evaluation& e, unsigned int handle) {
    BBPFeedback* feedback = getBBPFeedback(handle);
    // A fresh record carries time -10000, so at game time 5 its age is 10005 and the target does
    // not count as given up.
    return feedback && e.now - feedback->time < 20.0f;
}

float FireBehaviourBase::attackFactor(Evaluation& e, unsigned int handle) {
    float since = 0.0f;
    if (!e.bot->isAttacking(handle, since))
        return 1.0f;
    // After 15 s of attack the factor is 1.5 - 0.5 * 0.5 = 1.25; the clamp holds it at 1 once 30 s
    // have passed.
    return 1.5f - 0.5f * std::clamp((e.now - since) / 30.0f, 0.0f, 1.0f);
}

float FireBehaviourBase::geometryOf(Evaluation& e, bool airborne, IPIMobile* mobile, Information& topRecord,
    const Vec3& dir, float dist, float maxRange) {
    const Vec3 tvel = mobile ? mobile->getSpeed() : Vec3(0.0f, 0.0f, 0.0f);
    const float tspeed = tvel.getMagnitude();
    const bool antiAircraft = e.ownArmament && e.ownArmament->isAntiAircraft();
    // A ground shooter without anti-aircraft weapons drops an airborne target past half its range
    // or faster than 15. With them the target counts in full up to 0.9 of the range, and beyond
    // that the general rule below applies.
    if (!e.own->isOfType(ITAir) && airborne) {
        if (!antiAircraft && (dist > 0.5f * maxRange || tspeed > 15.0f))
            return 0.0f;
        if (antiAircraft && dist < 0.9f * maxRange)
            return 1.0f;
    }
    // Within range a speed of 4 gives 1 / (2 + 1), about 0.33. A target without a mobile view
    // counts 1 at any distance.
    if (!mobile || dist <= maxRange)
        return mobile ? 1.0f / (0.5f * tspeed + 1.0f) : 1.0f;
    const Vec3 ownVel = e.ownMobile ? e.ownMobile->getSpeed() : Vec3(0.0f, 0.0f, 0.0f);
    return chaseGeometry(dir, tvel, ownVel, maxSpeedOf(topRecord), e.ownTop);
}

bool FireBehaviourBase::withinReach(Evaluation& e, const Pos3& at, float dist, float maxRange) {
    // With a range of 100, a target at 85 passes here, while one at 95 depends on the path finder
    // refusing its position to the own vehicle. If that cannot be asked, the target is out of
    // reach.
    if (dist <= 0.89f * maxRange)
        return true;
    if (!e.ownMobile || !e.ownMover || !aiPathfinding)
        return false;
    return !aiPathfinding->isValidPosition(vehicleNumberOf(*e.ownMover), quor::tal2::Vec2(at.x, at.z));
}

bool FireBehaviourBase::lineOfFireBlocked(Evaluation& e, Information& target, IPIMobile* mobile, Vec3 point,
    bool reduced) {
    if (!aiEnvironment)
        return false;
    if (mobile) {
        Pos3 ahead;
        mobile->getPositionEstimate(e.now, ahead);
        // Only the predicted displacement is added, so a point away from the target's origin keeps
        // its offset from it.
        point += Vec3(ahead) - Vec3(target.getPosition());
    }
    AIPlayer* player = e.bot->getPlayer();
    const Pos3 camera = player ? Pos3(player->getCameraTransformation().at(3)) : e.ownPos;
    // Both ends of the line are ignored, as otherwise the shooter's or the target's own body could
    // count as the obstacle.
    const IAIEnvironment::AIObjects ignore{e.own->getAIObject(), target.getAIObject()};
    return aiEnvironment->collideLineWithWorld(camera, point, ignore, reduced, 0.7f, true);
}

float FireBehaviourBase::temperatureValue(Evaluation& e, Information& target, unsigned int handle, int type, float f) {
    // A pure product, so a temperature or battle strength of 0 makes the target worthless;
    // unitValue adds these terms instead. The own unit view is used unchecked, so readOwnUnit must
    // have succeeded.
    return f * orderFactorOf(e, handle) * e.armour[type] * target.getTemperature() * e.ownUnit->getBattleStrength(type);
}

float FireBehaviourBase::unitValue(Evaluation& e, Information& target, unsigned int handle, int type, float f,
    float& threat) {
    const float armour = e.armour[type];
    const float ownStrength = e.ownUnit->getBattleStrength(type);
    float v = 0.0f;
    // Armour and own strength come from the target's type and hold for its parts too; order
    // factor, temperature and strength are read per part. With f, order factor and armour 1, own
    // strength 3, temperature 1 and part strength 4, a part adds 8 to the value and 4 to the
    // threat, which is never reset here.
    forEachPart(target, handle, e.side, [&](Information& part, unsigned int partHandle) {
        auto* unit = static_cast<IPIUnit*>(part.getPlugIn(IPTUnit));
        const float strength = unit ? unit->getBattleStrength(e.ownType) : 0.0f;
        threat += strength;
        v += f * orderFactorOf(e, partHandle) * armour * (ownStrength + part.getTemperature() + strength);
    });
    return v;
}

}  // namespace quor::gw::ai
