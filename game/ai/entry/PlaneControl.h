#pragma once
// The flight laws of the bots' aircraft: a wanted flight direction becomes throttle, pitch, roll and turn
// input, keeping the aircraft above a safe altitude, limiting the climb by airspeed and banking into turns.
// Until the bot's aircraft has taken off the wings stay level. Analogue outputs are shaped as
// sign(x)*log10(9|x| + 1), so that +-1 stays +-1 and small commands are amplified.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "io/api/Input.h"

namespace quor::gw::ai {

class AITemplateControlInfo3d;
class Bot;
class IPIMobile;
class Information;

namespace PlaneControl {

using quor::tal2::Mat4;
using quor::tal2::Pos3;
using quor::tal2::Vec3;
using quor::tal2::io::PlayerInput;

// The aircraft controls of the record's control-info part; null without them.
const AITemplateControlInfo3d* controlsOf(Information* aircraft);

float shape(float command);

// Flies along the direction: altitudeTerm over safeAltitude is the climb demand, which raises throttle and
// pitch; onGround keeps the wings level; the descent boost steepens a wanted dive. True.
bool towardsDirection(const Vec3& direction, PlayerInput& input, const Mat4& transformation, float altitudeTerm,
    float safeAltitude, bool onGround, IPIMobile& mobile, const AITemplateControlInfo3d& controls, float throttleFloor,
    float airspeed, bool descentBoost);
// Points the nose along the aim, climbing away from terrain 50 m ahead within the minimum altitude. False
// without a mobile view or aircraft controls.
bool aimAtDirection(Bot* bot, Information* aircraft, const Vec3& aim, float throttleFloor, float minimumAltitude,
    PlayerInput& input);
// Flies to the point, rising to safeAltitude above ground or water within 100 m of it, and to the height 200
// before take-off. False without a mobile view or aircraft controls.
bool towardsPoint(Bot* bot, Information* aircraft, Pos3 point, float throttleFloor, float safeAltitude,
    PlayerInput& input);
// Releases the chosen groups of inputs; the movement axes only on the ground and nearly at rest (an aircraft
// without a mobile view, or none, counts as at rest). True.
bool resetControls(Bot* bot, Information* aircraft, PlayerInput& input, bool movement, bool look, bool actions);

}  // namespace PlaneControl

}  // namespace quor::gw::ai
