#pragma once
// What several behaviours read of a bot in the same way: the record of what it operates, its radio
// messages, its orders and its waypoints.
#include "core/Vector.h"

namespace quor::gw::ai {

class Bot;
class IAIStrategicArea;
class Information;

// The record of the bot's current equipment, or null.
Information* ownInformation(Bot* bot);
// The strategic area the bot's side has ordered the bot to; null for none.
IAIStrategicArea* orderedArea(Bot* bot);
// The bot's strength of the radio message, read within [0, 1]; 0 without a radio.
float radioStrength(int message, Bot* bot);
// (1 + s(go)) (1 - s(hold position)) (1 - s(wait)).
float radioMoveFactor(Bot* bot);
// Whether the bot's order is for the behaviour and the bot takes orders (asked in that order).
bool orderFactorApplies(Bot* bot, int behaviourId);
// The bot memory's order factor; 1 without a memory.
float orderFactor(Bot* bot);
// The urgency of following the bot's waypoints from the position; 0 without a list.
float waypointUrgency(Bot* bot, const quor::tal2::Pos3& from);
// The goal-changed flag of the bot's waypoint list; false without a list.
bool waypointGoalChanged(Bot* bot);

}  // namespace quor::gw::ai
