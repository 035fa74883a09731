#pragma once
// The roam generator of ground units: a drive along a found path to the bot's roam position, until the
// bot is within four vehicle radii of it. It never keeps a plan.
#include "game/ai/generator/BBPRoam.h"

namespace quor::gw::ai {

class BBPRoam2d final : public BBPRoam {
public:
    explicit BBPRoam2d(int behaviourId) : behaviourId(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    int getRoamType() override { return 1; }
    using BBPRoam::init;
    void init(Bot* bot, const quor::tal2::Pos3& position) override;
    BotScript* createPlan(Bot* bot) override;

private:
    int behaviourId;
};

}  // namespace quor::gw::ai
