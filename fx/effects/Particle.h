#pragma once
// Particle: the short-lived object an emitter throws out, a mesh carried by a point physics node. Its time
// to live, size, gravity modifier and drag are drawn once from its template; the template's curves then
// shape its physics, size and alpha over its life. Particles come from a pool of their own. In the server
// program a particle has no mesh and lives one update.
#include "fx/api/Particle.h"
#include "world/object/Object.h"

#include <cstddef>

namespace quor::tal2 {
class IMemoryPool;
struct RandomDistribution;
}  // namespace quor::tal2

namespace quor::tal2::geom {
class IScaleable;
}

namespace quor::tal2::world {

class IPhysicsNode;
class ParticleTemplate;

class Particle : public PlayerObject {
public:
    // A particle of the template from the pool; null ("mem err" logged) without the pool.
    static IObject* create(const ParticleTemplate* particleTemplate);
    explicit Particle(const ParticleTemplate* particleTemplate);
    ~Particle() override;

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;
    // Creates the pool once: one block per particle, 4,096 blocks per block array, chained when full.
    static IMemoryPool* initMemory();
    static IMemoryPool* mMemoryPool;
    // Live particles, for the statistics page.
    static inline int& mNoParticlesDebug = fx::particleNoParticlesDebug;

    void handleUpdate(float timeStep, unsigned int pass) override;
    void handleVisualUpdate(float, float) override {}

    float getAge() const { return mAge; }
    float getTimeToLive() const { return mTimeToLive; }

private:
    // What the two programs do differently (client/ and server/): the game records the creation frame
    // and makes the mesh; its particles die once their time is up and a frame has been drawn since their
    // creation. The server's particles die at their first update.
    void makeLooks(const ParticleTemplate* particleTemplate);
    bool lifeIsOver() const;
    void applyLooks(const ParticleTemplate* particleTemplate, int index, float fraction);

    geom::IScaleable* mScaleable = nullptr;
    float mAge = 0.0f;
    float mTimeToLive = 0.0f;
    float mSize = 0.0f;
    float mGravityModifier = 0.0f;
    float mDrag = 0.0f;
    unsigned int mCreationFrame = 0;
    IPhysicsNode* mNode = nullptr;  // the reference the particle made it with
};

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

// One value drawn from the shared generator Rand: with the sign flag the uniform draw comes first, and the
// value is negated unless it is above 0.5.
float drawFromRand(const RandomDistribution& distribution);

}  // namespace quor::tal2::fx
