#pragma once
// The roam generators' common base: the roam type tells the roam behaviour which initialisation to call
// (1: the bot and the chosen enemy's position, 2: the chosen enemy's handle and the bot). The base keeps each
// bot's roam position.
#include "core/Vector.h"
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

class BBPRoam : public BBPPattern {
public:
    // 1 for BBPRoam2d, 2 for BBPRoam3d.
    virtual int getRoamType() { return 0; }
    virtual void init(Bot* bot, const quor::tal2::Pos3&) { forceInitiated(bot); }
    virtual void init(unsigned int, Bot* bot) { forceInitiated(bot); }
    quor::tal2::Pos3 getRoamPosition(Bot* bot) const { return roamPositions.get(bot); }

protected:
    PerBotArray<quor::tal2::Pos3> roamPositions{quor::tal2::Pos3(0.0f, 0.0f, 0.0f)};
};

}  // namespace quor::gw::ai
