// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeObjectManager.h"

namespace tarvos::test {

FakeObjectManager::~FakeObjectManager() = default;
FakeObjectDrawer::~FakeObjectDrawer() = default;

}  // namespace tarvos::test
