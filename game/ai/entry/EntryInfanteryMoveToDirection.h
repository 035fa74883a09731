#pragma once
// Moves a soldier bot by a ground move in a direction: while its facing condition holds the soldier turns on
// the spot to the direction; otherwise it walks its points, cutting toward the point after the next as it
// gets close, and presses the pose keys itself. Turning and walking go by mouse look and throttle directly.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryInfanteryMoveToDirection : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
