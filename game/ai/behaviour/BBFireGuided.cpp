/*
 * Ranks the enemies known around the bot and offers each usable one to the round, marked as
 * harmless or not. Without an environment or an armament the handle list stays empty and nothing
 * is offered.
 */
#include "game/ai/behaviour/BBFireGuided.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/util/DecisionUtils.h"
#include "game/ai/world/Information.h"

#include <algorithm>

namespace quor::gw::ai {

void BBFireGuided::search(Evaluation& e, Round& round) {
    IAIEnvironment::Handles enemies;
    if (aiEnvironment && e.ownArmament)
        aiEnvironment->getEnemyObjects(enemies, e.bot, 850.0f);
    for (unsigned int handle : enemies) {
        Sighting s;
        if (!sightKnown(e, handle, s))
            continue;
        Information& target = *s.target;
        // Nearer targets score higher, but the factor stops at 0.9 close in. With a range of 200,
        // a target at 150 gets 0.5, and from 300 on it gets 0.
        const float rf = 1.0f - std::clamp(s.dist / (1.5f * s.pick.maxRange), 0.1f, 1.0f);
        const float f = areaFactorAt(e, s.tpos);
        const float scale = s.attack * s.g * s.pick.value * rf * 0.75f;
        if (target.isOfType(ITTargetTemperature)) {
            offer(e, round, false, handle, temperatureValue(e, target, handle, s.type, f) * scale, s.pick.index);
            continue;
        }
        if (!target.hasPlugIn(IPTUnit) || !vehicleOccupied(handle, e.side))
            continue;
        float threat = 0.0f;
        const float v = unitValue(e, target, handle, s.type, f, threat);
        offer(e, round, threat <= static_cast<float>(e.bot->getHarmlessThrsh()), handle, v * scale, s.pick.index);
    }
}

}  // namespace quor::gw::ai
