// The self-test frame, element by element. Each element sets the states it draws with, so the order of the
// elements does not matter.
#include "tools/d3d8-selftest/SceneColours.h"
#include "tools/d3d8-selftest/SelfTestScene.h"

#include <cstring>

namespace tarvos::selftest {

namespace {

// A pre-transformed vertex with diffuse and specular colours and one coordinate set (FVF 0x1C4).
struct ScreenVertex {
    float x, y, z, rhw;
    std::uint8_t diffuse[4];
    std::uint8_t specular[4];
    float u, v;
};
constexpr DWORD kScreenFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX1;
// Both draw paths pass sizeof as the stride, and the FVF fixes the offsets: 16 bytes of position,
// two 4-byte colours, 8 bytes of coordinates. Padding would shift what the device reads.
static_assert(sizeof(ScreenVertex) == 32);

// Takes x and y in pixels, with rhw 1 and a fixed depth. The colour comes as 0xRRGGBBAA and is
// stored red first whatever the host's byte order: 0xFA1478FF becomes FA 14 78 FF. Specular stays
// 0.
ScreenVertex screenVertex(float x, float y, std::uint32_t rgba, float u, float v) {
    ScreenVertex vertex{x, y, 0.5f, 1, {}, {}, u, v};
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
        static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    std::memcpy(vertex.diffuse, bytes, 4);
    return vertex;
}

const D3DMATRIX kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace

// With empty draws only the draw call is skipped; the state calls around it still reach the
// device. drawMesh() and drawProgram() test the same flag for their indexed draws.
void SelfTestScene::up(D3DPRIMITIVETYPE type, UINT primitives, const void* vertices, UINT stride) {
    if (!mEmpty)
        mDevice.DrawPrimitiveUP(type, primitives, vertices, stride);
}

// Draws a square from its top-left corner in pixels. With a texture the vertex colour does not
// show, and without one it is the whole result, since SELECTARG1 passes one argument on unmixed.
// The pixel program is not touched, so none may be set when this is called.
void SelfTestScene::drawQuad(float x, float y, float side, std::uint32_t colour, IDirect3DBaseTexture8* texture) {
    mDevice.SetTexture(0, texture);
    const DWORD source = texture ? D3DTA_TEXTURE : D3DTA_DIFFUSE;
    mDevice.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    mDevice.SetTextureStageState(0, D3DTSS_COLORARG1, source);
    mDevice.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    mDevice.SetTextureStageState(0, D3DTSS_ALPHAARG1, source);
    // Strip order: top left, top right, bottom left, bottom right. The coordinates run from 0 to
    // 1, so the whole texture covers the square.
    const ScreenVertex strip[4] = {screenVertex(x, y, colour, 0, 0), screenVertex(x + side, y, colour, 1, 0),
        screenVertex(x, y + side, colour, 0, 1), screenVertex(x + side, y + side, colour, 1, 1)};
    mDevice.SetVertexShader(kScreenFvf);
    up(D3DPT_TRIANGLESTRIP, 2, strip, sizeof(ScreenVertex));
}

void SelfTestScene::drawTriangle() {
    // The lower-left half of cell (0, 1): a strip of one triangle.
    const float top = mCell, bottom = 2 * mCell;
    // With a cell of 64 the corners are (0, 64), (0, 128) and (64, 128), which leaves the cell's
    // upper right to the background.
    const ScreenVertex triangle[3] = {screenVertex(0, top, kTriangle.rgba(), 0, 0),
        screenVertex(0, bottom, kTriangle.rgba(), 0, 0), screenVertex(mCell, bottom, kTriangle.rgba(), 0, 0)};
    mDevice.SetTexture(0, nullptr);
    mDevice.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    mDevice.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    mDevice.SetVertexShader(kScreenFvf);
    up(D3DPT_TRIANGLESTRIP, 1, triangle, sizeof(ScreenVertex));
}

void SelfTestScene::drawMesh() {
    // With identity matrices the positions in the vertex buffer are clip-space positions already.
    for (D3DTRANSFORMSTATETYPE matrix : {D3DTS_WORLD, D3DTS_VIEW, D3DTS_PROJECTION})
        mDevice.SetTransform(matrix, &kIdentity);
    D3DMATERIAL8 material{};
    material.Diffuse = {1, 0.5f, 0.25f, 1};
    mDevice.SetMaterial(&material);
    D3DLIGHT8 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {1, 1, 1, 1};
    // A unit vector. Against the normal (0, 1, 0) it gives N.L = 0.8, so the diffuse colour (1,
    // 0.5, 0.25) becomes (0.8, 0.4, 0.2), or 204, 102, 51. Ambient is set to 0 below and the
    // material's other colours are zero, so nothing else adds to it.
    light.Direction = {0, -0.8f, 0.6f};
    mDevice.SetLight(0, &light);
    mDevice.LightEnable(0, TRUE);
    mDevice.SetRenderState(D3DRS_LIGHTING, TRUE);
    mDevice.SetRenderState(D3DRS_AMBIENT, 0);
    mDevice.SetTexture(0, nullptr);
    mDevice.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    mDevice.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    mDevice.SetVertexShader(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1);
    mDevice.SetStreamSource(0, mMesh, 32);
    mDevice.SetIndices(mMeshIndexes, 0);
    if (!mEmpty)
        mDevice.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 2);
    // Back to what draw() set for the rest of the frame.
    mDevice.SetRenderState(D3DRS_LIGHTING, FALSE);
}

void SelfTestScene::drawProgram() {
    // The unit quad onto cell (2, 1): x from 0 to 0.5, y from 0.5 to 0 in clip space.
    const float rows[16] = {0.25f, 0, 0, 0.25f, 0, 0.25f, 0, 0.25f, 0, 0, 1, 0, 0, 0, 0, 1};
    const float colour[4] = {0.3f, 0.7f, 0.9f, 1};
    mDevice.SetVertexShader(mVertexProgram);
    // One row to a constant, as the vertex program takes the dot product of each with the
    // position. The first gives 0.25 * x + 0.25, which maps -1 to 0 and 1 to 0.5.
    mDevice.SetVertexShaderConstant(0, rows, 4);
    mDevice.SetPixelShader(mPixelProgram);
    mDevice.SetPixelShaderConstant(0, colour, 1);
    mDevice.SetStreamSource(0, mProgramQuad, 16);
    // The mesh's indexes serve here too: both quads have four corners in an order that 0, 1, 2 and
    // 1, 3, 2 cover.
    mDevice.SetIndices(mMeshIndexes, 0);
    if (!mEmpty)
        mDevice.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 2);
    // Without this the quads drawn later would still take the program's constant colour, as
    // drawQuad() does not reset it.
    mDevice.SetPixelShader(0);
    mDevice.SetVertexShader(kScreenFvf);
}

