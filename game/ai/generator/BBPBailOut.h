#pragma once
// The bail-out behaviour's generator: a plan that presses the use input once and then makes the bot read
// its current equipment again. It keeps a bot's valid plan that its own behaviour built.
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

class BBPBailOut final : public BBPPattern {
public:
    explicit BBPBailOut(int behaviourId) : behaviourId(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    // Switches the generator on for the bot.
    void init(Bot* bot) { forceInitiated(bot); }
    BotScript* createPlan(Bot* bot) override;

    int getBehaviourIdOfPlans() const { return behaviourId; }

private:
    // Serial {Trigger use; UpdateVehicle}, or null (reported) when a node is missing.
    BotScript* buildPlan();

    int behaviourId;
};

}  // namespace quor::gw::ai
