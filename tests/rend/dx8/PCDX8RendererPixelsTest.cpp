// The renderer on the emulated device without a display: clears and draws reach the frame's pixels through the
// render-state stack, and a renderer closed and started again draws again (its depth surface released once).
#include "core/SmartPtr.h"
#include "rend/api/Color32.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/VertexFormat.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::SmartPtr;
using quor::tal2::rend::Color32;
using namespace quor::tal2::rend;

// Draws with a renderer on an emulated device and reads single pixels back from the finished
// frame. The helpers build pre-transformed vertices, whose coordinates are pixels of the frame, so
// the expected colour at a point follows from the corners and the order of the draws. A helper
// that pushes a level on the render-state stack either pops it or leaves that to its caller; a
// level left behind would change later draws. A typical test starts a HeadlessRenderer, makes its
// blocks and textures, draws between beginFrame and endFrame, and samples after endFrame.
constexpr unsigned int kScreenFormat = VF_TRANSFORMED_POSITION | VF_DIFFUSE | VF_SPECULAR | VF_TEX0_2D;

// Pre-transformed, lit and textured: the screen format of 2D overlays (0x1C4).
struct ScreenVertex {
    // The members lie in the order Direct3D expects for these format flags: position with rhw,
    // diffuse, specular, texture coordinates. The vertices made here have an rhw of 1.
    float x, y, z, rhw;
    Color32 diffuse;
    Color32 specular;
    float u, v;
};
// 16 bytes of position, 4 + 4 of colours and 8 of texture coordinates. The device steps through
// the array by the format's stride, so padding would shift the vertices after the first.
static_assert(sizeof(ScreenVertex) == 32);

// A pushed level that draws vertex colours alone.
IRenderStates& pushDiffuseStates() {
    // The caller must pop this level. SELECTARG1 takes the first argument alone, so the stage's
    // second argument has no say; culling and the depth test stay as they were.
    IRenderStates& states = *renderStates;
    states.push();
    states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    states.setTexture(0, nullptr);
    return states;
}

// Blocks of the screen format made in a cluster of their own, one per block format.
std::vector<SmartPtr<IVertexBlock>> screenBlocks(PCDX8Renderer& renderer, std::initializer_list<unsigned int> formats) {
    std::vector<SmartPtr<IVertexBlock>> blocks;
    renderer.beginBlockCluster("pixels", 0, 0, "");
    // Each block holds 4 vertices, one quad, in the order of the formats given. A block that could
    // not be made stays in the list as null, which callers check.
    for (unsigned int format : formats)
        blocks.emplace_back(renderer.createVertexBlock(format, kScreenFormat, 4));
    renderer.endBlockCluster();
    return blocks;
}

// A rectangle in one colour through the renderer, with the states a 2D overlay pushes.
void drawRectangle(HeadlessRenderer& headless, float left, float top, float right, float bottom, Color32 colour) {
    IRenderStates& states = pushDiffuseStates();
    // With the depth test off the rectangle covers what was drawn before it, whatever its depth,
    // and with culling off the winding of the corners does not matter.
    states.setRenderState(D3DRS_ZENABLE, FALSE);
    states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    const Color32 black(0, 0, 0, 0);
    const ScreenVertex quad[4] = {{left, top, 0.5f, 1, colour, black, 0, 0}, {right, top, 0.5f, 1, colour, black, 1, 0},
        {left, bottom, 0.5f, 1, colour, black, 0, 1}, {right, bottom, 0.5f, 1, colour, black, 1, 1}};
    using namespace quor::tal2::rend;
    headless.renderer().draw(BP_TRIANGLESTRIP, 2, VF_TRANSFORMED_POSITION | VF_DIFFUSE | VF_SPECULAR | VF_TEX0_2D,
        quad);
    states.pop();
}

// The corners of a rectangle at depth z in the order given (a fan), each with its texture corner.
struct Corner {
    float x, y;
};
void fanVertices(ScreenVertex (&out)[4], const Corner (&corners)[4], float z, Color32 colour, float right,
    float bottom) {
    // A corner left of right gets u = 0 and one at right gets u = 1, likewise v with bottom, so
    // right and bottom must be the largest corner coordinates: with right = 120, u is 0 at x = 20
    // and 1 at x = 120. The corner order is kept, so strips can be filled here too.
    for (int i = 0; i < 4; ++i)
        out[i] = {corners[i].x, corners[i].y, z, 1, colour, Color32(0, 0, 0, 0), corners[i].x < right ? 0.0f : 1.0f,
            corners[i].y < bottom ? 0.0f : 1.0f};
}

