#pragma once
// The driving of a vehicle whose gun another seat works: the gun's weapon for the target gives the ranges,
// and the driver backs away from a target inside the minimum range (plus 0.5), drives closer while the
// target is out of range or outside the gun's limits, turns a turnable vehicle the gun cannot swing onto the
// target, and otherwise holds still while the target lives and the gun seat is manned. Modes: 0 neither
// seen nor reachable by an indirect line of fire (approach), 1 in sight, 2 indirect line of fire.
#include "game/ai/generator/GroundFire.h"

namespace quor::gw::ai {

class BBPFire2dDriver final : public GroundFireGenerator {
public:
    explicit BBPFire2dDriver(int behaviourId) : GroundFireGenerator(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    int getImplementationType() override { return 3; }
    BotScript* createPlan(Bot* bot) override;

private:
    BAPStatement* retreatMove(PlanBuild& parts, Bot* bot, Information& own, Information& target, unsigned int handle,
        float minRange);
    BAPStatement* aimAndHold(PlanBuild& parts, Bot* bot, Information& own, Information& target, unsigned int handle,
        unsigned int gun, float distance, float minRange, float maxRange);
};

}  // namespace quor::gw::ai
