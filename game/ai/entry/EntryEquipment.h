#pragma once
// The armament view of a record, and the weapon preparation of the two trigger entries (the record of the
// bot's equipment and its active weapon are game/ai/plan/ConditionReads.h's).
namespace quor::gw::ai {

class Bot;
class IPIArmament;
class Information;

IPIArmament* armamentOf(Information* information);

// The extra aim deviation the trigger entries give a weapon fired at an aircraft: from a primary object or a
// ship, and from anything else.
struct AirTargetDeviation {
    float primaryOrShip;
    float otherwise;
};

enum class WeaponPreparation { Skipped, Prepared, NoWeapon };

// For the fire and alternative-fire inputs: sets the active weapon's AI accuracy from the bots' skill, the
// time the bot took its firing target and the extra deviation for the target. Skipped for other inputs,
// without equipment, armament or active weapon, and (after nothing was set) for a firing target that does not
// resolve; NoWeapon when the active slot holds no weapon.
WeaponPreparation prepareTriggerWeapon(Bot* bot, int input, const AirTargetDeviation& deviation);

}  // namespace quor::gw::ai
