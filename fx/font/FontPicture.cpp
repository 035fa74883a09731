/*
 * Keeps a rendered copy of a text batch, so that a batch repeated unchanged can be drawn as one
 * textured quad instead of glyph by glyph. NewRendFont::endBatch drives it: a batch that fails
 * same goes to remember, and when it comes again the picture is made and then drawn. beginTarget
 * redirects rendering to a texture, moveIntoTarget shifts the quads to its corner, and endTarget
 * restores the saved target and viewport. The bounds computed in remember link these steps, giving
 * the texture's size, the shift and the place on the screen.
 */
#include "fx/font/FontPicture.h"

#include "fx/font/FontVertex.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/RenderModes.h"
#include "rend/api/TextureFlags.h"
#include "rend/api/TextureFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quor::tal2::fx {

namespace {

// The picture over everything, its texels as they are: no second pass of what the glyphs were drawn with
// (the stages after the first, fog, a texture transformation), nearest texels, the glyphs' alpha test.
void setPictureStates(rend::IRenderStates& states, rend::ITexture* picture) {
    states.setRenderState(D3DRS_ZENABLE, 0);
    states.setRenderState(D3DRS_FOGENABLE, 0);
    states.setRenderState(D3DRS_ALPHABLENDENABLE, 0);
    // Glyph texels that passed this test while the picture was made hold an alpha above 127 and
    // pass again, while the cleared background has alpha 0 and is dropped.
    states.setRenderState(D3DRS_ALPHATESTENABLE, 1);
    states.setRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    states.setRenderState(D3DRS_ALPHAREF, 127);
    states.setTexture(0, picture);
    states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.setTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
    states.setTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
    states.setTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_NONE);
    states.setTextureStageState(0, D3DTSS_TEXCOORDINDEX, 0);
    states.setTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    states.setTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.setTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

// Rounds up to a power of two, at least 1 and at most 32768: 300 becomes 512, and 0 becomes 1.
unsigned int pictureSide(unsigned int side) {
    unsigned int power = 1;
    while (power < side && power < (1u << 15))
        power <<= 1;
    return power;
}

}  // namespace

FontPicture::FontPicture() = default;
FontPicture::~FontPicture() = default;

bool FontPicture::viewport(unsigned int (&into)[4]) {
    // endBatch reaches draw after same has succeeded, and so after this test, which is why draw
    // uses both pointers unchecked.
    if (!rend::renderer || !rend::renderStates)
        return false;
    rend::renderer->getViewport(into[0], into[1], into[2], into[3]);
    // The viewport must start at the origin, since the bounds are clamped between 0 and its width
    // and height.
    return into[0] == 0 && into[1] == 0 && into[2] > 0 && into[3] > 0;
}

bool FontPicture::same(const std::vector<unsigned char>& quads, const rend::ITexture* fontTexture) const {
    unsigned int now[4];
    // The byte comparison comes last as the costliest test. It covers position, depth, colour and
    // texture coordinates, so a change in any of them counts as a new batch.
    return !mQuads.empty() && fontTexture == mFontTexture && viewport(now) && std::equal(now, now + 4, mViewport) &&
           quads == mQuads;
}

bool FontPicture::remember(const std::vector<unsigned char>& quads, const rend::ITexture* fontTexture) {
    forget();
    if (!viewport(mViewport))
        return false;
    // A copy is needed because drawing empties the caller's batch, and the next one is compared
    // with these bytes.
    mQuads = quads;
    mFontTexture = fontTexture;
    const auto* vertex = reinterpret_cast<const FontVertex*>(quads.data());
    const std::size_t count = quads.size() / sizeof(FontVertex);
    // Starting from the opposite edges keeps left no greater than right. Text wholly off the
    // screen ends with an empty range, such as 0 to 0, and not a negative one.
    float left = float(mViewport[2]), top = float(mViewport[3]), right = 0, bottom = 0;
    for (std::size_t i = 0; i < count; ++i, ++vertex) {
        left = std::min(left, vertex->x);
        right = std::max(right, vertex->x);
        top = std::min(top, vertex->y);
        bottom = std::max(bottom, vertex->y);
    }
    // Rounded outward to whole pixels: x from 10.4 to 50.2 becomes 10 to 51.
    mBounds[0] = std::max(0.0f, std::floor(left));
    mBounds[1] = std::max(0.0f, std::floor(top));
    mBounds[2] = std::min(float(mViewport[2]), std::ceil(right));
    mBounds[3] = std::min(float(mViewport[3]), std::ceil(bottom));
    return true;
}

