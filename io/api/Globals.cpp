// The io singletons' global slots; the class manager creates the instances into them. The consoles are made
// before main (io/console/GlobalConsoles.cpp).
#include "io/api/ArchiveIds.h"
#include "io/api/Console.h"
#include "io/api/IAsyncMultiStreamer.h"
#include "io/api/ICacheManager.h"
#include "io/api/IControlMap.h"
#include "io/api/IFileChangeManager.h"
#include "io/api/IFileManager.h"
#include "io/api/IInputDeviceManager.h"
#include "io/api/INetworkManager.h"
#include "io/api/INetworkableInfoManager.h"
#include "io/api/INetworkableStats.h"
#include "io/api/IResourceManager.h"
#include "io/api/NetworkHost.h"
#include "io/api/NetworkableCounters.h"

namespace quor::tal2::io {

// Gives the io globals their storage, with the pointers starting as null. Null is a constant
// initialiser, so it is in place before any dynamic initialisation runs; consoles stored here
// during static initialisation are therefore not overwritten afterwards.
INetworkHost* networkHost = nullptr;
IFileManager* fileManager = nullptr;
IFileChangeManager* fileChangeManager = nullptr;
IResourceManager* resourceManager = nullptr;
ICacheManager* cacheManager = nullptr;
IAsyncMultiStreamer* asyncMultiStreamer = nullptr;
IArchiveIdList* archiveIdList = nullptr;
IInputDeviceManager* inputDeviceManager = nullptr;
IControlMapManager* controlMapManager = nullptr;
INetworkableInfoManager* networkableInfoManager = nullptr;
INetworkManager* networkManager = nullptr;
INetworkableStats* networkableStats = nullptr;
// A pointer to a function, not a function: it has to be set before it is called.
INetworkManager* (*makeNetworkManager)() = nullptr;
// Indexed by counter, valid from 0 to NCCount - 1; the empty braces value-initialise every
// element.
BitCounterReader networkableBitCounters[NCCount] = {};
Console* mainConsole = nullptr;
Console* remoteConsole = nullptr;
Console* activeMethodConsole = nullptr;
void (*mainConsoleEcho)(const std::string& text) = nullptr;

// Shared by all callers that discard a result, so the contents may be left over from earlier calls
// and carry no meaning.
std::string Console::ignoredString_;
std::list<std::string> Console::ignoredStringList_;

Console::~Console() = default;

}  // namespace quor::tal2::io
