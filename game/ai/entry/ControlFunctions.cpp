/*
 * Nudges analogue inputs toward a goal by feedback and answers box questions on the ground plane.
 * Both update functions derive a rate from the last frame, predict the error by lookAhead, pick a
 * factor from a band table by the size of that error and add a step scaled by the frame time. The
 * output doubles as the running state, so callers pass in the input's present value.
 */
#include "game/ai/entry/ControlFunctions.h"

#include "game/ai/api/IAITimer.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/util/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Vec2;

namespace {

// Without a timer the frame time is 0, which makes both updates leave their output alone.
float frameTime() { return aiTimer ? aiTimer->getTimeIncrease() : 0.0f; }

void step(float& output, float factor, float gain, float dt, float error) {
    output = std::clamp(output - factor * gain * dt * error, -1.0f, 1.0f);
}

// One row of a gain table: below limit (times the scale) the row's two factors apply; a negative factor
// leaves the output alone.
struct Band {
    float limit;
    float closing;
    float otherwise;
};

// The factor for the magnitude, or a negative value to stop.
float pick(const Band* bands, int count, float magnitude, float scale, bool closing, const Band& above) {
    // The first row whose limit exceeds the magnitude wins, so rows must stand in rising order; a
    // magnitude equal to a limit falls to the next row.
    for (int i = 0; i < count; ++i)
        if (magnitude < bands[i].limit * scale)
            return closing ? bands[i].closing : bands[i].otherwise;
    return closing ? above.closing : above.otherwise;
}

constexpr Band kLinearBands[] = {{0.01f, 0.02f, -1.0f}, {0.05f, 0.27f, 0.02f}, {0.1f, 0.55f, 0.27f},
    {0.4f, 1.0f, 0.55f}};
constexpr Band kLinearAbove = {0.0f, 1.0f, 1.0f};

// Limits in radians, about 0.5, 1, 2 and 4 degrees.
constexpr Band kAngleBands[] = {{0.008726646f, 28.647888f, -1.0f}, {0.017453292f, 28.647888f, 0.5729578f},
    {0.034906585f, 57.29578f, 11.459155f}, {0.06981317f, 85.943665f, 45.83662f}};
constexpr Band kAngleAbove = {0.0f, 85.943665f, 57.29578f};

}  // namespace

void updateLinear(float target, float value, float previous, float& output, float gain, float lookAhead, float scale) {
    checkpointPassed("ControlFunctions", __LINE__);
    const float dt = frameTime();
    // A paused frame has no velocity to read; dividing by it would write NaN into the inputs.
    if (!(dt > 0.0f))
        return;
    // With target 10, value 7, previous 6.9, a frame of 0.1, lookAhead 1 and scale 1, the velocity
    // is 1 and the predicted value 8. The error 2 is 0.2 of the target, so the fourth band gives
    // 1.0, and a gain of -0.9 raises the output by 0.18.
    const float velocity = (value - previous) / dt;
    const float error = target - (value + velocity * lookAhead);
    const float magnitude = std::fabs(error);
    // A zero target gives nothing to be relative to, so the plain error is used and the division
    // is avoided.
    const float relative = target == 0.0f ? magnitude : magnitude / std::fabs(target);
    const float factor = pick(kLinearBands, 4, relative, scale, signOf(error) * velocity > 0.0f, kLinearAbove);
    if (factor >= 0.0f)
        step(output, factor, gain, dt, error);
}

void updateAngle(float error, float change, float& output, float gain, float lookAhead, float scale) {
    checkpointPassed("ControlFunctions", __LINE__);
    const float dt = frameTime();
    if (!(dt > 0.0f))
        return;
    const float rate = change / dt;
    const float predicted = error + rate * lookAhead;
    const float factor =
        pick(kAngleBands, 4, std::fabs(predicted), scale, signOf(predicted) * rate > 0.0f, kAngleAbove);
    if (factor >= 0.0f)
        step(output, factor, gain, dt, predicted);
}

void simpleReg(float value, float reference, float, float& output) {
    output = std::clamp(value - reference, -1.0f, 1.0f);
}

quor::tal2::Vec3 normalised(const quor::tal2::Vec3& v) {
    const float m = v.dot(v);
    if (std::fabs(m - 1.0f) < 1.1920929e-07f)
        return v;
    if (std::fabs(m) < 1.1920929e-07f)
        return quor::tal2::Vec3(0.0f, 0.0f, 0.0f);
    return v * (1.0f / std::sqrt(m));
}

bool isInBox(const Pos2& p, const Pos2& low, const Pos2& high) {
    checkpointPassed("ControlFunctions", __LINE__);
    return quor::tal2::insideCornerBox(p, low, high);
}

bool getIntersection(const Pos2& low, const Pos2& high, const Vec2& direction, const Pos2& p, Pos2& result) {
    if (!quor::tal2::insideCornerBox(p, low, high))
        return false;
    return quor::tal2::getBoxExit(low, high, direction, p, result);
}

}  // namespace quor::gw::ai
