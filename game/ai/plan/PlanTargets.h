#pragma once
// What the plan statements read of the records they aim at, look at or move to: a record's mobile view, the
// view standing in for it through the primary object of a part of a bigger object, and the speed of the
// object a record belongs to. Records may lack any view; the answers are then null or zero.
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace quor::gw::ai {

class Bot;
class Information;
class IPIMobile;

IPIMobile* mobileViewOf(Information& record);
// The record's own mobile view; without one, when its AI object is a secondary, the mobile view of the record
// its primary object holds for the side. Null when neither exists.
IPIMobile* targetMobileView(Information& record, int side);
// The speed of the record's primary object as the side sees it (a turret moves with its tank): zero without
// an AI object, a primary, its record or that record's mobile view.
quor::tal2::Vec3 primaryObjectSpeed(Information& record, int side);
// Where the bot's spotted record of the handle places the target: its local point carried by the
// transformation. False, point untouched, when the bot has no record of it (or, with respectUsePosition, the
// record asks its users to take the position instead).
bool spottedPoint(Bot* bot, unsigned int handle, const quor::tal2::Mat4& transformation, bool respectUsePosition,
    quor::tal2::Vec3& point);
// What an aim statement aims at: the spotted point carried by the target's AI object (its record without
// one), else, with positionWhenNotSpotted, the record's position; and the target's mobile speed as the bot's
// side sees it, zero without a view. False when the bot has not spotted the target and may not fall back.
bool aimTargetOf(Bot* bot, unsigned int handle, Information& target, bool positionWhenNotSpotted,
    quor::tal2::Vec3& point, quor::tal2::Vec3& speed);

}  // namespace quor::gw::ai
