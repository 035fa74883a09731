// The io module: its classes and singletons, its console bindings, and the console's names and constants made
// at its start.
#include "core/ConsoleBinding.h"
#include "core/ModuleBase.h"
#include "io/IoCommands.h"
#include "io/IoModuleConstants.h"
#include "io/api/INetworkableInfoManager.h"
#include "io/api/IoModules.h"
#include "io/console/ConsoleCommands.h"
#include "io/console/UtilsCommands.h"
#include "io/file/AsyncMultiStreamer.h"
#include "io/file/CacheManager.h"
#include "io/file/FileChangeManager.h"
#include "io/file/FileChangeManagerCommands.h"
#include "io/file/FileManager.h"
#include "io/file/FileManagerCommands.h"
#include "io/file/ResourceManager.h"
#include "io/file/ResourceManagerCommands.h"
#include "io/file/System.h"
#include "io/input/ControlMap.h"
#include "io/input/ControlMapManager.h"
#include "io/input/InputCommands.h"
#include "io/input/NullInputDeviceManager.h"
#include "io/net/BitStreamCommands.h"
#include "io/net/SocketManager.h"

#include <new>

namespace quor::tal2::io {

// Puts together what the module machinery needs to run io: class factories, singleton rows,
// console objects and start-up work. The static functions of IoParts are handed to ModuleOf, which
// newIoModule instantiates, so this code only fills the lists it is given and does not create the
// singletons itself. The singleton rows carry the addresses of global pointers, while
// socketManager below is a separate global that setSocketManager fills.
network::SocketManager* socketManager = nullptr;

// The joined list is built on the first call and kept in a function-local static, so later calls
// return the same object and the reference stays valid while the program runs. The order of the
// arguments is the order of the joined groups.
const ConsoleObjectList& ioCommands() {
    static const ConsoleObjectList objects = joinedObjects({&consoleCommands(), &utilsCommands(), &inputCommands(),
        &fileManagerCommands(), &fileChangeManagerCommands(), &resourceManagerCommands(), &bitStreamCommands()});
    return objects;
}

namespace {

struct IoParts : ModuleParts {
    // Appends at the end, so entries already in the vector stay. Each row ties a class id to a
    // name and a factory function.
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.insert(classes.end(),
            {{CID_ControlMap, "quor.tal2.io.ControlMap.Standard", standardFactory<ControlMap>},
                {CID_NullInputDeviceManager, "quor.tal2.io.InputDeviceManager.Null",
                    standardFactory<NullInputDeviceManager>},
                {CID_NullResourceManager, "quor.tal2.io.ResourceManager.Null", standardFactory<NullResourceManager>},
                {CID_NullCacheManager, "quor.tal2.io.CacheManager.Null", standardFactory<NullCacheManager>},
                {CID_ControlMapManager, "quor.tal2.io.ControlMapManager.Standard",
                    standardFactory<ControlMapManager>}});
    }
    static void singletons(std::vector<SingletonRegInfo>& singletons) {
        singletons.insert(singletons.end(),
            {{"FileManager", &fileManager, IID_IFileManager, CID_FileManager},
                {"FileChangeManager", &fileChangeManager, IID_IFileChangeManager, CID_FileChangeManager},
                {"ResourceManager", &resourceManager, IID_IResourceManager, CID_NullResourceManager},
                {"CacheManager", &cacheManager, IID_ICacheManager, CID_NullCacheManager},
                {"AsyncMultiStreamer", &asyncMultiStreamer, IID_IAsyncMultiStreamer, CID_AsyncMultiStreamer},
                {"InputDeviceManager", &inputDeviceManager, IID_IInputDeviceManager, CID_NullInputDeviceManager},
                {"ControlMapManager", &controlMapManager, IID_IControlMapManager, CID_ControlMapManager},
                {"NetworkableInfoManager", &networkableInfoManager, IID_INetworkableInfoManager,
                    CID_NetworkableInfoManager}});
    }
    static const ConsoleObjectList& commands() { return ioCommands(); }
    // The constants go to the consoles, so both must exist by now; they are made during static
    // initialisation.
    static bool init() {
        mainConsoleObjects.registerTypeConversion("std::string", "string");
        System::resetExactTime();
        addIoConstants();
        return true;
    }
};

}  // namespace

IModule* newIoModule() { return new ModuleOf<IoParts>(); }

network::SocketManager* setSocketManager() {
    // With nothrow, a failed allocation gives null instead of std::bad_alloc, and that null also
    // replaces the pointer held before, so the result needs a test before use.
    socketManager = new (std::nothrow) network::SocketManager();
    return socketManager;
}

}  // namespace quor::tal2::io
