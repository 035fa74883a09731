#pragma once
// Holds a continuous trigger's button while its run condition lasts and, once pressed, until its release
// condition holds (at once without one); its break condition finishes it with the button as it is.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryTriggerContinously : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
