#pragma once
// The effect template module: offers the effect template kinds to the class registry, and at init prepares
// the effect objects' pools, registers the effect commands (fx/effects/EffectCommandSlots.h) and names the
// six effect template kinds to the template manager.
#include "core/ModuleBase.h"

namespace quor::tal2::world {

class ObjTemplFxModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // The commands are registered at the first init of the program.
    bool init() override;
    // The commands stay registered until the program ends: scripts run after shut-down still reach them.
    bool close() override;

private:
    ~ObjTemplFxModule() override = default;
};

}  // namespace quor::tal2::world
