#pragma once
// What the conditions read of the world for a bot: the record of the soldier or vehicle it controls, a
// record's typed view, an object's position (the mobile view's estimate when asked for and there), the
// velocity of an object's primary as a side knows it, the active weapon of a record, and the point at which
// the bot spotted an object. Missing pieces read as null or zero, never as errors.
#include "core/Vector.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationPlugIn.h"

namespace quor::gw::ai {

class Bot;
class Weapon;

// Null for a null bot or an equipment handle that does not resolve.
Information* vehicleRecordOf(Bot* bot);

template <class View>
View* viewOf(Information* record, InformationPlugInType type) {
    return record ? static_cast<View*>(record->getPlugIn(type)) : nullptr;
}

Pos3 positionOf(Information& record, bool useEstimate);
// The mobile view's speed of the record that the object's primary holds for the side; zero without one.
Vec3 primaryVelocity(Information& record, int side);
// The armament view's weapon at its active index; null without a record, view or weapon.
Weapon* activeWeaponOf(Information* record);
// The local point of the bot's spotted record placed by the record's transformation, when the bot spotted
// the object and the record's use-position flag is clear; otherwise the record's position.
Pos3 spottedPointOf(Bot* bot, unsigned int handle, Information& record);

}  // namespace quor::gw::ai
