// The drawer's device states: what setStates sends for the current quad state, and the frame's default.
#include "menu/engine/QuadDrawer.h"

#include "menu/engine/Texture.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"

namespace quor::tal2::menu {

namespace {

void renderState(D3DRENDERSTATETYPE state, unsigned int value) { rend::renderStates->setRenderState(state, value); }

void stageState(unsigned int stage, D3DTEXTURESTAGESTATETYPE type, unsigned int value) {
    rend::renderStates->setTextureStageState(stage, type, value);
}

void colourStage(unsigned int stage, D3DTEXTUREOP op, unsigned int first, unsigned int second) {
    stageState(stage, D3DTSS_COLOROP, op);
    stageState(stage, D3DTSS_COLORARG1, first);
    stageState(stage, D3DTSS_COLORARG2, second);
}

}  // namespace

void setVertexColourStages() {
    renderState(D3DRS_TEXTUREFACTOR, 0xFFFFFFFFu);
    colourStage(0, D3DTOP_ADD, D3DTA_TEXTURE, D3DTA_TFACTOR);
    colourStage(1, D3DTOP_MODULATE, D3DTA_CURRENT, D3DTA_DIFFUSE);
}

unsigned int QuadDrawer::convertBlend(int blend) {
    static constexpr unsigned int kBlends[] = {D3DBLEND_ONE, D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCCOLOR,
        D3DBLEND_INVSRCCOLOR, D3DBLEND_DESTCOLOR, D3DBLEND_INVDESTCOLOR, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA,
        D3DBLEND_DESTALPHA, D3DBLEND_INVDESTALPHA, D3DBLEND_SRCALPHASAT};
    return blend >= 0 && blend < 12 ? kBlends[blend] : D3DBLEND_ONE;
}

unsigned int QuadDrawer::convertAlpha(int function) {
    static constexpr unsigned int kFunctions[] = {D3DCMP_ALWAYS, D3DCMP_NEVER, D3DCMP_LESS, D3DCMP_EQUAL,
        D3DCMP_LESSEQUAL, D3DCMP_NOTEQUAL, D3DCMP_GREATER, D3DCMP_GREATEREQUAL};
    return function >= 0 && function < 8 ? kFunctions[function] : D3DCMP_ALWAYS;
}

void QuadDrawer::setTextureStates() {
    Texture* texture = mState.texture;
    if (!texture) {
        rend::renderStates->setTextureIM(0, nullptr);
        colourStage(0, D3DTOP_SELECTARG1, D3DTA_DIFFUSE, D3DTA_DIFFUSE);
        colourStage(1, D3DTOP_DISABLE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
        return;
    }
    const unsigned int filter = mFilter == kLinear ? D3DTEXF_LINEAR : D3DTEXF_POINT;
    stageState(0, D3DTSS_MINFILTER, filter);
    stageState(0, D3DTSS_MAGFILTER, filter);
    stageState(0, D3DTSS_MIPFILTER, D3DTEXF_NONE);
    if (!texture->deviceTexture())
        texture->reload();
    rend::renderStates->setTextureIM(0, texture->deviceTexture());
    if (texture->isAlphaOnly()) {
        setVertexColourStages();
    } else {
        colourStage(0, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
        colourStage(1, D3DTOP_DISABLE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    }
}

bool QuadDrawer::blendChangesNothing() const {
    constexpr int kSourceAlpha = 7, kInverseSourceAlpha = 8;
    return mVertexCount > 0 && mOpaque && !mState.texture && mState.sourceBlend == kSourceAlpha &&
           mState.destinationBlend == kInverseSourceAlpha;
}

void QuadDrawer::setStates() {
    if (!rend::renderStates)
        return;
    setTextureStates();
    // Software rasterisers pay for every blended pixel, so a batch that blending leaves as it is goes unblended.
    const bool blend = mState.blend && !blendChangesNothing();
    renderState(D3DRS_ALPHABLENDENABLE, blend ? TRUE : FALSE);
    if (blend) {
        renderState(D3DRS_SRCBLEND, convertBlend(mState.sourceBlend));
        renderState(D3DRS_DESTBLEND, convertBlend(mState.destinationBlend));
    }
    // Without an alpha function the alpha test stays as an earlier quad left it.
    if (mState.alphaTest != -1) {
        renderState(D3DRS_ALPHATESTENABLE, TRUE);
        renderState(D3DRS_ALPHAFUNC, convertAlpha(mState.alphaTest));
        renderState(D3DRS_ALPHAREF, mState.alphaReference);
    }
    if (mState.depthTest != -1) {
        renderState(D3DRS_ZWRITEENABLE, TRUE);
        renderState(D3DRS_ZENABLE, TRUE);
        renderState(D3DRS_ZFUNC, convertDepth(mState.depthTest));
    } else {
        renderState(D3DRS_ZWRITEENABLE, FALSE);
        renderState(D3DRS_ZFUNC, D3DCMP_ALWAYS);
    }
}

void QuadDrawer::resetStates() {
    const bool blend = mState.blend;
    const int depthTest = mState.depthTest;
    mState = QuadState();
    mState.blend = blend;
    mState.depthTest = depthTest;
    mVertexCount = 0;
    mTexelOffsetU = mTexelOffsetV = 0;
    mFilter = kPoint;
    setStates();
}

void QuadDrawer::restoreStates() {
    // Every state the drawer sets goes through the render-state stack, which records it on its open level
    // and gives the device the earlier value back at the matching pop: nothing is left to register here.
}

}  // namespace quor::tal2::menu
