#pragma once
// Translucent sprites as their makers meet them: the state that every sprite of one maker shares and the
// record of one sprite that the renderer sorts into its translucent bucket (IRenderer::drawSprite).
#include "core/Vector.h"

#include <cstdint>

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
    BMSourceAlphaSat = 11,
};

struct SpriteStateData {
    int mShaderKind = 0;
    ITexture* mTexture = nullptr;  // held by the state's owner
    BlendMode mSrcBlend = BMSourceAlpha;
    BlendMode mDestBlend = BMInvSourceAlpha;
    // 0 none, 2 the texture turns with the sprite.
    int mUVRotationMode = 0;
};

struct SpriteInfo {
    float mDepth = 0.0f;
    Vec3 mPosition;
    Vec3 mPreviousPosition;
    float mRotation = 0.0f;  // radians
    // Red in the highest byte, alpha in the lowest.
    std::uint32_t mColor = 0;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    // Texture animation: frames in a row of the texture, the width of one, and the frame reached.
    unsigned int mFramesPerRow = 0;
    float mFrameStep = 0.0f;
    float mAnimationPosition = 0.0f;
    SpriteStateData* mState = nullptr;
    // The renderer's own: the bucket chain the sprite is linked into.
    SpriteInfo* mNext = nullptr;
    bool mIsSprite = true;
};

}  // namespace quor::tal2::rend
