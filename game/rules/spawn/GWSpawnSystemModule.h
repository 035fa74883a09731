#pragma once
// The spawn system module: offers the game's spawn-point template and spawn-point manager to the class
// registry, binds the template type name "SpawnPoint" to the game's template and registers the
// spawnPointManager and spawn-point template commands. The application installs the manager itself
// (setSpawnPointManager) once the modules have started.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"

namespace quor::gw {

// The 13 spawnPointManager commands, then the 11 of the game's spawn-point template.
const quor::tal2::ConsoleTable& spawnSystemCommands();

class GWSpawnSystemModule final : public quor::tal2::ModuleBase {
public:
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}
    bool init() override;
    bool close() override;

private:
    ~GWSpawnSystemModule() override = default;
};

}  // namespace quor::gw
