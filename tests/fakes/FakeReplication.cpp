// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeReplication.h"

namespace tarvos::test {

FakeNetworkable::~FakeNetworkable() = default;
StaticNetworkable::~StaticNetworkable() = default;
FakeNetworkableObject::~FakeNetworkableObject() = default;
FakeNetworkableInfo::~FakeNetworkableInfo() = default;
FakeNetworkableInfoManager::~FakeNetworkableInfoManager() = default;

}  // namespace tarvos::test
