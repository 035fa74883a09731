#pragma once
// Follows the bot's waypoints: the urgency is the waypoint list's, scaled by the radio's go, hold and wait
// messages, the bot's order and the decision factor; it feeds the bot's move inclination too.
#include "game/ai/behaviour/BotBehaviour.h"

namespace quor::gw::ai {

class BBPGotoWaypoint;

class BBMoveTo final : public BotBehaviour {
public:
    BBMoveTo(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights);

    float calculateUrgency(Bot* bot, bool fullEvaluation, float factor) override;

private:
    BBPGotoWaypoint* mGoto;
};

}  // namespace quor::gw::ai
