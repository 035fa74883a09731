#pragma once
// Every menu picture and character is a quad: the drawer batches consecutive quads of one state (texture,
// blend, alpha test, depth test) into one triangle list for the renderer, draws a clipped quad on its own
// as a fan, and in capture mode keeps the quads for the quad output cache instead of drawing them.
#include "menu/engine/QuadClip.h"
#include "rend/api/Color32.h"

#include <cstdint>

namespace quor::vyne {
struct PaintData;
}

namespace quor::tal2::menu {

class Texture;

// One batch vertex in the renderer's VertexDif1SetTex2D format; the colour is the bytes red, green, blue,
// alpha.
struct QuadVertex {
    float x = 0, y = 0, z = 0;
    rend::Color32 color;
    float u = 0, v = 0;
};
static_assert(sizeof(QuadVertex) == 24);

// What a run of quads drawn in one call shares.
struct QuadState {
    Texture* texture = nullptr;
    bool blend = true;
    int sourceBlend = 7;
    int destinationBlend = 8;
    int alphaTest = -1;
    unsigned char alphaReference = 0;
    int depthTest = -1;
    bool operator==(const QuadState&) const = default;
};

class QuadDrawer {
public:
    static constexpr unsigned int kQuadCapacity = 4096;
    static constexpr unsigned int kVertexCapacity = kQuadCapacity * 6;

    // (uLeft, vTop) is the texture coordinate of the top-left corner, (uRight, vBottom) of the bottom-right.
    void addQuad(Texture* texture, const vyne::PaintData& data, float uLeft, float vTop, float uRight, float vBottom);
    void flush();
    void setStates();
    // The frame's default state: no texture, normal blending, no alpha function, point filtering.
    void resetStates();
    void restoreStates();
    // Linear filtering of ordinary textures from the next state change on.
    void enableBilinearFiltering(bool on) { mBilinear = on ? kLinear : kPoint; }

    // The framework's blend and comparison numbers as Direct3D's.
    static unsigned int convertBlend(int blend);
    static unsigned int convertAlpha(int function);
    static unsigned int convertDepth(int function) { return convertAlpha(function); }

    // The capture side, for the quad output cache.
    bool isCapturing() const { return mCapturing; }
    void setCapturing(bool on) { mCapturing = on; }
    unsigned int vertexCount() const { return mVertexCount; }
    const QuadVertex* vertices() const { return mVertices; }
    // Forgets the batch without drawing it (the cache took it).
    void dropVertices() { mVertexCount = 0; }
    const QuadState& state() const { return mState; }
    int filter() const { return mFilter; }

private:
    static constexpr int kPoint = 1;
    static constexpr int kLinear = 2;

    void takeState(const QuadState& state, bool offsets);
    void appendQuad(const vyne::PaintData& data, float uLeft, float vTop, float uRight, float vBottom);
    void drawClipped(const QuadCorner (&corners)[4], const vyne::Rectangle& clip);
    void setTextureStates();
    // Blending an untextured batch whose every corner is opaque by its alpha changes no pixel.
    bool blendChangesNothing() const;

    bool mCapturing = false;
    unsigned int mVertexCount = 0;
    bool mOpaque = true;  // every corner of the batch has alpha 1
    QuadVertex mVertices[kVertexCapacity];
    QuadState mState;
    int mFilter = kPoint;
    int mBilinear = kPoint;
    float mTexelOffsetU = 0, mTexelOffsetV = 0;
};

// The program's one drawer.
extern QuadDrawer quadDrawer;

void flushBatchedQuads();
void resetBatchedQuadStates();
void restoreBatchedQuadStates();
void quadDrawerEnableBilinearFiltering(bool on);

// The texture stages of text: the texture's colour saturated to white by the texture factor, so the vertex
// colour shows with the texture's alpha.
void setVertexColourStages();

// A corner in the batch format.
QuadVertex toQuadVertex(const QuadCorner& corner);

}  // namespace quor::tal2::menu
