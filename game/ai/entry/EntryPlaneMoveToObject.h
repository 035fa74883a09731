#pragma once
// Flies a bot's aircraft towards the object of an aircraft move; behind another aircraft it matches the
// target's speed within the follow distance, easing off the throttle up to twice that distance.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryPlaneMoveToObject : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
