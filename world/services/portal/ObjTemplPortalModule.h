#pragma once
// The portal module: offers the portal manager class and its singleton (the global portalManager) and
// registers the two portal commands.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"

namespace quor::tal2::world {

class ObjTemplPortalModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override;
    bool init() override;
    bool close() override;

private:
    ~ObjTemplPortalModule() override = default;
};

// portal.showStats and portal.debugLevel, while the portal manager exists.
const ConsoleTable& portalCommands();

}  // namespace quor::tal2::world
