#pragma once
// The game's visual effects module: its classes (VisualModule.cpp lists them in one place), the game's sky,
// which it makes into mySky at init and deletes at close, and the console objects of the sky, the cloud layers
// and the weather, made known to the console at init.
#include "core/ModuleBase.h"

#include <memory>

namespace quor::tal2::fx {

class Sky;

class VisualModule final : public ModuleBase {
public:
    VisualModule();

    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override;
    // Hands the list back to the registry, which keeps the bindings: scripts run after shut-down still find them.
    bool close() override;

private:
    ~VisualModule() override;

    std::unique_ptr<Sky> mSky;
};

}  // namespace quor::tal2::fx
