#pragma once
// Brings a soldier bot into the pose its pose statement chooses: while the soldier stands otherwise the bot
// is asked for the pose (when the statement's run condition holds); once it stands so, the statement is done,
// or waits for its break condition. Without a soldier the tick cannot act (ok false, not finished, false).
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntrySoldierPose : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
