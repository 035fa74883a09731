#pragma once
// What the server's contact and explosion handling share: the angle of an impact, the soldiers' fall-height
// and speed rules, and the question whether a direct hit counts for the shooter's hit statistics.
#include "core/Vector.h"

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::contacts {

// |cos| of the angle between the velocity and the normal, both normalised (a zero vector stays zero).
float impactCosine(const quor::tal2::Vec3& velocity, const quor::tal2::Vec3& normal);
// sin(pi/2 x cos) x (1 - a) + a: a grazing hit deals the fraction a, a square one the full damage.
float angleFactor(float cosine, float angleMod);
// A soldier's impact: h from the height of his last contact above him (times the kit damping, never below
// 1) and the angle term g raised towards 1 by the height and the speed; the damage factor h x h x g.
float soldierImpactFactor(float angleTerm, float heightAbove, float kitDamping, float speed);
// A hit of the attacker with the weapon on the target counts for his statistics (the server's hit
// indication on, a weapon, an attacker who is a player, a target of a team).
bool hitCounts(quor::tal2::world::IObject* target, int attacker, int weapon);

}  // namespace quor::gw::contacts
