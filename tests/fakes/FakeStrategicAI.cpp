// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeStrategicAI.h"

namespace tarvos::test {

FakeLandingZone::~FakeLandingZone() = default;
FakeArea::~FakeArea() = default;
FakeAreaManager::~FakeAreaManager() = default;
FakeLandingZoneManager::~FakeLandingZoneManager() = default;
FakeStrategy::~FakeStrategy() = default;
FakeStrategies::~FakeStrategies() = default;
FakeSAIMap::~FakeSAIMap() = default;
FakeStrategicSAI::~FakeStrategicSAI() = default;
FakeStrategicObject::~FakeStrategicObject() = default;
FakeStrategicObjects::~FakeStrategicObjects() = default;

}  // namespace tarvos::test
