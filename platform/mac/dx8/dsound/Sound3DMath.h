#pragma once
// The 3D sound's geometry: the listener's heading as a rotation, a direction's quadrant and angle in the
// horizontal plane, and the side gains a direction gives.
#include "platform/mac/D3DXMath.h"

// Rotation about the axis letter ('x', 'y', 'z', either case); the translation row is cleared. Another letter
// leaves the 3 x 3 part as it was.
void RotateRadMatrix44(matrix44& matrix, char axis, float angle);
// 1 .. 4, from the signs of -x and -z.
int GetXZQuadrant(const vector4& v);
// Radians in 0 .. 2 pi; 0 when the normalised x or z is exactly 0.
float GetXZAngle(const vector4& v);

struct SideGains {
    float left = 0.0f;
    float right = 0.0f;
};
// Between the four anchor directions, for a direction in listener space off both axes.
SideGains offAxisGains(const vector4& direction);
// The distance gain: 1 within the minimum distance, minimum / distance beyond, the distance held to the
// maximum; in 0 .. 1.
float distanceGain(float distance, float minimum, float maximum);
