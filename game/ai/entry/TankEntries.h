#pragma once
// The tank entries: to a point (fine steering up to 60 degrees off in an emergency move) and after an
// object through the driving sequence, the reset, and turning on the spot.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryTankMoveTo : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

class EntryTankMoveToObject : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

class EntryTankResetControls : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

class EntryTankTurnTo : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};
// In a ground direction: facing it on the spot while the facing condition holds, else following the move's
// points toward it.
class EntryTankMoveToDirection : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
