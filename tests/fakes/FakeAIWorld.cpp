// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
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

FakeBotWeapon::FakeBotWeapon(FakeBotWeaponTemplate* t, int ammo) : weaponTemplate(t), ammo(ammo) {}
FakeBotWeapon::~FakeBotWeapon() = default;

FakeBallisticWeapon::FakeBallisticWeapon(quor::gw::ai::WeaponTemplateImpl* weaponTemplate) : Weapon(weaponTemplate) {}
FakeBallisticWeapon::~FakeBallisticWeapon() = default;

FakeUnitPart::~FakeUnitPart() = default;

FakeSoldierAIObject::~FakeSoldierAIObject() = default;

}  // namespace tarvos::test
