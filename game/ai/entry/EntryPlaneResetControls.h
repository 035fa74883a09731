#pragma once
// Releases a bot's aircraft controls: one single input, or the groups the reset chooses (the movement axes
// only on the ground and nearly at rest, so that a flying aircraft keeps its trim). Made twice, under two
// script names.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryPlaneResetControls : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
