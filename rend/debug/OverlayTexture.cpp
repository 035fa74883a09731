/*
 * Draws a texture as two screen-space triangles. The setters only store values and mark what
 * changed; draw pushes the states, sets them, brings the vertices up to date for the current
 * viewport, draws and pops.
 */
#include "rend/debug/OverlayTexture.h"

#include "core/Matrix4.h"
#include "rend/api/Color32.h"
#include "rend/api/ITexture2D.h"
#include "rend/debug/DebugDraw.h"
#include "rend/states/States.h"

namespace quor::tal2::rend {

namespace {

// Engine vertex format 0x404: a transformed position and one texture coordinate set, 24 bytes.
struct ScreenTexVertex {
    // The position is already in pixels, so no matrix applies to it; rhw is the reciprocal of the
    // homogeneous w, and 1 means no perspective.
    float x, y, z, rhw, u, v;
};
static_assert(sizeof(ScreenTexVertex) == 24);

constexpr unsigned int kScreenTexVertexFormat = 0x404;

// 255 x alpha truncated, alpha held to 0..1 (NaN as 0) so that 1.5 is opaque rather than 126.
std::uint8_t alphaByte(float alpha) {
    // A NaN fails both comparisons and so ends as 0. An alpha of 0.5 gives 127.5, stored as 127.
    const float unit = alpha > 1.0f ? 1.0f : alpha > 0.0f ? alpha : 0.0f;
    return static_cast<std::uint8_t>(unit * 255.0f);
}

// The point a fraction of the way from start to start + extent.
float along(float start, float extent, float fraction) { return start * (1 - fraction) + (start + extent) * fraction; }

}  // namespace

OverlayTexture::OverlayTexture(ITexture2D* texture, const Vec2& position, const Vec2& size, BlendMode mode, float alpha)
    : mPosition(position), mSize(size), mBlendMode(mode), mBlendingAlpha(alpha), mTexture(texture) {
    // An early attempt whose result may be false; draw calls the method again, so an overlay made
    // before the renderer can still get its block later.
    initVertexBlocks();
}

OverlayTexture::~OverlayTexture() = default;

void OverlayTexture::setPosition(const Vec2& position) {
    // An unchanged position leaves the flag alone, so setting the same place every frame costs no
    // vertex rebuild.
    if (position == mPosition)
        return;
    mPosition = position;
    mPositionChanged = true;
}

void OverlayTexture::setSize(const Vec2& size) {
    if (size == mSize)
        return;
    mSize = size;
    mSizeChanged = true;
}

void OverlayTexture::initRenderStates() {
    States::setFogEnable(false);
    States::setDepthBufferMode(DBMOff);
    States::setAlphaBlendEnable(true);
    States::setTextureMatrix(0, Mat4::getIdentity());
    States::setTextureFilter(0, TFPoint, TFPoint, TFPoint);
    States::setTexture(0, mTexture);
    // Only the alpha of the factor carries a value; the two alpha modes below read it through
    // kTextureArgFactor.
    States::setTextureFactor(Color32(0, 0, 0, alphaByte(mBlendingAlpha)));
    switch (mBlendMode) {
    case OBMAdd:
        States::setAlphaCombine(0, TCODisable, kTextureArgTexture, kTextureArgDiffuse);
        // Source and destination both count in full, so the texture's colour is added to the
        // screen and black texels change nothing.
        States::setBlendMode(BMOne, BMOne);
        break;
    case OBMConstantAlpha:
        // The factor alone supplies the alpha, whatever the texture's own alpha is.
        States::setAlphaCombine(0, TCOSelectArg1, kTextureArgFactor, kTextureArgDiffuse);
        States::setAlphaCombine(1, TCODisable, kTextureArgTexture, kTextureArgDiffuse);
        States::setBlendMode(BMSourceAlpha, BMInvSourceAlpha);
        break;
    case OBMTextureAlpha:
        // The texture's alpha is scaled by the factor: a texel alpha of 0.5 with a blending alpha
        // of 0.5 covers a quarter.
        States::setAlphaCombine(0, TCOModulate, kTextureArgTexture, kTextureArgFactor);
        States::setAlphaCombine(1, TCODisable, kTextureArgTexture, kTextureArgDiffuse);
        States::setBlendMode(BMSourceAlpha, BMInvSourceAlpha);
        break;
    }
}

bool OverlayTexture::initVertexBlocks() {
    if (!renderer)
        return false;
    if (!mBlock)
        mBlock = makeDynamicBlock("", kScreenTexVertexFormat, 6);
    if (!mBlock)
        return false;
    Viewport now;
    renderer->getViewport(now.x, now.y, now.width, now.height);
    // The vertices hold pixels, not fractions, so a viewport change makes them stale just as a
    // move does.
    if (!mSizeChanged && !mPositionChanged && now == mViewport)
        return true;
    mViewport = now;
    mSizeChanged = mPositionChanged = false;
    const float x = float(now.x), w = float(now.width), y = float(now.y), h = float(now.height);
    // In a viewport at x 0 and 640 wide, a position of 0.25 and a size of 0.5 give left 160 and
    // right 480.
    const float left = along(x, w, mPosition.x), right = along(x, w, mPosition.x + mSize.x);
    const float top = along(y, h, mPosition.y), bottom = along(y, h, mPosition.y + mSize.y);
    auto* v = lockVertices<ScreenTexVertex>(mBlock.get());
    if (!v)
        return false;
    // Two triangles share the diagonal from top left to bottom right; a triangle list has no
    // shared vertices, so those two corners are written twice.
    v[0] = {left, top, 0, 1, 0, 0};
    v[1] = {right, top, 0, 1, 1, 0};
    v[2] = {right, bottom, 0, 1, 1, 1};
    v[3] = {right, bottom, 0, 1, 1, 1};
    v[4] = {left, bottom, 0, 1, 0, 1};
    v[5] = {left, top, 0, 1, 0, 0};
    mBlock->unlock(true);
    return true;
}

void OverlayTexture::draw() {
    if (!renderer)
        return;
    States::push();
    initRenderStates();
    initVertexBlocks();
    if (mBlock) {
        renderer->setVertexBlock(mBlock.get(), 0);
        renderer->drawBlock(BP_TRIANGLELIST, 0, 2);
    }
    States::pop();
}

}  // namespace quor::tal2::rend
