// SyncGLState: the stages' textures, filters and combiners onto the OpenGL texture units.
#include "platform/mac/dx8/d3d8/DeviceFeatures.h"
#include "platform/mac/dx8/d3d8/RenderStates.h"
#include "platform/mac/dx8/d3d8/TextureStages.h"
#include "platform/mac/dx8/d3d8/TextureUnits.h"

#include <algorithm>

namespace dx8 {

namespace {

constexpr GLenum kTargets[4] = {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP};

GLint MacD3DToGLTexFilter(DWORD filter, bool& anisotropic) {
    if (filter == D3DTEXF_POINT)
        return GL_NEAREST;
    if (filter == D3DTEXF_ANISOTROPIC)
        anisotropic = true;
    return GL_LINEAR;
}

GLint MacD3DToGLTexWrap(DWORD address, bool mirroredRepeat) {
    if (address == D3DTADDRESS_MIRROR && mirroredRepeat)
        return GL_MIRRORED_REPEAT;
    return address == D3DTADDRESS_CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT;
}

GLint mipmapped(GLint minification, DWORD mipFilter) {
    const bool nearest = minification == GL_NEAREST;
    if (mipFilter == D3DTEXF_POINT)
        return nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    if (mipFilter == D3DTEXF_LINEAR)
        return nearest ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
    return minification;
}

void setParameter(tarvos::host::gl::GlApi& gl, GLenum target, GLenum name, GLint& cached, GLint wanted) {
    if (wanted == 0 || wanted == cached)
        return;
    gl.TexParameteri(target, name, wanted);
    cached = wanted;
}

// Whether a stage without a texture hands on exactly what it gets: such a stage needs no OpenGL unit (whose
// disabled target passes the previous colour on).
bool passesItsInput(const StageValues& v, int stage) {
    const auto input = [stage](DWORD arg) { return arg == D3DTA_CURRENT || (stage == 0 && arg == D3DTA_DIFFUSE); };
    const auto passes = [&](bool alpha) {
        const StageOperation o = effectiveOperation(v, alpha, false);
        return o.op == D3DTOP_DISABLE || (o.op == D3DTOP_SELECTARG1 && input(o.arg1)) ||
               (o.op == D3DTOP_SELECTARG2 && input(o.arg2));
    };
    return v[D3DTSS_RESULTARG] == D3DTA_CURRENT && passes(false) && passes(true);
}

}  // namespace

void TextureStages::MacSetEnabled(GLStageState& cache, GLenum capability, bool on) {
    bool* flag = nullptr;
    for (int i = 0; i < 4; ++i)
        if (capability == kTargets[i])
            flag = &cache.targetEnabled[i];
    static constexpr GLenum kGenerate[4] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q};
    for (int i = 0; i < 4; ++i)
        if (capability == kGenerate[i])
            flag = &cache.genEnabled[i];
    if (!flag || *flag == on)
        return;
    *flag = on;
    if (on)
        mGl.Enable(capability);
    else
        mGl.Disable(capability);
}

void TextureStages::setEnvMode(GLStageState& cache, GLint mode) {
    if (cache.envMode == mode)
        return;
    mGl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
    cache.envMode = mode;
}

void TextureStages::MacSetCombine(bool alpha, GLStageState& cache, const GLCombine& wanted) {
    static constexpr GLenum kColourNames[7] = {GL_COMBINE_RGB, GL_SOURCE0_RGB, GL_SOURCE1_RGB, GL_SOURCE2_RGB,
        GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB};
    static constexpr GLenum kAlphaNames[7] = {GL_COMBINE_ALPHA, GL_SOURCE0_ALPHA, GL_SOURCE1_ALPHA, GL_SOURCE2_ALPHA,
        GL_OPERAND0_ALPHA, GL_OPERAND1_ALPHA, GL_OPERAND2_ALPHA};
    const GLenum* names = alpha ? kAlphaNames : kColourNames;
    GLCombine& cached = alpha ? cache.alpha : cache.colour;
    auto send = [this](GLenum name, GLint& held, GLint value) {
        if (value == 0 || value == held)
            return;
        mGl.TexEnvi(GL_TEXTURE_ENV, name, value);
        held = value;
    };
    send(names[0], cached.combine, wanted.combine);
    for (int i = 0; i < 3; ++i) {
        send(names[1 + i], cached.sources[i], wanted.sources[i]);
        send(names[4 + i], cached.operands[i], wanted.operands[i]);
    }
    if (wanted.scale != 0 && wanted.scale != cached.scale) {
        mGl.TexEnvf(GL_TEXTURE_ENV, alpha ? GL_ALPHA_SCALE : GL_RGB_SCALE, wanted.scale);
        cached.scale = wanted.scale;
    }
}

void TextureStages::MacSetConstColor(int stage, DWORD colour) {
    const ColourValue value = ColourValue::fromRgba(colour);
    const std::array<float, 4> wanted{value.red, value.green, value.blue, value.alpha};
    if (mCache[stage].constant == wanted)
        return;
    mGl.TexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, wanted.data());
    mCache[stage].constant = wanted;
}

