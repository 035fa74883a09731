// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeAIViews.h"

namespace tarvos::test {

FakeMobileView::FakeMobileView(quor::gw::ai::Information* record) : IPIMobile(record, nullptr) {}
FakeMobileView::~FakeMobileView() = default;

FakePhysicalView::FakePhysicalView(quor::gw::ai::Information* record, float radius)
    : IPIPhysical(record, nullptr), radius(radius) {}
FakePhysicalView::~FakePhysicalView() = default;

FakeTypedPhysicalView::FakeTypedPhysicalView(quor::gw::ai::Information* record, int type)
    : FakePhysicalView(record, 1.0f), type(type) {}
FakeTypedPhysicalView::~FakeTypedPhysicalView() = default;

FakeArmamentView::FakeArmamentView(quor::gw::ai::Information* record) : IPIArmament(record, nullptr) {}
FakeArmamentView::~FakeArmamentView() = default;

FakeMagazineWeapon::~FakeMagazineWeapon() = default;

}  // namespace tarvos::test
