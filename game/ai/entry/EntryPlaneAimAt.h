#pragma once
// Points a bot's aircraft's nose, and so its fixed guns or bombs, at the target of an aircraft aim: along the
// statement's ballistic aim, else straight at the target, else along its own horizontal facing. A ground
// target is attacked at half throttle and a bomb's aim is flattened to the ground plane. It leaves the yaw
// and pitch errors of the aim (pi when there is none) and the shooter's axes in the statement.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryPlaneAimAt : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
