#pragma once
// Two overlapping sprites of two states as an effect files them with the renderer: a far one, opaque, and a near
// one at half its distance and half alpha, over the far one's right quarter. Placed in the camera's space, the
// pair looks the same from any camera: where the far one shows alone it has its own colour, where both do the
// near one's blended over it, whatever lies behind.
#include "core/Matrix4.h"
#include "core/SmartPtr.h"
#include "io/file/FileManager.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "rend/api/Sprite.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/gl/PixelReader.h"

#include <cstdint>
#include <string>

namespace tarvos::test {

// The sprite programs' compiled files, as the game's content has them, in a file manager of their own that fills
// the slot while it lives: a renderer started meanwhile makes its sprite programs (from the texts it carries).
class SpriteProgramFiles {
public:
    SpriteProgramFiles() {
        for (const char* name : {"Shaders/Sprite", "Shaders/SpriteFog", "Shaders/SpriteLighting", "Shaders/SpriteUVRot",
                 "Shaders/SpriteUVRotLighting"})
            mDisk->add(std::string(name) + ".vso", "compiled");
        mFiles->setBaseSystem(mDisk);
    }

private:
    quor::tal2::SmartPtr<FakeArchive> mDisk{new FakeArchive()};
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> mFiles{new quor::tal2::io::FileManager()};
    ScopedSlot<quor::tal2::io::IFileManager*> mSlot{quor::tal2::io::fileManager, mFiles.get()};
};

class SpritePair {
public:
    // (40, 80, 200) opaque, and (240, 160, 20) at alpha 128 over it: 240 * 128 / 255 + 40 * 127 / 255, ...
    static constexpr std::uint32_t kFarColour = 0x2850C8FF, kNearColour = 0xF0A01480;
    static constexpr Pixel kFar{40, 80, 200, 255};
    static constexpr Pixel kBlend{140, 120, 110, 255};

    // Both states draw the texture with the plain sprite program.
    explicit SpritePair(quor::tal2::rend::ITexture* texture) {
        for (quor::tal2::rend::SpriteStateData& state : mStates) {
            state.mShaderKind = 1;
            state.mTexture = texture;
        }
    }

    // The far sprite's centre in the camera's space (x right, y up, z forward: its distance) and half side.
    void place(quor::tal2::rend::IRenderView& camera, const quor::tal2::Vec3& far, float half) {
        mCamera = camera.getTransformation();
        mFar = far;
        mHalf = half;
    }
    // Files both, the near one first or last; the renderer's range is 100 units.
    void file(quor::tal2::rend::IRenderer& renderer, bool nearFirst = false) {
        if (nearFirst)
            fileOne(renderer, 1, nearCentre(), mHalf / 2, kNearColour);
        fileOne(renderer, 0, mFar, mHalf, kFarColour);
        if (!nearFirst)
            fileOne(renderer, 1, nearCentre(), mHalf / 2, kNearColour);
    }
    // Points on the far sprite in the world: where it shows alone, and where the near one covers it.
    quor::tal2::Vec3 farAlonePoint() const { return world(mFar - quor::tal2::Vec3(mHalf / 2, 0, 0)); }
    quor::tal2::Vec3 overlapPoint() const { return world(mFar + quor::tal2::Vec3(mHalf * 0.75f, 0, 0)); }

private:
    // Half the distance, a quarter of the far one's side to the right of its edge as the camera sees it.
    quor::tal2::Vec3 nearCentre() const { return mFar * 0.5f + quor::tal2::Vec3(mHalf * 0.75f, 0, 0); }
    quor::tal2::Vec3 world(const quor::tal2::Vec3& seen) const {
        return mCamera.at(3) + mCamera.at(0) * seen.x + mCamera.at(1) * seen.y + mCamera.at(2) * seen.z;
    }
    void fileOne(quor::tal2::rend::IRenderer& renderer, int which, const quor::tal2::Vec3& seen, float half,
        std::uint32_t colour) {
        quor::tal2::rend::SpriteInfo& sprite = mSprites[which];
        sprite = quor::tal2::rend::SpriteInfo();
        sprite.mPosition = world(seen);
        sprite.mWidth = sprite.mHeight = half;
        sprite.mColor = colour;
        sprite.mState = &mStates[which];
        sprite.mDepth = seen.z;
        renderer.drawSprite(&sprite, 100.0f, -1.0f);
    }

    quor::tal2::rend::SpriteStateData mStates[2];
    quor::tal2::rend::SpriteInfo mSprites[2];
    quor::tal2::Mat4 mCamera;
    quor::tal2::Vec3 mFar;
    float mHalf = 1.0f;
};

}  // namespace tarvos::test
