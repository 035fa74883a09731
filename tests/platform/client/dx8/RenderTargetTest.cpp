// Render-target textures: drawn in the back buffer or the auxiliary buffer, their pixels reaching the texture
// upright when the target is left or the texture bound.
#include "platform/host/client/SdlDisplay.h"
#include "platform/mac/dx8/d3d8/D3DXSurface.h"
#include "tests/platform/client/dx8/TextureReadBack.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/gl/GlRecorder.h"
#include "tests/support/gl/HeadlessDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using tarvos::test::HeadlessDevice;
using tarvos::test::nearPixel;
using tarvos::test::Pixel;
using tarvos::test::readTexture;
using tarvos::test::TextureImage;

// Red, green, blue and alpha differ within each colour, so swapped channels show, and the alpha of
// 0x80 in kRed shows whether alpha is carried along.
constexpr D3DCOLOR kBlue = 0x2040F0FF;  // the emulation's colours: red in the top byte
constexpr D3DCOLOR kRed = 0xF0402080;
const Pixel kBluePixel{0x20, 0x40, 0xF0, 0xFF};
const Pixel kRedPixel{0xF0, 0x40, 0x20, 0x80};

// Returns one reference, which the caller releases, or null after a failure. EXPECT is used
// because ASSERT needs a function that returns void. The cast relies on the device making its own
// texture class.
IDirect3DTexture8_Mac* makeTarget(IDirect3DDevice8_Mac& device, UINT width, UINT height) {
    IDirect3DTexture8* texture = nullptr;
    EXPECT_EQ(device.CreateTexture(width, height, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture),
        D3D_OK);
    return static_cast<IDirect3DTexture8_Mac*>(texture);
}

// The surface comes with a reference of its own, to be released apart from the texture's.
IDirect3DSurface8* surfaceOf(IDirect3DTexture8& texture) {
    IDirect3DSurface8* surface = nullptr;
    EXPECT_EQ(texture.GetSurfaceLevel(0, &surface), D3D_OK);
    return surface;
}

IDirect3DSurface8* backBufferOf(IDirect3DDevice8& device) {
    IDirect3DSurface8* surface = nullptr;
    EXPECT_EQ(device.GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &surface), D3D_OK);
    return surface;
}

// Blue everywhere, red in the top-left 8 x 4.
void drawTheFigure(IDirect3DDevice8& device) {
    // A count of 0 without rectangles clears the whole viewport. Only colour is cleared, so depth
    // values survive this helper.
    ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, kBlue, 1, 0), D3D_OK);
    // The right and bottom edges are outside: columns 0 to 7 and rows 0 to 3.
    const D3DRECT corner{0, 0, 8, 4};
    ASSERT_EQ(device.Clear(1, &corner, D3DCLEAR_TARGET, kRed, 1, 0), D3D_OK);
}

// Takes a function so that one check serves both the frame and a texture read back. The figure has
// no symmetry: flipped over 16 rows the red would lie in rows 12 to 15, and the pixel at 0,0 would
// read blue.
void expectTheFigureAt(const std::function<Pixel(int, int)>& at) {
    // 7,3 is the last red pixel; 8,0 and 7,4 are the first blue ones beside and below it, so an
    // edge that is off by one fails.
    for (auto [x, y] :
        {std::pair{0, 0}, std::pair{7, 3}, std::pair{8, 0}, std::pair{0, 4}, std::pair{15, 15}, std::pair{7, 4}})
        EXPECT_EQ(at(x, y), x < 8 && y < 4 ? kRedPixel : kBluePixel) << x << "," << y;
}

void expectTheFigure(const TextureImage& image) {
    // Stops here on a texture of the wrong size, before pixels outside it are asked for.
    ASSERT_EQ(image.width, 16);
    expectTheFigureAt([&](int x, int y) { return image.at(x, y); });
}

// A pre-transformed vertex in 0x1C4, its diffuse the bytes red, green, blue, alpha.
struct ScreenVertex {
    // The order and sizes must match 0x1C4: position with rhw (0x004), diffuse (0x040), specular
    // (0x080) and one texture coordinate pair (0x100). That makes 16 + 4 + 4 + 8 = 32 bytes, the
    // stride given to the draws.
    float x, y, z, rhw;
    std::uint8_t diffuse[4], specular[4];
    float u, v;
};

ScreenVertex screenVertex(float x, float y, float z, const Pixel& colour) {
    auto byte = [&](int i) { return static_cast<std::uint8_t>(colour[static_cast<std::size_t>(i)]); };
    // An rhw of 1 means no perspective. Specular and texture coordinates stay 0, as the draws here
    // show the diffuse colour alone.
    return {x, y, z, 1, {byte(0), byte(1), byte(2), byte(3)}, {}, 0, 0};
}

