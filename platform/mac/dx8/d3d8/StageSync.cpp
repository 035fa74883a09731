// SyncGLState: the stages' textures, filters and combiners onto the OpenGL texture units.
#include "platform/mac/dx8/d3d8/DeviceFeatures.h"
#include "platform/mac/dx8/d3d8/RenderStates.h"
#include "platform/mac/dx8/d3d8/TextureStages.h"
#include "platform/mac/dx8/d3d8/TextureUnits.h"

#include <algorithm>

namespace dx8 {

namespace {

// The targets a unit can have enabled; enabledFlag holds the matching index of each in the cache.
constexpr GLenum kTargets[4] = {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP};

// The cache's flag of a texture target or coordinate generation; none for another capability.
bool* enabledFlag(GLStageState& cache, GLenum capability) {
    switch (capability) {
    case GL_TEXTURE_1D:
        return &cache.targetEnabled[0];
    case GL_TEXTURE_2D:
        return &cache.targetEnabled[1];
    case GL_TEXTURE_3D:
        return &cache.targetEnabled[2];
    case GL_TEXTURE_CUBE_MAP:
        return &cache.targetEnabled[3];
    case GL_TEXTURE_GEN_S:
        return &cache.genEnabled[0];
    case GL_TEXTURE_GEN_T:
        return &cache.genEnabled[1];
    case GL_TEXTURE_GEN_R:
        return &cache.genEnabled[2];
    case GL_TEXTURE_GEN_Q:
        return &cache.genEnabled[3];
    default:
        return nullptr;
    }
}

// Sets the flag but never clears it, so the magnification and minification calls can share one.
// Anisotropy is a parameter of its own in OpenGL, hence the linear filter beside it.
GLint MacD3DToGLTexFilter(DWORD filter, bool& anisotropic) {
    if (filter == D3DTEXF_POINT)
        return GL_NEAREST;
    if (filter == D3DTEXF_ANISOTROPIC)
        anisotropic = true;
    return GL_LINEAR;
}

// Mirroring falls back to plain repeat where the feature is missing, as does any mode other than
// clamp.
GLint MacD3DToGLTexWrap(DWORD address, bool mirroredRepeat) {
    if (address == D3DTADDRESS_MIRROR && mirroredRepeat)
        return GL_MIRRORED_REPEAT;
    return address == D3DTADDRESS_CLAMP ? GL_CLAMP_TO_EDGE : GL_REPEAT;
}

// Joins the filter within a level with the one between levels: linear with a point mip filter
// gives GL_LINEAR_MIPMAP_NEAREST. With any other mip filter the plain filter stays, and OpenGL
// samples the base level alone.
GLint mipmapped(GLint minification, DWORD mipFilter) {
    const bool nearest = minification == GL_NEAREST;
    if (mipFilter == D3DTEXF_POINT)
        return nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    if (mipFilter == D3DTEXF_LINEAR)
        return nearest ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
    return minification;
}

// Whether a stage without a texture hands on exactly what it gets: such a stage needs no OpenGL unit (whose
// disabled target passes the previous colour on).
bool passesItsInput(const StageValues& v, int stage) {
    // At stage 0 the current colour is the diffuse one, so either counts. The whole argument is
    // compared, so one with a modifier bit such as the complement does not pass.
    const auto input = [stage](DWORD arg) { return arg == D3DTA_CURRENT || (stage == 0 && arg == D3DTA_DIFFUSE); };
    const auto passes = [&](bool alpha) {
        // Judged after the rewrite for a missing texture: modulating texture with current becomes
        // selecting current, which passes.
        const StageOperation o = effectiveOperation(v, alpha, false);
        return o.op == D3DTOP_DISABLE || (o.op == D3DTOP_SELECTARG1 && input(o.arg1)) ||
               (o.op == D3DTOP_SELECTARG2 && input(o.arg2));
    };
    return v[D3DTSS_RESULTARG] == D3DTA_CURRENT && passes(false) && passes(true);
}

}  // namespace

// Selects the stage's unit before handing out the API, since OpenGL's texture calls act on the
// active unit. Callers compare with their cache first, so an unchanged value does not even switch
// units.
tarvos::host::gl::GlApi& TextureStages::unitGl(int stage) {
    mUnits.MacSelectTextureUnit(stage);
    return mGl;
}

void TextureStages::setParameter(int stage, GLenum target, GLenum name, GLTexState& state, GLint GLTexState::*field,
    GLint wanted) {
    // A wanted 0 means nothing to set, so a parameter for which 0 is a real value cannot go
    // through here.
    if (wanted == 0 || wanted == state.*field)
        return;
    unitGl(stage).TexParameteri(target, name, wanted);
    state.*field = wanted;
    // The count belongs to the texture, not the stage: another stage using the same texture sees
    // from it that the parameters moved.
    ++state.changes;
}

void TextureStages::MacSetEnabled(int stage, GLenum capability, bool on) {
    bool* flag = enabledFlag(mCache[stage], capability);
    // A capability without a flag in the cache is ignored, not passed on to OpenGL.
    if (!flag || *flag == on)
        return;
    *flag = on;
    if (on)
        unitGl(stage).Enable(capability);
    else
        unitGl(stage).Disable(capability);
}

void TextureStages::setEnvMode(int stage, GLint mode) {
    GLStageState& cache = mCache[stage];
    if (cache.envMode == mode)
        return;
    unitGl(stage).TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
    cache.envMode = mode;
}

void TextureStages::MacSetCombine(bool alpha, int stage, const GLCombine& wanted) {
    // Both tables have the same layout: the function at 0, the sources at 1 to 3, the operands at
    // 4 to 6.
    static constexpr GLenum kColourNames[7] = {GL_COMBINE_RGB, GL_SOURCE0_RGB, GL_SOURCE1_RGB, GL_SOURCE2_RGB,
        GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB};
    static constexpr GLenum kAlphaNames[7] = {GL_COMBINE_ALPHA, GL_SOURCE0_ALPHA, GL_SOURCE1_ALPHA, GL_SOURCE2_ALPHA,
        GL_OPERAND0_ALPHA, GL_OPERAND1_ALPHA, GL_OPERAND2_ALPHA};
    const GLenum* names = alpha ? kAlphaNames : kColourNames;
    GLCombine& cached = alpha ? mCache[stage].alpha : mCache[stage].colour;
    auto send = [this, stage](GLenum name, GLint& held, GLint value) {
        // An unused slot keeps what OpenGL already holds, and the cache keeps it too. Going from
        // modulate to replace leaves the second source alone, and going back sends it only if it
        // differs.
        if (value == 0 || value == held)
            return;
        unitGl(stage).TexEnvi(GL_TEXTURE_ENV, name, value);
        held = value;
    };
    send(names[0], cached.combine, wanted.combine);
    for (int i = 0; i < 3; ++i) {
        send(names[1 + i], cached.sources[i], wanted.sources[i]);
        send(names[4 + i], cached.operands[i], wanted.operands[i]);
    }
    if (wanted.scale != 0 && wanted.scale != cached.scale) {
        unitGl(stage).TexEnvf(GL_TEXTURE_ENV, alpha ? GL_ALPHA_SCALE : GL_RGB_SCALE, wanted.scale);
        cached.scale = wanted.scale;
    }
}

void TextureStages::MacSetConstColor(int stage, DWORD colour) {
    const ColourValue value = ColourValue::fromRgba(colour);
    const std::array<float, 4> wanted{value.red, value.green, value.blue, value.alpha};
    // Compared as the four floats OpenGL is given, so a repeated colour costs only the conversion.
    if (mCache[stage].constant == wanted)
        return;
    unitGl(stage).TexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, wanted.data());
    mCache[stage].constant = wanted;
}

