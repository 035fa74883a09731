#pragma once
// The particle system template ("quor.tal2.geom.GeometryTemplate.ParticleSystemTemplate"): the random
// distributions each particle is drawn from, the curves over a particle's life, the texture and the blend
// modes. The effect templates fill its settings; each particle system made from it holds a reference to it,
// so it outlives every system.
#include "core/OverTimeDistribution.h"
#include "core/Random.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IGeometry.h"
#include "rend/api/ITexture.h"
#include "rend/api/Sprite.h"

#include <string>

namespace quor::tal2::geom {

inline constexpr unsigned int CID_ParticleSystemTemplate = 0x08855400;

class ParticleSystem;

class ParticleSystemTemplate final : public RefCounted<IGeometryTemplate> {
public:
    ParticleSystemTemplate();

    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() override { return CID_ParticleSystemTemplate; }
    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() override { return mName; }
    // A new system (one reference for the caller); null when the template does not build or the systems'
    // pool is closed.
    IGeometry* createGeometry() override;

    // Loads the texture, if one is named; false when it does not load.
    bool build();
    // Clears the built flag; the texture stays.
    void unbuild() { mBuilt = false; }
    bool isBuilt() const { return mBuilt; }

    // Builds first; a texture that does not load leaves the template without one and keeps the old name.
    void setTexture(const std::string& name);
    const std::string& getTexture() const { return mTextureName; }
    // A count other than 0 also switches on animation from a frame grid.
    void setNumAnimationFrames(int count);
    int getNumAnimationFrames() const { return mNumAnimationFrames; }
    void setSrcBlendMode(rend::BlendMode mode);
    void setDestBlendMode(rend::BlendMode mode);
    void setUseUVRotation(bool on);
    bool getUseUVRotation() const { return mUseUVRotation; }

    bool isAnimated() const { return mAnimated; }
    bool hasFrameGrid() const { return mFrameGrid; }
    rend::SpriteStateData* getSpriteState() { return &mSpriteState; }

    // Settings the effect templates set, drawn per particle (seconds, degrees, degrees per second).
    bool mHasCollisionPhysics = false;
    bool mHasResponsePhysics = false;
    RandomDistribution mTimeToLive;
    RandomDistribution mSize;
    RandomDistribution mGravityModifier;
    RandomDistribution mDrag;
    OverTimeDistribution mSizeOverTime{1.0f};
    OverTimeDistribution mGravityModifierOverTime{1.0f};
    OverTimeDistribution mDragOverTime{1.0f};
    bool mTurnsInMovingDirection = false;
    RandomDistribution mInitRotation;
    RandomDistribution mInitAnimationFrame;
    RandomDistribution mAnimationSpeed;
    RandomDistribution mXYSizeRatio;
    RandomDistribution mRotationSpeed;
    OverTimeDistribution mXYSizeRatioOverTime{1.0f};
    OverTimeDistribution mRotationSpeedOverTime{1.0f};
    OverTimeDistribution mAnimationSpeedOverTime{1.0f};
    // Red, green, blue, alpha, 0 to 255.
    OverTimeVec4Distribution mColorRGBAOverTime{Vec4(255, 255, 255, 255)};
    RandomDistribution mAlphaTestRef;
    OverTimeDistribution mAlphaTestRefOverTime{1.0f};
    bool mHasStaticColor = false;

private:
    ~ParticleSystemTemplate() override = default;

    // "texture/" + name with no mipmap skipped; null when it does not load.
    static rend::ITexture* loadTexture(const std::string& name);
    // Animation from the texture's depth (a volume texture) or from the frame count.
    void takeAnimation(rend::ITexture* texture);

    std::string mName;
    bool mBuilt = false;
    std::string mTextureName;
    bool mAnimated = false;
    bool mFrameGrid = false;
    int mNumAnimationFrames = 0;
    SmartPtr<rend::ITexture> mTexture;
    rend::SpriteStateData mSpriteState;
    bool mUseUVRotation = false;
};

}  // namespace quor::tal2::geom
