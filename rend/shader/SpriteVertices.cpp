#include "rend/shader/SpriteVertices.h"

#include "rend/api/Color32.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace quor::tal2::rend {

namespace {

// Four and two floats in one register, stored at once: a quad is 44 words, and word-by-word stores cost more
// than everything else of a sprite. (The compilers' vector types: plain words where the machine has none.)
using Float4 = float __attribute__((vector_size(16)));
using Float2 = float __attribute__((vector_size(8)));

template <class Words>
void put(unsigned char* out, const Words& words) {
    std::memcpy(out, &words, sizeof words);
}

template <bool kStandsOnBase>
inline void writeQuad(const SpriteInfo& sprite, float headCellSize, SineCosine turn, unsigned char* out) {
    const float w = sprite.mWidth, h = sprite.mHeight;
    const float top = kStandsOnBase ? 2 * h : h, bottom = kStandsOnBase ? -0.0001f : -h;
    float u0 = 0.0f, v0 = 0.0f, side = 1.0f, third = sprite.mAnimationPosition;
    if (sprite.mFramesPerRow) {
        const AtlasCell cell = atlasCell(sprite.mFramesPerRow, sprite.mAnimationPosition);
        u0 = headCellSize * float(cell.column);
        v0 = headCellSize * float(cell.row);
        side = sprite.mFrameStep;
        third = 0.0f;
    }
    // The colour word has red in its highest byte; the vertex holds the bytes red, green, blue, alpha.
    const Color32 colour = Color32::fromDeviceValue(sprite.mColor);
    const unsigned char bytes[4] = {colour.red, colour.green, colour.blue, colour.alpha};
    float colourWord;
    std::memcpy(&colourWord, bytes, 4);
    // Each vertex: position and colour, the corner's offset with the turn, and the corner's texture coordinates
    // with the third; that last store runs into the next vertex's position, which comes after it (the last
    // vertex stores exactly).
    const Float4 positionColour = {sprite.mPosition.x, sprite.mPosition.y, sprite.mPosition.z, colourWord};
    const float s = turn.sine, c = turn.cosine, u1 = u0 + side, v1 = v0 + side;
    const Float4 offsetTurns[4] = {{-w, top, s, c}, {w, top, s, c}, {w, bottom, s, c}, {-w, bottom, s, c}};
    const Float4 cornerThirds[3] = {{u0, v0, third, 0.0f}, {u1, v0, third, 0.0f}, {u1, v1, third, 0.0f}};
    for (int i = 0; i < 4; ++i, out += kSpriteVertexBytes) {
        put(out, positionColour);
        put(out + 16, offsetTurns[i]);
        if (i < 3) {
            put(out + 32, cornerThirds[i]);
        } else {
            put(out + 32, Float2{u0, v1});
            put(out + 40, third);
        }
    }
}

template <bool kStandsOnBase>
void writeQuads(SpriteInfo* const* sprites, const float* sines, const float* cosines, unsigned int count,
    float headCellSize, unsigned char* out) {
    for (unsigned int i = 0; i < count; ++i, out += kSpriteQuadBytes) {
        if (i + 6 < count) {
            __builtin_prefetch(sprites[i + 6]);
            __builtin_prefetch(reinterpret_cast<const char*>(sprites[i + 6]) + sizeof(SpriteInfo) - 1);
        }
        writeQuad<kStandsOnBase>(*sprites[i], headCellSize, {sines[i], cosines[i]}, out);
    }
}

}  // namespace

namespace {

// Inline and without branches, so a batch's loop works several sprites at once: the library's call costs more
// than the rest of a sprite's vertices. The angle comes clamped to [-1000, 1000], so the nearest quarter turn k
// stays below 2^10: k times the first two parts of pi / 2 (8 and 12 bits) is exact, and the third leaves an
// error far below the result's rounding.
inline void sineCosine(float angle, float& sineOut, float& cosineOut) {
    constexpr float kTwoOverPi = 0.636619772f;
    constexpr float kHalfPi1 = 1.5703125f, kHalfPi2 = 4.837512969970703125e-4f, kHalfPi3 = 7.549790126404332e-8f;
    constexpr float kRound = 12582912.0f;  // 1.5 * 2^23: adding it rounds to an integer in the low bits
    const float shifted = angle * kTwoOverPi + kRound;
    const float k = shifted - kRound;
    const std::uint32_t quarter = std::bit_cast<std::uint32_t>(shifted);
    const float r = ((angle - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    const float r2 = r * r;
    // Taylor series on |r| <= pi / 4: the first left-out terms are below 2e-9.
    const float sine = r + r * r2 * (-1.0f / 6 + r2 * (1.0f / 120 + r2 * (-1.0f / 5040 + r2 * (1.0f / 362880))));
    const float cosine =
        1.0f + r2 * (-0.5f + r2 * (1.0f / 24 + r2 * (-1.0f / 720 + r2 * (1.0f / 40320 + r2 * (-1.0f / 3628800)))));
    const float s = quarter & 1u ? cosine : sine;
    const float c = quarter & 1u ? sine : cosine;
    sineOut = quarter & 2u ? -s : s;
    cosineOut = (quarter + 1u) & 2u ? -c : c;
}

}  // namespace

SineCosine spriteSineCosine(float angle) {
    SineCosine turn;
    sineCosine(angle, turn.sine, turn.cosine);
    return turn;
}

// Eight at once where the machine has the wider vectors (the same steps in each lane, so the same results).
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void spriteSineCosines(const float* angles, float* sines, float* cosines, unsigned int count) {
    for (unsigned int i = 0; i < count; ++i)
        sineCosine(angles[i], sines[i], cosines[i]);
}

AtlasCell atlasCell(unsigned int grid, float phase) {
    const float frame = float(grid) * phase;
    // The truncation of a negative (or NaN) frame, or one past the word's range, starts the atlas over.
    const unsigned int whole = frame > 0.0f && frame < 4294967040.0f ? static_cast<unsigned int>(frame) : 0u;
    const unsigned int cell = grid ? whole % (grid * grid) : 0u;
    return grid ? AtlasCell{cell % grid, cell / grid} : AtlasCell{0, 0};
}

void writeSpriteQuad(const SpriteInfo& sprite, int shaderKind, float headCellSize, unsigned char* out) {
    writeSpriteQuad(sprite, shaderKind, headCellSize, spriteSineCosine(spriteAngle(sprite)), out);
}

void writeSpriteQuad(const SpriteInfo& sprite, int shaderKind, float headCellSize, SineCosine turn,
    unsigned char* out) {
    if (standsOnBase(shaderKind))
        writeQuad<true>(sprite, headCellSize, turn, out);
    else
        writeQuad<false>(sprite, headCellSize, turn, out);
}

void writeSpriteQuads(SpriteInfo* const* sprites, const float* sines, const float* cosines, unsigned int count,
    int shaderKind, float headCellSize, unsigned char* out) {
    // The program kind is the batch's: chosen once, not per quad.
    if (standsOnBase(shaderKind))
        writeQuads<true>(sprites, sines, cosines, count, headCellSize, out);
    else
        writeQuads<false>(sprites, sines, cosines, count, headCellSize, out);
}

}  // namespace quor::tal2::rend