// Walks the stages in order and brings each unit in line with its stage. The first stage that is
// not enabled ends the chain: if stage 1 is disabled, stage 2 is switched off whatever its
// operations say.
void TextureStages::SyncGLState(bool pixelProgram) {
    bool chain = true;
    for (int stage = 0; stage < mUnitCount; ++stage) {
        // With a pixel program, a stage whose operations are both disabled still counts if it has
        // a texture, because the program may sample it.
        const bool enabled =
            chain && (mValues[stage][D3DTSS_COLOROP] != D3DTOP_DISABLE ||
                         mValues[stage][D3DTSS_ALPHAOP] != D3DTOP_DISABLE || (pixelProgram && mTextures[stage]));
        mEnabled[stage] = enabled;
        if (!enabled)
            chain = false;
        // Each unit becomes the active one only when something is sent to it: an unchanged sync sends nothing.
        StageSynced& synced = mSynced[stage];
        // A stage that merely passes its input on loses its unit too, but stays enabled in
        // mEnabled and does not end the chain.
        if (!enabled || (!pixelProgram && !mTextures[stage] && passesItsInput(mValues[stage], stage))) {
            switchUnitOff(stage);
            // Forces a full sync when the stage comes back, even with the same values and texture.
            synced.valid = false;
        } else if (!unchangedSince(synced, stage, pixelProgram)) {
            // The snapshot is taken after the sync, so its change count includes the parameters
            // just sent. With one texture on stages 0 and 1, anything stage 1 then sends raises
            // the count, and stage 0 syncs again next time.
            syncStage(stage);
            StageTexture* texture = mStageTextures[stage];
            synced = {true, mValues[stage], mTextures[stage], texture ? texture->texState().changes : 0, pixelProgram,
                mStates.value(D3DRS_TEXTUREFACTOR)};
        }
    }
}

bool TextureStages::unchangedSince(const StageSynced& synced, int stage, bool pixelProgram) const {
    // The texture factor is compared for every stage, whether or not its operations read it.
    if (!synced.valid || synced.texture != mTextures[stage] || synced.pixelProgram != pixelProgram ||
        synced.factor != mStates.value(D3DRS_TEXTUREFACTOR) || synced.values != mValues[stage])
        return false;
    // An upload may have bound another texture on the unit, and another stage or an upload changed the texture's
    // parameters.
    StageTexture* texture = mStageTextures[stage];
    // A stage without a texture was synced with the white one, so that must still be bound.
    if (!texture)
        return mUnits.boundOn(stage, GL_TEXTURE_2D) == mUnits.whiteTexture();
    return mUnits.boundOn(stage, texture->glTarget()) == texture->glName() &&
           texture->texState().changes == synced.textureChanges;
}

