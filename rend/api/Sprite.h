#pragma once
// Translucent items as their makers meet them: the state that every sprite of one maker shares and the
// records that the renderer links into its translucent buckets for one frame (IRenderer::drawSprite). The
// makers own the records; the renderer only links them, through the fields marked as its own.
#include "core/Vector.h"

#include <cstdint>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::rend {

class ITexture;

// Blend factors of the device's source and destination blend.
enum BlendMode : int {
    BMZero = 1,
    BMOne = 2,
    BMSourceColor = 3,
    BMInvSourceColor = 4,
    BMSourceAlpha = 5,
    BMInvSourceAlpha = 6,
    BMDestAlpha = 7,
    BMInvDestAlpha = 8,
    BMDestColor = 9,
    BMInvDestColor = 10,
    BMSourceAlphaSaturate = 11,
};

// The second texture a sprite state may add: its vertex-program constant and the texture for stage 1.
struct SpriteSecondTexture {
    Vec4 mConstant;
    ITexture* mTexture = nullptr;  // held by the state's owner
};

struct SpriteStateData {
    // 0 none, 2 the texture turns with the sprite.
    int mUVRotationMode = 0;
    // Five vertex-program constants (registers 17 to 21), or null.
    const Vec4* mConstants = nullptr;
    const SpriteSecondTexture* mSecondTexture = nullptr;
    // The sprite program: 1 plain, 2 fogged, 3 lit, 4 and 5 standing quads turning their texture, 8 points.
    int mShaderKind = 0;
    ITexture* mTexture = nullptr;  // held by the state's owner
    BlendMode mSrcBlend = BMSourceAlpha;
    BlendMode mDestBlend = BMInvSourceAlpha;
};

// The type word of a translucent item: bit 0 marks a real item (a bucket's own head reads clear), bits 1
// and 2 give its kind.
enum SortKind : unsigned int { SKSprite = 0, SKTriangle = 1, SKMaterial = 2 };
inline constexpr unsigned int kSortItemBit = 1;
inline constexpr unsigned int sortType(SortKind kind) { return unsigned(kind) << 1 | kSortItemBit; }
inline constexpr SortKind sortKind(unsigned int type) { return SortKind((type >> 1) & 3); }

// What every translucent item starts with.
struct SortInfo {
    // The renderer's own: the next entry of the bucket chain.
    SortInfo* mLink = nullptr;
    unsigned int mType = 0;
    // The sort key: larger keys draw first. drawSprite writes the key it computed here.
    float mDepth = 0.0f;
};

struct SpriteInfo : SortInfo {
    SpriteInfo() { mType = sortType(SKSprite); }

    // The record pools the Direct3D renderer keeps while it runs (null otherwise), for submitters' records.
    static IMemoryPool* mMemoryPool;

    Vec3 mPosition;
    Vec3 mPreviousPosition;
    float mRotation = 0.0f;  // radians
    // One word with red in the highest byte, alpha in the lowest.
    std::uint32_t mColor = 0;
    // Half the width and height (the width is a point sprite's size).
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    // Texture atlas: a grid of g x g frames (0: none), the side of one frame in texture coordinates, and the
    // phase (g times it gives the frame; without an atlas the third texture coordinate).
    unsigned int mFramesPerRow = 0;
    float mFrameStep = 0.0f;
    float mAnimationPosition = 0.0f;
    SpriteStateData* mState = nullptr;
};

// Translucent triangles and material batches: nothing makes them yet.
struct TriangleInfo : SortInfo {
    TriangleInfo() { mType = sortType(SKTriangle); }
    static IMemoryPool* mMemoryPool;
};

struct MaterialInfo : SortInfo {
    MaterialInfo() { mType = sortType(SKMaterial); }
    static IMemoryPool* mMemoryPool;
};

}  // namespace quor::tal2::rend
