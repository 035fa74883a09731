#include "world/services/portal/ObjTemplPortalModule.h"

#include "world/services/portal/PortalManager.h"

namespace quor::tal2::world {

namespace {

PortalManager* activePortalManager() { return dynamic_cast<PortalManager*>(portalManager); }

}  // namespace

const ConsoleTable& portalCommands() {
    using namespace console;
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

void ObjTemplPortalModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_PortalManager, "quor.tal2.world.PortalManager.Standard", &PortalManager::create);
}

void ObjTemplPortalModule::getSingletonList(std::vector<SingletonRegInfo>& singletons) {
    singletons.emplace_back("PortalManager", &portalManager, IID_IPortalManager, CID_PortalManager);
}

bool ObjTemplPortalModule::init() { return mainConsoleObjects.registerConsoleObjects(portalCommands().objects()); }

bool ObjTemplPortalModule::close() {
    mainConsoleObjects.unregisterConsoleObjects(portalCommands().objects());
    return true;
}

}  // namespace quor::tal2::world
