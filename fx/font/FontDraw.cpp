// Drawing a text: its quads written into the shared block from offset 0, then one draw call under states of
// its own, even while the renderer's drawing is switched off. A batch gathers its lines' quads and writes them
// into the block with one lock and one draw at its end (or when a block is full).
#include "fx/font/NewRendFont.h"

#include "fx/font/FontVertex.h"

#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture2D.h"

#include <cstring>

namespace quor::tal2::fx {

namespace {

static_assert(sizeof(FontVertex) == NewRendFont::kVertexBytes);

void setTextStates(rend::IRenderStates& states, rend::ITexture* texture, const FontMetrics& metrics) {
    states.setRenderState(D3DRS_ZENABLE, 0);
    states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    states.setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.setTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    states.setTexture(0, texture);
    states.setRenderState(D3DRS_ALPHABLENDENABLE, metrics.alphaBlend ? 1 : 0);
    states.setRenderState(D3DRS_ALPHATESTENABLE, metrics.alphaTest ? 1 : 0);
    if (metrics.alphaBlend) {
        states.setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        states.setRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    } else if (metrics.alphaTest) {
        states.setRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
        states.setRenderState(D3DRS_ALPHAREF, 127);
    } else {
        states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    }
}

}  // namespace

unsigned int NewRendFont::writeQuads(void* memory, float& penX, float penY, const char* text, unsigned int length) {
    auto* vertices = static_cast<FontVertex*>(memory);
    unsigned int glyphs = 0;
    const float bottom = penY + static_cast<float>(mMetrics.height) * mScale.y;
    for (unsigned int i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == ' ') {
            penX += static_cast<float>(mMetrics.spaceWidth) * mScale.x;
            continue;
        }
        const FontGlyph& glyph = mGlyphs[c];
        const float right = penX + glyph.width * mScale.x;
        const FontVertex corners[4] = {
            {penX, penY, mDepth, 1.0f, mColor, glyph.u, glyph.v},
            {right, penY, mDepth, 1.0f, mColor, glyph.uRight, glyph.v},
            {right, bottom, mDepth, 1.0f, mColor, glyph.uRight, glyph.vBottom},
            {penX, bottom, mDepth, 1.0f, mColor, glyph.u, glyph.vBottom},
        };
        FontVertex* quad = vertices + std::size_t(glyphs) * kVerticesPerCharacter;
        for (int corner : {0, 1, 2, 0, 2, 3})
            *quad++ = corners[corner];
        ++glyphs;
        penX += (glyph.width + static_cast<float>(mMetrics.betweenWidth)) * mScale.x;
    }
    return glyphs;
}

bool NewRendFont::drawPart(float& penX, float penY, const char* text, unsigned int length) {
    const std::size_t characterBytes = std::size_t(kVerticesPerCharacter) * kVertexBytes;
    if (mBatching) {
        // Gathered apart from the block: a lock of the shared (dynamic) block hands out a fresh range each time,
        // so the batch goes into it with one lock at its end.
        if (mBatched.size() / characterBytes + length > kBlockCharacters)
            drawPending();
        const std::size_t from = mBatched.size();
        mBatched.resize(from + length * characterBytes);
        const unsigned int glyphs = writeQuads(mBatched.data() + from, penX, penY, text, length);
        mBatched.resize(from + glyphs * characterBytes);
        return true;
    }
    void* memory = nullptr;
    const unsigned int bytes = length * kVerticesPerCharacter * kVertexBytes;
    if (!mBlock || !mBlock->lock(&memory, 0, bytes) || !memory)
        return false;
    std::memset(memory, 0, bytes);
    const unsigned int glyphs = writeQuads(memory, penX, penY, text, length);
    if (!mBlock->unlock(true))
        return false;
    // No glyph to draw: a count of 0 would draw the whole block.
    if (glyphs > 0)
        drawQuads(glyphs);
    return true;
}

void NewRendFont::endBatch() {
    mBatching = false;
    // Alpha-tested unblended glyphs: a batch the same as the one before is drawn from a picture of it, made when
    // it comes the second time; a batch that changes every time is drawn as it is.
    const bool pictured = mMetrics.alphaTest && !mMetrics.alphaBlend && mBlock && !mBatched.empty() &&
                          mBatched.size() <= kBlockCharacters * kVerticesPerCharacter * kVertexBytes;
    if (!pictured) {
        mPicture.forget();
    } else if (!mPicture.same(mBatched, mTexture.get())) {
        mPicture.remember(mBatched, mTexture.get());
    } else if (mPicture.made() || mPicture.make(mBatched, [this] { return drawPending(); })) {
        mBatched.clear();
        if (mPicture.draw(*mBlock))
            return;
    }
    drawPending();
}

bool NewRendFont::drawPending() {
    const auto bytes = static_cast<unsigned int>(mBatched.size());
    void* memory = nullptr;
    bool drawn = false;
    // No glyph to draw: a count of 0 would draw the whole block.
    if (bytes > 0 && mBlock && mBlock->lock(&memory, 0, bytes) && memory) {
        std::memcpy(memory, mBatched.data(), bytes);
        drawn = mBlock->unlock(true);
        if (drawn)
            drawQuads(bytes / (kVerticesPerCharacter * kVertexBytes));
    }
    mBatched.clear();
    return drawn;
}

void NewRendFont::drawQuads(unsigned int glyphs) {
    if (!rend::renderer)
        return;
    rend::IRenderer& renderer = *rend::renderer;
    if (rend::renderStates) {
        rend::renderStates->push();
        setTextStates(*rend::renderStates, mTexture.get(), mMetrics);
    }
    renderer.setVertexBlock(mBlock.get(), 0);
    const bool drawing = renderer.getDrawEnable();
    renderer.setDrawEnable(true);
    renderer.drawBlock(rend::BP_TRIANGLELIST, 0, glyphs * 2);
    renderer.setDrawEnable(drawing);
    if (rend::renderStates)
        rend::renderStates->pop();
}

}  // namespace quor::tal2::fx
