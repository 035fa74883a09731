#pragma once
// What one full evaluation of the fire behaviour knows of its bot while it scores the bot's spotted enemies.
#include "game/ai/behaviour/BBFire.h"

namespace quor::gw::ai {

class AIObjectControlInfo;

struct BBFire::Evaluation : FireBehaviourBase::Evaluation {
    AIObjectControlInfo* ownControl = nullptr;
    bool exposedSoldier = false;
    int soldierType = 0;
};

}  // namespace quor::gw::ai
