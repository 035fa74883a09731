#pragma once
// The network transport as the level loader meets it: a network manager that logs its clearing and
// holds the pre-cache set the test gives it; registrations are logged too.
#include "io/api/INetworkManager.h"
#include "world/api/INetworkable.h"

#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeNetworkManager : public quor::tal2::io::INetworkManager {
public:
    explicit FakeNetworkManager(std::vector<std::string>& log) : log(log) {}
    void clear() override { log.push_back("network.clear"); }
    const std::set<unsigned int>& getPreCacheMap() override { return preCache; }
    // Ids count from 1 in registration order.
    void addNetworkable(quor::tal2::world::INetworkable* networkable) override {
        networkable->mNetworkId = ++lastId;
        log.push_back("network.addNetworkable " + std::to_string(lastId));
    }
    void removeObject(int networkId) override { log.push_back("network.removeObject " + std::to_string(networkId)); }
    void release() override { log.push_back("network.release"); }

    std::vector<std::string>& log;
    std::set<unsigned int> preCache;
    int lastId = 0;
};

}  // namespace tarvos::test
