// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeGameObjects.h"

namespace tarvos::test {

Spawner::~Spawner() = default;

FakeSoldier::FakeSoldier(const SimpleObjectTemplate* t) : SimpleObject(t) { shake.setIdentity(); }
FakeSoldier::~FakeSoldier() = default;

SpawningObject::~SpawningObject() = default;

FakeObjectiveManager::~FakeObjectiveManager() = default;

FakeObjectiveManagerFactory::~FakeObjectiveManagerFactory() = default;

}  // namespace tarvos::test
