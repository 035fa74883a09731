// Out of line, so that the fakes' vtables and virtual bodies are emitted here once, not in every test
// batch that makes one.
#include "tests/fakes/FakeNetwork.h"

namespace tarvos::test {

FakeNetworkManager::~FakeNetworkManager() = default;
FakeNetworkableStats::~FakeNetworkableStats() = default;

}  // namespace tarvos::test
