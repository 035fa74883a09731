// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeObjectives.h"

namespace tarvos::test {

FakeObjectSpawner::~FakeObjectSpawner() = default;
FakeObjectSpawnerTemplate::~FakeObjectSpawnerTemplate() = default;
FakeStrategicObjectManager::~FakeStrategicObjectManager() = default;

}  // namespace tarvos::test
