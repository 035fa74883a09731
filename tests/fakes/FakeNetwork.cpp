// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeNetwork.h"

namespace tarvos::test {

FakeNetworkManager::FakeNetworkManager(std::vector<std::string>& log) : log(log) {}
FakeNetworkManager::~FakeNetworkManager() = default;

FakeNetworkableStats::~FakeNetworkableStats() = default;

}  // namespace tarvos::test
