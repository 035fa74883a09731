// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeApplication.h"

namespace tarvos::test {

FakeSetup::~FakeSetup() = default;
FakeGwMenu::~FakeGwMenu() = default;
FakeArchiveIdList::~FakeArchiveIdList() = default;
FakeSoundSetup::~FakeSoundSetup() = default;

}  // namespace tarvos::test
