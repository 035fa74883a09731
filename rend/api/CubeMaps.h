#pragma once
// Cube textures of encoded directions for per-pixel lighting: each texel a direction's vector as alpha 255 and
// red, green, blue 127 x component + 128. Water and the patch terrain's shaders use them.
#include "core/Vector.h"
#include "rend/api/TextureFormat.h"

namespace quor::tal2::rend {

class ITextureCube;

enum CubeMapLookupType : int { CMLTHalfVector = 1, CMLTDotProduct = 2, CMLTNormalize = 3 };

// Fills level 0 of the six faces for the vector (normalised in place); saveFaces also writes each face to
// "ctexface<i>.tga" through the texture manager. False when a face is missing, is not of 32 bits per texel
// or will not lock.
bool calcCubeMap(ITextureCube* cube, int edge, Vec3& vector, bool saveFaces, CubeMapLookupType type);
// A one-level cube of that edge filled with half vectors, one reference for the caller; null without a
// renderer, without cube maps, or when the renderer will not make it.
ITextureCube* makeNormalizedHalfVectorCubeMap(int edge, TextureFormat format, Vec3& vector, bool saveFaces);

}  // namespace quor::tal2::rend
