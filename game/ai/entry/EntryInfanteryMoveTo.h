#pragma once
// Walks a soldier bot to the points of its move through the input record: the view turns toward the next
// point, the soldier walks once it faces it, asks the bot for the pose its move wants, and stops at each
// point; the move is done when the bot's path has reached its end there.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class BAPAMoveTo;
class Information;

class EntryInfanteryMoveTo : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

// The first steps of the soldier moves: the break condition ends the move (ok, finished); a bot without a
// soldier that has a mobile view, or without an input record, fails it. Else the soldier's physics is woken
// and the soldier returned, finished false.
Information* startInfanteryMove(BAPAMoveTo& move, Bot* bot, bool& ok, bool& finished);
// One tick of walking to the move's next point; at the point movement is released and finished is the
// bot's end of path when finishAtPoint, else false.
void walkInfanteryMove(BAPAMoveTo& move, Bot* bot, Information& soldier, bool finishAtPoint, bool& ok, bool& finished);

}  // namespace quor::gw::ai