// A 4 x 4 texture of one colour, written through its lock.
SmartPtr<ITexture2D> solidTexture(HeadlessRenderer& headless, Color32 colour, unsigned int flags) {
    SmartPtr<ITexture2D> texture(headless.renderer().createTexture2D(4, 4, 1, TF_ARGB_8888, flags, "", nullptr));
    TEX2DDATA data;
    // A texture that cannot be made or locked comes back as an empty pointer, for the caller to
    // check.
    if (!texture || !texture->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE))
        return {};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // ARGB 8888 texels lie as the bytes blue, green, red, alpha.
            const unsigned char texel[4] = {colour.blue, colour.green, colour.red, colour.alpha};
            // Rows are data.pitch bytes apart, which may be more than the 4 * 4 = 16 bytes of
            // texels.
            std::memcpy(static_cast<unsigned char*>(data.bits) + y * data.pitch + x * 4, texel, 4);
        }
    texture->unlock(0);
    return texture;
}

// Stage 0 modulating the texture with the vertex colour, point-sampled.
void modulateTexture(IRenderStates& states, ITexture* texture) {
    // Colour is texture times vertex colour, so a white texel leaves the vertex colour as it is;
    // alpha comes from the vertex alone. The settings land on the current level, so callers push
    // first.
    states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    states.setTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
    states.setTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
    states.setTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_NONE);
    states.setTexture(0, texture);
}

// A rectangle showing the texture (modulated by white), point-sampled, culling off.
void drawTextured(HeadlessRenderer& headless, ITexture* texture, float left, float top, float right, float bottom) {
    IRenderStates& states = *renderStates;
    states.push();
    states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states.setRenderState(D3DRS_ZENABLE, FALSE);
    modulateTexture(states, texture);
    ScreenVertex quad[4];
    fanVertices(quad, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}, 0.5f, Color32(255, 255, 255, 255),
        right, bottom);
    headless.renderer().draw(BP_TRIANGLEFAN, 2, kScreenFormat, quad);
    states.pop();
}

TEST(PCDX8RendererPixels, ClearsAndDrawsReachTheFrame) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    headless.beginFrame(Color32(0, 0, 64, 255).deviceValue());
    drawRectangle(headless, 80, 40, 320, 200, Color32(255, 128, 0, 255));
    headless.endFrame();
    EXPECT_TRUE(nearPixel(headless.pixel(200, 120), Pixel{255, 128, 0, 255})) << "inside the rectangle";
    // This sample lies two pixels inside the edges at 80 and 40, and the last one two pixels below
    // the edge at 200, so a shifted or scaled rectangle is caught.
    EXPECT_TRUE(nearPixel(headless.pixel(82, 42), Pixel{255, 128, 0, 255})) << "inside its top-left corner";
    EXPECT_TRUE(nearPixel(headless.pixel(400, 300), Pixel{0, 0, 64, 255})) << "the clear colour";
    EXPECT_TRUE(nearPixel(headless.pixel(200, 202), Pixel{0, 0, 64, 255})) << "below the rectangle";
}

TEST(PCDX8RendererPixels, AViewportClipsTheClearAndTheDraws) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    headless.beginFrame(Color32(10, 20, 30, 255).deviceValue());
    // The viewport is set after beginFrame has cleared the whole frame, so the first colour
    // remains outside its 100 x 50 pixels. The rectangle from (60, 20) to (160, 80) crosses its
    // right and lower edges: (120, 40) and (80, 60) lie in the rectangle but outside the viewport.
    headless.renderer().setViewport(0, 0, 100, 50);
    headless.renderer().clearSurface(quor::tal2::rend::CLEAR_TARGET, Color32(200, 100, 50, 255).deviceValue(), 1, 0);
    drawRectangle(headless, 60, 20, 160, 80, Color32(0, 255, 0, 255));
    headless.endFrame();
    EXPECT_TRUE(nearPixel(headless.pixel(30, 25), Pixel{200, 100, 50, 255}));
    EXPECT_TRUE(nearPixel(headless.pixel(80, 40), Pixel{0, 255, 0, 255})) << "the draw inside the viewport";
    EXPECT_TRUE(nearPixel(headless.pixel(120, 40), Pixel{10, 20, 30, 255})) << "the draw right of the viewport";
    EXPECT_TRUE(nearPixel(headless.pixel(80, 60), Pixel{10, 20, 30, 255})) << "the draw below the viewport";
}

