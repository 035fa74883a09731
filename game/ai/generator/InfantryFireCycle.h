#pragma once
// What one decision cycle of the infantry fire generator knows of its bot, its target and their weapons; the
// generator's decision files share it.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/world/AIObjectCover.h"

namespace quor::gw::ai {

class AIPlayer;
class IPIArmament;

struct BBPFireInfantery::Cycle {
    Bot* bot = nullptr;
    FiringState* f = nullptr;
    Data* d = nullptr;
    float now = 0.0f;
    AIPlayer* player = nullptr;
    Information* own = nullptr;
    IPIArmament* armament = nullptr;
    IPIMobile* ownMobile = nullptr;
    quor::tal2::Vec3 eye{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 ownPos{0.0f, 0.0f, 0.0f};
    bool separate = false;
    int vehicle = -1;
    Information* ownSector = nullptr;
    IPICover* ownCover = nullptr;
    unsigned int target = 0xFFFFFFFFu;
    Information* info = nullptr;
    IPIPhysical* targetPhysical = nullptr;
    Bot::SpottedObject* spotted = nullptr;
    bool lowLod = false;
    quor::tal2::Vec3 targetPos{0.0f, 0.0f, 0.0f};
    unsigned int targetSectorHandle = 0xFFFFFFFFu;
    Information* targetSector = nullptr;
    IPICover* targetCover = nullptr;
    IAIEnvironment::AIObjects ignore;
    float dist = 0.0f;
    quor::tal2::Vec3 dirLast{0.0f, 0.0f, 0.0f};
    float distLast = 0.0f;
    int primaryIndex = -1;
    int thrownIndex = -1;
    Weapon* primary = nullptr;
    Weapon* thrown = nullptr;
    // The weapon the bot's current plan fires.
    Weapon* current = nullptr;
    quor::tal2::Vec3 aimPoint{0.0f, 0.0f, 0.0f};
    bool lof = false;
    // How far the bot stands from the move position it walks to; 0 when it walks to none.
    float r = 0.0f;
    // How often each decision is in the history.
    int count[8] = {};

    // Strictly inside the weapon's ranges.
    bool inRange(Weapon* w) const;
    // The bot's shots fired with the weapon so far.
    int shotsWith(Weapon* w) const;
};

// The vector made a unit one, kept when it already is one and zero when it is too short to have a direction.
quor::tal2::Vec3 clippedUnit(const quor::tal2::Vec3& v);
// One draw in (0, 1] of the shared generator.
float uniformDraw();

}  // namespace quor::gw::ai
