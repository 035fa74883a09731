#pragma once
// The goto-waypoint generators' common base, with the initialisation the move-to behaviour calls; a
// generator that builds a plan clears the goal-changed flag of the bot's waypoint list.
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

class BBPGotoWaypoint : public BBPPattern {
public:
    virtual void init(Bot* bot) { forceInitiated(bot); }
};

}  // namespace quor::gw::ai