// Diffuse colour alone, no lighting, the given culling and depth test.
void drawDiffuse(IDirect3DDevice8& device, DWORD cull, DWORD depthTest) {
    // The first pair fixes the element type for the braced ones after it, hence the DWORD spelled
    // out in it.
    for (auto [state, value] : {std::pair{D3DRS_LIGHTING, DWORD{FALSE}}, {D3DRS_ZENABLE, depthTest},
             {D3DRS_ZFUNC, D3DCMP_LESSEQUAL}, {D3DRS_CULLMODE, cull}})
        ASSERT_EQ(device.SetRenderState(state, value), D3D_OK);
    // SELECTARG1 with the diffuse argument passes the vertex's colour and alpha through unchanged,
    // so the pixels can be compared with the vertex colour.
    for (auto [type, value] : {std::pair{D3DTSS_COLOROP, DWORD{D3DTOP_SELECTARG1}}, {D3DTSS_COLORARG1, D3DTA_DIFFUSE},
             {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1}, {D3DTSS_ALPHAARG1, D3DTA_DIFFUSE}})
        ASSERT_EQ(device.SetTextureStageState(0, type, value), D3D_OK);
    ASSERT_EQ(device.SetTexture(0, nullptr), D3D_OK);
    // In Direct3D 8 a vertex format is set through SetVertexShader. It has to agree with
    // ScreenVertex.
    ASSERT_EQ(device.SetVertexShader(0x1C4), D3D_OK);
}

// Where a small target is drawn: in its texture, in the auxiliary buffer (the OpenGL cannot put the clip origin at
// the top), or in the auxiliary buffer because the texture could not be drawn into.
enum class SmallPath { InTexture, Auxiliary, TextureRefused };
constexpr SmallPath kSmallPaths[] = {SmallPath::InTexture, SmallPath::Auxiliary, SmallPath::TextureRefused};

const char* pathName(SmallPath path) {
    switch (path) {
    case SmallPath::InTexture:
        return "in its texture";
    case SmallPath::Auxiliary:
        return "in the auxiliary buffer";
    default:
        return "texture refused";
    }
}

// A 32 x 32 device with a 16 x 16 target texture, its surface and the back buffer, let go of at the end.
struct SmallTarget {
    // Declared before the device so that it is destroyed after it: members go in reverse order,
    // and the device may still call OpenGL while it is taken down.
    std::unique_ptr<tarvos::test::GlRecorder> recorder;
    HeadlessDevice headless;
    IDirect3DTexture8_Mac* texture = nullptr;
    IDirect3DSurface8* surface = nullptr;
    IDirect3DSurface8* backBuffer = nullptr;

    // A constructor cannot use ASSERT, so a failed creation just returns with the pointers null.
    // Tests check backBuffer or surface before they go on.
    explicit SmallTarget(SmallPath path = SmallPath::InTexture) {
        if (path == SmallPath::TextureRefused)
            recorder = std::make_unique<tarvos::test::GlRecorder>();
        if (headless.create(32, 32) != D3D_OK)
            return;
        texture = makeTarget(headless.device(), 16, 16);
        surface = surfaceOf(*texture);
        backBuffer = backBufferOf(headless.device());
        // Switched off before the tests make the target current, since SetRenderTarget is where
        // the path shows.
        if (path == SmallPath::Auxiliary)
            headless.device().renderTargets().setDrawInTextures(false);
        // Only a target's texture is attached for drawing once the device and its buffers are made.
        if (recorder)
            recorder->framebufferStatus = [this](GLenum real) -> GLenum {
                // The hook looks up the call being answered in the recorder's own list, which must
                // hold it by then, as back() needs an entry. 0x8D40 is GL_FRAMEBUFFER: checks on
                // that binding fail, while those on another, such as the separate draw or read
                // binding, keep their real answer.
                return recorder->callsOf("glCheckFramebufferStatus").back() == "glCheckFramebufferStatus 0x8D40"
                           ? GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT
                           : real;
            };
    }
    // Runs before the members are destroyed, so the device still exists while its surfaces and
    // texture are released. Null pointers of a half-made target are skipped.
    ~SmallTarget() {
        for (IDirect3DSurface8* done : {surface, backBuffer})
            if (done)
                done->Release();
        if (texture)
            texture->Release();
    }
    // A copy would release the same references twice, and the recorder's hook holds this object's
    // address.
    SmallTarget(const SmallTarget&) = delete;
    SmallTarget& operator=(const SmallTarget&) = delete;
};

// Runs once for each path, the small target made and current.
void forEachSmallPath(const std::function<void(SmallTarget&, IDirect3DDevice8_Mac&, SmallPath)>& run) {
    for (SmallPath path : kSmallPaths) {
        SCOPED_TRACE(pathName(path));
        SmallTarget small(path);
        // The back buffer is the last pointer the constructor fills, so a non-null one means it
        // got past the device's creation.
        ASSERT_NE(small.backBuffer, nullptr);
        IDirect3DDevice8_Mac& device = small.headless.device();
        ASSERT_EQ(device.SetRenderTarget(small.surface, nullptr), D3D_OK);
        // Makes sure the path under test is the one really taken. Otherwise all three rounds could
        // pass by drawing in the texture.
        EXPECT_EQ(device.renderTargets().drawingInTexture(), path == SmallPath::InTexture);
        // An ASSERT that fails inside the callback leaves only the callback, so the remaining
        // paths still run.
        run(small, device, path);
    }
}

