#pragma once
// Ends a sensing statement: its second condition finishes it, its first finishes it with the bot's inverse
// attention back at 0; else it keeps running.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntrySense : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
