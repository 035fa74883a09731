// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeAISoldier.h"

namespace tarvos::test {

FakeAISoldier::~FakeAISoldier() = default;

FakeAISoldierTemplate::~FakeAISoldierTemplate() = default;

}  // namespace tarvos::test
