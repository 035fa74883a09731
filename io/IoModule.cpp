#include "io/IoModule.h"

#include "core/ConsoleBinding.h"
#include "io/file/AsyncMultiStreamer.h"
#include "io/net/BitStreamCommands.h"
#include "io/file/CacheManager.h"
#include "io/console/ConsoleCommands.h"
#include "io/input/ControlMap.h"
#include "io/input/ControlMapManager.h"
#include "io/file/FileChangeManager.h"
#include "io/file/FileChangeManagerCommands.h"
#include "io/file/FileManager.h"
#include "io/file/FileManagerCommands.h"
#include "io/api/INetworkableInfoManager.h"
#include "io/input/InputCommands.h"
#include "io/input/NullInputDeviceManager.h"
#include "io/file/ResourceManager.h"
#include "io/file/ResourceManagerCommands.h"
#include "io/net/SocketManager.h"
#include "io/file/System.h"
#include "io/console/UtilsCommands.h"

#include <new>

namespace quor::tal2::io {

network::SocketManager* socketManager = nullptr;

namespace {

ConsoleObjectList makeConsoleObjects() {
    ConsoleObjectList objects;
    for (const console::ConsoleTable* table : {&consoleCommands(), &utilsCommands(), &inputCommands(),
             &fileManagerCommands(), &fileChangeManagerCommands(), &resourceManagerCommands(), &bitStreamCommands()})
        objects.insert(objects.end(), table->objects().begin(), table->objects().end());
    return objects;
}

}  // namespace

const ConsoleObjectList& Module::consoleObjects() {
    static const ConsoleObjectList objects = makeConsoleObjects();
    return objects;
}

void Module::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ControlMap, "quor.tal2.io.ControlMap.Standard", standardFactory<ControlMap>);
    classes.emplace_back(CID_NullInputDeviceManager, "quor.tal2.io.InputDeviceManager.Null",
        standardFactory<NullInputDeviceManager>);
    classes.emplace_back(CID_NullResourceManager, "quor.tal2.io.ResourceManager.Null",
        standardFactory<NullResourceManager>);
    classes.emplace_back(CID_NullCacheManager, "quor.tal2.io.CacheManager.Null", standardFactory<NullCacheManager>);
    classes.emplace_back(CID_ControlMapManager, "quor.tal2.io.ControlMapManager.Standard",
        standardFactory<ControlMapManager>);
}

void Module::getSingletonList(std::vector<SingletonRegInfo>& singletons) {
    singletons.emplace_back("FileManager", &fileManager, IID_IFileManager, CID_FileManager);
    singletons.emplace_back("FileChangeManager", &fileChangeManager, IID_IFileChangeManager, CID_FileChangeManager);
    singletons.emplace_back("ResourceManager", &resourceManager, IID_IResourceManager, CID_NullResourceManager);
    singletons.emplace_back("CacheManager", &cacheManager, IID_ICacheManager, CID_NullCacheManager);
    singletons.emplace_back("AsyncMultiStreamer", &asyncMultiStreamer, IID_IAsyncMultiStreamer,
        CID_AsyncMultiStreamer);
    singletons.emplace_back("InputDeviceManager", &inputDeviceManager, IID_IInputDeviceManager,
        CID_NullInputDeviceManager);
    singletons.emplace_back("ControlMapManager", &controlMapManager, IID_IControlMapManager, CID_ControlMapManager);
    singletons.emplace_back("NetworkableInfoManager", &networkableInfoManager, IID_INetworkableInfoManager,
        CID_NetworkableInfoManager);
}

bool Module::init() {
    mainConsoleObjects.registerConsoleObjects(consoleObjects());
    mainConsoleObjects.registerTypeConversion("std::string", "string");
    System::resetExactTime();
    addIoConstants();
    return true;
}

bool Module::close() {
    mainConsoleObjects.unregisterConsoleObjects(consoleObjects());
    return true;
}

network::SocketManager* setSocketManager() {
    socketManager = new (std::nothrow) network::SocketManager();
    return socketManager;
}

}  // namespace quor::tal2::io
