#pragma once
// What one full evaluation of the fire behaviour knows of its bot while it scores the bot's spotted enemies.
#include "game/ai/behaviour/BBFire.h"

#include <list>

namespace quor::gw::ai {

class IPIArmament;
class IPIMobile;
class IPIUnit;
class AIObjectControlInfo;
class IAIStrategicArea;

struct BBFire::Evaluation {
    Bot* bot = nullptr;
    float now = 0.0f;
    const float* armour = nullptr;
    int strengthTypes = 0;
    int side = 0;
    Information* own = nullptr;
    Pos3 ownPos{0.0f, 0.0f, 0.0f};
    IPIMobile* ownMobile = nullptr;
    IPIUnit* ownUnit = nullptr;
    IPIArmament* ownArmament = nullptr;
    AIObjectControlInfo* ownControl = nullptr;
    int ownType = 0;
    float ownTop = 0.0f;
    bool exposedSoldier = false;
    int soldierType = 0;
    float areaFactor = 1.0f;
    // The strategic area the bot was ordered to, null for none.
    IAIStrategicArea* area = nullptr;
    // The order list of the behaviour while the bot follows it, and how many of its handles were met.
    bool ordered = false;
    std::list<unsigned int> orderList;
    int orderedMet = 0;
};

}  // namespace quor::gw::ai
