#pragma once
// The soldiers' take-cover generator: the same per-bot data, initialisations and keep test as the ground
// vehicles' one. With a cover object the soldier turns to the threat, moves (posing as the fire it takes
// suggests) to the side of the portal that faces the threat, or to a point by the object without portals,
// takes the highest pose the threat has no line of fire on and watches it while it has none. Without a cover
// object it lies down, crawls to the lowest ground behind it and lies watching the threat.
#include "game/ai/generator/BBPTakeCover.h"

namespace quor::gw::ai {

class BAPCondition;

class BBPTakeCoverInfantry final : public BBPTakeCover {
public:
    using BBPTakeCover::BBPTakeCover;
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    BotScript* createPlan(Bot* bot) override;

private:
    struct Soldier;
    // The turn to the threat: the look at it, repeated until the view is within the limit of it.
    BAPStatement* turnToThreat(PlanBuild& build, Bot* bot, const Soldier& soldier);
    // The line of fire from the threat, in the pose or (SPNone) without one.
    BAPCondition* lineOfFire(PlanBuild& build, Bot* bot, const Soldier& soldier, int pose);
    BAPStatement* coverTree(PlanBuild& build, Bot* bot, const Soldier& soldier, const Pos3& coverPoint);
    BAPStatement* groundTree(PlanBuild& build, Bot* bot, const Soldier& soldier, const Pos3& target);
};

}  // namespace quor::gw::ai
