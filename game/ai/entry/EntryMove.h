#pragma once
// The steps every move entry opens with: the statement read as a move (after an object when asked), its
// break condition tested, and later its next point taken.
#include "core/Vector.h"

namespace quor::gw::ai {

class BAPAMoveTo;
class BAPStatement;
class Bot;

// The move to run on, finished false; null when the entry has answered already (a statement of another
// class fails, a holding break condition finishes it).
BAPAMoveTo* openMove(BAPStatement* statement, Bot* bot, const char* source, bool followsObject, bool& ok,
    bool& finished);
// The point to steer to after the move's update, ok true; null (ok false, finished true) without one.
const quor::tal2::Pos2* nextPoint(BAPAMoveTo& move, Bot* bot, bool& ok, bool& finished);
// ok false, finished true; true, as every entry answers.
bool failStatement(bool& ok, bool& finished);

}  // namespace quor::gw::ai
