#pragma once
// A soldier bot at the medium level of detail follows the object of its move without physics, as the medium
// move entry places it, and keeps following it at the object. A vanished object ends the move successfully.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryMoveToObjectMediumSoldier : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
