// Targets without alpha: destination alpha reads 1 in blending, on the back buffer and on render-target textures,
// drawn in their textures or in the auxiliary buffer, whatever alpha the framebuffer under them keeps.
#include "tests/platform/client/dx8/TextureReadBack.h"
#include "tests/support/gl/HeadlessDevice.h"

#include <gtest/gtest.h>

namespace {

using tarvos::test::HeadlessDevice;
using tarvos::test::nearPixel;
using tarvos::test::Pixel;

// Cleared with alpha 0 (the emulation's 0xRRGGBBAA), drawn over in another colour.
constexpr D3DCOLOR kClear = 0x10203000;
const Pixel kCleared{0x10, 0x20, 0x30, 0};
const Pixel kDrawn{0xE0, 0x30, 0x10, 0xFF};

// Red, green and blue of a against b: an alpha channel the format lacks holds nothing to compare.
bool sameColour(const Pixel& a, const Pixel& b) { return nearPixel({a[0], a[1], a[2], 0}, {b[0], b[1], b[2], 0}); }

// A pre-transformed strip (0x1C4) over pixels 0 to 16 blended as source x destination alpha plus destination x
// its inverse: the source where destination alpha is 1, the destination where it is 0.
void drawBlended(IDirect3DDevice8& device) {
    for (auto [state, value] : {std::pair{D3DRS_LIGHTING, DWORD{FALSE}}, {D3DRS_ZENABLE, D3DZB_FALSE},
             {D3DRS_CULLMODE, D3DCULL_NONE}, {D3DRS_ALPHABLENDENABLE, TRUE}, {D3DRS_SRCBLEND, D3DBLEND_DESTALPHA},
             {D3DRS_DESTBLEND, D3DBLEND_INVDESTALPHA}})
        ASSERT_EQ(device.SetRenderState(state, value), D3D_OK);
    for (auto [type, value] : {std::pair{D3DTSS_COLOROP, DWORD{D3DTOP_SELECTARG1}}, {D3DTSS_COLORARG1, D3DTA_DIFFUSE},
             {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1}, {D3DTSS_ALPHAARG1, D3DTA_DIFFUSE}})
        ASSERT_EQ(device.SetTextureStageState(0, type, value), D3D_OK);
    struct Vertex {
        float x, y, z, rhw;
        std::uint8_t diffuse[4], specular[4];
        float u, v;
    };
    const std::uint8_t r = 0xE0, g = 0x30, b = 0x10, a = 0xFF;
    const Vertex strip[] = {{0, 0, 0.5f, 1, {r, g, b, a}, {}, 0, 0}, {0, 16, 0.5f, 1, {r, g, b, a}, {}, 0, 0},
        {16, 0, 0.5f, 1, {r, g, b, a}, {}, 0, 0}, {16, 16, 0.5f, 1, {r, g, b, a}, {}, 0, 0}};
    ASSERT_EQ(device.SetVertexShader(0x1C4), D3D_OK);
    ASSERT_EQ(device.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, strip, sizeof(Vertex)), D3D_OK);
}

TEST(NoAlphaTargetsTest, TheBackBufferReadsDestinationAlphaOneWithoutAlpha) {
    for (auto [format, expected] : {std::pair{D3DFMT_X8R8G8B8, kDrawn}, {D3DFMT_A8R8G8B8, kCleared}}) {
        SCOPED_TRACE(format);
        HeadlessDevice headless;
        D3DPRESENT_PARAMETERS parameters = HeadlessDevice::parameters(32, 32);
        parameters.BackBufferFormat = format;
        ASSERT_EQ(headless.create(parameters), D3D_OK);
        ASSERT_EQ(headless.device().Clear(0, nullptr, D3DCLEAR_TARGET, kClear, 1, 0), D3D_OK);
        drawBlended(headless.device());
        EXPECT_PRED2(sameColour, headless.pixel(8, 8), expected);
    }
}

TEST(NoAlphaTargetsTest, ATargetTextureReadsDestinationAlphaOneWithoutAlphaOnEitherPath) {
    struct Case {
        D3DFORMAT format;
        bool inTexture;
        Pixel expected;
    };
    const Case cases[] = {{D3DFMT_X8R8G8B8, true, kDrawn}, {D3DFMT_X8R8G8B8, false, kDrawn},
        {D3DFMT_A8R8G8B8, true, kCleared}, {D3DFMT_A8R8G8B8, false, kCleared}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << (c.inTexture ? " in its texture" : " in the auxiliary buffer"));
        HeadlessDevice headless;
        ASSERT_EQ(headless.create(32, 32), D3D_OK);
        IDirect3DDevice8_Mac& device = headless.device();
        if (!c.inTexture)
            device.renderTargets().setDrawInTextures(false);
        IDirect3DTexture8* texture = nullptr;
        ASSERT_EQ(device.CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, c.format, D3DPOOL_DEFAULT, &texture), D3D_OK);
        IDirect3DSurface8 *surface = nullptr, *backBuffer = nullptr;
        ASSERT_EQ(texture->GetSurfaceLevel(0, &surface), D3D_OK);
        ASSERT_EQ(device.GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
        ASSERT_EQ(device.SetRenderTarget(surface, nullptr), D3D_OK);
        ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, kClear, 1, 0), D3D_OK);
        drawBlended(device);
        ASSERT_EQ(device.SetRenderTarget(backBuffer, nullptr), D3D_OK);
        const tarvos::test::TextureImage image =
            tarvos::test::readTexture(device, static_cast<IDirect3DTexture8_Mac*>(texture)->store(), GL_TEXTURE_2D);
        EXPECT_PRED2(sameColour, image.at(8, 8), c.expected);
        surface->Release();
        backBuffer->Release();
        texture->Release();
    }
}

}  // namespace
