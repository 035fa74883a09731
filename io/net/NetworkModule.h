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
    // Creates the state-mask pool, fills io::makeNetworkManager unless something else already did and, in the
    // game, io::networkableStats. Always true.
    bool init() override;
    // Empties io::makeNetworkManager when it is the manager's, and io::networkableStats. Always true.
    bool close() override;
};

// Puts the game's traffic graphs into io::networkableStats (on) or takes them out; the server program has
// none (net/client/ and net/server/ hold the two forms).
void installNetworkableStats(bool on);

}  // namespace quor::tal2::io
