#pragma once
// The fire plans of a gunner in a ground vehicle or at a fixed gun. Each request chooses the weapon for the
// target and makes it active, then decides the fire mode: 0 approach (out of range, or neither seen nor
// reachable by an indirect line of fire, in a vehicle that moves), 1 direct fire at a target in sight, 2
// indirect fire, 3 a fixed gun that cannot reach the target (no plan; the target is blocked). The bot keeps a
// plan of the same target and mode.
#include "game/ai/generator/GroundFire.h"

namespace quor::gw::ai {

class BBPFire2d final : public GroundFireGenerator {
public:
    explicit BBPFire2d(int behaviourId) : GroundFireGenerator(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    int getImplementationType() override { return 2; }
    BotScript* createPlan(Bot* bot) override;

    // The precision radius of the trigger: from 0.1 to 5 times the size as the distance goes from the
    // minimum to the maximum range (0.1 times it when the two ranges are equal).
    static float precisionRadius(float distance, float minRange, float maxRange, float size);
    // The target's size for the precision: from its local box's largest extent, wider for a known target.
    static float targetSize(Information& target, bool knownTarget);

private:
    // The aim at the target, the trigger pressed at the moment of precision.
    BAPStatement* preciseAim(PlanBuild& parts, Bot* bot, Information& own, Information& target, unsigned int handle,
        Weapon& weapon, float distance, BAPCondition*& press);
};

}  // namespace quor::gw::ai
