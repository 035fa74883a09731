// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeBotAiming.h"

namespace tarvos::test {

FakeAimingBot::~FakeAimingBot() = default;

}  // namespace tarvos::test
