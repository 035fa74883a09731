// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeBotThreats.h"

namespace tarvos::test {

FakeThreatBot::~FakeThreatBot() = default;

FakeCoverEnvironment::~FakeCoverEnvironment() = default;

FakeValidPointPathfinding::~FakeValidPointPathfinding() = default;

FakeValuedCoverTemplate::~FakeValuedCoverTemplate() = default;

FakeRangedWeaponTemplate::~FakeRangedWeaponTemplate() = default;

FakeLimitedControlInfoTemplate::~FakeLimitedControlInfoTemplate() = default;

FakeTurnableMobileTemplate::~FakeTurnableMobileTemplate() = default;

FakeStrategicPlace::~FakeStrategicPlace() = default;

}  // namespace tarvos::test
