/*
 * Turns goals into entries of a soldier bot's input record through separate calls for walking and
 * looking, for releasing controls and for the pose keys. The walking call measures in the ground
 * plane how far the view is off the goal, holds the throttle at 0 while that is too much, and
 * hands the full 3D direction to the look slot, so looking and walking follow one goal. Apart from
 * that slot no state is kept between calls: progress shows only in the view and pose passed in on
 * the next tick.
 */
#include "game/ai/entry/InfanteryControl.h"

#include "core/Debug.h"
#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/entry/MouseControl.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/Information.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::gw::ai {

using quor::tal2::Mat4;
using quor::tal2::Vec2;
using quor::tal2::Vec3;
using quor::tal2::io::PlayerInput;
namespace io = quor::tal2::io;

LookControl soldierLookControl = &mouseControlLookAtDirection;

namespace {

// Beyond this the soldier stops and turns on the spot.
constexpr float kSoldierWalkingAngle = 0.5497787f;

// Follows the view to its record, object and control-info part; a gap at any step, or a template
// of another type, gives 0. The caller's test fabs(speed) < k then fails, so it takes the sign of
// the speed and does not divide by zero.
float soldierThrottleSensitivity(IPIControlInfo* controlInfo) {
    Information* record = controlInfo ? controlInfo->getInformation() : nullptr;
    AIObject* object = record ? record->getObject() : nullptr;
    auto* part = object ? static_cast<AIObjectControlInfo*>(object->getPlugIn(AIOFControlInfo)) : nullptr;
    auto* settings = part ? dynamic_cast<AITemplateControlInfo*>(part->getTemplate()) : nullptr;
    return settings ? settings->getThrottleSensitivity() : 0.0f;
}

void drawSoldierDirections(const Vec3& from, const Vec2& wanted, const Vec2& normal, const Vec2& forward) {
    if (!aiDebugRenderer)
        return;
    aiDebugRenderer->renderLine(from, from + Vec3(wanted.x, 0.0f, wanted.y), 0xffff0000u, 0.025f);
    aiDebugRenderer->renderLine(from, from + Vec3(normal.x, 0.0f, normal.y), 0xff00ff00u, 0.025f);
    aiDebugRenderer->renderLine(from, from + Vec3(forward.x, 0.0f, forward.y), 0xff0000ffu, 0.025f);
}

}  // namespace

bool infanteryControlTowardsDirection(const Vec3& direction, PlayerInput& input, const Mat4& soldier, const Mat4& view,
    IPIControlInfo* controlInfo, bool& turning, int, int, float speed) {
    checkpointPassed("InfanteryControl", __LINE__);
    const Vec3 viewForward = view.at(2);
    const Vec2 F(viewForward.x, viewForward.z);
    const Vec2 D = normalisedXZ(Vec2(direction.x, direction.z));
    const Vec2 N = normalisedXZ(Vec2(F.y, -F.x));
    float a = 0.0f;
    float front = 1.0f;
    // Without a goal a stays 0 and front 1, so the soldier is not turning and walks on along its
    // present view.
    const bool noDirection = D.x == 0.0f && D.y == 0.0f;
    if (!noDirection) {
        // The angle is measured from the view's normal, so ahead and behind look alike: with F =
        // (0, 1) and N = (1, 0), both D = (0, 1) and D = (0, -1) give a = 0. Only the sign of
        // front tells them apart. The clamp keeps rounding from pushing acos out of its domain.
        a = std::acos(std::clamp(N.x * D.x + N.y * D.y, -1.0f, 1.0f)) - std::numbers::pi_v<float> / 2.0f;
        front = F.x * D.x + F.y * D.y;
    }
    drawSoldierDirections(soldier.at(3), D, N, F);

    turning = front < 0.0f || std::fabs(a) > kSoldierWalkingAngle;
    if (turning)
        speed = 0.0f;

    if (soldierLookControl) {
        float vertical = 0.0f, horizontal = 0.0f;
        // The call is made for what it writes into the input record; the two angles are dropped.
        // It runs while turning too, since the moving view is what ends the turn.
        soldierLookControl(noDirection ? viewForward : direction, view, vertical, horizontal, 0.0f, controlInfo, &input,
            nullptr);
    }

    const float k = soldierThrottleSensitivity(controlInfo);
    // With k = 2 a speed of 0.5 gives throttle 0.25, and a speed of 3 gives full throttle.
    setInput(input, io::PIThrottle, std::fabs(speed) < k ? speed / k : signOf(speed));
    return true;
}

bool infanteryResetControls(PlayerInput& input, bool movement, bool look, bool actions) {
    checkpointPassed("InfanteryControl", __LINE__);
    auto zero = [&input](std::initializer_list<int> ids) {
        for (int id : ids)
            setInput(input, id, 0.0f);
    };
    if (movement)
        zero({io::PIYaw, io::PIRoll, io::PIPitch, io::PIThrottle, io::PIMouseLookX, io::PIMouseLookY});
    if (look)
        zero({io::PIMouseLookX, io::PIMouseLookY});
    // Crouch and lie are not in this list, so a reset leaves the pose keys as infanteryPose last
    // set them.
    if (actions)
        zero({io::PIFire, io::PIAltFire, io::PIMenuSelect1, io::PIMenuSelect2, io::PIMenuSelect3, io::PIUse,
            io::PIReload});
    return true;
}

bool infanteryPose(PlayerInput& input, int current, int wanted) {
    auto known = [](int pose) { return pose >= SPStanding && pose <= SPLying; };
    if (!known(current) || !known(wanted)) {
        quor::tal2::debugError() << "Internal error, unknown pose.";
        return false;
    }
    // Crouch toggles crouching, lie toggles lying: lying to crouching goes by crouch, to standing by lie.
    bool crouch = false, lie = false;
    if (current != wanted) {
        if (wanted == SPLying || (current == SPLying && wanted == SPStanding))
            lie = true;
        else
            crouch = true;
    }
    // Both keys are written on each successful call, so a toggle pressed on one tick is let go
    // once current equals wanted. An unknown pose returns earlier and leaves both keys untouched.
    setInput(input, io::PICrouch, crouch ? 1.0f : 0.0f);
    setInput(input, io::PILie, lie ? 1.0f : 0.0f);
    return true;
}

}  // namespace quor::gw::ai
