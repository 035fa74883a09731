// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeObjectManager.h"

namespace tarvos::test {

FakeObjectManager::FakeObjectManager(CallLog& log) : log(log) {}
FakeObjectManager::~FakeObjectManager() = default;

FakeObjectDrawer::~FakeObjectDrawer() = default;

}  // namespace tarvos::test
