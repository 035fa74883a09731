#pragma once
// The replication module: offers the networkable-info manager's class and the 13 networkable kinds to the
// class registry, and at init registers the networkable infos' console commands and makes the
// networkables' pools.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"

namespace quor::tal2::world {

class ObjTemplNetworkModule final : public ModuleBase {
public:
    // The manager's class, then the kinds (world/replication/NetworkableKinds.h).
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Registers the commands and makes the pools; always true.
    bool init() override;
    // Always true; the commands stay registered.
    bool close() override;

private:
    ~ObjTemplNetworkModule() override = default;
};

// game.globalPredictionMode, networkableInfo's info commands and NetworkableInfo.enableSpringFix, all with
// full access.
const ConsoleTable& networkableInfoCommands();

}  // namespace quor::tal2::world
