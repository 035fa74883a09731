// The default shader on the emulated device: a quad drawn in its pass shows the manager's solid colour.
#include "rend/api/IShader.h"
#include "rend/shader/ShaderManager.h"
#include "tests/rend/dx8/ScreenQuads.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace screen;

TEST(DefaultShaderPixels, ItsSolidColourFillsTheQuad) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    SmartPtr<ShaderManager> manager(new ShaderManager());
    // Set before the shader is loaded. The texture gets whole bytes, cut off and not rounded: 0.5
    // * 255 is 127.5 and becomes 127.
    manager->setDefaultShaderSolidColor({1.0f, 0.5f, 0.0f});
    SmartPtr<IShader> shader(manager->load("unknown"));
    ASSERT_NE(shader.get(), nullptr);

    headless.beginFrame(Color32(0, 0, 64, 255).deviceValue());
    IRenderStates& states = *renderStates;
    // Saved ahead of the pass and restored after endPass, so the two levels of state close in
    // reverse order.
    states.push();
    states.setRenderState(D3DRS_ZENABLE, FALSE);
    // Point filtering without mip levels makes each pixel show one texel unblended.
    states.setTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
    states.setTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
    states.setTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_NONE);
    ASSERT_TRUE(shader->beginPass(0));
    ScreenVertex quad[4];
    // The quad covers 100 to 164 across and 60 to 124 down.
    fanVertices(quad, {{100, 60}, {164, 60}, {164, 124}, {100, 124}}, 0.5f, Color32(255, 255, 255, 255), 164, 124);
    headless.renderer().draw(BP_TRIANGLEFAN, 2, kScreenFormat, quad);
    shader->endPass(0);
    states.pop();
    headless.endFrame();

    const Pixel solid{255, 127, 0, 255};
    // Four points just inside the corners and the middle; a missing triangle of the fan would
    // show.
    for (auto [x, y] :
        {std::pair{102, 62}, std::pair{161, 62}, std::pair{132, 92}, std::pair{102, 121}, std::pair{161, 121}})
        EXPECT_TRUE(nearPixel(headless.pixel(x, y), solid)) << x << ", " << y;
    EXPECT_TRUE(nearPixel(headless.pixel(97, 92), Pixel{0, 0, 64, 255})) << "left of the quad";
}

}  // namespace
}  // namespace tarvos::test
