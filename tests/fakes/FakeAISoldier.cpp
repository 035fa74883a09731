// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeAISoldier.h"

namespace tarvos::test {

FakeAISoldier::~FakeAISoldier() = default;
FakeAISoldierTemplate::~FakeAISoldierTemplate() = default;

}  // namespace tarvos::test
