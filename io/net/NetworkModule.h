#pragma once
// The network manager's module: it creates the pool of the networkables' state masks and offers the network
// manager to the application (io::makeNetworkManager), which makes it when it prepares multiplayer play.
#include "core/ModuleBase.h"

#include <vector>

namespace quor::tal2::io {

class NetworkModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>&) override {}
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Creates the state-mask pool and fills io::makeNetworkManager unless something else already did.
    // Always true.
    bool init() override;
    // Empties io::makeNetworkManager when it is the manager's. Always true.
    bool close() override;
};

}  // namespace quor::tal2::io
