#pragma once
// Rectangles drawn on the headless renderer in the pre-transformed screen format (0x1C4), with the stage
// settings its pixel rows use: vertex colours alone, or a texture point-sampled and modulated.
#include "core/SmartPtr.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/VertexFormat.h"
#include "tests/rend/SolidTexture.h"
#include "tests/support/HeadlessRenderer.h"

#include <cstring>
#include <initializer_list>
#include <vector>

namespace tarvos::test::screen {

using quor::tal2::SmartPtr;
using quor::tal2::rend::Color32;
using namespace quor::tal2::rend;

constexpr unsigned int kScreenFormat = VF_TRANSFORMED_POSITION | VF_DIFFUSE | VF_SPECULAR | VF_TEX0_2D;

// Pre-transformed, lit and textured: the screen format of 2D overlays (0x1C4).
struct ScreenVertex {
    float x, y, z, rhw;
    Color32 diffuse;
    Color32 specular;
    float u, v;
};
static_assert(sizeof(ScreenVertex) == 32);

// A pushed level that draws vertex colours alone.
inline IRenderStates& pushDiffuseStates() {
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
inline std::vector<SmartPtr<IVertexBlock>> screenBlocks(PCDX8Renderer& renderer,
    std::initializer_list<unsigned int> formats) {
    std::vector<SmartPtr<IVertexBlock>> blocks;
    renderer.beginBlockCluster("pixels", 0, 0, "");
    for (unsigned int format : formats)
        blocks.emplace_back(renderer.createVertexBlock(format, kScreenFormat, 4));
    renderer.endBlockCluster();
    return blocks;
}

// A rectangle in one colour through the renderer, with the states a 2D overlay pushes.
inline void drawRectangle(HeadlessRenderer& headless, float left, float top, float right, float bottom,
    Color32 colour) {
    IRenderStates& states = pushDiffuseStates();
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
inline void fanVertices(ScreenVertex (&out)[4], const Corner (&corners)[4], float z, Color32 colour, float right,
    float bottom) {
    for (int i = 0; i < 4; ++i)
        out[i] = {corners[i].x, corners[i].y, z, 1, colour, Color32(0, 0, 0, 0), corners[i].x < right ? 0.0f : 1.0f,
            corners[i].y < bottom ? 0.0f : 1.0f};
}

// Stage 0 modulating the texture with the vertex colour, point-sampled.
inline void modulateTexture(IRenderStates& states, ITexture* texture) {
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
inline void drawTextured(HeadlessRenderer& headless, ITexture* texture, float left, float top, float right,
    float bottom) {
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

}  // namespace tarvos::test::screen
