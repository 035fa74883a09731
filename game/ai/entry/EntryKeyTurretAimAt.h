#pragma once
// Aims a key-steered gun: the pitch and yaw errors of the gun's axes against the aim vector drive its two aim
// axes through the angle control law, and stay in the statement for the next tick's rate of change.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryKeyTurretAimAt : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