TEST(PCDX8RendererPixels, ClearColoursArriveAsTheirComponents) {
    // The capture has to exist before the renderer starts, or the start-up records would be
    // missed.
    DebugCapture capture;
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    // The emulated adapter names no vendor, so no vendor rule writes its records.
    for (const DebugCapture::Record& record : capture.records())
        for (const char* vendorWord : {"NVidia", "GeForce", "Hardware Transform"})
            EXPECT_EQ(record.text.find(vendorWord), std::string::npos) << record.text;
    // Components are cut, not rounded: 0.5 * 255 = 127.5 gives 127 and 0.25 * 255 = 63.75 gives
    // 63. A device value has red in its top byte and alpha in its lowest, so 0xFF000080 is red 255
    // with alpha 128.
    const struct {
        Color32 colour;
        Pixel expected;
    } cases[] = {{Color32(quor::tal2::Vec3(0.5f, 0.25f, 1.0f)), {127, 63, 255, 255}},  // the fog colour's packing
        {Color32::fromDeviceValue(0xFF000080), {255, 0, 0, 128}}};
    for (const auto& c : cases) {
        headless.beginFrame(c.colour.deviceValue());
        headless.endFrame();
        EXPECT_TRUE(nearPixel(headless.pixel(320, 240), c.expected)) << std::hex << c.colour.deviceValue();
    }
}

TEST(PCDX8RendererPixels, AStaticBlockModulatesAWhiteTexelByItsVertexColour) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    PCDX8Renderer& renderer = headless.renderer();
    const SmartPtr<IVertexBlock> block = screenBlocks(renderer, {BF_STATIC})[0];
    ASSERT_TRUE(block);
    ScreenVertex quad[4];
    // These corners are in strip order, top pair and then bottom pair, to match the triangle strip
    // drawn below.
    fanVertices(quad, {{100, 100}, {300, 100}, {100, 200}, {300, 200}}, 0.5f, Color32(255, 128, 0, 255), 300, 200);
    ASSERT_TRUE(block->update(quad, 0, sizeof quad));
    SmartPtr<ITexture2D> white = solidTexture(headless, Color32(255, 255, 255, 255), 0);
    ASSERT_TRUE(white);

    headless.beginFrame(Color32(0, 0, 64, 255).deviceValue());
    IRenderStates& states = *renderStates;
    states.push();
    states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    modulateTexture(states, white.get());
    renderer.setVertexBlock(block.get(), 0);
    renderer.drawBlock(BP_TRIANGLESTRIP, 0, 0);
    states.pop();
    headless.endFrame();
    EXPECT_TRUE(nearPixel(headless.pixel(200, 150), Pixel{255, 128, 0, 255}));
    EXPECT_TRUE(nearPixel(headless.pixel(200, 250), Pixel{0, 0, 64, 255}));
}

TEST(PCDX8RendererPixels, TheDefaultCullModeDropsCounterClockwiseQuadsAndTheNearerQuadWins) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    const Color32 orange(255, 128, 0, 255), green(0, 255, 0, 255);
    // Clockwise on the screen (y down) on the left, counter-clockwise on the right.
    ScreenVertex clockwise[4], counter[4];
    fanVertices(clockwise, {{20, 20}, {120, 20}, {120, 120}, {20, 120}}, 0.5f, orange, 120, 120);
    fanVertices(counter, {{220, 20}, {220, 120}, {320, 120}, {320, 20}}, 0.5f, orange, 320, 120);
    headless.beginFrame(Color32(0, 0, 64, 255).deviceValue());
    // The pushed level leaves the cull mode alone, so the default decides here which quad
    // survives.
    IRenderStates& states = pushDiffuseStates();
    headless.renderer().draw(BP_TRIANGLEFAN, 2, kScreenFormat, clockwise);
    headless.renderer().draw(BP_TRIANGLEFAN, 2, kScreenFormat, counter);
    states.pop();
    headless.endFrame();
    EXPECT_TRUE(nearPixel(headless.pixel(70, 70), Pixel{255, 128, 0, 255})) << "clockwise: drawn";
    EXPECT_TRUE(nearPixel(headless.pixel(270, 70), Pixel{0, 0, 64, 255})) << "counter-clockwise: culled";

    // Two overlapping quads, the green one nearer, drawn in both orders.
    for (const bool nearFirst : {false, true}) {
        SCOPED_TRACE(nearFirst);
        ScreenVertex nearQuad[4], farQuad[4];
        // The quads overlap from x = 150 to 200. Sampled at 175, green must win in both orders:
        // drawn last it passes the depth test with 0.3 against 0.6, drawn first it makes the
        // orange quad fail. At 225 there is only the orange one.
        fanVertices(nearQuad, {{100, 300}, {200, 300}, {200, 400}, {100, 400}}, 0.3f, green, 200, 400);
        fanVertices(farQuad, {{150, 300}, {250, 300}, {250, 400}, {150, 400}}, 0.6f, orange, 250, 400);
        headless.beginFrame(Color32(0, 0, 64, 255).deviceValue());
        pushDiffuseStates().setRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
        ScreenVertex* order[2] = {farQuad, nearQuad};
        if (nearFirst)
            std::swap(order[0], order[1]);
        for (ScreenVertex* quad : order)
            headless.renderer().draw(BP_TRIANGLEFAN, 2, kScreenFormat, quad);
        // states still refers to the one global stack, so this pops the level pushed in this pass.
        states.pop();
        headless.endFrame();
        EXPECT_TRUE(nearPixel(headless.pixel(175, 350), Pixel{0, 255, 0, 255})) << "the overlap";
        EXPECT_TRUE(nearPixel(headless.pixel(225, 350), Pixel{255, 128, 0, 255})) << "the far quad alone";
    }
}

