#pragma once
// What the medic behaviour asks of its generator: the friend to treat (0: none) and the healing weapon to
// treat it with (-1: none) for the bot, which initiates the bot.
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

class BBPMedicAssist : public BBPPattern {
public:
    virtual void init(unsigned int target, int weapon, Bot* bot) = 0;
};

}  // namespace quor::gw::ai
