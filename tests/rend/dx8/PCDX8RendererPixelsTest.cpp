// The renderer on the emulated device without a display: clears and draws reach the frame's pixels through the
// render-state stack, and a renderer closed and started again draws again (its depth surface released once).
#include "rend/api/Color32.h"
#include "rend/api/VertexFormat.h"
#include "tests/support/HeadlessRenderer.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

// Pre-transformed, lit and textured: the screen format of 2D overlays (0x1C4).
struct ScreenVertex {
    float x, y, z, rhw;
    Color32 diffuse;
    Color32 specular;
    float u, v;
};
static_assert(sizeof(ScreenVertex) == 32);

// A rectangle in one colour through the renderer, with the states a 2D overlay pushes.
void drawRectangle(HeadlessRenderer& headless, float left, float top, float right, float bottom, Color32 colour) {
    quor::tal2::rend::IRenderStates& states = *quor::tal2::rend::renderStates;
    states.push();
    states.setRenderState(D3DRS_ZENABLE, FALSE);
    states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    states.setTexture(0, nullptr);
    const Color32 black(0, 0, 0, 0);
    const ScreenVertex quad[4] = {{left, top, 0.5f, 1, colour, black, 0, 0}, {right, top, 0.5f, 1, colour, black, 1, 0},
        {left, bottom, 0.5f, 1, colour, black, 0, 1}, {right, bottom, 0.5f, 1, colour, black, 1, 1}};
    using namespace quor::tal2::rend;
    headless.renderer().draw(BP_TRIANGLESTRIP, 2, VF_TRANSFORMED_POSITION | VF_DIFFUSE | VF_SPECULAR | VF_TEX0_2D,
        quad);
    states.pop();
}

TEST(PCDX8RendererPixels, ClearsAndDrawsReachTheFrame) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    headless.beginFrame(Color32(0, 0, 64, 255).deviceValue());
    drawRectangle(headless, 80, 40, 320, 200, Color32(255, 128, 0, 255));
    headless.endFrame();
    EXPECT_TRUE(nearPixel(headless.pixel(200, 120), Pixel{255, 128, 0, 255})) << "inside the rectangle";
    EXPECT_TRUE(nearPixel(headless.pixel(82, 42), Pixel{255, 128, 0, 255})) << "inside its top-left corner";
    EXPECT_TRUE(nearPixel(headless.pixel(400, 300), Pixel{0, 0, 64, 255})) << "the clear colour";
    EXPECT_TRUE(nearPixel(headless.pixel(200, 202), Pixel{0, 0, 64, 255})) << "below the rectangle";
}

TEST(PCDX8RendererPixels, AViewportClipsTheClearAndTheDraws) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    headless.beginFrame(Color32(10, 20, 30, 255).deviceValue());
    headless.renderer().setViewport(0, 0, 100, 50);
    headless.renderer().clearSurface(quor::tal2::rend::CLEAR_TARGET, Color32(200, 100, 50, 255).deviceValue(), 1, 0);
    drawRectangle(headless, 60, 20, 160, 80, Color32(0, 255, 0, 255));
    headless.endFrame();
    EXPECT_TRUE(nearPixel(headless.pixel(30, 25), Pixel{200, 100, 50, 255}));
    EXPECT_TRUE(nearPixel(headless.pixel(80, 40), Pixel{0, 255, 0, 255})) << "the draw inside the viewport";
    EXPECT_TRUE(nearPixel(headless.pixel(120, 40), Pixel{10, 20, 30, 255})) << "the draw right of the viewport";
    EXPECT_TRUE(nearPixel(headless.pixel(80, 60), Pixel{10, 20, 30, 255})) << "the draw below the viewport";
}

TEST(PCDX8RendererPixels, ARendererClosedAndStartedAgainDrawsAgain) {
    for (const Color32 colour : {Color32(0, 255, 0, 255), Color32(255, 0, 255, 255)}) {
        HeadlessRenderer headless;
        ASSERT_TRUE(headless.started());
        headless.beginFrame(colour.deviceValue());
        headless.endFrame();
        EXPECT_TRUE(nearPixel(headless.pixel(320, 240), Pixel{colour.red, colour.green, colour.blue, 255}));
    }
}

}  // namespace
}  // namespace tarvos::test
