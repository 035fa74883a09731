#pragma once
// Flies a bot's aircraft to the point of an aircraft move, rising near it to the move's height margin above
// ground or water, at full throttle.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryPlaneMoveTo : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
