// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeAIWorld.h"

namespace tarvos::test {

FakeInformationGrid::~FakeInformationGrid() = default;
FakeAIEnvironment::~FakeAIEnvironment() = default;
FakeGroundEnvironment::~FakeGroundEnvironment() = default;
FakeShare::~FakeShare() = default;
FakeAITemplate::~FakeAITemplate() = default;
FakeCoverTemplate::~FakeCoverTemplate() = default;
FakePhysicalTemplate::~FakePhysicalTemplate() = default;
FakeMobileTemplate::~FakeMobileTemplate() = default;
FakeControlInfoTemplate::~FakeControlInfoTemplate() = default;
FakeUnitTemplate::~FakeUnitTemplate() = default;
FakeArmamentTemplate::~FakeArmamentTemplate() = default;
FakeBotWeaponTemplate::~FakeBotWeaponTemplate() = default;
FakeBotWeapon::~FakeBotWeapon() = default;
FakeBallisticWeapon::~FakeBallisticWeapon() = default;
FakeUnitPart::~FakeUnitPart() = default;
FakeSoldierAIObject::~FakeSoldierAIObject() = default;

}  // namespace tarvos::test
