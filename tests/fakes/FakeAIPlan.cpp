// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeAIPlan.h"

namespace tarvos::test {

FakePlanBot::~FakePlanBot() = default;
FakeEntry::~FakeEntry() = default;

}  // namespace tarvos::test
