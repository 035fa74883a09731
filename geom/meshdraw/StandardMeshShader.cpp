// The one pass of a mesh shader: the block's blending, depth, culling, lighting and second stage.
#include "geom/meshdraw/StandardMeshShaderBuilder.h"

#include "geom/meshdraw/MeshDrawGlobals.h"
#include "rend/api/IRenderStates.h"

namespace quor::tal2::geom {

// Does not enter the shader in the builder's list: endShader does that once it has made one. The
// builder is held by a smart pointer because the passes and the destructor call into it.
StandardMeshShader::StandardMeshShader(StandardMeshShaderBuilder& builder) : mName() {
    mBuilder.share(&builder);
}

// The builder lists its shaders by plain pointer, so a shader has to strike itself off before its
// memory goes. mBuilder is released after this body has run, so the call still has its target.
StandardMeshShader::~StandardMeshShader() { mBuilder->remove(this); }

void StandardMeshShader::setBlending(rend::IRenderStates& states) {
    // Depth is written only if both the shader's key and the global switch allow it; the texture
    // fade below takes no notice of either and always turns it off.
    const unsigned int depthWrite = mDepthWrite && g_depthWriteEnable ? 1 : 0;
    // The order of the cases matters: a shader with both the fade and the transparent key is drawn
    // as a fade, with the fixed alpha factors and not its own.
    if (mTextureFade) {
        states.setRenderState(D3DRS_ALPHABLENDENABLE, 1);
        states.setRenderState(D3DRS_ZWRITEENABLE, 0);
        states.setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        states.setRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        states.setRenderState(D3DRS_ALPHAREF, 0);
    } else if (mTransparent && mBuilder->getTransparentEnable()) {
        // Reached only while the builder allows transparency. With that switched off, a
        // transparent shader drops to the last case and is cut out by its alpha reference instead.
        states.setRenderState(D3DRS_ALPHABLENDENABLE, 1);
        states.setRenderState(D3DRS_ZWRITEENABLE, depthWrite);
        states.setRenderState(D3DRS_SRCBLEND, mBlendSrc);
        states.setRenderState(D3DRS_DESTBLEND, mBlendDest);
        states.setRenderState(D3DRS_ALPHAREF, 0);
    } else {
        states.setRenderState(D3DRS_ALPHABLENDENABLE, g_standardMeshBlend ? 1 : 0);
        states.setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        states.setRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        states.setRenderState(D3DRS_ZWRITEENABLE, depthWrite);
        // The batch sets the alpha test to "greater", so with a reference of 127 a texel of alpha
        // 127 is dropped and one of 128 is drawn. The two blended cases use 0, which drops only
        // wholly clear pixels.
        states.setRenderState(D3DRS_ALPHAREF, static_cast<unsigned int>(mAlphaRef));
    }
}

// Chooses what the second texture stage does with the first stage's result: multiply by the
// lightmap, mix with the environment map, or multiply by the texture factor. A fading shader never
// takes the lightmap.
void StandardMeshShader::setStage1(rend::IRenderStates& states, bool lightmapped) {
    rend::ITexture* environment = mBuilder->getEnvironmentMap();
    if (lightmapped && !mTextureFade) {
        states.setTextureIM(1, mBuilder->getLightmap());
        // The doubling makes mid-grey neutral: a lightmap value of 0.5 gives 0.5 * 2 = 1 and
        // leaves the colour as it was, while brighter values lighten it.
        states.setTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE2X);
        states.setTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
        states.setTextureStageState(1, D3DTSS_COLORARG2, D3DTA_TEXTURE);
        return;
    }
    // The map is the one the builder fetched at the start of the batch. If it is null, or either
    // global switch is on, the shader falls back to the plain texture-factor stage.
    if (mEnvMap && environment && !g_disableEnvMap && !g_disableEnvMapByMenu) {
        states.setTextureIM(1, environment);
        states.setTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT3);
        // The coordinates are reflection vectors in camera space; the stage's texture transform,
        // set by beginDrawMeshes, turns them before the three-component lookup.
        states.setTextureStageState(1, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR);
        states.setTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states.setTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_CURRENT);
        states.setTextureStageState(1, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        // The first stage's alpha is the weight of the surface colour: alpha 1 shows no
        // reflection, alpha 0.25 gives a quarter surface and three quarters environment. That
        // alpha is passed on unchanged by the operation above.
        states.setTextureStageState(1, D3DTSS_COLOROP, D3DTOP_BLENDCURRENTALPHA);
        states.setTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
        states.setTextureStageState(1, D3DTSS_COLORARG2, D3DTA_TEXTURE);
    } else {
        states.setTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
        states.setTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
        states.setTextureStageState(1, D3DTSS_COLORARG2, D3DTA_TFACTOR);
        if (mTextureFade) {
            states.setTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
            // A fade takes its alpha from the texture factor alone, so the whole block fades
            // evenly whatever alpha its texels have. Otherwise the two are multiplied.
            states.setTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TFACTOR);
            states.setTextureStageState(1, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        } else {
            states.setTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
            states.setTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_CURRENT);
            states.setTextureStageState(1, D3DTSS_ALPHAARG2, D3DTA_TFACTOR);
        }
    }
    for (unsigned int type : {D3DTSS_COLOROP, D3DTSS_ALPHAOP})
        states.setTextureStageState(2, type, D3DTOP_DISABLE);
    states.setTextureStageState(2, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.setTextureStageState(2, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.setTextureStageState(2, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.setTextureStageState(2, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}

bool StandardMeshShader::beginPass(int pass) {
    rend::IRenderStates* states = rend::renderStates;
    // Returning false means that nothing was set, either because the pass does not exist or
    // because there is no device state to set.
    if (pass != 0 || !states)
        return false;
    // The texture is bound even in a batch without states; everything after the next test is then
    // left to whoever opened the batch.
    states->setTextureIM(0, mTexture.get());
    if (mBuilder->hasNoStates())
        return true;
    // A transparent shader is never lightmapped, even while the builder has transparency switched
    // off, because the shader's own key is tested here.
    const bool lightmapped = mBuilder->getLightmap() && mBuilder->getLightmapEnable() && !mTransparent;
    setBlending(*states);
    states->setRenderState(D3DRS_CULLMODE, mTwoSided ? D3DCULL_NONE : D3DCULL_CCW);
    // Lighting and lightmap exclude each other. The lit case doubles texture times diffuse, so a
    // diffuse of 0.5 shows the texture unchanged; the other case shows the texture alone.
    if (mLighting && !lightmapped) {
        states->setRenderState(D3DRS_LIGHTING, 1);
        states->setRenderState(D3DRS_SPECULARENABLE, mLightingSpecular ? 1 : 0);
        mBuilder->useMaterial(*states, mMaterial);
        states->setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE2X);
    } else {
        states->setRenderState(D3DRS_LIGHTING, 0);
        states->setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    }
    states->setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states->setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    setStage1(*states, lightmapped);
    return true;
}

void StandardMeshShader::endPass(int pass) {
    rend::IRenderStates* states = rend::renderStates;
    // The same conditions as in beginPass, so nothing is put back where the pass set nothing.
    if (pass != 0 || !states || mBuilder->hasNoStates())
        return;
    if (mTwoSided)
        states->setRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    if (mTextureFade) {
        states->setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states->setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        states->setTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    }
    // Without this, the next shader's second texture would be looked up by reflection vectors
    // instead of the mesh's second coordinate set. It goes by the key alone, so it also runs when
    // the environment map was not used.
    if (mEnvMap) {
        states->setTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
        states->setTextureStageState(1, D3DTSS_TEXCOORDINDEX, 1);
    }
}

}  // namespace quor::tal2::geom
