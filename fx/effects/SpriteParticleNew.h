#pragma once
// SpriteParticleNew: the world object that carries one particle system into the world. An emitter feeds it
// particles; it follows the system's box, sleeps (out of the update list, the grid and the culler) while
// the system is empty, and once asked to remove itself goes with its last particle. Objects come from a
// pool of their own.
#include "world/object/Object.h"

#include <cstddef>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::geom {
class ParticleSystem;
}

namespace quor::tal2::fx {

// What an emitter's pre-cache asks of a sprite particle object it made (an object of template class
// 38048): to give up its particle system, so that the object made only to load the template's resources
// leaves no particles behind.
class ISpriteParticleNew {
public:
    virtual void removeParticleSystem() = 0;

protected:
    ~ISpriteParticleNew() = default;
};

}  // namespace quor::tal2::fx

namespace quor::tal2::world {

class SpriteParticleNewTemplate;

class SpriteParticleNew final : public Object, public fx::ISpriteParticleNew {
public:
    explicit SpriteParticleNew(const SpriteParticleNewTemplate* spriteTemplate);
    ~SpriteParticleNew() override;

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;
    // Creates the pool once: one block per object, 4,096 blocks per block array, chained when full.
    static IMemoryPool* initMemory();
    static IMemoryPool* mMemoryPool;

    void handleUpdate(float timeStep, unsigned int pass) override;
    float getBoundingRadius() override { return mBoundingRadius; }

    // One particle more; ignored without a system (a texture that did not load, or after the removal).
    void addParticle(const Vec3& position, const Vec3& velocity, float staticColorPosition);
    // The object goes in the update in which its last particle dies; the caller sets OFHasUpdate after.
    void removeParticleSystem() override { mRemoveRequested = true; }

    geom::ParticleSystem* getParticleSystem() const { return mParticleSystem; }

private:
    // The creation reference; the geometry component holds one of its own.
    geom::ParticleSystem* mParticleSystem = nullptr;
    float mBoundingRadius = 1.0f;
    bool mRemoveRequested = false;
};

}  // namespace quor::tal2::world
