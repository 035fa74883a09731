#pragma once
// Emitter: the object that throws out children of its template's child template on a clock: a run of
// drawn length after a drawn delay, emissions at the template's intensity over the run, gated by the view
// (level of detail, first or third person). Each due emission runs the spawning step. Emitters come from
// a pool of their own. The server's emitters emit nothing; a spawn effect there only ends itself.
#include "core/SmartPtr.h"
#include "fx/api/Emitter.h"
#include "fx/effects/EmitterSpawn.h"
#include "world/api/IEmitterTemplate.h"
#include "world/template/SimpleObject.h"

#include <cstddef>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

class EmitterTemplate;
class SpriteParticleNew;

class Emitter : public SimpleObject, public IEmitterFirstPersonFov {
public:
    // On: emitters whose template is not marked isSpawnEffect emit nothing.
    static inline bool& mDebugNoParticles = fx::emitterDebugNoParticles;
    // An emitter of the template from the emitters' pool, not initialised; tests install their own.
    static IObject* create(const EmitterTemplate* emitterTemplate);
    static inline IObject* (*maker)(const EmitterTemplate* emitterTemplate) = &Emitter::create;
    // One emission (fx/effects/EmitterSpawn.h): the working orientation, which the step may turn for the
    // later children of the update, the position at the previous update, the movement since, the time
    // offset of this child within the step and the step. Tests put a recorder in its place.
    using SpawnStep = void (*)(Emitter& emitter, Mat4& orientation, const Vec3& lastPosition, const Vec3& movement,
        float timeOffset, float timeStep);
    static inline SpawnStep spawnStep = &fx::spawnChild;
    // Children one update emits at most; a backlog beyond it is dropped.
    static constexpr int kMaxChildrenPerUpdate = 4096;

    explicit Emitter(const EmitterTemplate* emitterTemplate);
    ~Emitter() override;

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;
    // Creates the pool once: one block per emitter, 4,096 blocks per block array, chained when full.
    static IMemoryPool* initMemory();
    static IMemoryPool* mMemoryPool;

    void init() override;
    // 0 starts a run, 1 stops it; others are ignored.
    void handleMessage(TemplateMessage message, IPlayer* player) override;
    void handleUpdate(float timeStep, unsigned int pass) override;
    void handleVisualUpdate(float timeStep, float distance) override;
    void immediateDestroy() override;
    void setFirstPersonFov(float fov) override { mFirstPersonFov = fov; }

    // Seconds to the next emission at the carrier's speed.
    float calcInvItensity(const EmitterTemplate& emitterTemplate, float speed) const;

    // The sprite particle object that collects this emitter's sprites (held).
    void setSpriteParticleObject(SpriteParticleNew* object);
    SpriteParticleNew* getSpriteParticleObject() const { return mSpriteParticleObject.get(); }
    IObjectTemplate* getChildTemplate() const { return mChildTemplate; }
    float getFirstPersonFov() const { return mFirstPersonFov; }
    float getAge() const { return mAge; }
    float getDelay() const { return mDelay; }
    float getTimeToLive() const { return mTimeToLive; }
    float getNextEmission() const { return mNextEmission; }
    unsigned int getVisibleUntilFrame() const { return mVisibleUntilFrame; }

private:
    const EmitterTemplate& emitterTemplate() const;
    void start();
    void stop();
    // The emitter's speed: its root's physics node's at the emitter's place.
    float speed();
    // What the two programs do differently (client/ and server/).
    static bool emitsInThisProgram();
    // Tells the sprite particle object to go once its particles have died, unless it went first.
    void releaseSpriteParticleObject();
    // Whether the view shows the emitter's children (level of detail, first or third person).
    bool skipped() const;
    // Emits what is due; a backlog beyond the bound is dropped.
    void emit(float timeStep, float speed);
    void dropBacklog(float interval);

    float mFirstPersonFov = -1.0f;
    float mDelay = 0.0f;
    float mTimeToLive = 0.0f;
    float mAge = 0.0f;
    float mNextEmission = 0.0f;
    Vec3 mLastPosition;
    IObjectTemplate* mChildTemplate = nullptr;
    unsigned int mVisibleUntilFrame = 0;
    SmartPtr<SpriteParticleNew> mSpriteParticleObject;
    bool mBacklogReported = false;
};

}  // namespace quor::tal2::world
