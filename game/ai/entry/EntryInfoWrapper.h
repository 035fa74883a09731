#pragma once
// Runs an info wrapper's statement through the bot's interpreter and answers its result. For a fire wrapper
// whose target is a bot at reduced detail the shot is not left to physics: the weapon fires without
// projectiles and the outcome is drawn here (SimulatedShot.h).
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryInfoWrapper : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
