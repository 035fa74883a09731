#include "rend/shader/SpriteVertices.h"

#include "rend/api/Color32.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quor::tal2::rend {

namespace {

unsigned char* putFloat(unsigned char* out, float value) {
    std::memcpy(out, &value, 4);
    return out + 4;
}

}  // namespace

AtlasCell atlasCell(unsigned int grid, float phase) {
    const float frame = float(grid) * phase;
    // The truncation of a negative (or NaN) frame, or one past the word's range, starts the atlas over.
    const unsigned int whole = frame > 0.0f && frame < 4294967040.0f ? static_cast<unsigned int>(frame) : 0u;
    const unsigned int cell = grid ? whole % (grid * grid) : 0u;
    return grid ? AtlasCell{cell % grid, cell / grid} : AtlasCell{0, 0};
}

void writeSpriteQuad(const SpriteInfo& sprite, int shaderKind, float headCellSize, unsigned char* out) {
    const float angle = std::clamp(sprite.mRotation, -1000.0f, 1000.0f);
    const float sine = std::sin(angle), cosine = std::cos(angle);
    const float w = sprite.mWidth, h = sprite.mHeight;
    const bool base = standsOnBase(shaderKind);
    const float offsets[4][2] = {{-w, base ? 2 * h : h}, {w, base ? 2 * h : h}, {w, base ? -0.0001f : -h},
        {-w, base ? -0.0001f : -h}};
    float u0 = 0.0f, v0 = 0.0f, side = 1.0f, third = sprite.mAnimationPosition;
    if (sprite.mFramesPerRow) {
        const AtlasCell cell = atlasCell(sprite.mFramesPerRow, sprite.mAnimationPosition);
        u0 = headCellSize * float(cell.column);
        v0 = headCellSize * float(cell.row);
        side = sprite.mFrameStep;
        third = 0.0f;
    }
    const float corners[4][2] = {{u0, v0}, {u0 + side, v0}, {u0 + side, v0 + side}, {u0, v0 + side}};
    // The colour word has red in its highest byte; the vertex holds the bytes red, green, blue, alpha.
    const Color32 colour = Color32::fromDeviceValue(sprite.mColor);
    const unsigned char bytes[4] = {colour.red, colour.green, colour.blue, colour.alpha};
    for (int i = 0; i < 4; ++i) {
        out = putFloat(out, sprite.mPosition.x);
        out = putFloat(out, sprite.mPosition.y);
        out = putFloat(out, sprite.mPosition.z);
        std::memcpy(out, bytes, 4);
        out += 4;
        out = putFloat(out, offsets[i][0]);
        out = putFloat(out, offsets[i][1]);
        out = putFloat(out, sine);
        out = putFloat(out, cosine);
        out = putFloat(out, corners[i][0]);
        out = putFloat(out, corners[i][1]);
        out = putFloat(out, third);
    }
}

}  // namespace quor::tal2::rend
