#pragma once
// A soldier bot at the medium level of detail walks its move's points without physics: the entry puts the
// soldier's physics to sleep, releases its movement inputs and places it each tick one step (the frame's
// walk at its pose's speed) toward the next point, facing the way it goes, on the ground under it (tilted to
// the ground when lying). The move is done when the bot's path has reached its end at a point.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class BAPAMoveTo;
class Information;

class EntryMoveToMediumSoldier : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

// The first steps of the placed soldier moves: the break condition ends the move (ok, finished), a bot
// without a soldier fails it; else the soldier's physics sleeps, its movement inputs are released and the
// soldier returned, finished false.
Information* startPlacedSoldierMove(BAPAMoveTo& move, Bot* bot, bool& ok, bool& finished);
// One tick's step toward the move's next point. Following an object the soldier keeps running at the point
// and steps onto any point within its step; else it is done there when the bot's path ends, and a point
// within the step but within half a metre is not stepped onto: the soldier walks half a metre on.
void stepPlacedSoldier(BAPAMoveTo& move, Bot* bot, Information& soldier, bool followingObject, bool& ok,
    bool& finished);

}  // namespace quor::gw::ai