TEST(RenderTarget, PreTransformedPositionsAreTheSmallTargetsOwnPixels) {
    forEachSmallPath([](SmallTarget& small, IDirect3DDevice8_Mac& device, SmallPath) {
        ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, kBlue, 1, 0), D3D_OK);
        for (auto [state, value] :
            {std::pair{D3DRS_LIGHTING, DWORD{FALSE}}, {D3DRS_ZENABLE, FALSE}, {D3DRS_CULLMODE, D3DCULL_NONE}})
            ASSERT_EQ(device.SetRenderState(state, value), D3D_OK);
        for (auto [type, value] :
            {std::pair{D3DTSS_COLOROP, DWORD{D3DTOP_SELECTARG1}}, {D3DTSS_COLORARG1, D3DTA_DIFFUSE},
                {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1}, {D3DTSS_ALPHAARG1, D3DTA_DIFFUSE}})
            ASSERT_EQ(device.SetTextureStageState(0, type, value), D3D_OK);
        // The top-left 8 x 4 of the target as a strip in 0x1C4.
        const ScreenVertex red[4] = {screenVertex(0, 0, 0.5f, kRedPixel), screenVertex(8, 0, 0.5f, kRedPixel),
            screenVertex(0, 4, 0.5f, kRedPixel), screenVertex(8, 4, 0.5f, kRedPixel)};
        ASSERT_EQ(device.SetVertexShader(0x1C4), D3D_OK);
        // Four vertices make the two triangles, covering x from 0 to 8 and y from 0 to 4. Column 7
        // and row 3 must come out red, column 8 and row 4 stay blue. Positions scaled to the 32 x
        // 32 back buffer would cover a quarter of that.
        ASSERT_EQ(device.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, red, sizeof(ScreenVertex)), D3D_OK);
        // Leaving the target comes before reading: on the auxiliary paths the texture has no
        // pixels of this drawing until then.
        ASSERT_EQ(device.SetRenderTarget(small.backBuffer, nullptr), D3D_OK);
        expectTheFigure(readTexture(device, small.texture->store(), GL_TEXTURE_2D));
    });
}

// Drawn in the auxiliary buffer, the target's pixels are copied into its texture when it is left.
TEST(RenderTarget, AViewportInsideTheTargetDoesNotClipTheCopyIntoItsTexture) {
    SmallTarget small(SmallPath::Auxiliary);
    ASSERT_NE(small.surface, nullptr);
    IDirect3DDevice8_Mac& device = small.headless.device();
    ASSERT_EQ(device.SetRenderTarget(small.surface, nullptr), D3D_OK);
    // The test means nothing when drawing goes straight into the texture, because no copy is made
    // then.
    ASSERT_FALSE(device.renderTargets().drawingInTexture());
    ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, kBlue, 1, 0), D3D_OK);
    // The viewport's clear reds the top-left 8 x 4; its scissor is still on when the target is left.
    const D3DVIEWPORT8 corner{0, 0, 8, 4, 0, 1};
    ASSERT_EQ(device.SetViewport(&corner), D3D_OK);
    // Without rectangles a clear keeps to the viewport, so the rest of the target stays blue.
    ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, kRed, 1, 0), D3D_OK);
    // The copy has to cover all 16 x 16 pixels. Cut off by the scissor it would bring the red
    // corner alone, and the blue pixels would be missing from the texture.
    ASSERT_EQ(device.SetRenderTarget(small.backBuffer, nullptr), D3D_OK);
    expectTheFigure(readTexture(device, small.texture->store(), GL_TEXTURE_2D));
}

