#pragma once
// The boat entries built on the driving sequence: to a point and after an object, arriving only once the
// boat has braked.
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

}  // namespace quor::gw::ai
