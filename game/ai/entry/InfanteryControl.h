#pragma once
// How a soldier bot walks, turns and changes pose through its input record: its view turns toward the goal by
// mouse look, and it walks only once the goal lies within 31.5 degrees of the view; crouch and lie are toggle
// keys, pressed for the one that leads from the current pose to the wanted one.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "game/ai/api/AIEnums.h"
#include "io/api/Input.h"

namespace quor::gw::ai {

class IPIControlInfo;

// The mouse look that turns a view toward a unit direction: the vertical and horizontal angles still to go,
// the tolerance within which it stops, the control-info view of the operated object, the record written and
// an optional reachable flag. The turret aiming provides it; while the slot is empty a soldier does not look.
using LookControl = void (*)(const quor::tal2::Vec3& direction, const quor::tal2::Mat4& view, float& vertical,
    float& horizontal, float tolerance, IPIControlInfo* controlInfo, quor::tal2::io::PlayerInput* input,
    bool* reachable);
extern LookControl soldierLookControl;

// Turns the view V (its third row the forward axis) toward the direction and sets the throttle from the
// speed (over the control-info template's throttle sensitivity, at most full); turning is set, and the
// throttle 0, while the goal lies behind or more than 31.5 degrees off the view. The two ints have no effect.
bool infanteryControlTowardsDirection(const quor::tal2::Vec3& direction, quor::tal2::io::PlayerInput& input,
    const quor::tal2::Mat4& soldier, const quor::tal2::Mat4& view, IPIControlInfo* controlInfo, bool& turning, int, int,
    float speed);
// Zeroes the movement axes (with the look axes), the look axes, the action buttons.
bool infanteryResetControls(quor::tal2::io::PlayerInput& input, bool movement, bool look, bool actions);
// Sets the crouch and lie keys for the step from the current pose to the wanted one; false, after
// "Internal error, unknown pose.", for a pose other than standing, crouching or lying.
bool infanteryPose(quor::tal2::io::PlayerInput& input, int current, int wanted);

}  // namespace quor::gw::ai
