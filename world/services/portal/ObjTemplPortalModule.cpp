// The portal module: the portal manager's class and singleton (the global portalManager) and the two portal
// commands.
#include "core/ModuleBase.h"
#include "world/api/WorldModules.h"
#include "world/services/portal/PortalCommands.h"
#include "world/services/portal/PortalManager.h"

namespace quor::tal2::world {

namespace {

// The console methods are bound to the concrete class while the global holds the interface, hence
// the cast. It gives null when there is no manager or when it is of another class.
PortalManager* activePortalManager() { return dynamic_cast<PortalManager*>(portalManager); }

}  // namespace

const ConsoleTable& portalCommands() {
    using namespace console;
    // Built once, at the first call, and kept until the program ends, so references to it stay
    // valid. The entries hold the lookup function, not a manager pointer that could go stale.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Portal", 2),
        property("showStats", on(activePortalManager, &PortalManager::getShowStats),
            on(activePortalManager, &PortalManager::setShowStats))
            .dynamic(),
        property("debugLevel", on(activePortalManager, &PortalManager::getDebugLevel),
            on(activePortalManager, &PortalManager::setDebugLevel))
            .dynamic(),
    };
    return table;
}

namespace {

struct ObjTemplPortalParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.emplace_back(CID_PortalManager, "quor.tal2.world.PortalManager.Standard", &PortalManager::create);
    }
    static void singletons(std::vector<SingletonRegInfo>& singletons) {
        // Takes the address of the global, not its value, and names the same class id that
        // classes() offers.
        singletons.emplace_back("PortalManager", &portalManager, IID_IPortalManager, CID_PortalManager);
    }
    static const ConsoleObjectList& commands() { return portalCommands().objects(); }
};

}  // namespace

IModule* newObjTemplPortalModule() { return new ModuleOf<ObjTemplPortalParts>(); }

}  // namespace quor::tal2::world
