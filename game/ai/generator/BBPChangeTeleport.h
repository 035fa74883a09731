#pragma once
// The teleport generator: a seat of the bot's vehicle is taken with its select key; otherwise the bot is
// handed to its side's strategic AI for teleporting and the plan waits two seconds of game time. The bot's
// change target is set at every rebuild.
#include "game/ai/generator/BBPChangePattern.h"

namespace quor::gw::ai {

class BBPChangeTeleport final : public BBPChangePattern {
public:
    explicit BBPChangeTeleport(int behaviourId) : BBPChangePattern(behaviourId) {}
    static PlanGenerator* make(int behaviourId);

protected:
    void beforeBuild(Bot* bot) override;
    BAPStatement* buildTree(PlanBuild& build, Bot* bot, Information* own, Information* target) override;
};

}  // namespace quor::gw::ai
