// 10,000 sprites spawned through an emitter in 10 updates of 1,000 against 10,000 direct addParticle calls on
// a sprite particle object: what the emitter adds (its clock, the draws of each child's speed, position and
// turn, the sprite object's flags) should take at most twice as long. Both sides make and end their objects.
#include "core/ClassManager.h"
#include "core/CoreModules.h"
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"
#include "fx/api/FxModules.h"
#include "fx/effects/Emitter.h"
#include "fx/effects/EmitterTemplate.h"
#include "fx/effects/SpriteParticleNew.h"
#include "fx/effects/SpriteParticleNewTemplate.h"
#include "geom/particle/ParticleSystem.h"
#include "world/template/ObjectTemplateManager.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

constexpr int kSprites = 10000;
constexpr int kUpdates = 10;
constexpr float kStep = 1.0f;

// The pools open, the effect template classes known, and a template manager with a sprite template "fire"
// whose sprites outlive every run, and an emitter "fires" of 1,000 of them a second.
struct SpawningWorld {
    SpawningWorld() {
        static const bool classesKnown = [] {
            SmartPtr<IModule> core(newCoreModule());
            classManager->registerServer(core);
            classManager->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
            SmartPtr<IModule> effects(fx::newObjTemplFxModule());
            classManager->registerServer(effects);
            return true;
        }();
        (void)classesKnown;
        geom::ParticleSystem::initMemory();
        geom::ParticleSystem::initParticleSystemMemory();
        SpriteParticleNew::initMemory();
        Emitter::initMemory();
        mManager =
            static_cast<ObjectTemplateManager*>(ObjectTemplateManager::create(IID_IObjectTemplateManager, nullptr));
        objectTemplateManager = mManager;
        mSprite =
            static_cast<SpriteParticleNewTemplate*>(mManager->createTemplate(CID_SpriteParticleNewTemplate, "fire"));
        mSprite->particleSystemTemplate()->mTimeToLive.mParam1 = 1e9f;
        mEmitter = static_cast<EmitterTemplate*>(mManager->createTemplate(CID_EmitterTemplate, "fires"));
        fx::EmitterSettings& s = mEmitter->emitterSettings();
        s.childTemplate = "fire";
        s.intensity = fx::EffectDistribution(static_cast<float>(kSprites / kUpdates) / kStep);
        s.timeToLive = fx::EffectDistribution(1e9f);
        s.positionalSpeedInUp = fx::EffectDistribution(2.0f);
    }
    ~SpawningWorld() {
        objectTemplateManager = nullptr;
        mManager->deleteAll();
        mManager->release();
    }

    ObjectTemplateManager* mManager;
    SpriteParticleNewTemplate* mSprite;
    EmitterTemplate* mEmitter;
};

// The object lets go of its particles and ends with the last reference.
void endSprites(SpriteParticleNew* sprites) {
    SmartPtr<SpriteParticleNew> last = addRefed(sprites);
    sprites->immediateDestroy();
}

void BM_DirectAddParticle(benchmark::State& state) {
    SpawningWorld world;
    for (auto _ : state) {
        auto* sprites = static_cast<SpriteParticleNew*>(world.mSprite->createObject());
        sprites->init();
        for (int i = 0; i < kSprites; ++i)
            sprites->addParticle(Vec3(0, 0, 0), Vec3(0, 2, 0), 0.0f);
        benchmark::DoNotOptimize(sprites->getParticleSystem()->getNumParticlesInParticleSystem());
        endSprites(sprites);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_DirectAddParticle);

void BM_SpawnedThroughAnEmitter(benchmark::State& state) {
    SpawningWorld world;
    for (auto _ : state) {
        auto* emitter = static_cast<Emitter*>(Emitter::create(world.mEmitter));
        emitter->init();
        emitter->handleMessage(TemplateMessage{0}, nullptr);
        // The first update of a run only starts its clock (and emits the child due at age 0).
        for (int i = 0; i <= kUpdates; ++i)
            emitter->handleUpdate(kStep, 0);
        SpriteParticleNew* sprites = emitter->getSpriteParticleObject();
        benchmark::DoNotOptimize(sprites->getParticleSystem()->getNumParticlesInParticleSystem());
        SmartPtr<SpriteParticleNew> held = addRefed(sprites);
        emitter->immediateDestroy();
        endSprites(sprites);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SpawnedThroughAnEmitter);

}  // namespace
