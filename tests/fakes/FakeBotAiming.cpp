// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeBotAiming.h"

namespace tarvos::test {

FakeAimingBot::~FakeAimingBot() = default;

}  // namespace tarvos::test