// An OpenGL without glClearTexSubImage (before 4.4, no GL_ARB_clear_texture): rectangles clear through the scissor,
// the same pixels in the back buffer and in a small target drawn in its texture.
TEST(RenderTarget, RectanglesClearTheSamePixelsWithoutTextureClears) {
    // Filled in the first round and used in the second, so the round with texture clears has to
    // come first.
    std::string extensions;
    for (bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "texture clears" : "no texture clears");
        tarvos::test::GlRecorder recorder;
        if (!offered) {
            // The strings are replaced before the device is made, because it settles its features
            // from them then. Version and extension list both have to deny the feature, as either
            // one can offer it.
            recorder.strings[GL_EXTENSIONS] = extensions;
            recorder.strings[GL_VERSION] = "4.3 (Compatibility Profile)";
        }
        SmallTarget small;
        ASSERT_NE(small.surface, nullptr);
        IDirect3DDevice8_Mac& device = small.headless.device();
        if (offered) {
            // Skipping ends the whole test: with no such feature here, the two rounds would not
            // differ.
            if (!device.features().clearTexture)
                GTEST_SKIP() << "this OpenGL has no texture clears";
            extensions = reinterpret_cast<const char*>(device.gl().GetString(GL_EXTENSIONS));
            const std::string name = "GL_ARB_clear_texture";
            // The list stays otherwise as it was, so the second device differs in this one
            // feature. An OpenGL that offers it by version alone may not name the extension, hence
            // the check.
            if (std::size_t at = extensions.find(name); at != std::string::npos)
                extensions.replace(at, name.size(), "GL_none");
        }
        EXPECT_EQ(device.features().clearTexture, offered);
        // Drops the calls made while the device was created, so that the count below covers the
        // drawing alone.
        recorder.clear();
        drawTheFigure(device);
        expectTheFigureAt([&](int x, int y) { return small.headless.pixel(x, y); });
        ASSERT_EQ(device.SetRenderTarget(small.surface, nullptr), D3D_OK);
        EXPECT_TRUE(device.renderTargets().drawingInTexture());
        drawTheFigure(device);
        ASSERT_EQ(device.SetRenderTarget(small.backBuffer, nullptr), D3D_OK);
        expectTheFigure(readTexture(device, small.texture->store(), GL_TEXTURE_2D));
        // The figure is drawn twice, in the back buffer and in the target, with one rectangle each
        // time: two texture clears where they are offered and none where the scissor does the
        // work.
        EXPECT_EQ(recorder.callsOf("glClearTexSubImage").size(), offered ? 2u : 0u);
        EXPECT_EQ(device.gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// A small target drawn in its texture keeps Direct3D's rows, facing and depth: each case draws the same in a
// 16 x 16 target and in a 16 x 16 back buffer and reads the same pixels.
TEST(RenderTarget, ASmallTargetDrawsAsTheBackBufferDoes) {
    // The two lists name the pixels expected in each colour. The draw takes the plain device
    // interface, so the same steps run on the back buffer and on the target.
    struct Case {
        const char* name;
        std::function<void(IDirect3DDevice8&)> draw;
        std::vector<std::pair<int, int>> red, blue;
    };
    auto clearBlue = [](IDirect3DDevice8& device) {
        // Depth is cleared to 1, the farthest value, so that the first draw with a depth test
        // passes everywhere.
        ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBlue, 1, 0), D3D_OK);
    };
    const std::vector<Case> cases = {
        {"a viewport low in the target",
            [&](IDirect3DDevice8& device) {
                clearBlue(device);
                // Columns 8 to 15 and rows 12 to 15. Counted from the bottom, as OpenGL does, the
                // viewport would land in rows 0 to 3 and leave 8,12 blue.
                const D3DVIEWPORT8 low{8, 12, 8, 4, 0, 1};
                ASSERT_EQ(device.SetViewport(&low), D3D_OK);
                ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, kRed, 1, 0), D3D_OK);
            },
            {{8, 12}, {15, 15}}, {{7, 15}, {8, 11}, {0, 0}}},
        {"a clear rectangle low in the target",
            [&](IDirect3DDevice8& device) {
                clearBlue(device);
                // Columns 2 to 5 and rows 10 to 15. Upside down it would fill rows 0 to 5, which
                // the blue pixel at 3,2 catches.
                const D3DRECT low{2, 10, 6, 16};
                ASSERT_EQ(device.Clear(1, &low, D3DCLEAR_TARGET, kRed, 1, 0), D3D_OK);
            },
            {{2, 10}, {5, 15}}, {{1, 12}, {6, 12}, {3, 9}, {3, 2}}},
        {"clockwise shows and counter-clockwise is culled",
            [&](IDirect3DDevice8& device) {
                clearBlue(device);
                drawDiffuse(device, D3DCULL_CCW, FALSE);
                // Right along the top, then down to the lower left: clockwise on a screen whose y
                // grows downwards. In row 12 the triangle is still 2 pixels wide, so 1,12 is red.
                const ScreenVertex left[3] = {screenVertex(0, 0, 0.5f, kRedPixel), screenVertex(8, 0, 0.5f, kRedPixel),
                    screenVertex(0, 16, 0.5f, kRedPixel)};
                // Down the left side first, then up to the right: counter-clockwise, so it is
                // culled. 10,2 and 14,1 lie inside it. A flip of the rows that left the front face
                // alone would show this triangle and hide the other.
                const ScreenVertex right[3] = {screenVertex(8, 0, 0.5f, kRedPixel),
                    screenVertex(8, 16, 0.5f, kRedPixel), screenVertex(16, 0, 0.5f, kRedPixel)};
                for (const ScreenVertex* strip : {left, right})
                    ASSERT_EQ(device.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 1, strip, sizeof(ScreenVertex)), D3D_OK);
            },
            {{2, 2}, {1, 12}}, {{10, 2}, {14, 1}, {12, 14}}},
        {"the nearer of two quads stays",
            [&](IDirect3DDevice8& device) {
                clearBlue(device);
                drawDiffuse(device, D3DCULL_NONE, TRUE);
                auto quad = [&](float z, const Pixel& colour) {
                    const ScreenVertex strip[4] = {screenVertex(0, 0, z, colour), screenVertex(16, 0, z, colour),
                        screenVertex(0, 8, z, colour), screenVertex(16, 8, z, colour)};
                    ASSERT_EQ(device.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, strip, sizeof(ScreenVertex)), D3D_OK);
                };
                // The nearer quad goes first, so 0.75 has to lose against the stored 0.25. Without
                // a depth test, or with depth reversed, the later blue would cover rows 0 to 7.
                quad(0.25f, kRedPixel);
                quad(0.75f, kBluePixel);
            },
            {{0, 0}, {15, 7}}, {{0, 8}, {15, 15}}},
    };
    // The comparison allows a small difference, as these colours may pass through the blend stages
    // and not just a clear.
    auto expectColours = [](const Case& c, const std::function<Pixel(int, int)>& at, const char* where) {
        for (auto [x, y] : c.red)
            EXPECT_TRUE(nearPixel(at(x, y), kRedPixel)) << where << " " << x << "," << y;
        for (auto [x, y] : c.blue)
            EXPECT_TRUE(nearPixel(at(x, y), kBluePixel)) << where << " " << x << "," << y;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // In a block of its own, so this device is gone before the ones for the small targets
            // are made.
            HeadlessDevice back;
            ASSERT_EQ(back.create(16, 16), D3D_OK);
            c.draw(back.device());
            expectColours(
                c, [&](int x, int y) { return back.pixel(x, y); }, "back buffer");
        }
        forEachSmallPath([&](SmallTarget& target, IDirect3DDevice8_Mac& device, SmallPath) {
            c.draw(device);
            ASSERT_EQ(device.SetRenderTarget(target.backBuffer, nullptr), D3D_OK);
            const TextureImage image = readTexture(device, target.texture->store(), GL_TEXTURE_2D);
            expectColours(
                c, [&](int x, int y) { return image.at(x, y); }, "target");
            EXPECT_EQ(device.gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
        });
    }
}

