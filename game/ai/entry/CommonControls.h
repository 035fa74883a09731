#pragma once
// The manoeuvre decision of cars, tanks and boats, over a bot and the vehicle it drives: the free box of the
// path-finding map around the vehicle, and how far it can go before one of the bot's potential obstacles.
#include "core/Vector.h"

namespace quor::gw::ai {

class BAPAMoveTo;
class Bot;
class Information;
class IPIPhysical;

class CommonControls {
public:
    // The free box around p for the bot's vehicle; p moves to the vehicle's last valid position when it
    // lies off the map. False without a vehicle, a path-finding service or a box.
    static bool getBox(Bot* bot, quor::tal2::Pos2& p, quor::tal2::Pos2& low, quor::tal2::Pos2& high,
        quor::tal2::Pos2& centre);
    // Drive, angle and motion sign toward the wanted direction, the manoeuvre state kept in the move;
    // false, the state untouched, without the vehicle's mobile or physical view.
    static bool actionStatusDecision(Bot* bot, Information* vehicle, const quor::tal2::Vec2& wanted, BAPAMoveTo* move,
        float& drive, float& angle, float& motion);
};

// How far the vehicle can go along v before one of the bot's potential obstacles.
bool getFreeDistance(Bot* bot, Information* vehicle, IPIPhysical* physical, const quor::tal2::Vec2& v,
    quor::tal2::Vec2& free, float& distance);

}  // namespace quor::gw::ai
