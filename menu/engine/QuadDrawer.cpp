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

namespace {

rend::Color32 packColour(const vyne::Color& colour) {
    return rend::Color32::fromUnit(colour.red, colour.green, colour.blue, colour.alpha);
}

bool sameColour(const vyne::Color& a, const vyne::Color& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// std::round (halves away from zero, the sign kept) without the library call it costs per corner.
float roundHalfAway(float value) {
    // From 2^23 on every float is whole; NaN stays as it is.
    if (!(std::fabs(value) < 8388608.0f))
        return value;
    const float whole = static_cast<float>(static_cast<int>(value));
    const float rest = value - whole;
    const float rounded = rest >= 0.5f ? whole + 1 : rest <= -0.5f ? whole - 1 : whole;
    return std::copysign(rounded, value);
}

}  // namespace

QuadVertex toQuadVertex(const QuadCorner& corner) {
    const vyne::Vertex& vertex = corner.vertex;
    return QuadVertex{vertex.x, vertex.y, vertex.z, packColour(vertex.color), corner.u, corner.v};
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
    if (!data.clipRect) {
        appendQuad(data, uLeft, vTop, uRight, vBottom);
        return;
    }
    // Corners top-left, top-right, bottom-right, bottom-left, as the PaintData holds them.
    const QuadCorner corners[4] = {{data.vertices[0], uLeft, vTop}, {data.vertices[1], uRight, vTop},
        {data.vertices[2], uRight, vBottom}, {data.vertices[3], uLeft, vBottom}};
    drawClipped(corners, *data.clipRect);
}

void QuadDrawer::appendQuad(const vyne::PaintData& data, float uLeft, float vTop, float uRight, float vBottom) {
    if (mVertexCount + 6 > kVertexCapacity)
        flush();
    const vyne::Vertex* in = data.vertices;
    mOpaque = (mVertexCount == 0 || mOpaque) && in[0].color.alpha >= 1 && in[1].color.alpha >= 1 &&
              in[2].color.alpha >= 1 && in[3].color.alpha >= 1;
    // Corners top-left, top-right, bottom-right, bottom-left, as the PaintData holds them. Each field is
    // written on its own: a whole vertex read back from a staging copy would wait on its separate stores.
    float x[4] = {in[0].x, in[1].x, in[2].x, in[3].x};
    float y[4] = {in[0].y, in[1].y, in[2].y, in[3].y};
    if (mState.texture && mFilter != kLinear) {
        // Point-sampled texels land on whole pixels only from whole positions.
        for (int i = 0; i < 4; ++i) {
            x[i] = roundHalfAway(x[i]);
            y[i] = roundHalfAway(y[i]);
        }
    } else {
        x[1] += 0.01f;
        x[2] += 0.01f;
    }
    // A quad is mostly of one colour: each corner packs only a colour unlike the one before.
    const rend::Color32 c0 = packColour(in[0].color);
    const rend::Color32 c1 = sameColour(in[1].color, in[0].color) ? c0 : packColour(in[1].color);
    const rend::Color32 c2 = sameColour(in[2].color, in[1].color) ? c1 : packColour(in[2].color);
    const rend::Color32 c3 = sameColour(in[3].color, in[2].color) ? c2 : packColour(in[3].color);
    QuadVertex* out = mVertices + mVertexCount;
    const auto put = [&](int at, int corner, rend::Color32 colour, float u, float v) {
        QuadVertex& vertex = out[at];
        vertex.x = x[corner];
        vertex.y = y[corner];
        vertex.z = in[corner].z;
        vertex.color = colour;
        vertex.u = u;
        vertex.v = v;
    };
    // (BL, TL, TR) and (TR, BR, BL).
    put(0, 3, c3, uLeft, vBottom);
    put(1, 0, c0, uLeft, vTop);
    put(2, 1, c1, uRight, vTop);
    put(3, 1, c1, uRight, vTop);
    put(4, 2, c2, uRight, vBottom);
    put(5, 3, c3, uLeft, vBottom);
    mVertexCount += 6;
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