// The depth buffer is shared: a small target meets the back buffer's top-left pixels, and the back buffer meets
// what the target wrote there.
TEST(RenderTarget, ASmallTargetSharesTheBackBuffersTopLeftDepth) {
    for (SmallPath path : {SmallPath::InTexture, SmallPath::Auxiliary}) {
        SCOPED_TRACE(pathName(path));
        SmallTarget small(path);
        ASSERT_NE(small.backBuffer, nullptr);
        IDirect3DDevice8_Mac& device = small.headless.device();
        // A quad from column 0 to right and from row top to row bottom, at one depth. Both targets
        // use it, since positions count from the top left in either.
        auto quad = [&](float top, float bottom, float right, float z, const Pixel& colour) {
            const ScreenVertex strip[4] = {screenVertex(0, top, z, colour), screenVertex(right, top, z, colour),
                screenVertex(0, bottom, z, colour), screenVertex(right, bottom, z, colour)};
            ASSERT_EQ(device.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, strip, sizeof(ScreenVertex)), D3D_OK);
        };
        // The back buffer's rows 0 to 3 at depth 0.25.
        ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1, 0), D3D_OK);
        drawDiffuse(device, D3DCULL_NONE, TRUE);
        // Covers all 32 columns, so these depths reach both under the small target and beside it.
        quad(0, 4, 32, 0.25f, kRedPixel);
        // In the target, at 0.5: hidden in rows 0 to 3 only; rows 8 to 11 written at 0.1.
        ASSERT_EQ(device.SetRenderTarget(small.surface, nullptr), D3D_OK);
        // Clears colour only. Clearing depth as well would wipe the 0.25 that the next quad has to
        // meet.
        ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, kRed, 1, 0), D3D_OK);
        // 0.5 fails against 0.25 in rows 0 to 3, which stay red, and passes against the cleared 1
        // in rows 4 to 15, which turn blue.
        quad(0, 16, 16, 0.5f, kBluePixel);
        // Passes over the 0.5 and leaves 0.1 in rows 8 to 11 of columns 0 to 15. The colour is the
        // same, so its effect shows only later, in the back buffer.
        quad(8, 12, 16, 0.1f, kBluePixel);
        ASSERT_EQ(device.SetRenderTarget(small.backBuffer, nullptr), D3D_OK);
        const TextureImage image = readTexture(device, small.texture->store(), GL_TEXTURE_2D);
        for (auto [y, colour] : {std::pair{1, kRedPixel}, {5, kBluePixel}, {14, kBluePixel}})
            EXPECT_EQ(image.at(6, y), colour) << "target row " << y;
        // Back in the back buffer, at 0.2: hidden where the target wrote 0.1, beside it and below it not.
        quad(0, 32, 32, 0.2f, kBluePixel);
        // At 6,9 the new 0.2 is farther than the 0.1 left by the target, so the colour cleared at
        // the start remains.
        EXPECT_TRUE(nearPixel(small.headless.pixel(6, 9), (Pixel{0, 0, 0, 0})));
        // At 20,9 and 6,20 the depth is still 1, outside the target, and at 6,2 it is 0.25: 0.2
        // passes in all three places.
        for (auto [x, y] : {std::pair{20, 9}, {6, 20}, {6, 2}})
            EXPECT_TRUE(nearPixel(small.headless.pixel(x, y), kBluePixel)) << x << "," << y;
        EXPECT_EQ(device.gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// A target without alpha blends with a destination alpha of 1 and samples alpha 1, whatever was cleared.
TEST(RenderTarget, ATargetWithoutAlphaHasADestinationAlphaOfOne) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    IDirect3DTexture8* made = nullptr;
    ASSERT_EQ(device.CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, &made), D3D_OK);
    auto* texture = static_cast<IDirect3DTexture8_Mac*>(made);
    IDirect3DSurface8* surface = surfaceOf(*texture);
    IDirect3DSurface8* backBuffer = backBufferOf(device);
    ASSERT_EQ(device.SetRenderTarget(surface, nullptr), D3D_OK);
    // The last byte clears alpha to 0. If that value took part in the blend, the quad would come
    // out black.
    ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, 0x10203000, 1, 0), D3D_OK);
    drawDiffuse(device, D3DCULL_NONE, FALSE);
    // The result is source times destination alpha plus nothing. With a destination alpha of 1 the
    // source colour arrives unchanged.
    for (auto [state, value] : {std::pair{D3DRS_ALPHABLENDENABLE, DWORD{TRUE}}, {D3DRS_SRCBLEND, D3DBLEND_DESTALPHA},
             {D3DRS_DESTBLEND, D3DBLEND_ZERO}})
        ASSERT_EQ(device.SetRenderState(state, value), D3D_OK);
    const ScreenVertex strip[4] = {screenVertex(0, 0, 0.5f, kRedPixel), screenVertex(16, 0, 0.5f, kRedPixel),
        screenVertex(0, 16, 0.5f, kRedPixel), screenVertex(16, 16, 0.5f, kRedPixel)};
    ASSERT_EQ(device.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, strip, sizeof(ScreenVertex)), D3D_OK);
    ASSERT_EQ(device.SetRenderTarget(backBuffer, nullptr), D3D_OK);
    const TextureImage image = readTexture(device, texture->store(), GL_TEXTURE_2D);
    // The quad's own alpha is 0x80, yet 0xFF is read: what is drawn cannot change the alpha of a
    // format without one.
    EXPECT_TRUE(nearPixel(image.at(8, 8), {0xF0, 0x40, 0x20, 0xFF}));
    backBuffer->Release();
    surface->Release();
    texture->Release();
}

