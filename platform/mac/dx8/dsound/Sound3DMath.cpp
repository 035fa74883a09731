/*
 * Turns directions and distances into gains for the 3D sound. offAxisGains takes the quadrant to
 * pick two neighbouring anchors and the angle to blend between them, so both helpers must number
 * the plane alike.
 */
#include "platform/mac/dx8/dsound/Sound3DMath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2.0f;
// Left and right gains a quarter turn apart; the last leads back to the first.
constexpr SideGains kAnchors[4] = {{0.4f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.4f}, {0.3f, 0.3f}};

}  // namespace

void RotateRadMatrix44(matrix44& matrix, char axis, float angle) {
    const float s = std::sin(angle), c = std::cos(angle);
    for (int i : {3, 7, 11, 12, 13, 14})
        matrix.m[i] = 0.0f;
    matrix.m[15] = 1.0f;
    const auto rows = [&](float a0, float a1, float a2, float b0, float b1, float b2, float c0, float c1, float c2) {
        const float values[9] = {a0, a1, a2, b0, b1, b2, c0, c1, c2};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                matrix(row, column) = values[row * 3 + column];
    };
    switch (axis) {
    case 'x':
    case 'X':
        rows(1, 0, 0, 0, c, s, 0, -s, c);
        break;
    case 'y':
    case 'Y':
        rows(c, 0, -s, 0, 1, 0, s, 0, c);
        break;
    case 'z':
    case 'Z':
        rows(c, s, 0, -s, c, 0, 0, 0, 1);
        break;
    default:
        break;
    }
}

int GetXZQuadrant(const vector4& v) {
    const float x = -v.x, z = -v.z;
    if (x < 0.0f && z < 0.0f)
        return 3;
    if (x < 0.0f)
        return 2;
    if (z < 0.0f)
        return 4;
    return 1;
}

// The angle grows with the quadrant number, a quarter turn each. On an axis it is 0 whatever the
// quadrant, hence offAxisGains' precondition.
float GetXZAngle(const vector4& v) {
    const int quadrant = GetXZQuadrant(v);
    const float x = -v.x, y = v.y, z = -v.z;
    const float length = std::sqrt(x * x + y * y + z * z);
    const float scale = length == 0.0f ? 0.0f : 1.0f / length;
    const float nx = x * scale, nz = z * scale;
    if (nx == 0.0f || nz == 0.0f)
        return 0.0f;
    const float t = std::atan(nz / nx);
    if (quadrant == 1)
        return t;
    if (quadrant == 4)
        return 2.0f * kPi + t;
    return kPi + t;
}

// Both quadrant and angle are moved on a quarter turn. For x = z = -1 the quadrant goes from 1 to
// 2 and the angle from 45 to 135 degrees, so t is 0.5 between {1, 1} and {1, 0.4}: left 1, right
// 0.7.
SideGains offAxisGains(const vector4& direction) {
    int quadrant = GetXZQuadrant(direction) + 1;
    if (quadrant == 5)
        quadrant = 1;
    float angle = GetXZAngle(direction) + kHalfPi;
    while (angle > 2.0f * kPi)
        angle -= 2.0f * kPi;
    const SideGains& from = kAnchors[quadrant - 1];
    const SideGains& to = kAnchors[quadrant % 4];
    const float t = (angle - static_cast<float>(quadrant - 1) * kHalfPi) / kHalfPi;
    // The floor of 0.4 also lifts blends with the 0.3 anchor.
    return {std::clamp(from.left + t * (to.left - from.left), 0.4f, 1.0f),
        std::clamp(from.right + t * (to.right - from.right), 0.4f, 1.0f)};
}

float distanceGain(float distance, float minimum, float maximum) {
    if (distance <= minimum)
        return 1.0f;
    const float held = std::min(distance, maximum);
    // Reached when the maximum or the distance is not positive; avoids dividing by zero.
    if (held <= 0.0f)
        return 1.0f;
    return std::clamp(minimum / held, 0.0f, 1.0f);
}
