#pragma once
// Walks a soldier bot after the object of its move as the full move entry does, and keeps following it: at
// the object it only stops. The move fails when the object is gone.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryInfanteryMoveToObject : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