// One small target after another, the back buffer never between them, and a copy out of one afterwards.
TEST(RenderTarget, SmallTargetsOneAfterAnotherEachKeepTheirPictures) {
    forEachSmallPath([](SmallTarget& first, IDirect3DDevice8_Mac& device, SmallPath) {
        // The same size as the first target, so on the auxiliary paths both use the same pixels of
        // the shared buffer.
        IDirect3DTexture8_Mac* second = makeTarget(device, 16, 16);
        IDirect3DSurface8* secondSurface = surfaceOf(*second);
        drawTheFigure(device);
        // Going straight from one target to the other must also save the first one's pixels;
        // waiting for the back buffer's return would be too late, as the next clear covers them.
        ASSERT_EQ(device.SetRenderTarget(secondSurface, nullptr), D3D_OK);
        ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, kRed, 1, 0), D3D_OK);
        ASSERT_EQ(device.SetRenderTarget(first.backBuffer, nullptr), D3D_OK);
        expectTheFigure(readTexture(device, first.texture->store(), GL_TEXTURE_2D));
        // The figure is blue at 15,15, so red here proves that the two textures hold different
        // pictures.
        EXPECT_EQ(readTexture(device, second->store(), GL_TEXTURE_2D).at(15, 15), kRedPixel);
        EXPECT_EQ(device.gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
        secondSurface->Release();
        second->Release();

        // The first target's pixels are in its texture, not in a buffer the second one drew over.
        IDirect3DTexture8* copy = nullptr;
        ASSERT_EQ(device.CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &copy), D3D_OK);
        IDirect3DSurface8* level = nullptr;
        ASSERT_EQ(copy->GetSurfaceLevel(0, &level), D3D_OK);
        // Null rectangles mean the whole surface on both sides. The source is a target that is no
        // longer current and has to be read from its texture.
        ASSERT_EQ(D3DXLoadSurfaceFromSurface(level, nullptr, nullptr, first.surface, nullptr, nullptr, 0, 0), D3D_OK);
        expectTheFigure(readTexture(device, static_cast<IDirect3DTexture8_Mac*>(copy)->store(), GL_TEXTURE_2D));
        EXPECT_EQ(device.gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
        level->Release();
        copy->Release();
    });
}

TEST(RenderTarget, ATextureOfBackBufferSizeDrawsInTheBackBufferASmallerOneInTheAuxiliaryBuffer) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    IDirect3DSurface8* backBuffer = backBufferOf(device);
    IDirect3DTexture8_Mac* whole = makeTarget(device, 32, 32);
    IDirect3DTexture8_Mac* small = makeTarget(device, 16, 8);
    IDirect3DSurface8* wholeSurface = surfaceOf(*whole);
    IDirect3DSurface8* smallSurface = surfaceOf(*small);
    // The target's surface is the very same object as the back buffer, so making it current
    // changes no buffer.
    EXPECT_EQ(wholeSurface, backBuffer);
    EXPECT_EQ(static_cast<IDirect3DSurface8_Mac*>(wholeSurface)->buffer(), IDirect3DSurface8_Mac::kBufferBack);
    auto* aux = static_cast<IDirect3DSurface8_Mac*>(smallSurface);
    EXPECT_NE(smallSurface, backBuffer);
    EXPECT_EQ(aux->buffer(), IDirect3DSurface8_Mac::kBufferAux0);
    EXPECT_EQ(aux->width(), 16u);
    // The height of the buffer drawn in, which is the back buffer's 32, not the texture's 8. The
    // two differ when rows are counted from the bottom.
    EXPECT_EQ(aux->targetHeight(), 32u);
    EXPECT_TRUE(device.renderTargets().hasAuxiliary());
    // backBuffer and wholeSurface are one object released twice, because GetBackBuffer and
    // GetSurfaceLevel each handed out a reference.
    for (IDirect3DSurface8* surface : {backBuffer, wholeSurface, smallSurface})
        surface->Release();
    whole->Release();
    small->Release();
}

