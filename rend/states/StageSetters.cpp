// The texture-stage setters and the restore of a state from the level that recorded it.
#include "rend/states/DeviceWrites.h"

namespace quor::tal2::rend {

using namespace devicewrites;

// Shared by the states made of three values per stage. The fields name three arrays of the device
// cache and types the matching device states, so both have to list them in the same order:
// types[0] receives a, types[1] b and types[2] c. False means that the stage was refused and
// nothing was changed.
template <class A, class B, class C>
bool States::writeStage(unsigned int stage, const StageFields<A, B, C>& fields, const unsigned int (&types)[3], A a,
    B b, C c) {
    // Has to come first, since the stage indexes the cache arrays without a further check.
    if (!stageOk(stage))
        return false;
    (m_curStack.*fields.a)[stage] = a;
    (m_curStack.*fields.b)[stage] = b;
    (m_curStack.*fields.c)[stage] = c;
    // The values go out as plain numbers, so the enums passed in must use the device's numbering.
    // Without a device stageState() does nothing, yet the cache is filled and the result is still
    // true.
    stageState(stage, D3DTEXTURESTAGESTATETYPE(types[0]), a);
    stageState(stage, D3DTEXTURESTAGESTATETYPE(types[1]), b);
    stageState(stage, D3DTEXTURESTAGESTATETYPE(types[2]), c);
    return true;
}

// All three values are written even if only one differs; nothing is compared with the cache first.
bool States::setColorCombineIM(unsigned int stage, TextureCombineOperation op, unsigned int arg1, unsigned int arg2) {
    return writeStage(stage, kColorCombine, {D3DTSS_COLOROP, D3DTSS_COLORARG1, D3DTSS_COLORARG2}, op, arg1, arg2);
}

bool States::setAlphaCombineIM(unsigned int stage, TextureCombineOperation op, unsigned int arg1, unsigned int arg2) {
    return writeStage(stage, kAlphaCombine, {D3DTSS_ALPHAOP, D3DTSS_ALPHAARG1, D3DTSS_ALPHAARG2}, op, arg1, arg2);
}

bool States::setTextureAddressModeIM(unsigned int stage, TextureCoordinateAddressMode u, TextureCoordinateAddressMode v,
    TextureCoordinateAddressMode w) {
    return writeStage(stage, kAddressModes, {D3DTSS_ADDRESSU, D3DTSS_ADDRESSV, D3DTSS_ADDRESSW}, u, v, w);
}

bool States::setTextureFilterIM(unsigned int stage, TextureFilter min, TextureFilter mag, TextureFilter mip) {
    // The device types stand in the order of the arguments, min, mag, mip, and of kFilters.
    // Changing one order alone would send a filter to the wrong slot.
    return writeStage(stage, kFilters, {D3DTSS_MINFILTER, D3DTSS_MAGFILTER, D3DTSS_MIPFILTER}, min, mag, mip);
}

bool States::setTextureMipmapBiasIM(unsigned int stage, float bias) {
    if (!stageOk(stage))
        return false;
    m_curStack.mipmapBiases[stage] = bias;
    // The device takes the float's bits: a bias of -0.5 goes out as 0xBF000000. Passing the float
    // itself would convert it to a whole number and lose the fraction.
    stageState(stage, D3DTSS_MIPMAPLODBIAS, bitsOf(bias));
    return true;
}

bool States::setTextureTransformIM(unsigned int stage, TextureTransformMode mode) {
    if (!stageOk(stage))
        return false;
    m_curStack.textureTransforms[stage] = mode;
    stageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, mode);
    return true;
}

bool States::setTextureCoordIM(unsigned int stage, unsigned int set) {
    if (!stageOk(stage))
        return false;
    m_curStack.textureCoords[stage] = set;
    // The set number goes out unmasked, so any generation flags in its upper bits reach the device
    // too.
    stageState(stage, D3DTSS_TEXCOORDINDEX, set);
    return true;
}

bool States::setTextureMatrixIM(unsigned int stage, const Mat4& m) {
    if (!stageOk(stage))
        return false;
    // The texture transforms are numbered in a row, so adding the stage picks the right one. The
    // matrix goes to the device only, without a copy in m_curStack.
    transform(D3DTS_TEXTURE0 + stage, m);
    return true;
}

