#pragma once
// The vehicle-component module: offers the five vehicle-part template classes (engine, floating bundle,
// spring, wing, landing gear) to the class registry, and at init registers their console commands, the
// engine-type constants and the template type names scripts create them by.
#include "core/ModuleBase.h"

namespace quor::tal2::world {

class ObjTemplVehicleModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // The commands, the engine-type constants, then the type names; always true.
    bool init() override;
    // Hands the commands to the registry's unregister; always true.
    bool close() override;

private:
    ~ObjTemplVehicleModule() override = default;
};

}  // namespace quor::tal2::world