TEST(RenderTarget, DrawingInASmallTargetReachesItsTextureWhenTheBackBufferReturns) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    // Green appears nowhere in the figure, so any drawing that strays into the back buffer shows
    // in the check further down.
    ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, 0x00FF00FF, 1, 0), D3D_OK);
    IDirect3DTexture8_Mac* target = makeTarget(device, 16, 16);
    IDirect3DSurface8* surface = surfaceOf(*target);
    IDirect3DSurface8* backBuffer = backBufferOf(device);
    ASSERT_EQ(device.SetRenderTarget(surface, nullptr), D3D_OK);
    // The viewport follows the target, drawn in its texture, whose first row is the top.
    GLint viewport[4] = {};
    device.gl().GetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, 16, 16}));
    // The Direct3D viewport is reset to the target's size as well, and to the back buffer's 32
    // when that returns. Code that sets a viewport has to do so after SetRenderTarget.
    EXPECT_EQ(device.viewport().Width, 16u);
    drawTheFigure(device);
    ASSERT_EQ(device.SetRenderTarget(backBuffer, nullptr), D3D_OK);
    expectTheFigure(readTexture(device, target->store(), GL_TEXTURE_2D));
    EXPECT_EQ(device.viewport().Width, 32u);
    // The back buffer was not drawn in.
    EXPECT_TRUE(nearPixel(headless.pixel(2, 2), {0, 255, 0, 255}));
    IDirect3DSurface8* current = nullptr;
    ASSERT_EQ(device.GetRenderTarget(&current), D3D_OK);
    EXPECT_EQ(current, backBuffer);
    // GetRenderTarget adds a reference, which is given back here.
    current->Release();
    // A null target is refused instead of standing for the back buffer.
    EXPECT_EQ(device.SetRenderTarget(nullptr, nullptr), D3DERR_INVALIDCALL);

    // After a new size the auxiliary buffer follows the back buffer.
    D3DPRESENT_PARAMETERS bigger = HeadlessDevice::parameters(48, 24);
    ASSERT_EQ(device.Reset(&bigger), D3D_OK);
    IDirect3DTexture8_Mac* again = makeTarget(device, 16, 16);
    IDirect3DSurface8* againSurface = surfaceOf(*again);
    ASSERT_EQ(device.SetRenderTarget(againSurface, nullptr), D3D_OK);
    drawTheFigure(device);
    // The surface fetched before Reset is used again: the object goes on standing for the back
    // buffer at its new size.
    ASSERT_EQ(device.SetRenderTarget(backBuffer, nullptr), D3D_OK);
    expectTheFigure(readTexture(device, again->store(), GL_TEXTURE_2D));
    EXPECT_EQ(device.gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The pointers have different types, so the list names their common base. The surfaces are
    // cast to the device's own class first, as their interface alone does not lead to that base.
    for (IUnknown_Mac* done : std::initializer_list<IUnknown_Mac*>{static_cast<IDirect3DSurface8_Mac*>(surface),
             static_cast<IDirect3DSurface8_Mac*>(againSurface), static_cast<IDirect3DSurface8_Mac*>(backBuffer), target,
             again})
        done->Release();
}

TEST(RenderTarget, ABackBufferSizedTargetIsCopiedWhenItsTextureIsBound) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(16, 16), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    IDirect3DTexture8_Mac* target = makeTarget(device, 16, 16);
    IDirect3DSurface8* surface = surfaceOf(*target);
    ASSERT_EQ(device.SetRenderTarget(surface, nullptr), D3D_OK);
    drawTheFigure(device);
    // The target is still current here. Binding alone has to bring the pixels over, or the texture
    // would show what it held before.
    target->Bind();
    // The copy must leave this texture bound, since the caller goes on to draw with it.
    EXPECT_EQ(device.MacGetTextureBinding(GL_TEXTURE_2D), target->store().name());
    expectTheFigure(readTexture(device, target->store(), GL_TEXTURE_2D));
    surface->Release();
    target->Release();
}

