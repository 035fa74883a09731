#pragma once
// What one full evaluation of the aircraft fire behaviour knows of its bot, and of the target it scores.
#include "game/ai/behaviour/BBFire3d.h"
#include "game/ai/behaviour/FireTerms.h"

#include <list>

namespace quor::gw::ai {

class IAIStrategicArea;
class IPIArmament;
class IPIMobile;
class IPIUnit;

struct BBFire3d::Evaluation {
    Bot* bot = nullptr;
    float now = 0.0f;
    const float* armour = nullptr;
    int strengthTypes = 0;
    int side = 0;
    Information* own = nullptr;
    Pos3 ownPos{0.0f, 0.0f, 0.0f};
    Vec3 ownForward{0.0f, 0.0f, 1.0f};
    IPIMobile* ownMobile = nullptr;
    IPIUnit* ownUnit = nullptr;
    IPIArmament* ownArmament = nullptr;
    int ownType = 0;
    float ownTop = 0.0f;
    float areaFactor = 1.0f;
    IAIStrategicArea* area = nullptr;
    bool ordered = false;
    std::list<unsigned int> orderList;
    int orderedMet = 0;
    unsigned int prevTarget = 0xFFFFFFFFu;
    bool prevFound = false;
    float prevScore = 0.0f;
    int prevPickedWeapon = -1;
};

struct BBFire3d::Candidate {
    Information* target = nullptr;
    int targetType = 0;
    Information* primary = nullptr;
    IPIMobile* primaryMobile = nullptr;
    bool airborne = false;  // the primary object is an aircraft
    float attack = 1.0f;
    Pos3 position{0.0f, 0.0f, 0.0f};
    float distance = 0.5f;
    FireWeaponPick pick;
    float geometry = 1.0f;
    float rangeFactor = 0.0f;
    float facing = 0.5f;
    // The area factor, lower outside the ordered area for a vehicle that is no aircraft.
    float area = 1.0f;
    // Twice the value for an anti-aircraft armament against an aircraft.
    float doubling = 1.0f;
};

}  // namespace quor::gw::ai