void TextureStages::SyncGLState(bool pixelProgram) {
    bool chain = true;
    for (int stage = 0; stage < mUnitCount; ++stage) {
        const bool enabled = chain && (mValues[stage][D3DTSS_COLOROP] != D3DTOP_DISABLE ||
                                          mValues[stage][D3DTSS_ALPHAOP] != D3DTOP_DISABLE ||
                                          (pixelProgram && mTextures[stage]));
        mEnabled[stage] = enabled;
        if (!enabled)
            chain = false;
        if (!enabled || (!pixelProgram && !mTextures[stage] && passesItsInput(mValues[stage], stage))) {
            switchUnitOff(stage);
            continue;
        }
        mUnits.MacSelectTextureUnit(stage);
        syncStage(stage);
    }
}

void TextureStages::switchUnitOff(int stage) {
    // A unit already off is not even selected: an unchanged sync stays cheap.
    const auto& on = mCache[stage].targetEnabled;
    if (std::find(on.begin(), on.end(), true) == on.end())
        return;
    mUnits.MacSelectTextureUnit(stage);
    for (GLenum target : kTargets)
        MacSetEnabled(mCache[stage], target, false);
}

void TextureStages::syncStage(int stage) {
    GLStageState& cache = mCache[stage];
    StageTexture* texture = dynamic_cast<StageTexture*>(mTextures[stage]);
    const GLenum target = texture ? texture->glTarget() : GL_TEXTURE_2D;
    for (GLenum each : kTargets)
        if (each != target)
            MacSetEnabled(cache, each, false);
    MacSetEnabled(cache, target, true);
    mUnits.MacBindTexture(target, texture ? texture->glName() : mUnits.whiteTexture(), true);
    if (texture)
        syncTexture(stage, *texture);

    const DWORD colourOp = mValues[stage][D3DTSS_COLOROP];
    const DWORD alphaOp = mValues[stage][D3DTSS_ALPHAOP];
    if (colourOp == D3DTOP_DISABLE && alphaOp == D3DTOP_DISABLE) {
        // A pixel program's stage.
        setEnvMode(cache, GL_MODULATE);
        return;
    }
    setEnvMode(cache, GL_COMBINE);
    if (colourOp == D3DTOP_DISABLE)
        MacSetCombine(false, cache, {GL_REPLACE, {GL_PREVIOUS, 0, 0}, {GL_SRC_COLOR, 0, 0}, 1.0f});
    else
        syncOperation(stage, false, texture != nullptr);
    if (alphaOp == D3DTOP_DISABLE)
        MacSetCombine(true, cache, {GL_REPLACE, {GL_PREVIOUS, 0, 0}, {GL_SRC_ALPHA, 0, 0}, 1.0f});
    else
        syncOperation(stage, true, texture != nullptr);
}

void TextureStages::syncTexture(int stage, StageTexture& texture) {
    const auto& v = mValues[stage];
    GLTexState& state = texture.texState();
    const GLenum target = texture.glTarget();
    bool anisotropic = false;
    const GLint magnification = MacD3DToGLTexFilter(v[D3DTSS_MAGFILTER], anisotropic);
    GLint minification = MacD3DToGLTexFilter(v[D3DTSS_MINFILTER], anisotropic);
    if (texture.levelCount() > 1)
        minification = mipmapped(minification, v[D3DTSS_MIPFILTER]);
    setParameter(mGl, target, GL_TEXTURE_MAG_FILTER, state.magFilter, magnification);
    setParameter(mGl, target, GL_TEXTURE_MIN_FILTER, state.minFilter, minification);
    const float anisotropy = anisotropic ? static_cast<float>(v[D3DTSS_MAXANISOTROPY]) : 1.0f;
    if (mFeatures.anisotropicFiltering && anisotropy != state.maxAnisotropy) {
        mGl.TexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
        state.maxAnisotropy = anisotropy;
    }
    // Not cached: a level the texture gains later must not be hidden.
    mGl.TexParameteri(target, GL_TEXTURE_BASE_LEVEL, static_cast<GLint>(v[D3DTSS_MAXMIPLEVEL]));
    const bool mirrored = mFeatures.mirroredRepeat;
    setParameter(mGl, target, GL_TEXTURE_WRAP_S, state.wrapS, MacD3DToGLTexWrap(v[D3DTSS_ADDRESSU], mirrored));
    setParameter(mGl, target, GL_TEXTURE_WRAP_T, state.wrapT, MacD3DToGLTexWrap(v[D3DTSS_ADDRESSV], mirrored));
    if (target == GL_TEXTURE_3D || target == GL_TEXTURE_CUBE_MAP)
        setParameter(mGl, target, GL_TEXTURE_WRAP_R, state.wrapR, MacD3DToGLTexWrap(v[D3DTSS_ADDRESSW], mirrored));
}

}  // namespace dx8
