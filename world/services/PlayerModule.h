#pragma once
// The player module: offers the player manager and the engine's player class to the class registry, and
// names that player class "Player" to the manager at init. The manager singleton itself is listed by the
// world module.
#include "core/ModuleBase.h"

namespace quor::tal2::world {

class PlayerModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Registers the player class with the player manager (when there is one); always true.
    bool init() override;
    bool close() override { return true; }

private:
    ~PlayerModule() override = default;
};

}  // namespace quor::tal2::world
