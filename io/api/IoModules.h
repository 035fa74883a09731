#pragma once
// The io area's modules as a program's module table makes them: the table names them by these functions, so it
// needs none of their headers. Each comes with one reference.
#include "core/IModule.h"

namespace quor::tal2::io {

// The control map, null-manager and control map manager classes and the io singletons (file manager, file
// change manager, resource and cache managers, asynchronous streamer, input device manager, control map
// manager, networkable info manager); at init the io console objects (io/IoCommands.h), "std::string" shown as
// "string", the exact clock restarted and the console constants every script uses.
IModule* newIoModule();
// The file layer's classes: the file manager, the file change manager, the platform file system, both archive
// handlers, the two stream classes and the asynchronous streamer. The io module declares the singletons.
IModule* newFileModule();
// The standard resource manager, then the standard cache manager (the game's only). Both programs keep the null
// managers unless a class is selected for the "ResourceManager" or "CacheManager" singleton.
IModule* newResourceModule();
// At init the state masks' pool, io::makeNetworkManager (unless something else filled it) and, in the game,
// io::networkableStats; close empties what init filled.
IModule* newNetworkModule();
// The network client's class (the game's only), then the network server's.
IModule* newProtocolModule();
// The game's DirectInput device manager class (not in the server build); the module table makes it the
// "InputDeviceManager" singleton's class.
IModule* newInputDX8Module();

}  // namespace quor::tal2::io