TEST(PCDX8RendererPixels, TheBuiltInProgramsCompileOnTheDevice) {
    const char* const vertexPrograms[] = {"Shaders/SkinningShader2Bones", "Shaders/SkinningShadowGen", "Shaders/Sprite",
        "Shaders/SpriteLighting", "Shaders/SpriteUVRot", "Shaders/SpriteUVRotLighting", "Shaders/SpriteFog",
        "Shaders/FlareShader", "Shaders/Tree/Sprite", "Shaders/Tree/SpriteFog"};
    // The files must be in place before the renderer starts, because it makes its sprite programs
    // then.
    FakeDiskFiles disk;
    // The content ships a compiled file for each name; the device gets the text the renderer carries.
    for (const char* name : vertexPrograms)
        disk.add(std::string(name) + ".vso", "compiled");
    disk.add("Shaders/Tree/Billboard.pso", "compiled");
    DebugCapture capture;
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    EXPECT_EQ(capture.errors(), std::vector<std::string>{}) << "the sprite programs made at the start";
    for (const char* name : vertexPrograms)
        EXPECT_TRUE(SmartPtr<IVertexShader>(headless.renderer().createVertexShader(name, {VF_POSITION}))) << name;
    EXPECT_TRUE(SmartPtr<IPixelShader>(headless.renderer().createPixelShader("Shaders/Tree/Billboard")));
}

TEST(PCDX8RendererPixels, RenderTargetsDynamicTexturesAndBackBufferCopiesShowOnQuads) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    PCDX8Renderer& renderer = headless.renderer();
    // A 16 x 16 render target cleared to (0, 64, 255) inside the frame, then drawn on a 64 x 64 quad.
    SmartPtr<ITexture2D> target(renderer.createTexture2D(16, 16, 1, TF_ARGB_8888, 0x28, "", nullptr));
    ASSERT_TRUE(target);
    // A dynamic texture written through its lock.
    SmartPtr<ITexture2D> dynamic = solidTexture(headless, Color32(200, 100, 50, 255), 2);
    ASSERT_TRUE(dynamic);
    headless.beginFrame(Color32(0, 0, 0, 255).deviceValue());
    // Inside the frame the clear goes to the 16 x 16 target, and null brings the frame back. The
    // whole viewport is then set again, so the quads are not bound by whatever area the switch
    // left.
    renderer.setRenderTarget(target.get(), nullptr);
    renderer.clearSurface(CLEAR_TARGET, Color32(0, 64, 255, 255).deviceValue(), 1, 0);
    renderer.setRenderTarget(nullptr, nullptr);
    renderer.setViewport(0, 0, HeadlessRenderer::kWidth, HeadlessRenderer::kHeight);
    drawTextured(headless, target.get(), 20, 20, 84, 84);
    drawTextured(headless, dynamic.get(), 120, 20, 184, 84);
    headless.endFrame();
    EXPECT_TRUE(nearPixel(headless.pixel(52, 52), Pixel{0, 64, 255, 255})) << "the render target";
    EXPECT_TRUE(nearPixel(headless.pixel(22, 82), Pixel{0, 64, 255, 255})) << "its corner";
    EXPECT_TRUE(nearPixel(headless.pixel(152, 52), Pixel{200, 100, 50, 255})) << "the dynamic texture";

    // A frame with an orange top and a blue bottom, copied and drawn on a quad in the next.
    headless.beginFrame(Color32(0, 0, 255, 255).deviceValue());
    // The orange quad that follows covers the same 640 x 240 pixels, so the outcome does not rest
    // on what a stage without a texture yields. This draw has the depth test off and so writes no
    // depth that could hide the orange one.
    drawTextured(headless, nullptr, 0, 0, 640, 240);
    IRenderStates& states = pushDiffuseStates();
    ScreenVertex top[4];
    fanVertices(top, {{0, 0}, {640, 0}, {640, 240}, {0, 240}}, 0.5f, Color32(255, 128, 0, 255), 640, 240);
    renderer.draw(BP_TRIANGLEFAN, 2, kScreenFormat, top);
    states.pop();
    headless.endFrame();
    // The copy is taken before the next beginFrame clears the picture. It shrinks 480 rows to 64,
    // 7.5 to one: row 110 on the quad is row 10 of the copy, from about row 75 of the frame, and
    // row 154 is row 54, from about 405, on either side of the colour change at 240.
    SmartPtr<ITexture2D> copy(renderer.copyBackBuffer(64, 64, nullptr, 0));
    ASSERT_TRUE(copy);
    headless.beginFrame(Color32(0, 0, 0, 255).deviceValue());
    drawTextured(headless, copy.get(), 300, 100, 364, 164);
    headless.endFrame();
    EXPECT_TRUE(nearPixel(headless.pixel(332, 110), Pixel{255, 128, 0, 255})) << "the copy's top half";
    EXPECT_TRUE(nearPixel(headless.pixel(332, 154), Pixel{0, 0, 255, 255})) << "the copy's bottom half";
}

