#pragma once
// The game's visual effects module: its classes (VisualModule.cpp lists them in one place) and the console
// objects of the sky, the cloud layers and the weather, made known to the console at init.
#include "core/ModuleBase.h"

namespace quor::tal2::fx {

class VisualModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override;
    // Hands the list back to the registry, which keeps the bindings: scripts run after shut-down still find them.
    bool close() override;

private:
    ~VisualModule() override = default;
};

}  // namespace quor::tal2::fx
