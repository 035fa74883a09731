#pragma once
// Projectile: one shot of a firearm. Idle until its weapon activates it, it flies with point physics and
// ends when its drawn life time runs out, a collision its template makes fatal, its proximity fuse or its
// weapon detonates it; on the way it may carry a start effect, grow as a tracer and stick to what it hits.
// A networked projectile stays in its weapon's ring and is reused; any other is destroyed when it ends.
// Every projectile lives in one block of the projectiles' own pool.
#include "core/Vector.h"
#include "world/api/IProjectileObject.h"
#include "world/api/IProjectileOwner.h"
#include "world/template/Bundle.h"

#include <cstddef>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

class ProjectileTemplate;

// The messages a projectile posts itself.
inline constexpr TemplateMessage kProjectileLifeTimeOver{22};
inline constexpr TemplateMessage kProjectileRemove{24};

class Projectile : public Bundle, public IProjectileObject, public IProjectileOwner {
public:
    explicit Projectile(const ProjectileTemplate* objectTemplate);
    ~Projectile() override;

    // One block of the pool; null ("mem err" logged) without the pool.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;
    // Creates the pool once: one block per projectile, 1,024 blocks per chunk.
    static void initMemory();
    static IMemoryPool* mMemoryPool;

    // A projectile with a networkable stays inert until it is activated.
    void init() override;
    void destroy() override;
    void handleUpdate(float timeStep, unsigned int pass) override;
    bool handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& contact, int ownMaterial,
        int otherMaterial) override;
    void handleMessage(TemplateMessage message, IPlayer* player) override;
    bool initNetworkableComp() override;

    int getOwningPlayerId() override { return mOwnerPlayerId; }
    int getOwnerPlayerId() override { return mOwnerPlayerId; }
    int getOwningTeam() override { return mOwnerTeam; }

    // Starts a flight; nothing on an active projectile.
    void activate();
    // Ends the flight with the end effect and the explosion; nothing on a detonated projectile.
    void detonate();
    // Ends the flight silently; nothing on an inactive projectile.
    void resetProjectile();
    // The damage at the point of impact, falling off with the distance from the firing position.
    float getDamage(int material, const Pos3& hitPosition);
    float getForceOnExploaion();
    // Whether a hit may still hurt team mates.
    bool canTK();
    // The life time left: the time drawn at activation minus the world time since.
    float getTime() override;
    void startStartEffect();
    void startEndEffect();

    const ProjectileTemplate* getProjectileTemplate() const;

    bool mIsActive = false;
    bool mIsDetonated = false;
    bool mHasExploded = false;
    bool mIsStuck = false;
    IObject* mStuckObject = nullptr;  // not owned
    int mOwnerPlayerId = -1;
    int mOwnerTeam = 0;
    int mStartEffectId = -1;
    double mActivationExactTime = 0.0;
    double mActivationWorldTime = 0.0;
    Pos3 mFirePosition{0, 0, 0};
    unsigned int mFiredByTemplateId = 0;
    float mMuzzleVelocity = 0.0f;
    int mActivationCount = 0;
    // The life time drawn at the last activation.
    float mLifeTime = 0.0f;

private:
    // Seconds of world time since the last activation.
    double flownTime() const;
    void updateTracer();
    // True when a candidate set the fuse off.
    bool checkProximityFuse();
    void stickTo(IObject* other, const Vec3& contact);
    // A hit leaves a mark on what carries a decal emitter, in its own space, so that the mark moves with it.
    void markHit(IObject& other, const Vec3& contact, const Vec3& normal);
};

}  // namespace quor::tal2::world