TEST(PCDX8RendererPixels, BlocksDrawAgainAfterAModeChange) {
    HeadlessRenderer headless;
    ASSERT_TRUE(headless.started());
    PCDX8Renderer& renderer = headless.renderer();
    const std::vector<SmartPtr<IVertexBlock>> blocks = screenBlocks(renderer, {BF_STATIC, BF_DYNAMIC});
    IVertexBlock* fixed = blocks[0].get();
    IVertexBlock* dynamic = blocks[1].get();
    ASSERT_TRUE(fixed && dynamic);
    ScreenVertex left[4], right[4];
    fanVertices(left, {{100, 100}, {200, 100}, {100, 200}, {200, 200}}, 0.5f, Color32(255, 128, 0, 255), 200, 200);
    fanVertices(right, {{300, 100}, {400, 100}, {300, 200}, {400, 200}}, 0.5f, Color32(0, 128, 255, 255), 400, 200);
    // The static block is filled once, so the second pass shows that its vertices survive the mode
    // change. The dynamic one is filled again in each pass, after the change, and need not keep
    // them.
    ASSERT_TRUE(fixed->update(left, 0, sizeof left));
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        if (changed)
            ASSERT_TRUE(renderer.setVideoMode({800, 600, 32, 0, 1}));
        ASSERT_TRUE(dynamic->update(right, 0, sizeof right));
        headless.beginFrame(Color32(0, 0, 64, 255).deviceValue());
        IRenderStates& states = pushDiffuseStates();
        states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        for (IVertexBlock* block : {fixed, dynamic}) {
            renderer.setVertexBlock(block, 0);
            renderer.drawBlock(BP_TRIANGLESTRIP, 0, 0);
        }
        states.pop();
        headless.endFrame();
        // Vertex coordinates are pixels, so the quads stay at the same place in both modes; only
        // the frame height handed to the read-back differs.
        const int height = changed ? 600 : 480;
        EXPECT_TRUE(nearPixel(headless.pixel(150, 150, height), Pixel{255, 128, 0, 255})) << "the static block";
        EXPECT_TRUE(nearPixel(headless.pixel(350, 150, height), Pixel{0, 128, 255, 255})) << "the dynamic block";
    }
}

TEST(PCDX8RendererPixels, ARendererClosedAndStartedAgainDrawsAgain) {
    for (const Color32 colour : {Color32(0, 255, 0, 255), Color32(255, 0, 255, 255)}) {
        // The renderer lives for one pass of the loop, so the first is gone before the second
        // starts. The two colours differ, so a picture left from the first pass would fail the
        // second check.
        HeadlessRenderer headless;
        ASSERT_TRUE(headless.started());
        headless.beginFrame(colour.deviceValue());
        headless.endFrame();
        EXPECT_TRUE(nearPixel(headless.pixel(320, 240), Pixel{colour.red, colour.green, colour.blue, 255}));
    }
}

}  // namespace
}  // namespace tarvos::test
