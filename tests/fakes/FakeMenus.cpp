// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeMenus.h"

namespace tarvos::test {

FakeMenuManager::~FakeMenuManager() = default;
FakeGamePlayPage::~FakeGamePlayPage() = default;
FakeHudWeaponElement::~FakeHudWeaponElement() = default;

}  // namespace tarvos::test
