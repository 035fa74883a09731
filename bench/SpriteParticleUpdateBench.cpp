// A sprite particle object's update of 4,096 particles against its particle system's own update of them:
// what the object adds (following the box, its flags) should cost at most a tenth more.
#include "core/ClassManager.h"
#include "core/CoreModules.h"
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"
#include "fx/effects/SpriteParticleNew.h"
#include "fx/effects/SpriteParticleNewTemplate.h"
#include "geom/particle/ParticleSystem.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

constexpr int kParticles = 4096;
constexpr float kStep = 0.001f;

// The pools open and a template whose particles live long enough for every run, spread over a cube.
struct SpriteParticles {
    SpriteParticles() {
        static const bool poolsKnown = [] {
            SmartPtr<IModule> core(newCoreModule());
            classManager->registerServer(core);
            classManager->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
            return true;
        }();
        (void)poolsKnown;
        geom::ParticleSystem::initMemory();
        geom::ParticleSystem::initParticleSystemMemory();
        SpriteParticleNew::initMemory();
        mTemplate = static_cast<SpriteParticleNewTemplate*>(
            static_cast<IObjectTemplate*>(SpriteParticleNewTemplate::create(IID_IObjectTemplate, nullptr)));
        mTemplate->particleSystemTemplate()->mTimeToLive.mParam1 = 1e9f;
        mObject = static_cast<SpriteParticleNew*>(mTemplate->createObject());
        for (int i = 0; i < kParticles; ++i)
            mObject->addParticle(Vec3(static_cast<float>(i % 16), static_cast<float>(i / 16 % 16),
                                     static_cast<float>(i / 256)),
                Vec3(1, 2, 3), 0.0f);
    }
    ~SpriteParticles() {
        mObject->release();
        mTemplate->release();
    }

    SpriteParticleNewTemplate* mTemplate;
    SpriteParticleNew* mObject;
};

void BM_ParticleSystemUpdate(benchmark::State& state) {
    SpriteParticles particles;
    geom::ParticleSystem* system = particles.mObject->getParticleSystem();
    for (auto _ : state) {
        system->update(kStep);
        benchmark::DoNotOptimize(system->getRadius());
    }
    state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(BM_ParticleSystemUpdate);

void BM_SpriteParticleObjectUpdate(benchmark::State& state) {
    SpriteParticles particles;
    for (auto _ : state) {
        particles.mObject->handleUpdate(kStep, 0);
        benchmark::DoNotOptimize(particles.mObject->getBoundingRadius());
    }
    state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(BM_SpriteParticleObjectUpdate);

}  // namespace
