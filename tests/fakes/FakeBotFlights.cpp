// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeBotFlights.h"

namespace tarvos::test {

FakeFlyingBot::~FakeFlyingBot() = default;

}  // namespace tarvos::test