// Restores the states that exist once per light or per stage. The distance of the id from the
// first of its range is the index into the level's arrays: SColorCombine0 + 2 writes stage 2 from
// colorOps[2], colorArgs1[2] and colorArgs2[2].
bool States::restoreStageState(unsigned int state, const Stack& l) {
    // The end is exclusive: with four stages, first + 3 belongs to the range and first + 4 no
    // longer does.
    const auto in = [state](State first, unsigned int count) { return state >= first && state < first + count; };
    if (in(SLight, kStackLights))
        return setLightIM(state - SLight, l.lights[state - SLight]);
    if (in(SLightEnable, kStackLights))
        return setLightEnableIM(state - SLightEnable, l.lightEnables[state - SLightEnable]);
    // The setter's own result is dropped: a texture state counts as restored either way.
    if (in(STexture0, kTextureStages))
        return setTextureIM(state - STexture0, l.textures[state - STexture0]), true;
    // There is nothing to write for a palette, but the id is a known one, so it must not end in
    // the false below.
    if (in(STexturePalette0, kTextureStages))
        return true;
    // Set only inside the branch that matches. The comma runs the assignment before the setter's
    // arguments are read, and the setter's result is what gets returned.
    unsigned int s;
    if (in(SColorCombine0, kTextureStages))
        return s = state - SColorCombine0, setColorCombineIM(s, l.colorOps[s], l.colorArgs1[s], l.colorArgs2[s]);
    if (in(SAlphaCombine0, kTextureStages))
        return s = state - SAlphaCombine0, setAlphaCombineIM(s, l.alphaOps[s], l.alphaArgs1[s], l.alphaArgs2[s]);
    if (in(STextureFilter0, kTextureStages))
        return s = state - STextureFilter0, setTextureFilterIM(s, l.minFilters[s], l.magFilters[s], l.mipFilters[s]);
    if (in(STextureCoord0, kTextureStages))
        return s = state - STextureCoord0, setTextureCoordIM(s, l.textureCoords[s]);
    if (in(STextureTransform0, kTextureStages))
        return s = state - STextureTransform0, setTextureTransformIM(s, l.textureTransforms[s]);
    if (in(STextureAddressMode0, kTextureStages))
        return s = state - STextureAddressMode0,
               setTextureAddressModeIM(s, l.addressU[s], l.addressV[s], l.addressW[s]);
    if (in(STextureMatrix0, kTextureStages))
        return s = state - STextureMatrix0, setTextureMatrixIM(s, l.textureMatrices[s]);
    if (in(STextureMipmapBias0, kTextureStages))
        return s = state - STextureMipmapBias0, setTextureMipmapBiasIM(s, l.mipmapBiases[s]);
    // The id lies in none of the ranges above. The alpha kill and bump environment states, which
    // have names, also end here.
    return false;
}

