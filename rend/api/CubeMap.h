#pragma once
// Cube maps of normalised half vectors, which bump-mapped highlights are lit with: made for a light
// direction and refilled when the light turns. The renderer fills both slots; null while it has not.
#include "core/Vector.h"

namespace quor::tal2::rend {

class ITexture;

// A one-level cube texture of that edge with one reference for the caller, or null.
using MakeHalfVectorCubeMap = ITexture* (*)(unsigned int edge, unsigned int format, const Vec3& light, bool flag);
// Refills the cube texture for another light; lookup type 1 is the normalised half vector.
using CalcCubeMap = void (*)(ITexture* cube, unsigned int edge, const Vec3& light, bool flag, int lookupType);

extern MakeHalfVectorCubeMap makeNormalizedHalfVectorCubeMap;
extern CalcCubeMap calcCubeMap;

}  // namespace quor::tal2::rend
