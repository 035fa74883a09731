#pragma once
// What one full evaluation of the aircraft fire behaviour knows of its bot, and of the target it scores.
#include "game/ai/behaviour/BBFire3d.h"
#include "game/ai/behaviour/FireTerms.h"

namespace quor::gw::ai {

class IPIMobile;

struct BBFire3d::Evaluation : FireBehaviourBase::Evaluation {
    Vec3 ownForward{0.0f, 0.0f, 1.0f};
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
