// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeMenus.h"

namespace tarvos::test {

FakeMenuManager::~FakeMenuManager() = default;

FakeGamePlayPage::FakeGamePlayPage(CallLog& log) : log(log) {}
FakeGamePlayPage::~FakeGamePlayPage() = default;

FakeHudWeaponElement::~FakeHudWeaponElement() = default;

}  // namespace tarvos::test
