#pragma once
// A particle system: short-lived particles that move under gravity, wind and drag, drawn as sprites sorted
// by depth (geom/draw). Systems and particles live in pools (1,024 blocks an array, chained when full), open
// from the class's initParticleSystemMemory and initMemory to their close.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IGeometry.h"
#include "geom/mesh/MeshPool.h"
#include "geom/particle/ParticleSystemTemplate.h"
#include "rend/api/Sprite.h"

namespace quor::tal2::geom {

class ParticleSystem final : public RefCounted<IGeometry>, public PooledMesh<ParticleSystem, 1024> {
public:
    struct Particle : PooledMesh<Particle, 1024> {
        Vec3 mVelocity;
        double mBirth = 0.0;
        double mDeath = 0.0;
        float mGravityModifier = 0.0f;
        float mDrag = 0.0f;
        Vec3 mPosition;
        rend::SpriteInfo mSprite;
        float mRotationSpeed = 0.0f;  // degrees per second
        bool mTurnsInMovingDirection = false;
        float mAnimationSpeed = 0.0f;
        float mSize = 0.0f;
        float mXYSizeRatio = 0.0f;
        float mStaticColorPosition = 0.0f;  // 0 to below 1
        unsigned int mCreationFrame = 0;
        Particle* mNext = nullptr;
    };

    explicit ParticleSystem(ParticleSystemTemplate& particleTemplate);

    using PooledMesh<ParticleSystem, 1024>::operator new;
    using PooledMesh<ParticleSystem, 1024>::operator delete;

    // The particle pool and the system pool.
    static void initMemory() { PooledMesh<Particle, 1024>::initMemory(); }
    static void closeMemory() { PooledMesh<Particle, 1024>::closeMemory(); }
    static void initParticleSystemMemory() { PooledMesh<ParticleSystem, 1024>::initMemory(); }
    static void closeParticleSystemMemory() { PooledMesh<ParticleSystem, 1024>::closeMemory(); }
    // Live particles of every system.
    static unsigned int getNumParticles() { return mNumParticles; }
    unsigned int getNumParticlesInParticleSystem() const { return mCount; }

    // Emits one particle; nothing while the particle pool is closed.
    void addParticle(const Vec3& position, const Vec3& velocity, float staticColorPosition);
    // Ages, moves and removes the particles, and fits the box around the rest.
    void update(float dt);
    // Handed to the particle systems' drawer; nothing without one (the dedicated server has none).
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override;
    void clear();

    int getSortMode() override { return 3; }
    IGeometryTemplate* getTemplate() override { return mTemplate.get(); }
    const LocalBoundingBox& getBoundingBox() override { return mBoundingBox; }
    float getRadius() override { return mRadius; }
    const Mat4& getAbsoluteTransformation() const { return mTransformation; }
    // The system places itself: ignored.
    void setTransformation(const Mat4&) override {}
    void setIntensity(float, float) override {}

    // Class-wide, reported by the ParticleSystem.cullFactorScale switch only.
    static inline float m_cullFactorScale = 1.0f;

private:
    // The drawing's (geom/draw, the game's build only): it reads the particles and ends the step.
    friend class ParticleSystemDrawer;

    ~ParticleSystem() override;

    // The particle's age in percent of its life; a life of no length counts as over.
    float agePercent(const Particle& particle) const;

    static inline unsigned int mNumParticles = 0;

    SmartPtr<ParticleSystemTemplate> mTemplate;
    LocalBoundingBox mBoundingBox;
    float mRadius = 0.0f;
    Mat4 mTransformation;
    Particle* mFirst = nullptr;
    Particle* mLast = nullptr;
    unsigned int mCount = 0;
    double mTime = 0.0;
    float mLastStep = 0.0f;
};

}  // namespace quor::tal2::geom
