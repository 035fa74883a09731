/*
 * Swaps the emitter maker for a scope, and notes in call order what is done to a sprite particle,
 * in a log its template owns and must outlive it with.
 */
#include "tests/fakes/FakeEffectObjects.h"

#include "fx/effects/EmitterTemplate.h"

namespace tarvos::test {

using namespace quor::tal2::world;

ScopedEmitterMaker::ScopedEmitterMaker() : mPrevious(Emitter::maker) {
    Emitter::maker = [](const EmitterTemplate* emitterTemplate) -> IObject* {
        return new PlayerObject(static_cast<const IObjectTemplate*>(emitterTemplate));
    };
}

// Nested scopes must end in reverse order, since each puts back the maker it found.
ScopedEmitterMaker::~ScopedEmitterMaker() { Emitter::maker = mPrevious; }

FakeSpriteParticle::FakeSpriteParticle(const IObjectTemplate* objectTemplate, std::vector<std::string>* log)
    : PlayerObject(objectTemplate), mLog(log) {}

FakeSpriteParticle::~FakeSpriteParticle() = default;

void FakeSpriteParticle::init() {
    mLog->push_back("init");
    PlayerObject::init();
}

void FakeSpriteParticle::destroy() {
    // The flag is read before the base destroy runs, so the entry shows it as it was on arrival.
    mLog->push_back(getFlags() & OFHasUpdate ? "destroy updated" : "destroy");
    PlayerObject::destroy();
}

FakeSpriteParticleTemplate::~FakeSpriteParticleTemplate() = default;

FakeParticleMesh::~FakeParticleMesh() = default;

FakeParticleMeshes::~FakeParticleMeshes() = default;

}  // namespace tarvos::test
