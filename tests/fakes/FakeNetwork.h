#pragma once
// The network transport as the level loader meets it: a network manager that logs its clearing and
// holds the pre-cache set the test gives it.
#include "io/api/INetworkManager.h"

#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeNetworkManager : public quor::tal2::io::INetworkManager {
public:
    explicit FakeNetworkManager(std::vector<std::string>& log) : log(log) {}
    void clear() override { log.push_back("network.clear"); }
    const std::set<unsigned int>& getPreCacheMap() override { return preCache; }

    std::vector<std::string>& log;
    std::set<unsigned int> preCache;
};

}  // namespace tarvos::test
