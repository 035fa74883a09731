#pragma once
// What the fire behaviours weigh in the same way: the weapon to fire at a target of a strength type (by
// damage over the misses so far against it) with the longest reach of the bot's weapons, the walk over a
// target and its parts, and the factor of the bot's fire radio messages.
#include "core/Vector.h"
#include "game/ai/api/IBotManager.h"

#include <functional>

namespace quor::gw::ai {

class IAIStrategicArea;
class IPIArmament;
class Information;
class Weapon;

struct FireWeaponPick {
    float value = 0.0f;
    int index = -1;
    Weapon* weapon = nullptr;
    float maxRange = 0.0f;
};

// Without a spotted record no misses count; with a nearest distance (0 or more) a weapon whose minimum range
// lies beyond it is worth 0.
FireWeaponPick pickFireWeapon(IPIArmament& armament, int strengthType, const Bot::SpottedObject* spotted,
    float nearest = -1.0f);
// The target and then each of its secondary objects in order while their records resolve, with their handles
// for the side.
void forEachPart(Information& target, unsigned int handle, int side,
    const std::function<void(Information& part, unsigned int partHandle)>& visit);
// The geometry factor of a moving target out of range along dir: 0.25 unless it is more than 5 faster than
// the shooter's top speed, then less the more it runs away or across.
float chaseGeometry(const quor::tal2::Vec3& dir, const quor::tal2::Vec3& targetVelocity,
    const quor::tal2::Vec3& ownVelocity, float targetTop, float ownTop);
// (1 + s(fire)) (1 + s(cover me)) (1 - s(hold fire)).
float fireRadioFactor(Bot* bot);

}  // namespace quor::gw::ai
