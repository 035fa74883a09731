// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeWorldServices.h"

namespace tarvos::test {

FakePortalManager::~FakePortalManager() = default;
FakeLodObject::~FakeLodObject() = default;
FakeInterior::~FakeInterior() = default;

}  // namespace tarvos::test
