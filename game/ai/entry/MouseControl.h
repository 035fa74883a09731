#pragma once
// The look control of mouse-steered guns and soldiers: turns a wanted direction into the two look inputs of
// the operated object's control-info template, within the camera's turning limits.
#include "core/Matrix4.h"
#include "io/api/Input.h"

namespace quor::gw::ai {

class AIObjectControlInfo;
class Bot;
class AITemplateControlInfo;
class IPIControlInfo;

// The control-info part behind the view and its template; null when either is missing.
AIObjectControlInfo* controlPartOf(IPIControlInfo* view);
AITemplateControlInfo* controlTemplateOf(IPIControlInfo* view);

// The camera of the bot's player; the identity without one.
quor::tal2::Mat4 botCameraTransformation(Bot* bot);

// direction is a unit vector, camera the transformation looked through (right, up, forward rows). The two
// angles (radians) are what is left to turn; within the tolerance both look inputs are released. With a
// reachable flag the camera's current rotation is checked against the limits and the flag tells whether the
// direction can be reached; a direction reachable neither way leaves inputs at 0 and outputs and flag as
// they were. Without a control-info template nothing changes.
void mouseControlLookAtDirection(const quor::tal2::Vec3& direction, const quor::tal2::Mat4& camera, float& vertical,
    float& horizontal, float tolerance, IPIControlInfo* view, quor::tal2::io::PlayerInput* input, bool* reachable);

}  // namespace quor::gw::ai
