// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeGameObjects.h"

namespace tarvos::test {

Spawner::~Spawner() = default;
FakeSoldier::~FakeSoldier() = default;
SpawningObject::~SpawningObject() = default;
FakeObjectiveManager::~FakeObjectiveManager() = default;
FakeObjectiveManagerFactory::~FakeObjectiveManagerFactory() = default;

}  // namespace tarvos::test
