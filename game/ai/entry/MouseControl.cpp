/*
 * Steers a camera by writing the two look inputs named in the control-info template. A call
 * projects the wanted direction on the camera's axes, checks the horizontal limits, turns the
 * projections into two shaped angles, and converts those into input strengths through the S-curve
 * and the template's scales. A caller that passes a reachable flag also gets the camera's present
 * rotation checked against its base, which may send a turn the other way round. Nothing is
 * remembered between calls, so the caller repeats the call with the new camera until both angles
 * are within its tolerance.
 */
#include "game/ai/entry/MouseControl.h"

#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/PlaneControl.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/util/ResponseCurves.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/Information.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::gw::ai {

using quor::tal2::Mat4;
using quor::tal2::Vec3;
using quor::tal2::io::PlayerInput;

namespace {

constexpr float kLookPi = std::numbers::pi_v<float>;
constexpr float kLookHalfPi = kLookPi / 2.0f;
constexpr float kLimitSlack = 0.001f;

// The clamp matters because the results go into acos, where rounding just past 1 would give NaN.
float lookDot(const Vec3& a, const Vec3& b) { return std::clamp(a.dot(b), -1.0f, 1.0f); }
// An axis whose limits are both exactly a half turn counts as free and skips the limit checks.
bool limitedAxis(float low, float high) { return low != -kCameraHalfTurn || high != kCameraHalfTurn; }

// The angle taken the other way round when the shorter way leaves the turning range.
float otherWayRound(float angle) { return angle < 0.0f ? angle + 2.0f * kLookPi : -(2.0f * kLookPi - angle); }

struct LookInputs {
    PlayerInput& input;
    int vertical;
    int horizontal;
    void release() {
        setInput(input, vertical, 0.0f);
        setInput(input, horizontal, 0.0f);
    }
};

// Whether the camera, turned as it is now, can go on turning by the angle about the axis (B's axis row); the
// angle may be wrapped to go the other way.
bool canTurnOn(float& angle, int axis, float low, float high, const Mat4& B, const Mat4& C, const Vec3& d) {
    if (angle == 0.0f || !limitedAxis(low, high))
        return true;
    // acos gives only the size of the camera's rotation from its base; the side toward which the
    // camera's forward row leans supplies the sign.
    const float s = signOf(lookDot(B.at(axis), C.at(2)));
    const float current = s * std::acos(lookDot(B.at(axis), C.at(axis)));
    // Vertical rotation grows toward the minimum, horizontal toward the maximum.
    const bool up = axis == 1;
    if (angle > 0.0f && (up ? current <= low + kLimitSlack : current >= high - kLimitSlack))
        return false;
    if (angle < 0.0f && (up ? current >= high - kLimitSlack : current <= low + kLimitSlack))
        return false;
    const int side = up ? 2 : 0;
    if ((high - low) - std::fabs(angle) > kLookPi && signOf(B.at(side).dot(C.at(2))) != signOf(B.at(side).dot(d)))
        angle = otherWayRound(angle);
    return true;
}

}  // namespace

Mat4 botCameraTransformation(Bot* bot) {
    AIPlayer* player = bot ? bot->getPlayer() : nullptr;
    return player ? player->getCameraTransformation() : Mat4::getIdentity();
}

AIObjectControlInfo* controlPartOf(IPIControlInfo* view) {
    AIObject* object = view && view->getInformation() ? view->getInformation()->getObject() : nullptr;
    return object ? dynamic_cast<AIObjectControlInfo*>(object->getPlugIn(AIOFControlInfo)) : nullptr;
}

AITemplateControlInfo* controlTemplateOf(IPIControlInfo* view) {
    AIObjectControlInfo* part = controlPartOf(view);
    return part ? dynamic_cast<AITemplateControlInfo*>(part->getTemplate()) : nullptr;
}

