// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeBotFire.h"

namespace tarvos::test {

FakeFiringWeapon::~FakeFiringWeapon() = default;

FakeFiringBot::~FakeFiringBot() {
    for (quor::gw::ai::FireObject* fire : incoming)
        delete fire;
}

FakeFiringBotManager::~FakeFiringBotManager() = default;

FakeFireGenerator::~FakeFireGenerator() = default;

FiringBot::~FiringBot() = default;

RangedGun::RangedGun(quor::gw::ai::WeaponTemplateImpl* kind, int ammo) : FakeMagazineWeapon(kind), ammo(ammo) {}
RangedGun::~RangedGun() = default;

}  // namespace tarvos::test
