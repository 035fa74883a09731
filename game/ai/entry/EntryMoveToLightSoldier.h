#pragma once
// A soldier bot at the light level of detail walks straight along the bot's strategic path without physics:
// each tick one step (the frame's walk at its pose's speed) toward the path's current point, which it drops
// once reached, keeping its height above the ground, facing the way it goes; it presses the pose keys itself.
// It never finishes by itself, and waits while the bot has no strategic path.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryMoveToLightSoldier : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
