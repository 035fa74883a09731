#pragma once
// The fire plans of a guided weapon, whose aim has to stay on the target while its projectile flies. Each
// request chooses the weapon for the target and makes it active, then decides the mode: within 0.95 of the
// weapon's range the bot engages, shot by shot, looking at the target within 2 degrees during each shot;
// farther, a vehicle drives into range looking at the target, and a launcher that cannot move gets no plan
// and blocks the target, as does a vehicle that finds no ground on the way to it. The bot keeps a plan of
// the same target and mode.
#include "game/ai/generator/GroundFire.h"

namespace quor::gw::ai {

class BBPFireGuided final : public GroundFireGenerator {
public:
    // The mode of a plan, kept in its fire wrapper.
    enum GuidedMode { Approach = 0, Engage = 1, OutOfReach = 3 };

    explicit BBPFireGuided(int behaviourId) : GroundFireGenerator(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    int getImplementationType() override { return 6; }
    BotScript* createPlan(Bot* bot) override;
};

}  // namespace quor::gw::ai
