#pragma once
// The LOD module: offers the LOD object template, the four selector template kinds and the selector
// template manager to the class registry, lists the manager singleton, and at init registers the 24 LOD
// commands, names the template kind "LodObject" to the template manager and makes the selectors' pool.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"

namespace quor::tal2::world {

class ObjTemplLodModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override;
    // False when the selectors' pool cannot be made.
    bool init() override;
    // Releases the selectors' pool (every LOD object is gone by then); the commands stay registered.
    bool close() override;

private:
    ~ObjTemplLodModule() override = default;
};

// The module's console commands in registration order.
const ConsoleTable& lodCommands();

}  // namespace quor::tal2::world
