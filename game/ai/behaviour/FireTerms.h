#pragma once
// What the fire behaviours weigh in the same way: the weapon to fire at a target of a strength type (by
// damage over the misses so far against it) with the longest reach of the bot's weapons, and the factor of
// the bot's fire radio messages.
#include "core/Vector.h"
#include "game/ai/api/IBotManager.h"

namespace quor::gw::ai {

class IAIStrategicArea;
class IPIArmament;
class Weapon;

struct FireWeaponPick {
    float value = 0.0f;
    int index = -1;
    Weapon* weapon = nullptr;
    float maxRange = 0.0f;
};

// Without a spotted record no misses count.
FireWeaponPick pickFireWeapon(IPIArmament& armament, int strengthType, const Bot::SpottedObject* spotted);
// The geometry factor of a moving target out of range along dir: 0.25 unless it is more than 5 faster than
// the shooter's top speed, then less the more it runs away or across.
float chaseGeometry(const quor::tal2::Vec3& dir, const quor::tal2::Vec3& targetVelocity,
    const quor::tal2::Vec3& ownVelocity, float targetTop, float ownTop);
// (1 + s(fire)) (1 + s(cover me)) (1 - s(hold fire)).
float fireRadioFactor(Bot* bot);

}  // namespace quor::gw::ai
