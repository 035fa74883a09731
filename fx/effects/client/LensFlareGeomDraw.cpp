/*
 * Draws lens flare sprites for the sun. LensFlareDB::drawSunFlare() has the geometry place its
 * sprites, sets up a screen-space state and calls LensFlareGeom::draw(), which adds the blending
 * and issues one draw call per sprite. Each of the two pushes the render states and pops them
 * again, so the inner settings lie on top of the outer ones and both are gone afterwards.
 */
#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "fx/effects/Flare.h"
#include "fx/effects/LensFlare.h"
#include "fx/effects/LensFlareGeom.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "rend/api/Sprite.h"

namespace quor::tal2::world {

void LensFlareGeom::loadShader() {
    // A program without a renderer (the level tools) draws nothing and asks for no shader.
    if (!rend::renderer)
        return;
    mVertexShader.reset(rend::renderer->createVertexShader(kShaderName, {LensFlareVertex::m_format}));
    if (!mVertexShader)
        debugError() << "Error loading: " << kShaderName << " vertex shader";
}

// Neither parameter is used, which is why drawSunFlare() can pass a null context.
void LensFlareGeom::draw(rend::IRenderView*, rend::IRenderContext*) {
    rend::IRenderStates* states = rend::renderStates;
    if (!gLensFlareDB.mEnabled || !states)
        return;
    states->push();
    states->setRenderState(D3DRS_ALPHABLENDENABLE, 1);
    // Additive blending scaled by alpha: a source of 0.8 with alpha 0.5 over 0.3 gives 0.8 * 0.5 +
    // 0.3 = 0.7, so a flare can only brighten what is behind it.
    states->setRenderState(D3DRS_SRCBLEND, rend::BMSourceAlpha);
    states->setRenderState(D3DRS_DESTBLEND, rend::BMOne);
    states->setRenderState(D3DRS_ALPHATESTENABLE, 1);
    // Depth writes are off so that a sprite doesn't hide anything drawn after it.
    states->setRenderState(D3DRS_ZWRITEENABLE, 0);
    // Flares of any other kind reach the pop without drawing; the name "sun" and the sun flag each
    // suffice.
    if (rend::renderer && (equalsIgnoreCase(mLensFlare.getName(), "sun") || mLensFlare.getIsSun())) {
        states->setVertexShader(mVertexShader.get());
        // Sprite i takes its texture from flare i and its corners from vertices 4i to 4i + 3, so
        // sprite 2 starts at vertex 8. Both lists have to keep the same order.
        for (int i = 0; i < mLensFlare.getTotSprites(); ++i) {
            states->setTexture(0, mLensFlare.getFlare(i)->mTexture.get());
            // A sprite's four corners are a fan of two triangles (one triangle of a list would draw half).
            rend::renderer->draw(rend::BP_TRIANGLEFAN, 2, LensFlareVertex::m_format, &mVertices[std::size_t(i) * 4]);
        }
    }
    states->pop();
}

void LensFlareDB::drawSunFlare(rend::IRenderView* view) {
    rend::IRenderStates* states = rend::renderStates;
    // The order of the tests matters: placeSprites() runs last, once the geometry and view are
    // known to exist, and a false result leaves before anything is pushed.
    if (!mEnabled || !mSunGeom || !view || !states || !mSunGeom->placeSprites(view->getViewMatrix(), view->getProjectionMatrix()))
        return;
    // The sprites stand on the screen already: over everything, either way round, unfogged, untransformed.
    states->push();
    // draw() doesn't set the depth test, culling, texture stages, fog or transforms, so what is
    // set here still holds for its sprites.
    states->setRenderState(D3DRS_ZENABLE, 0);
    states->setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Each sprite's texture times its colour, alpha too.
    states->setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states->setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states->setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states->setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    states->setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states->setTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    states->setTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states->setTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states->setRenderState(D3DRS_FOGENABLE, 0);
    Mat4 identity;
    identity.setIdentity();
    // All three matrices are the identity because placeSprites() has already applied the view and
    // projection; leaving any in place would move the sprites a second time.
    states->setTransform(D3DTS_WORLD, identity);
    states->setTransform(D3DTS_VIEW, identity);
    states->setTransform(D3DTS_PROJECTION, identity);
    mSunGeom->draw(view, nullptr);
    states->pop();
}

// Hands out the global store through its interface; the caller gets a pointer to a static object
// and must not delete it.
fx::ISunFlare* sunFlareDrawer() { return &gLensFlareDB; }

}  // namespace quor::tal2::world
