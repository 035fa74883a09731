// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeApplication.h"

namespace tarvos::test {

FakeSetup::FakeSetup() = default;
FakeSetup::~FakeSetup() = default;

FakeGwMenu::~FakeGwMenu() = default;

FakeArchiveIdList::FakeArchiveIdList(std::vector<std::uint32_t> ids) : ids(std::move(ids)) {}
FakeArchiveIdList::~FakeArchiveIdList() = default;

FakeSoundSetup::~FakeSoundSetup() = default;

}  // namespace tarvos::test