bool FontPicture::beginTarget() {
    rend::IRenderer& renderer = *rend::renderer;
    // Sides of powers of two (the rasteriser samples a texture of other sides many times slower), as large as
    // the bounds; a target large enough is kept.
    const unsigned int size[2] = {pictureSide(unsigned(mBounds[2] - mBounds[0])),
        pictureSide(unsigned(mBounds[3] - mBounds[1]))};
    if (!mTarget || mTargetSize[0] < size[0] || mTargetSize[1] < size[1]) {
        // A renderer that made none is not asked again.
        if (mRefused)
            return false;
        // Each side keeps the larger of old and new: a 512 by 64 target that must hold 256 by 128
        // becomes 512 by 128, so alternating batches do not recreate it every time.
        mTarget.reset(renderer.createTexture2D(int(std::max(size[0], mTargetSize[0])),
            int(std::max(size[1], mTargetSize[1])), 1, rend::TF_ARGB_8888, rend::DTF_RENDER_TARGET, std::string(),
            nullptr));
        mRefused = !mTarget;
        if (mRefused)
            return false;
        mTargetSize[0] = std::max(size[0], mTargetSize[0]);
        mTargetSize[1] = std::max(size[1], mTargetSize[1]);
    }
    // Saved for endTarget; a second call before it would overwrite the saved target with the
    // picture's own.
    renderer.getRenderTarget(&mSavedColour, &mSavedDepth);
    renderer.setRenderTarget(mTarget.get(), nullptr);
    renderer.setViewport(0, 0, mTargetSize[0], mTargetSize[1]);
    renderer.clearSurface(rend::CLEAR_TARGET, 0, 1.0f, 0);
    return true;
}

void FontPicture::moveIntoTarget(std::vector<unsigned char>& quads) const {
    auto* vertex = reinterpret_cast<FontVertex*>(quads.data());
    for (std::size_t i = 0; i < quads.size() / sizeof(FontVertex); ++i, ++vertex) {
        // The shift is a whole number of pixels, so a glyph at 10.4 lands at 0.4 and samples its
        // texture just as on the screen.
        vertex->x -= mBounds[0];
        vertex->y -= mBounds[1];
    }
}

void FontPicture::endTarget() {
    rend::IRenderer& renderer = *rend::renderer;
    renderer.setRenderTarget(mSavedColour, mSavedDepth);
    // Set after the target, because in Direct3D 8 changing the render target resets the viewport.
    renderer.setViewport(mViewport[0], mViewport[1], mViewport[2], mViewport[3]);
}

bool FontPicture::draw(rend::IVertexBlock& block) const {
    // Nothing lies on the screen, so the batch counts as drawn.
    if (mBounds[2] <= mBounds[0] || mBounds[3] <= mBounds[1])
        return true;
    const float width = float(mTargetSize[0]), height = float(mTargetSize[1]);
    const rend::Color32 white = rend::Color32::fromArgb(0xFFFFFFFF);
    const auto corner = [&](float x, float y) {
        // Texture coordinates divide by the target's size, not the bounds' size: bounds 300 wide
        // in a target of 512 end at 300 / 512, about 0.586.
        return FontVertex{x, y, 0.0f, 1.0f, white, (x - mBounds[0]) / width, (y - mBounds[1]) / height};
    };
    const FontVertex corners[4] = {corner(mBounds[0], mBounds[1]), corner(mBounds[2], mBounds[1]),
        corner(mBounds[2], mBounds[3]), corner(mBounds[0], mBounds[3])};
    void* memory = nullptr;
    // The quad goes through the font's own vertex block and replaces what was written at its
    // start.
    if (!block.lock(&memory, 0, 6 * sizeof(FontVertex)) || !memory)
        return false;
    auto* quad = static_cast<FontVertex*>(memory);
    for (int index : {0, 1, 2, 0, 2, 3})
        *quad++ = corners[index];
    if (!block.unlock(true))
        return false;
    rend::IRenderer& renderer = *rend::renderer;
    rend::renderStates->push();
    setPictureStates(*rend::renderStates, mTarget.get());
    renderer.setVertexBlock(&block, 0);
    // Text appears even while drawing is switched off, so the switch is forced on for this call
    // and then put back.
    const bool drawing = renderer.getDrawEnable();
    renderer.setDrawEnable(true);
    renderer.drawBlock(rend::BP_TRIANGLELIST, 0, 2);
    renderer.setDrawEnable(drawing);
    rend::renderStates->pop();
    return true;
}

}  // namespace quor::tal2::fx
