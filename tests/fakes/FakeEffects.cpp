// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeEffects.h"

namespace tarvos::test {

FakeEffectBundleTemplate::~FakeEffectBundleTemplate() = default;

MessageEffect::MessageEffect(const quor::tal2::world::IObjectTemplate* objectTemplate, std::vector<std::string>* log)
    : PlayerObject(objectTemplate), mLog(log) {}

MessageEffect::~MessageEffect() = default;

MessageEffectTemplate::~MessageEffectTemplate() = default;

FakeEmitterTemplate::~FakeEmitterTemplate() = default;

FakeDecalEmitter::~FakeDecalEmitter() = default;

FakeDecalManager::~FakeDecalManager() = default;

}  // namespace tarvos::test