TEST(RenderTarget, ACubeTargetFillsTheFaceLastAskedFor) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    IDirect3DCubeTexture8* cube = nullptr;
    ASSERT_EQ(device.CreateCubeTexture(16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &cube), D3D_OK);
    IDirect3DSurface8* face = nullptr;
    // Asking for a face's surface also chooses the face that the pixels go to. Negative Z is the
    // last of the six, so a copy that always took the first one would fail.
    ASSERT_EQ(cube->GetCubeMapSurface(D3DCUBEMAP_FACE_NEGATIVE_Z, 0, &face), D3D_OK);
    ASSERT_NE(face, nullptr);
    IDirect3DSurface8* backBuffer = backBufferOf(device);
    ASSERT_EQ(device.SetRenderTarget(face, nullptr), D3D_OK);
    drawTheFigure(device);
    ASSERT_EQ(device.SetRenderTarget(backBuffer, nullptr), D3D_OK);
    const dx8::TextureStore& store = static_cast<IDirect3DCubeTexture8_Mac*>(cube)->store();
    expectTheFigure(readTexture(device, store, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z));
    // Positive X, the first face, was never asked for and stays zero.
    EXPECT_EQ(readTexture(device, store, GL_TEXTURE_CUBE_MAP_POSITIVE_X).at(0, 0), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(device.gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    face->Release();
    backBuffer->Release();
    cube->Release();

    // Without a target there is no face surface.
    ASSERT_EQ(device.CreateCubeTexture(16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &cube), D3D_OK);
    // Just a non-null marker, never used as a surface: it shows that the call writes null itself
    // while answering D3D_OK.
    face = backBuffer;
    EXPECT_EQ(cube->GetCubeMapSurface(D3DCUBEMAP_FACE_POSITIVE_X, 0, &face), D3D_OK);
    EXPECT_EQ(face, nullptr);
    // The cube has a single level, so level 1 is out of range and is an error, unlike the missing
    // surface above.
    EXPECT_EQ(cube->GetCubeMapSurface(D3DCUBEMAP_FACE_POSITIVE_X, 1, &face), D3DERR_INVALIDCALL);
    cube->Release();
}

TEST(RenderTarget, CreateRenderTargetHandsOutTheSurfaceWhichKeepsItsTexture) {
    HeadlessDevice headless;
    ASSERT_EQ(headless.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    // 16 gives a small target and 32 one of the back buffer's size, which take different ways of
    // drawing.
    for (UINT size : {16u, 32u}) {
        IDirect3DSurface8* surface = nullptr;
        ASSERT_EQ(device.CreateRenderTarget(size, size, D3DFMT_A8R8G8B8, D3DMULTISAMPLE_NONE, FALSE, &surface), D3D_OK);
        D3DSURFACE_DESC desc{};
        ASSERT_EQ(surface->GetDesc(&desc), D3D_OK);
        EXPECT_EQ(desc.Width, size);
        EXPECT_EQ(desc.Usage, D3DUSAGE_RENDERTARGET);
        void* container = nullptr;
        // What comes back is the texture behind the surface. As a void pointer it has to be cast
        // to the base texture first and from there down to the class with the store.
        ASSERT_EQ(surface->GetContainer(IID_IDirect3DSurface8, &container), D3D_OK);
        ASSERT_NE(container, nullptr);
        IDirect3DSurface8* backBuffer = backBufferOf(device);
        ASSERT_EQ(device.SetRenderTarget(surface, nullptr), D3D_OK);
        drawTheFigure(device);
        ASSERT_EQ(device.SetRenderTarget(backBuffer, nullptr), D3D_OK);
        // At 32 the drawing went into the back buffer, so the texture is looked at for the small
        // size only.
        if (size == 16)
            expectTheFigure(readTexture(device,
                static_cast<IDirect3DTexture8_Mac*>(
                    static_cast<IDirect3DTexture8*>(static_cast<IDirect3DBaseTexture8*>(container)))
                    ->store(),
                GL_TEXTURE_2D));
        backBuffer->Release();
        // The last reference frees the surface and its texture (the leak checker sees to the rest).
        surface->Release();
    }
}

// A multisampled back buffer: the auxiliary buffer has a depth-stencil buffer of its own, and a back-buffer
// sized target is read resolved.
TEST(RenderTarget, TargetsWorkOverAMultisampledBackBuffer) {
    HeadlessDevice headless;
    D3DPRESENT_PARAMETERS parameters = HeadlessDevice::parameters(16, 16);
    parameters.MultiSampleType = static_cast<D3DMULTISAMPLE_TYPE>(4);
    ASSERT_EQ(headless.create(parameters), D3D_OK);
    IDirect3DDevice8_Mac& device = headless.device();
    // An OpenGL may give a different number of samples than asked for; the test then stops instead
    // of running without multisampling.
    ASSERT_EQ(device.context().backBuffer().samples(), 4);
    IDirect3DSurface8* backBuffer = backBufferOf(device);
    IDirect3DTexture8_Mac* whole = makeTarget(device, 16, 16);
    IDirect3DTexture8_Mac* small = makeTarget(device, 16, 8);
    IDirect3DSurface8* smallSurface = surfaceOf(*small);
    ASSERT_EQ(device.SetRenderTarget(smallSurface, nullptr), D3D_OK);
    drawTheFigure(device);
    ASSERT_EQ(device.SetRenderTarget(backBuffer, nullptr), D3D_OK);
    TextureImage image = readTexture(device, small->store(), GL_TEXTURE_2D);
    // The target has 8 rows, so the shared check, which looks at row 15, does not fit. Row 7 is
    // the last one here.
    EXPECT_EQ(image.at(1, 1), kRedPixel);
    EXPECT_EQ(image.at(12, 7), kBluePixel);
    // Drawn in the back buffer, which is also the buffer of the whole-size texture. Binding that
    // texture then has to resolve the samples before copying.
    drawTheFigure(device);
    whole->Bind();
    expectTheFigure(readTexture(device, whole->store(), GL_TEXTURE_2D));
    EXPECT_EQ(device.gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));
    smallSurface->Release();
    backBuffer->Release();
    small->Release();
    whole->Release();
}

// Showing a frame on a window goes through the window's own framebuffer: drawing stays in the target after.
TEST(RenderTarget, PresentingOnAWindowKeepsDrawingInTheCurrentTarget) {
    // Set before the display is opened, since SDL picks its video driver at that point. The
    // offscreen driver needs no screen.
    tarvos::test::ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    std::unique_ptr<tarvos::host::Display> sdl = tarvos::host::SdlDisplay::open();
    ASSERT_NE(sdl, nullptr);
    // The device gets a plain pointer. The display is declared first and so outlives it.
    HeadlessDevice windowed(sdl.get());
    ASSERT_EQ(windowed.create(32, 32), D3D_OK);
    IDirect3DDevice8_Mac& device = windowed.device();
    // Without a window Present would not touch a window's framebuffer, and the test would prove
    // nothing.
    ASSERT_TRUE(device.context().hasWindow());
    IDirect3DTexture8_Mac* target = makeTarget(device, 16, 16);
    IDirect3DSurface8* surface = surfaceOf(*target);
    IDirect3DSurface8* backBuffer = backBufferOf(device);
    ASSERT_EQ(device.Clear(0, nullptr, D3DCLEAR_TARGET, 0x00FF00FF, 1, 0), D3D_OK);
    ASSERT_EQ(device.SetRenderTarget(surface, nullptr), D3D_OK);
    // Presents in the middle of drawing to the target. If the window's framebuffer stayed bound,
    // the figure drawn next would miss the texture.
    ASSERT_EQ(device.Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    drawTheFigure(device);
    ASSERT_EQ(device.SetRenderTarget(backBuffer, nullptr), D3D_OK);
    expectTheFigure(readTexture(device, target->store(), GL_TEXTURE_2D));
    // The back buffer still has its green after Present, so the figure did not end up there
    // either.
    EXPECT_TRUE(nearPixel(windowed.pixel(2, 2), {0, 255, 0, 255}));
    surface->Release();
    backBuffer->Release();
    target->Release();
}

}  // namespace
