#pragma once
// The roam generator of aircraft: a roam-wrapped flight to and around the bot's roam target until it is
// visible. The plan stays while the bot roams around the same target.
#include "game/ai/generator/BBPRoam.h"

namespace quor::gw::ai {

class BBPRoam3d final : public BBPRoam {
public:
    explicit BBPRoam3d(int behaviourId) : behaviourId(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    int getRoamType() override { return 2; }
    using BBPRoam::init;
    // The handle comes first.
    void init(unsigned int target, Bot* bot) override;
    BotScript* createPlan(Bot* bot) override;

    unsigned int getRoamTarget(Bot* bot) const { return roamTargets.get(bot); }

private:
    int behaviourId;
    PerBotArray<unsigned int> roamTargets{0xFFFFFFFFu};
};

}  // namespace quor::gw::ai