void SelfTestScene::drawRenderTarget() {
    IDirect3DSurface8* back = nullptr;
    IDirect3DSurface8* target = nullptr;
    if (mDevice.GetRenderTarget(&back) != D3D_OK || mTarget->GetSurfaceLevel(0, &target) != D3D_OK)
        return;
    // First pass: a quad over the whole target, in the target's pixels.
    mDevice.SetRenderTarget(target, nullptr);
    // Cleared to 0, so if the quad below is not drawn, the second pass shows black and not the
    // expected colour.
    mDevice.Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1, 0);
    drawQuad(0, 0, mCell, kRenderTarget.rgba(), nullptr);
    // The back buffer has to return before the second pass, because a texture must not be sampled
    // while it is the render target. The two references taken above are then given back.
    mDevice.SetRenderTarget(back, nullptr);
    target->Release();
    back->Release();
    // Second pass: the target sampled onto cell (0, 2).
    drawQuad(0, 2 * mCell, mCell, 0xFFFFFFFF, mTarget);
}

// Draws and presents one frame. With emptyDraws the clears, state changes and Present still
// happen, but no primitive is drawn.
void SelfTestScene::draw(bool emptyDraws) {
    mEmpty = emptyDraws;
    mDevice.ApplyStateBlock(2);
    mDevice.SetRenderState(D3DRS_ZENABLE, FALSE);
    mDevice.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    mDevice.SetRenderState(D3DRS_LIGHTING, FALSE);
    // Point sampling without mipmaps returns texel values unblended, which the comparison with
    // exact colours relies on.
    for (DWORD stage : {0u, 1u}) {
        mDevice.SetTextureStageState(stage, D3DTSS_MINFILTER, D3DTEXF_POINT);
        mDevice.SetTextureStageState(stage, D3DTSS_MAGFILTER, D3DTEXF_POINT);
        mDevice.SetTextureStageState(stage, D3DTSS_MIPFILTER, D3DTEXF_NONE);
    }
    mDevice.BeginScene();
    mDevice.Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBackground.rgba(), 1, 0);
    const auto cell = static_cast<LONG>(mCell);
    const D3DRECT rectangles[2] = {{0, 0, cell, cell}, {cell, 0, 2 * cell, cell}};
    // Clears just the two rectangles, given as left, top, right, bottom, and leaves the rest of
    // the background as it is.
    mDevice.Clear(2, rectangles, D3DCLEAR_TARGET, kRectangles.rgba(), 1, 0);
    // White as the vertex colour would stand out if the texture were not used.
    drawQuad(2 * mCell, 0, mCell, 0xFFFFFFFF, mLocked);
    drawQuad(3 * mCell, 0, mCell, 0xFFFFFFFF, mCompressed);
    drawTriangle();
    drawMesh();
    drawProgram();
    // The block sets the texture factor as the stage's colour; the quad's own colour does not show.
    mDevice.SetTexture(0, nullptr);
    // Applied right before the draw, which goes through up() because drawQuad() would overwrite
    // the stage states the block has just set. If the block had no effect, the cell would not show
    // its expected colour.
    mDevice.ApplyStateBlock(mBlock);
    mDevice.SetVertexShader(kScreenFvf);
    const float x = 3 * mCell, y = mCell;
    const ScreenVertex strip[4] = {screenVertex(x, y, 0x010203FF, 0, 0), screenVertex(x + mCell, y, 0x010203FF, 1, 0),
        screenVertex(x, y + mCell, 0x010203FF, 0, 1), screenVertex(x + mCell, y + mCell, 0x010203FF, 1, 1)};
    up(D3DPT_TRIANGLESTRIP, 2, strip, sizeof(ScreenVertex));
    // Its quads set the stage's colour argument again, so the texture factor does not carry over
    // into them.
    drawRenderTarget();
    mDevice.EndScene();
    mDevice.Present(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace tarvos::selftest
