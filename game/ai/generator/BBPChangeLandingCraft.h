#pragma once
// The landing craft's generator: a seat of the craft is taken with its select key; otherwise the bot gets
// out with one press of use.
#include "game/ai/generator/BBPChangePattern.h"

namespace quor::gw::ai {

class BBPChangeLandingCraft final : public BBPChangePattern {
public:
    explicit BBPChangeLandingCraft(int behaviourId) : BBPChangePattern(behaviourId) {}
    static PlanGenerator* make(int behaviourId);

protected:
    BAPStatement* buildTree(PlanBuild& build, Bot* bot, Information* own, Information* target) override;
};

}  // namespace quor::gw::ai
