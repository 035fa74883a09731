#pragma once
// The idle generators' common base: their type tells the idle behaviour which initialisation to call (1 and
// 3 take the bot, 2 a radius and the bot). The concrete generators replace the initialisations; these only
// switch the generator on for the bot.
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

class BBPIdle : public BBPPattern {
public:
    explicit BBPIdle(int behaviourId) : behaviourId(behaviourId) {}

    // 1 for BBPIdle2d, 2 for BBPIdle3d, 3 for BBPIdleInfantery.
    virtual int getType() { return 0; }
    virtual void init(Bot* bot) { forceInitiated(bot); }
    virtual void init(float, Bot* bot) { forceInitiated(bot); }

protected:
    int behaviourId;
};

}  // namespace quor::gw::ai
