// Out of line, so that the fakes' vtables, virtual bodies and constructors are compiled here once, not in
// every test batch that makes one.
#include "tests/fakes/FakeReplication.h"

namespace tarvos::test {

FakeNetworkable::~FakeNetworkable() = default;

StaticNetworkable::~StaticNetworkable() = default;

FakeNetworkableObject::~FakeNetworkableObject() = default;

FakeNetworkableInfo::FakeNetworkableInfo(float basePriority, std::string name)
    : basePriority(basePriority), name(std::move(name)) {}

FakeNetworkableInfo::~FakeNetworkableInfo() = default;

FakeNetworkableInfoManager::~FakeNetworkableInfoManager() = default;

}  // namespace tarvos::test
