#pragma once
// The tank entries built on the driving sequence: to a point (fine steering up to 60 degrees off in an
// emergency move) and after an object.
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

}  // namespace quor::gw::ai
