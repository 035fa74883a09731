// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeAreaBots.h"

namespace tarvos::test {

FakeOrderList::~FakeOrderList() = default;

FakeBookingSAI::~FakeBookingSAI() = default;

}  // namespace tarvos::test
