#pragma once
// The material system module: offers the armour and the material manager to the class registry, owns the
// armour pool from init to close and registers the materialManager commands. The manager itself is made by
// the application right after the modules start (setMaterialManager).
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"

namespace quor::tal2::world {

const ConsoleTable& materialManagerCommands();

class GWMaterialSystemModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override;
    bool close() override;

private:
    ~GWMaterialSystemModule() override = default;
};

}  // namespace quor::tal2::world
