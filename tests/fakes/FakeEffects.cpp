// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeEffects.h"

namespace tarvos::test {

FakeEffectBundleTemplate::~FakeEffectBundleTemplate() = default;
MessageEffect::~MessageEffect() = default;
MessageEffectTemplate::~MessageEffectTemplate() = default;
FakeEmitterTemplate::~FakeEmitterTemplate() = default;
FakeDecalEmitter::~FakeDecalEmitter() = default;
FakeDecalManager::~FakeDecalManager() = default;

}  // namespace tarvos::test
