#pragma once
// Releases a soldier bot's inputs as its reset statement says: one input, or the groups of movement, look
// and button inputs. Done at once.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryInfanteryResetControls : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