void TextureStages::switchUnitOff(int stage) {
    const auto& on = mCache[stage].targetEnabled;
    // Nothing is enabled, so there is nothing to send. Bindings and combiner settings stay as they
    // are either way.
    if (std::find(on.begin(), on.end(), true) == on.end())
        return;
    for (GLenum target : kTargets)
        MacSetEnabled(stage, target, false);
}

// Enables one target, binds, sets the texture's parameters, then the combiners. A stage without a
// texture gets the white 2D one, so that its unit stays enabled and its combiner runs.
void TextureStages::syncStage(int stage) {
    StageTexture* texture = mStageTextures[stage];
    const GLenum target = texture ? texture->glTarget() : GL_TEXTURE_2D;
    // With several targets enabled OpenGL samples by its own precedence, a cube map before 3D
    // before 2D, so a leftover one could hide the wanted target.
    for (GLenum each : kTargets)
        if (each != target)
            MacSetEnabled(stage, each, false);
    MacSetEnabled(stage, target, true);
    // The units' cache knows every binding made, so a name already bound is not sent again.
    mUnits.bindOn(stage, target, texture ? texture->glName() : mUnits.whiteTexture());
    // Parameters go to whatever texture is bound on the unit, so this has to follow the binding.
    if (texture)
        syncTexture(stage, *texture);

    const DWORD colourOp = mValues[stage][D3DTSS_COLOROP];
    const DWORD alphaOp = mValues[stage][D3DTSS_ALPHAOP];
    if (colourOp == D3DTOP_DISABLE && alphaOp == D3DTOP_DISABLE) {
        // A pixel program's stage.
        setEnvMode(stage, GL_MODULATE);
        return;
    }
    setEnvMode(stage, GL_COMBINE);
    // GL_COMBINE governs colour and alpha together, so when just one of the two is disabled it
    // needs a combiner that passes the previous value on.
    if (colourOp == D3DTOP_DISABLE)
        MacSetCombine(false, stage, {GL_REPLACE, {GL_PREVIOUS, 0, 0}, {GL_SRC_COLOR, 0, 0}, 1.0f});
    else
        syncOperation(stage, false, texture != nullptr);
    if (alphaOp == D3DTOP_DISABLE)
        MacSetCombine(true, stage, {GL_REPLACE, {GL_PREVIOUS, 0, 0}, {GL_SRC_ALPHA, 0, 0}, 1.0f});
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
    // A texture with a single level must not get a mipmap filter: OpenGL would find it incomplete
    // and not texture with it.
    if (texture.levelCount() > 1)
        minification = mipmapped(minification, v[D3DTSS_MIPFILTER]);
    setParameter(stage, target, GL_TEXTURE_MAG_FILTER, state, &GLTexState::magFilter, magnification);
    setParameter(stage, target, GL_TEXTURE_MIN_FILTER, state, &GLTexState::minFilter, minification);
    // Without an anisotropic filter the value goes back to 1, undoing what an earlier stage or
    // state left on the texture.
    const float anisotropy = anisotropic ? static_cast<float>(v[D3DTSS_MAXANISOTROPY]) : 1.0f;
    if (mFeatures.anisotropicFiltering && anisotropy != state.maxAnisotropy) {
        unitGl(stage).TexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
        state.maxAnisotropy = anisotropy;
        ++state.changes;
    }
    // Cached too: the texture's own upload of its first level, the only other writer, keeps the cache true.
    const GLint baseLevel = static_cast<GLint>(v[D3DTSS_MAXMIPLEVEL]);
    // Compared here because setParameter drops a wanted 0, and going back from level 2 to level 0
    // has to be sent.
    if (baseLevel != state.baseLevel) {
        unitGl(stage).TexParameteri(target, GL_TEXTURE_BASE_LEVEL, baseLevel);
        state.baseLevel = baseLevel;
        ++state.changes;
    }
    const bool mirrored = mFeatures.mirroredRepeat;
    setParameter(stage, target, GL_TEXTURE_WRAP_S, state, &GLTexState::wrapS,
        MacD3DToGLTexWrap(v[D3DTSS_ADDRESSU], mirrored));
    setParameter(stage, target, GL_TEXTURE_WRAP_T, state, &GLTexState::wrapT,
        MacD3DToGLTexWrap(v[D3DTSS_ADDRESSV], mirrored));
    // Only these two targets have a third coordinate to wrap.
    if (target == GL_TEXTURE_3D || target == GL_TEXTURE_CUBE_MAP)
        setParameter(stage, target, GL_TEXTURE_WRAP_R, state, &GLTexState::wrapR,
            MacD3DToGLTexWrap(v[D3DTSS_ADDRESSW], mirrored));
}

}  // namespace dx8
