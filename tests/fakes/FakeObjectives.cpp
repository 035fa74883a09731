// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeObjectives.h"

namespace tarvos::test {

FakeObjectSpawner::~FakeObjectSpawner() = default;

FakeObjectSpawnerTemplate::~FakeObjectSpawnerTemplate() = default;

FakeStrategicObjectManager::FakeStrategicObjectManager(CallLog& log) : log(log) {}
FakeStrategicObjectManager::~FakeStrategicObjectManager() = default;

}  // namespace tarvos::test
