#pragma once
// The sequence every driving move entry runs (cars, tanks, boats; to a point or after an object): break
// condition, equipment and its views, physics awake, the move's next point, arrival, then steering. The
// vehicle classes differ in which views they need and when, how they treat the target, how they arrive and
// how they steer; a rule set of theirs says so.
#include "core/Vector.h"
#include "io/api/Input.h"

namespace quor::gw::ai {

class BAPAMoveTo;
class BAPStatement;
class Bot;
class Information;

// How a move after an object meets its target.
enum class MoveTarget {
    None,                  // a move to a point
    BeforeAndAfterWaking,  // resolved before and again after the physics wake-up; gone fails
    AfterWaking,           // resolved once after the wake-up; gone fails
    BeforeWakingReached,   // resolved once before the wake-up; gone counts as reached
};

struct GroundMoveRules {
    const char* source;              // the entry's class name, for checkpoints and errors
    unsigned int viewsBeforeWaking;  // bits 1 << view type
    unsigned int viewsAfterWaking;
    MoveTarget target;
    // At the point: sets finished and answers ok.
    bool (*arrive)(Bot* bot, quor::tal2::io::PlayerInput& input, bool followsObject, bool& finished);
    // Toward the unit direction: answers ok.
    bool (*steer)(Bot* bot, Information* vehicle, BAPAMoveTo& move, const quor::tal2::Vec2& direction,
        quor::tal2::io::PlayerInput& input, bool followsObject);
};

// Sets ok and finished on every path; true.
bool runGroundMove(BAPStatement* statement, Bot* bot, bool& ok, bool& finished, const GroundMoveRules& rules);

// The view bits the driving entries test.
unsigned int drivingViews();     // physical, mobile, control info
unsigned int movingBodyViews();  // physical, mobile

}  // namespace quor::gw::ai
