/*
 * Holds the settings that particle systems share and makes the systems from them. The texture is
 * loaded late: the first createGeometry, or a setter that needs a built template, runs build,
 * which also fixes the time to live and works out how the texture is animated. The sprite state
 * carries a plain pointer to the texture owned here, so the two have to be changed together.
 */
#include "geom/particle/ParticleSystemTemplate.h"

#include "core/IModule.h"
#include "geom/particle/ParticleSystem.h"

namespace quor::tal2::geom {

namespace {

RandomDistribution constant(float value) {
    RandomDistribution distribution;
    distribution.mType = CRD_NONE;
    distribution.mParam1 = value;
    return distribution;
}

}  // namespace

ParticleSystemTemplate::ParticleSystemTemplate()
    : mTimeToLive(constant(10.0f)), mSize(constant(1.0f)), mGravityModifier(constant(1.0f)),
      mDrag(constant(0.0f)), mInitRotation(constant(1.0f)), mInitAnimationFrame(constant(1.0f)),
      mAnimationSpeed(constant(1.0f)), mXYSizeRatio(constant(1.0f)), mRotationSpeed(constant(1.0f)),
      mAlphaTestRef(constant(0.0f)) {
    mSpriteState.mShaderKind = 2;
}

IBase* ParticleSystemTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<ParticleSystemTemplate>(iid, outer);
}

IGeometry* ParticleSystemTemplate::createGeometry() {
    // A failed build leaves mBuilt false, so the next call tries again.
    if (!mBuilt && !build())
        return nullptr;
    return ParticleSystem::make(*this);
}

rend::ITexture* ParticleSystemTemplate::loadTexture(const std::string& name) {
    if (!rend::textureManager)
        return nullptr;
    // This load skips no mipmaps. The setting belongs to the shared texture manager, so the
    // default must be put back before other textures are loaded.
    rend::textureManager->setSkipMipmapsTemp(0);
    rend::ITexture* texture = rend::textureManager->load("texture/" + name);
    rend::textureManager->setSkipMipmapsTemp(rend::kDefaultSkipMipmaps);
    return texture;
}

void ParticleSystemTemplate::takeAnimation(rend::ITexture* texture) {
    // A volume texture holds one frame per depth slice, and its depth replaces any count set
    // before. A flat texture is animated only if a frame count was given, and its frames then lie
    // in a grid.
    if (auto* volume = static_cast<rend::ITexture3D*>(texture->queryInterface(rend::IID_ITexture3D))) {
        mAnimated = true;
        mFrameGrid = false;
        mNumAnimationFrames = static_cast<int>(volume->getDepth());
    } else {
        mAnimated = mFrameGrid = mNumAnimationFrames != 0;
    }
}

bool ParticleSystemTemplate::build() {
    if (mBuilt)
        return true;
    // The time to live is never drawn from a range.
    mTimeToLive.mParam2 = mTimeToLive.mParam1;
    // With both parameters equal and no random sign, every particle gets the same time to live.
    mTimeToLive.mRandomSign = false;
    if (!mTextureName.empty()) {
        mTexture.reset(loadTexture(mTextureName));
        // Set before the null test, so that after a failed load the sprite state does not keep
        // pointing at the earlier texture.
        mSpriteState.mTexture = mTexture.get();
        if (!mTexture)
            return false;
        takeAnimation(mTexture.get());
    }
    mBuilt = true;
    return true;
}

void ParticleSystemTemplate::setTexture(const std::string& name) {
    // Building first means that a later createGeometry does not load again over the texture set
    // here, provided the build succeeds.
    if (!mBuilt)
        build();
    mTexture.reset(loadTexture(name));
    mSpriteState.mTexture = mTexture.get();
    if (!mTexture)
        return;
    takeAnimation(mTexture.get());
    // Reached only after a successful load; on failure the old name and animation settings stay,
    // though the texture is already null.
    mTextureName = name;
}

void ParticleSystemTemplate::setNumAnimationFrames(int count) {
    mNumAnimationFrames = count;
    // Zero leaves both flags as they are. A volume texture loaded later overrides the count and
    // the grid.
    if (count != 0)
        mAnimated = mFrameGrid = true;
}

void ParticleSystemTemplate::setSrcBlendMode(rend::BlendMode mode) {
    if (!mBuilt)
        build();
    // Stored whether or not the build succeeded, since its result is not looked at.
    mSpriteState.mSrcBlend = mode;
}

void ParticleSystemTemplate::setDestBlendMode(rend::BlendMode mode) {
    if (!mBuilt)
        build();
    mSpriteState.mDestBlend = mode;
}

void ParticleSystemTemplate::setUseUVRotation(bool on) {
    if (!mBuilt)
        build();
    mUseUVRotation = on;
    mSpriteState.mUVRotationMode = on ? 2 : 0;
}

}  // namespace quor::tal2::geom
