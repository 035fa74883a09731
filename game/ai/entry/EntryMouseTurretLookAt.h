#pragma once
// Turns a mouse-steered gun's or a soldier's view toward a look statement's direction; a direction that is
// not available yet leaves the statement to try again next tick.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryMouseTurretLookAt : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
