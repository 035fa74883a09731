// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeAreaBots.h"

namespace tarvos::test {

FakeOrderList::~FakeOrderList() = default;
FakeBookingSAI::~FakeBookingSAI() = default;

}  // namespace tarvos::test