void mouseControlLookAtDirection(const Vec3& d, const Mat4& M, float& vertical, float& horizontal, float tolerance,
    IPIControlInfo* view, PlayerInput* input, bool* reachable) {
    checkpointPassed("MouseControl", __LINE__);
    AIObjectControlInfo* part = controlPartOf(view);
    AITemplateControlInfo* kind = controlTemplateOf(view);
    // A template is found only through a part, so past this test part is not null either.
    if (!kind || !input)
        return;
    const Vec3 low = kind->getCameraRelativeMinRotation(), high = kind->getCameraRelativeMaxRotation();
    LookInputs look{*input, kind->getLookVerticalControl(), kind->getLookHorizontalControl()};
    float r = lookDot(d, M.at(0));
    const float u = lookDot(d, M.at(1));
    const bool behind = lookDot(d, M.at(2)) < 0.0f;

    if (low.x > -kCameraHalfTurn || high.x < kCameraHalfTurn) {
        Vec3 relative;
        part->getCameraRelativeRotation(relative);
        // The horizontal angle to the goal, unfolded when it lies behind: r = 0.5 gives 0.524 in
        // front and 3.142 - 0.524 = 2.618 behind.
        float y = kLookHalfPi - std::acos(r);
        if (behind)
            y = signOf(y) * kLookPi - y;
        const float wanted = y + relative.x;
        if (wanted < low.x - kLimitSlack) {
            // Try the same heading a full turn on. With limits -1 and 4, wanted = -2.5 becomes
            // 3.78 and fits, so r = 1 forces the turn that way; with a high limit of 2 it does not
            // fit and the inputs are released.
            if (wanted + 2.0f * kLookPi > high.x)
                return look.release();
            r = 1.0f;
        } else if (wanted > high.x + kLimitSlack) {
            if (wanted - 2.0f * kLookPi < low.x)
                return look.release();
            r = -1.0f;
        }
    }

    // Positive when the goal lies below, or to the left for the next line. The shaping enlarges
    // small offsets: u = 0.1 becomes 0.279 and gives -0.283 instead of -0.100. The tolerance is
    // compared with these enlarged values, so 0.1 allows a real error of only about 0.03 rad.
    vertical = std::acos(std::clamp(PlaneControl::shape(u), -1.0f, 1.0f)) - kLookHalfPi;
    horizontal = std::acos(std::clamp(PlaneControl::shape(r), -1.0f, 1.0f)) - kLookHalfPi;
    if (std::fabs(vertical) <= tolerance && std::fabs(horizontal) <= tolerance) {
        setInput(*input, look.horizontal, 0.0f);
        setInput(*input, look.vertical, 0.0f);
        if (reachable)
            *reachable = true;
        return;
    }
    // A goal behind and slightly to one side has a small r and would look almost reached, so the
    // horizontal angle is set to a full quarter turn.
    if (behind)
        horizontal = signOf(horizontal) * kLookHalfPi;

    if (reachable) {
        const Mat4 C = part->getCameraTransformation();
        Mat4 B;
        part->getCameraBaseTransformation(B);
        // Released first, so that an unreachable direction returns with both inputs at 0. The
        // vertical axis is tested first, and if it fails the horizontal angle is not wrapped.
        look.release();
        *reachable = canTurnOn(vertical, 1, low.y, high.y, B, C, d) && canTurnOn(horizontal, 0, low.x, high.x, B, C, d);
        if (!*reachable)
            return;
    }

    // Only the sign of the sensitivity counts here, to invert the axis; the strength comes from
    // the scale. The curve gets the size of the angle and the sign is multiplied back in.
    const float v = kind->getPitchScale() * signOf(kind->getPitchSensitivity()) * signOf(vertical) *
                    SCurve::calculate(std::fabs(vertical));
    const float h = kind->getRollScale() * signOf(kind->getRollSensitivity()) * signOf(horizontal) *
                    SCurve::calculate(std::fabs(horizontal));
    setInput(*input, look.vertical, std::clamp(v, -4.0f, 4.0f));
    setInput(*input, look.horizontal, std::clamp(h, -4.0f, 4.0f));
}

}  // namespace quor::gw::ai
