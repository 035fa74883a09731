// The water shader's passes: two scrolled layers, the specular highlight from the half-vector cube map
// dotted with the normal map, or one layer.
#include "geom/terrain/patchdraw/PatchTerrainShader.h"

#include "core/Debug.h"
#include "geom/api/ITerrain.h"
#include "geom/terrain/patchdraw/PatchShaderBuilder.h"
#include "geom/terrain/patchdraw/StageStates.h"
#include "geom/terrain/patchdraw/WaterPatch.h"
#include "platform/mac/D3D8.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderStates.h"

#include <algorithm>
#include <bit>

namespace quor::tal2::geom {

namespace {

// Turns the builder's current render method into Direct3D 8 stage, blend and texture states, one
// pass at a time. getPassCount says how many passes to run and beginPass sets up one of them; both
// ask the builder anew, so the method must not change between them. The passes go through the
// shared render-state stack and undo nothing themselves, so what one pass sets is still in force
// in the next. Under method 0 the specular pass builds on that.
void setOperations(rend::IRenderStates& states, unsigned int stage, unsigned int op, unsigned int a1, unsigned int a2) {
    setStageOperations(states, stage, op, op, a1, a2);
}

// A disabled colour operation ends the stage cascade in Direct3D, so later stages need no settings
// of their own.
void disable(rend::IRenderStates& states, unsigned int stage) {
    states.setTextureStageState(stage, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.setTextureStageState(stage, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

void addressing(rend::IRenderStates& states, unsigned int stage, unsigned int uv, unsigned int w) {
    setAddressing(states, stage, uv, uv, w);
}

// Read again for each pass, so a change to the setting reaches the next pass drawn. Without a
// terrain or water it counts as off.
bool atiFixOn() {
    WaterPatch* water = terrainBase ? terrainBase->getWaterPatches() : nullptr;
    return water && water->useATIWin98Fix;
}

}  // namespace

PatchTerrainShader::PatchTerrainShader(PatchShaderBuilder& builder) : mBuilder(&builder) { builder.addRef(); }

PatchTerrainShader::~PatchTerrainShader() {
    // After detach the pointer is null, and the builder is neither told nor released.
    if (!mBuilder)
        return;
    // Leaving the list comes before the release, which may give up the last reference to the
    // builder.
    mBuilder->remove(this);
    mBuilder->release();
}

// An unknown method or a detached shader still reports one pass; beginPass then refuses it.
int PatchTerrainShader::getPassCount() { return mBuilder && mBuilder->getRenderMethod() == 0 ? 2 : 1; }

void PatchTerrainShader::setWorldMatrix(const Mat4& matrix) {
    if (rend::renderStates)
        rend::renderStates->setTransform(D3DTS_WORLD, matrix);
}

// True only when the pass exists for the current method and its states were set: method 0 accepts
// 0 and 1, methods 1 and 2 accept only 0.
bool PatchTerrainShader::beginPass(int pass) {
    rend::IRenderStates* states = rend::renderStates;
    if (!states || !mBuilder)
        return false;
    switch (mBuilder->getRenderMethod()) {
    case 0:
        if (pass == 0)
            twoLayerPass(*states, atiFixOn());
        else if (pass == 1)
            specularPass(*states, atiFixOn());
        return pass == 0 || pass == 1;
    case 1:
        if (pass == 0)
            twoLayerPass(*states, atiFixOn());
        return pass == 0;
    case 2:
        if (pass == 0)
            singleLayerPass(*states);
        return pass == 0;
    default:
        debugError() << "Illegal render method!";
        return false;
    }
}

void PatchTerrainShader::twoLayerPass(rend::IRenderStates& states, bool atiFix) {
    addressing(states, 0, D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP);
    addressing(states, 1, D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP);
    // Under method 0 the specular pass follows and turns depth writing on again. Method 1 has no
    // second pass and leaves depth writing as it finds it.
    if (mBuilder->getRenderMethod() == 0)
        states.setRenderState(D3DRS_ZWRITEENABLE, 0);
    states.setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states.setRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    setOperations(states, 0, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    // The choice applies to alpha as well as colour, since setOperations gives both the same
    // operation. Layers of 0.5 and 0.4 give 0.9 when added, 0.2 when multiplied.
    setOperations(states, 1, mBuilder->getAddBlendEnable() ? D3DTOP_ADD : D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_CURRENT);
    disable(states, 2);
    states.setTexture(0, mBuilder->getTexture(0));
    states.setTexture(1, mBuilder->getTexture(1));
    states.setTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    states.setTransform(D3DTS_TEXTURE0, mBuilder->getTextureMatrix(PTMLayer1));
    // Both layers read coordinate set 0 and differ only by their matrices, which lets them scroll
    // and tile apart. With the fix on, stage 1 keeps the coordinate settings it already has.
    if (!atiFix) {
        states.setTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
        states.setTransform(D3DTS_TEXTURE1, mBuilder->getTextureMatrix(PTMLayer2));
        states.setTextureStageState(1, D3DTSS_TEXCOORDINDEX, 0);
    }
}

void PatchTerrainShader::specularPass(rend::IRenderStates& states, bool atiFix) {
    states.setRenderState(D3DRS_ZWRITEENABLE, 1);
    addressing(states, 0, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP);
    auto colour = [&states](unsigned int stage, unsigned int op, unsigned int a1, unsigned int a2) {
        states.setTextureStageState(stage, D3DTSS_COLOROP, op);
        states.setTextureStageState(stage, D3DTSS_COLORARG1, a1);
        states.setTextureStageState(stage, D3DTSS_COLORARG2, a2);
    };
    colour(0, D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_TEXTURE);
    // The dot product reads both colours as signed vectors, with 0.5 standing for zero: two texels
    // of (0.5, 0.5, 1) point the same way and give full brightness.
    colour(1, D3DTOP_DOTPRODUCT3, D3DTA_TEXTURE, D3DTA_CURRENT);
    colour(2, D3DTOP_MODULATE, D3DTA_TFACTOR, D3DTA_CURRENT);
    states.setTextureStageState(3, D3DTSS_COLOROP, D3DTOP_DISABLE);
    // Alpha is the vertex alpha in the last stage, so the highlight fades with the water's own
    // transparency.
    for (unsigned int stage = 0; stage < 3; ++stage) {
        states.setTextureStageState(stage, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states.setTextureStageState(stage, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    }
    states.setTextureStageState(3, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.setTexture(0, mBuilder->getTexture(3));
    states.setTexture(1, mBuilder->getTexture(2));
    // A cube map is looked up by direction, so three coordinates are transformed here, not two.
    states.setTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT3);
    states.setTransform(D3DTS_TEXTURE0, mBuilder->getTextureMatrix(PTMReflection));
    states.setTextureStageState(0, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR);
    // The transform flags of stage 1 are not set here; they carry over from the two-layer pass,
    // which has to come first.
    if (!atiFix) {
        states.setTransform(D3DTS_TEXTURE1, mBuilder->getTextureMatrix(PTMNormalmap));
        states.setTextureStageState(1, D3DTSS_TEXCOORDINDEX, 0);
    }
    rend::Color32 factor(mBuilder->getWaterSpecularColor());
    factor.alpha = 255;
    states.setRenderState(D3DRS_TEXTUREFACTOR, factor.deviceValue());
    states.setRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    // The highlight is added to what the first pass drew and can only brighten it.
    states.setRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    // Sharper normal map levels are chosen as the camera gets lower: height 0 gives -5, height 10
    // gives -2, and from about 16.7 up the bias is 0.
    const float bias = std::min(0.0f, 0.3f * mBuilder->getCameraHeight() - 5);
    // The state takes the float's bit pattern in an integer, so the value must not be converted
    // numerically.
    states.setTextureStageState(1, D3DTSS_MIPMAPLODBIAS, std::bit_cast<unsigned int>(bias));
}

// Blending, depth writing and coordinate transforms stay as the caller left them.
void PatchTerrainShader::singleLayerPass(rend::IRenderStates& states) {
    addressing(states, 0, D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP);
    states.setTexture(0, mBuilder->getTexture(0));
    setOperations(states, 0, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE);
    disable(states, 1);
}

}  // namespace quor::tal2::geom
