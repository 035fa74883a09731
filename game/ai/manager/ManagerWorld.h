#pragma once
// What the bot manager, the level-of-detail manager and the radio read of the AI world model: a bot's
// equipment record (where it is, how fast it moves, its AI object's parts), a player's noise, and the few
// changes they make there (rearming, damage, waking physics). One object of the game's model serves them all;
// tests give their own.
#include "core/Vector.h"

namespace quor::tal2::world {
class IObject;
class IPlayer;
}  // namespace quor::tal2::world

namespace quor::gw::ai {

class Bot;
class IAIObject;

// What the record of an information handle says.
struct EquipmentReading {
    quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};
    // The position of the record's AI object (the record's own without one).
    quor::tal2::Pos3 objectPosition{0.0f, 0.0f, 0.0f};
    IAIObject* aiObject = nullptr;
    bool mobile = false;
    float speed = 0.0f;
};

// The noise a player's vehicle makes: its AI object and side, its mobile and armament parts' sounds.
struct NoiseReading {
    IAIObject* source = nullptr;
    int side = 0;
    quor::tal2::Pos3 position{0.0f, 0.0f, 0.0f};
    bool hasMobile = false;
    bool hasArmament = false;
    float mobileRadius = 0.0f;
    // The weapon that fired last (when one has): the game time of its shot and its sound-sphere radius.
    bool weaponFired = false;
    float timeOfFiring = 0.0f;
    float weaponRadius = 0.0f;
};

class ManagerWorld {
public:
    virtual ~ManagerWorld() = default;
    // False when the handle resolves to no record.
    virtual bool readEquipment(unsigned int handle, EquipmentReading& out) = 0;
    // The record's armament view rearms by the amount for the side; nothing without one.
    virtual void rearm(unsigned int handle, float amount, int side) = 0;
    // Adds to the record's occupancy weight; nothing when the handle resolves to no record.
    virtual void addOccupancyWeight(unsigned int handle, float amount) = 0;
    // The environment's damage to the record of the handle (null when none) from the attacker.
    virtual void giveDamage(unsigned int handle, Bot* attacker, float damage) = 0;
    // The AI object's template has a mobile part (value 4 of its flags), a physical part (value 2).
    virtual bool hasMobilePart(IAIObject* object) = 0;
    virtual bool hasPhysicalPart(IAIObject* object) = 0;
    virtual bool hasPhysicsEnabled(IAIObject* object) = 0;
    virtual void enablePhysics(IAIObject* object, int side) = 0;
    // The noise of the player's vehicle; false for no player, no vehicle, no root object or no AI object.
    virtual bool readNoise(quor::tal2::world::IPlayer* player, NoiseReading& out) = 0;
    // The speed of what the player drives, as the side knows it (0 without a mobile view).
    virtual float vehicleSpeed(IAIObject* vehicle, int side) = 0;
};

// The game's AI world model: information records, AI objects and their parts.
ManagerWorld& gameManagerWorld();

}  // namespace quor::gw::ai
