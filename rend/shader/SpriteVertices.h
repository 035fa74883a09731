#pragma once
// The sprite vertex as the sprite programs read it (vertex format 0x22441, 44 bytes): position, colour as the
// bytes red, green, blue, alpha, the corner's offset, sin and cos of the rotation, and three texture
// coordinates. A quad sprite takes four of them.
#include "core/MathScalar.h"
#include "rend/api/Sprite.h"

namespace quor::tal2::rend {

inline constexpr unsigned int kSpriteVertexFormat = 0x22441;
inline constexpr unsigned int kSpriteVertexBytes = 44;
inline constexpr unsigned int kSpriteQuadBytes = 4 * kSpriteVertexBytes;
// The sprite programs that stand a quad on its base.
inline constexpr bool standsOnBase(int shaderKind) { return shaderKind == 4 || shaderKind == 5; }

// The frame a phase shows on a g x g atlas: g times the phase truncated (negative gives frame 0), wrapped
// to the grid.
struct AtlasCell {
    unsigned int column;
    unsigned int row;
};
AtlasCell atlasCell(unsigned int grid, float phase);

// The sine and cosine of a rotation in [-1000, 1000] radians, as the float results of the library's (within a
// unit of their last place); of a whole batch's at once.
struct SineCosine {
    float sine;
    float cosine;
};
SineCosine spriteSineCosine(float angle);
void spriteSineCosines(const float* angles, float* sines, float* cosines, unsigned int count);
// The sprite's rotation as its vertices turn by it: clamped to [-1000, 1000].
inline float spriteAngle(const SpriteInfo& sprite) { return clampAngle(sprite.mRotation); }

// Writes the sprite's four vertices (kSpriteQuadBytes) to out. The atlas cell's origin steps by the batch
// head's cell size, its side is the sprite's own.
void writeSpriteQuad(const SpriteInfo& sprite, int shaderKind, float headCellSize, unsigned char* out);
// The same with the sine and cosine of its angle worked out already.
void writeSpriteQuad(const SpriteInfo& sprite, int shaderKind, float headCellSize, SineCosine turn, unsigned char* out);
// A batch's quads one after another (count x kSpriteQuadBytes), sprite i turned by sines[i] and cosines[i].
void writeSpriteQuads(SpriteInfo* const* sprites, const float* sines, const float* cosines, unsigned int count,
    int shaderKind, float headCellSize, unsigned char* out);

}  // namespace quor::tal2::rend
