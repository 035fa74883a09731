// The replication module's console commands: the network manager's global prediction mode, making and
// deleting networkable infos and setting the active one, and the spring networkable's fix.
#include "io/api/INetworkManager.h"
#include "io/net/PredictionModeText.h"
#include "world/replication/NetworkableInfoCommands.h"
#include "world/replication/SpringNetworkable.h"

#include <string>

namespace quor::tal2::world {

namespace {

bool infoManagerExists() { return io::networkableInfoManager != nullptr; }

// The info the setters act on; none without a manager or while none is active.
io::INetworkableInfo* activeNetworkableInfo() {
    return io::networkableInfoManager ? io::networkableInfoManager->getActiveNetworkableInfo() : nullptr;
}

}  // namespace

const ConsoleTable& networkableInfoCommands() {
    using namespace console;
    using Info = io::INetworkableInfo;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Game", 2),
        property("globalPredictionMode", on(&io::networkManager, &io::INetworkManager::getGlobalPredictionMode),
            on(&io::networkManager, &io::INetworkManager::setGlobalPredictionMode)),
        SetConsoleClassDefaults("NetworkableInfo", 2),
        method("createNewInfo", [](const std::string& name) { io::networkableInfoManager->createNewInfo(name); })
            .activeWhen(infoManagerExists),
        method("deleteInfo", [](const std::string& name) { io::networkableInfoManager->deleteInfo(name); })
            .activeWhen(infoManagerExists),
        method("setPredictionMode", on(activeNetworkableInfo, &Info::setPredictionMode)),
        method("setBasePriority", on(activeNetworkableInfo, &Info::setBasePriority)),
        method("setIsUnique", on(activeNetworkableInfo, &Info::setIsUnique)),
        method("setForceNetworkableId", on(activeNetworkableInfo, &Info::setForceNetworkableId)),
        property("enableSpringFix", &SpringNetworkable::globalUseSpringFix),
    };
    return table;
}

}  // namespace quor::tal2::world
