// Translucent sprites through the renderer's sorter on the emulated device without a display: filed in any order,
// they blend back to front with their programs, and the pass leaves the states of whatever is drawn after it.
#include "core/SmartPtr.h"
#include "rend/api/Color32.h"
#include "rend/api/Sprite.h"
#include "rend/view/RenderView.h"
#include "tests/rend/SolidTexture.h"
#include "tests/rend/SpritePair.h"
#include "tests/rend/dx8/ScreenQuads.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/HeadlessRenderer.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace screen;
using quor::tal2::Vec3;

const Color32 kSpriteClear(10, 20, 30, 255);
// The near sprite at half alpha over the clear colour.
const Pixel kNearSpriteAlone{125, 90, 25, 255};

// The sprite programs' compiled files in the content, the renderer on the emulated device, and a camera at the
// origin looking along z (1 radian up and down, 4:3), 1 to 100 units.
class SpritePixels : public ::testing::Test {
protected:
    SpritePixels() {
        mHeadless = std::make_unique<HeadlessRenderer>();
        if (!mHeadless->started())
            return;
        mCamera.reset(new quor::tal2::rend::RenderView());
        mCamera->setFieldOfView(1.0f);
        mCamera->setAspect(0.75f);
        mCamera->setNearPlane(1.0f);
        mCamera->setViewDistance(100.0f);
        mCamera->setTransformation(quor::tal2::Mat4::getIdentity());
        mWhite = solidTexture(*mHeadless, Color32(255, 255, 255, 255));
        mPair = std::make_unique<SpritePair>(mWhite.get());
        // The far one covers x 233 to 407, the near one 364 to 539 (rows 152 to 328).
        mPair->place(*mCamera, Vec3(0, 0, 20), 4);
    }
    PCDX8Renderer& renderer() { return mHeadless->renderer(); }
    Pixel at(int x, int y) {
        const Pixel p = mHeadless->pixel(x, y);
        return Pixel{p[0], p[1], p[2], 255};
    }
    // The pixel, near the colour; the message shows what it is.
    ::testing::AssertionResult shows(int x, int y, const Pixel& expected) {
        const Pixel p = at(x, y);
        if (nearPixel(p, expected))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << p[0] << " " << p[1] << " " << p[2];
    }

    SpriteProgramFiles mPrograms;
    DebugCapture mCapture;
    std::unique_ptr<HeadlessRenderer> mHeadless;
    SmartPtr<quor::tal2::rend::RenderView> mCamera;
    SmartPtr<ITexture2D> mWhite;
    std::unique_ptr<SpritePair> mPair;
};

TEST_F(SpritePixels, TwoOverlappingSpritesOfTwoStatesBlendBackToFront) {
    ASSERT_TRUE(mHeadless->started());
    for (const std::string& error : mCapture.errors())
        EXPECT_EQ(error.find("Sprite"), std::string::npos) << "the sprite programs are made: " << error;
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "the near sprite filed first" : "the far sprite filed first");
        mHeadless->beginFrame(kSpriteClear.deviceValue());
        mPair->file(renderer(), nearFirst);
        renderer().drawTranslucent(mCamera.get());
        mHeadless->endFrame();
        EXPECT_TRUE(shows(300, 240, SpritePair::kFar)) << "the far sprite alone";
        EXPECT_TRUE(shows(480, 240, kNearSpriteAlone)) << "the near sprite alone, over the clear colour";
        EXPECT_TRUE(shows(385, 240, SpritePair::kBlend)) << "the near sprite over the far one";
        EXPECT_TRUE(shows(300, 60, Pixel{10, 20, 30, 255})) << "above both";
    }
}

TEST_F(SpritePixels, WhatIsDrawnAfterThePassHasItsOwnStates) {
    ASSERT_TRUE(mHeadless->started());
    // A frame's level as the scene opens it, left open over the pass and the rectangle drawn after it.
    mHeadless->beginFrame(kSpriteClear.deviceValue());
    IRenderStates& states = *renderStates;
    states.push();
    states.setRenderState(D3DRS_LIGHTING, 0);
    mPair->file(renderer());
    renderer().drawTranslucent(mCamera.get());
    drawRectangle(*mHeadless, 360, 200, 420, 280, Color32(255, 128, 0, 255));
    states.pop();
    mHeadless->endFrame();
    EXPECT_TRUE(shows(385, 240, Pixel{255, 128, 0, 255})) << "the rectangle over the sprites";
    EXPECT_TRUE(shows(300, 240, SpritePair::kFar)) << "the far sprite beside it";
}

}  // namespace
}  // namespace tarvos::test
