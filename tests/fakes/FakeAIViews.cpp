// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeAIViews.h"

namespace tarvos::test {

FakeMobileView::~FakeMobileView() = default;
FakePhysicalView::~FakePhysicalView() = default;
FakeTypedPhysicalView::~FakeTypedPhysicalView() = default;
FakeArmamentView::~FakeArmamentView() = default;
FakeMagazineWeapon::~FakeMagazineWeapon() = default;

}  // namespace tarvos::test
