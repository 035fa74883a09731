#pragma once
// What the entries do with the equipment a bot uses: test its record for the views they read, wake its physics
// (the driving entries) or put it to sleep (the entries that place a distant bot's vehicle themselves), and the
// weapon preparation of the two trigger entries (the record of the bot's equipment and its active weapon are
// game/ai/plan/ConditionReads.h's).
namespace quor::gw::ai {

class BAPCondition;
class Bot;
class IPIArmament;
class Information;

// Whether the record has every view whose type bit is in the mask (bit 1 << view type).
bool hasViews(Information* record, unsigned int viewMask);
// Wakes the object's physics when it sleeps, for the record's side.
void wakePhysics(Information* record);
// Puts the object's physics to sleep when it is awake, for the object's side.
void sleepPhysics(Information* record);
// False for a missing condition.
bool conditionHolds(BAPCondition* condition, Bot* bot);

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
