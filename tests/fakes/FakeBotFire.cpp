// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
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
RangedGun::~RangedGun() = default;

}  // namespace tarvos::test
