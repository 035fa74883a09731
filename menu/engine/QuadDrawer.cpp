#include "menu/engine/QuadDrawer.h"

#include "core/Debug.h"
#include "menu/engine/Texture.h"
#include "rend/api/IRenderer.h"
#include "rend/api/VertexFormat.h"

#include <cmath>

namespace quor::tal2::menu {

QuadDrawer quadDrawer;

void flushBatchedQuads() { quadDrawer.flush(); }

void resetBatchedQuadStates() { quadDrawer.resetStates(); }

void restoreBatchedQuadStates() { quadDrawer.restoreStates(); }

void quadDrawerEnableBilinearFiltering(bool on) { quadDrawer.enableBilinearFiltering(on); }

QuadVertex toQuadVertex(const QuadCorner& corner) {
    const vyne::Vertex& vertex = corner.vertex;
    QuadVertex out;
    out.x = vertex.x;
    out.y = vertex.y;
    out.z = vertex.z;
    out.color = rend::Color32::fromUnit(vertex.color.red, vertex.color.green, vertex.color.blue, vertex.color.alpha);
    out.u = corner.u;
    out.v = corner.v;
    return out;
}

void QuadDrawer::takeState(const QuadState& state, bool offsets) {
    mState = state;
    mFilter = !state.texture ? kPoint : state.texture->isVideo() ? kLinear : mBilinear;
    const bool shifted = offsets && mFilter == kLinear && state.texture;
    const int width = shifted ? state.texture->textureWidth() : 0;
    const int height = shifted ? state.texture->textureHeight() : 0;
    mTexelOffsetU = width ? 0.5f / static_cast<float>(width) : 0.0f;
    mTexelOffsetV = height ? 0.5f / static_cast<float>(height) : 0.0f;
}

void QuadDrawer::addQuad(Texture* texture, const vyne::PaintData& data, float uLeft, float vTop, float uRight,
    float vBottom) {
    const QuadState state{texture, data.blend, data.sourceBlend, data.destinationBlend, data.alphaTest,
        data.alphaReference, data.depthTest};
    if (mCapturing) {
        takeState(state, true);
    } else if (!(state == mState)) {
        flush();
        takeState(state, false);
    }
    uRight += mTexelOffsetU;
    vBottom += mTexelOffsetV;
    // Corners top-left, top-right, bottom-right, bottom-left, as the PaintData holds them.
    const QuadCorner corners[4] = {{data.vertices[0], uLeft, vTop}, {data.vertices[1], uRight, vTop},
        {data.vertices[2], uRight, vBottom}, {data.vertices[3], uLeft, vBottom}};
    if (data.clipRect)
        drawClipped(corners, *data.clipRect);
    else
        appendQuad(corners);
}

void QuadDrawer::appendQuad(const QuadCorner (&corners)[4]) {
    if (mVertexCount + 6 > kVertexCapacity)
        flush();
    QuadVertex made[4];
    for (int i = 0; i < 4; ++i)
        made[i] = toQuadVertex(corners[i]);
    if (mState.texture && mFilter != kLinear) {
        // Point-sampled texels land on whole pixels only from whole positions.
        for (QuadVertex& vertex : made) {
            vertex.x = std::round(vertex.x);
            vertex.y = std::round(vertex.y);
        }
    } else {
        made[1].x += 0.01f;
        made[2].x += 0.01f;
    }
    // (BL, TL, TR) and (TR, BR, BL).
    static constexpr int kOrder[6] = {3, 0, 1, 1, 2, 3};
    for (int index : kOrder)
        mVertices[mVertexCount++] = made[index];
}

void QuadDrawer::drawClipped(const QuadCorner (&corners)[4], const vyne::Rectangle& clip) {
    flush();
    QuadCorner polygon[kClipCapacity];
    const int count = clipQuad(corners, clip, polygon);
    if (count < 3)
        return;
    QuadVertex fan[kClipCapacity];
    for (int i = 0; i < count; ++i)
        fan[i] = toQuadVertex(polygon[i]);
    setStates();
    if (rend::renderer)
        rend::renderer->draw(rend::BP_TRIANGLEFAN, static_cast<unsigned int>(count - 2), rend::VertexDif1SetTex2D, fan);
}

void QuadDrawer::flush() {
    if (mCapturing)
        debugError() << "try to flush between begin/end capture";
    if (mVertexCount == 0)
        return;
    setStates();
    if (rend::renderer)
        rend::renderer->draw(rend::BP_TRIANGLELIST, mVertexCount / 3, rend::VertexDif1SetTex2D, mVertices);
    mVertexCount = 0;
}

}  // namespace quor::tal2::menu
