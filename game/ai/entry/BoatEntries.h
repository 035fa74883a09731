#pragma once
// The boat entries: to a point and after an object through the driving sequence, arriving only once the
// boat has braked, and the braking reset.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryBoatMoveTo : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

class EntryBoatMoveToObject : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

class EntryBoatResetControls : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};
// In a ground direction: swinging onto the line along it through the move's reference point by the
// boat's turning circles.
class EntryBoatMoveToDirection : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
