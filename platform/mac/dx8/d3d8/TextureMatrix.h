#pragma once
// A Direct3D texture transform as OpenGL's texture matrix. Direct3D pads the coordinates it is given with a 1
// after the last and zeros beyond ((u, v) is (u, v, 1, 0)), uses only the outputs its count names, and divides
// by the last of them when projected; OpenGL pads (s, t) as (s, t, 0, 1) and always divides by q.
#include "platform/mac/D3D8.h"

#include <array>

namespace dx8 {

// Direct3D's view space as OpenGL's eye space, z turned round: OpenGL's infinite viewer looks down its -z, and
// Direct3D's down +z. The modelview starts with it, the projection ends with it.
inline constexpr std::array<float, 16> kEyeFlip = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};

// The matrix (column-major) for the transform flags (D3DTSS_TEXTURETRANSFORMFLAGS) of coordinates with inputs
// components; generated coordinates (inputs 3) come in OpenGL's eye space, which eyeSpace turns back.
std::array<float, 16> glTextureMatrix(const D3DMATRIX& matrix, DWORD flags, int inputs, bool eyeSpace);

}  // namespace dx8
