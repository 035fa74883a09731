#pragma once
// Aims a mouse-steered gun: the view is turned onto the aim vector through the look control, the gun
// following the view; the angles left to turn stay in the statement as its aim errors.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryMouseTurretAimAt : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
