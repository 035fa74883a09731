#pragma once
// Presses a trigger statement's button for exactly one tick once its press condition holds, then releases
// it and finishes; its break condition releases and finishes at once.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryTrigger : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