// Writes one state back with the values of the level l. It goes through the IM setters, which in
// this file write without calling setDirty(), so restoring a stage state does not mark it as a
// change of the current level. The result is false for an id without a restore or when a setter
// refuses.
bool States::restore(State state, const Stack& l) {
    switch (state) {
    case SVertexShader:
        return setVertexShaderIM(l.vertexShader);
    case SPixelShader:
        // The comma drops what the setter returns and reports success, unlike the vertex shader
        // above.
        return setPixelShaderIM(l.pixelShader), true;
    case SBlendMode:
        // Source and destination are one state, so both come from the same level and cannot be
        // mixed from two.
        return setBlendModeIM(l.blendSource, l.blendDestination);
    case SBlendOp:
        return setBlendOpIM(l.blendOp);
    case SBlendColor:
        // Only the cached value follows the level here, with no device call; SState36 and
        // SLineWidth are treated the same way.
        return m_curStack.blendColor = l.blendColor, true;
    case SAlphaBlendEnable:
        return setAlphaBlendEnableIM(l.alphaBlendEnable);
    case SAlphaTestEnable:
        return setAlphaTestEnableIM(l.alphaTestEnable);
    case SAlphaTestRef:
        return setAlphaTestRefIM(l.alphaTestRef);
    case SAlphaTestFunc:
        return setAlphaTestFuncIM(l.alphaTestFunc);
    case SDepthBufferMode:
        return setDepthBufferModeIM(l.depthBufferMode);
    case SDepthWriteEnable:
        return setDepthWriteEnableIM(l.depthWriteEnable);
    case SDepthBias:
        return setDepthBiasIM(l.depthBias);
    case SDepthFunc:
        return setDepthFuncIM(l.depthFunc);
    case SStencilEnable:
        return setStencilEnableIM(l.stencilEnable);
    case SStencilPassOp:
        return setStencilPassOpIM(l.stencilPassOp);
    case SStencilFunc:
        return setStencilFuncIM(l.stencilFunc);
    case SStencilTestValue:
        return setStencilTestValueIM(l.stencilTestValue);
    case SWorldMatrix:
        return setWorldMatrixIM(l.worldMatrix);
    case SViewMatrix:
        return setViewMatrixIM(l.viewMatrix);
    case SProjectionMatrix:
        return setProjectionMatrixIM(l.projectionMatrix);
    case SCullMode:
        return setCullModeIM(l.cullMode);
    case SFillMode:
        return setFillModeIM(l.fillMode);
    case SLightingEnable:
        return setLightingEnableIM(l.lightingEnable);
    case SSpecularEnable:
        return setSpecularEnableIM(l.specularEnable);
    case SMaterial:
        return setMaterialIM(l.material);
    case SMaterialSource:
        return setMaterialSourceIM(l.materialComponent, l.materialSource);
    case SShadeMode:
        return setShadeModeIM(l.shadeMode);
    case SNormalizeNormalsEnable:
        return setNormalizeNormalsEnableIM(l.normalizeNormalsEnable);
    case SLocalViewerEnable:
        return setLocalViewerEnableIM(l.localViewerEnable);
    case SAmbient:
        return setAmbientIM(l.ambient);
    case SColorWrite:
        return setColorWriteIM(l.colorWrite);
    case SState36:
        return m_curStack.state36 = l.state36, true;
    case SFogEnable:
        return setFogEnableIM(l.fogEnable);
    case SVertexFogMode:
        // The range flag belongs to the vertex fog mode and is restored with it; it has no id of
        // its own.
        return setVertexFogModeIM(l.vertexFogMode, l.rangeFogEnable);
    case SPixelFogMode:
        return setPixelFogModeIM(l.pixelFogMode);
    case SFogStart:
        return setFogStartIM(l.fogStart);
    case SFogEnd:
        return setFogEndIM(l.fogEnd);
    case SFogDensity:
        return setFogDensityIM(l.fogDensity);
    case SFogColor:
        return setFogColorIM(l.fogColor);
    case SPointSpriteEnable:
        return setPointSpriteEnableIM(l.pointSpriteEnable);
    case SPointSpriteScaleEnable:
        return setPointSpriteScaleEnableIM(l.pointSpriteScaleEnable);
    case SPointSpriteSize:
        return setPointSpriteSizeIM(l.pointSpriteSize);
    case SPointSpriteSizeMin:
        return setPointSpriteSizeMinIM(l.pointSpriteSizeMin);
    case SPointSpriteSizeMax:
        return setPointSpriteSizeMaxIM(l.pointSpriteSizeMax);
    case SPointSpriteScaleA:
        return setPointSpriteScaleAIM(l.pointSpriteScaleA);
    case SPointSpriteScaleB:
        return setPointSpriteScaleBIM(l.pointSpriteScaleB);
    case SPointSpriteScaleC:
        return setPointSpriteScaleCIM(l.pointSpriteScaleC);
    case STextureFactor:
        return setTextureFactorIM(l.textureFactor);
    case SLineWidth:
        return m_curStack.lineWidth = l.lineWidth, true;
    default:
        // Light and stage ids cover ranges, which are easier to test by bounds than by a case for
        // each id.
        return restoreStageState(state, l);
    }
}

}  // namespace quor::tal2::rend
