/*
 * Runs the life of a pooled world object around one particle system, which it holds both in
 * mParticleSystem and as its geometry component. Each update advances the system, copies its
 * placement and radius to the object, and sets or clears the object's flags by the number of live
 * particles. initMemory() sets the pool that operator new and operator delete use; neither
 * operator calls it.
 */
#include "fx/effects/SpriteParticleNew.h"

#include "core/MemoryPool.h"
#include "fx/effects/SpriteParticleNewTemplate.h"
#include "geom/particle/ParticleSystem.h"

namespace quor::tal2::world {

namespace {

constexpr int kSpritesPerArray = 4096;
constexpr unsigned int kSpriteAwake = OFIsVisible | OFIsInGrid;

}  // namespace

IMemoryPool* SpriteParticleNew::mMemoryPool = nullptr;

IMemoryPool* SpriteParticleNew::initMemory() {
    if (!mMemoryPool)
        mMemoryPool =
            createMemoryPool(sizeof(SpriteParticleNew), kSpritesPerArray * sizeof(SpriteParticleNew), false, 0);
    return mMemoryPool;
}

// Because this is noexcept, a null return makes the new expression skip the constructor and yield
// null.
void* SpriteParticleNew::operator new(std::size_t size) noexcept { return allocPoolBlock(mMemoryPool, size); }

void SpriteParticleNew::operator delete(void* p) noexcept { freePoolBlock(mMemoryPool, p); }

SpriteParticleNew::SpriteParticleNew(const SpriteParticleNewTemplate* spriteTemplate) : Object(spriteTemplate) {
    // The cast keeps a null result null, so the object may exist without a system; the other
    // methods test mParticleSystem before using it.
    geom::IGeometry* geometry = spriteTemplate->particleSystemTemplate()->createGeometry();
    mParticleSystem = static_cast<geom::ParticleSystem*>(geometry);
    setComponent(geom::IID_IGeometry, geometry);
    updateFlags(OFIsDynamic, 0);
}

// The creation reference goes with the object whether or not the removal ran; the component's goes with
// the base.
SpriteParticleNew::~SpriteParticleNew() {
    if (mParticleSystem)
        mParticleSystem->release();
    mParticleSystem = nullptr;
}

void SpriteParticleNew::handleUpdate(float timeStep, unsigned int) {
    if (!mParticleSystem)
        return;
    if (mParticleSystem->getNumParticlesInParticleSystem() != 0) {
        mParticleSystem->update(timeStep);
        setAbsoluteTransformation(mParticleSystem->getAbsoluteTransformation());
        mBoundingRadius = mParticleSystem->getRadius();
        updateFlags(kSpriteAwake, 0);
    } else {
        // Clearing OFHasUpdate here ends the updates, so whoever adds particles or asks for
        // removal afterwards has to set it again.
        updateFlags(0, kSpriteAwake | OFHasUpdate);
    }
    // The count is read again because update() may have just ended the last particle, which lets
    // the object go in the same call. The pointer is cleared after its release so that the
    // destructor doesn't release it twice, and no member is touched after destroy().
    if (mRemoveRequested && mParticleSystem->getNumParticlesInParticleSystem() == 0) {
        mParticleSystem->release();
        mParticleSystem = nullptr;
        destroy();
    }
}

void SpriteParticleNew::addParticle(const Vec3& position, const Vec3& velocity, float staticColorPosition) {
    if (mParticleSystem)
        mParticleSystem->addParticle(position, velocity, staticColorPosition);
}

}  // namespace quor::tal2::world
