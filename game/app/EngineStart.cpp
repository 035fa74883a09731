/*
 * Holds the steps that bring the engine's shared services up and down around a run: network and
 * socket managers, consoles, clock, templates, the head of the log and the machine's name. The
 * steps work mostly on the engine's global pointers and check them for null, so a program without
 * some of these services can still call them. Steps that can fail report it by their result, and
 * requireFile also raises the fatal error.
 */
#include "game/app/EngineStart.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/IShell.h"
#include "game/rules/LevelLoader.h"
#include "geom/api/IGeometry.h"
#include "io/net/SocketManager.h"
#include "io/api/Console.h"
#include "io/api/IFileManager.h"
#include "io/api/INetworkManager.h"
#include "io/api/GamePath.h"
#include "io/file/System.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/PSL.h"
#include "world/api/IObjectTemplateManager.h"

#include <utility>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The date and time are those at which this source file was compiled, so a rebuild that leaves it
// untouched keeps the old stamp.
const char kBuildVersion[] = "TARVOS (Ver: " __DATE__ " " __TIME__ ")";

void errorDie(const std::string& key, const std::string& value) {
    if (shell)
        shell->errorDie(key, value);
    else
        PSL::ErrorDie(key.c_str(), value.c_str());
}

}  // namespace

bool EngineStart::initMultiPlayer() {
    // A manager already present is kept, so calling this again makes no second one. The factory is
    // itself a pointer that may be null.
    if (!io::networkManager && io::makeNetworkManager)
        io::networkManager = io::makeNetworkManager();
    // If the socket manager cannot be made the result is false, but the network manager stays
    // until releaseNetworkManager.
    return io::networkManager && (io::socketManager || io::setSocketManager());
}

void EngineStart::releaseNetworkManager() {
    // The global is emptied before the release, so code running during it finds no manager instead
    // of a dying one, and a second call does nothing.
    if (io::INetworkManager* network = std::exchange(io::networkManager, nullptr))
        network->release();
}

void EngineStart::useRelativeScriptPaths() {
    if (io::mainConsole)
        io::mainConsole->setUseRelativePaths(true);
}

bool EngineStart::initConsole(void (*exitCommand)()) {
    // Either console may be null and is then passed over, which does not count as a failure.
    for (io::Console* console : {io::mainConsole, io::remoteConsole}) {
        if (console)
            console->setExitCallBack(exitCommand);
    }
    return true;
}

bool EngineStart::initTime() {
    io::System::resetExactTime();
    return true;
}

void EngineStart::deleteTemplates() {
    if (world::objectTemplateManager)
        world::objectTemplateManager->deleteAll();
    if (geom::geometryTemplateManager)
        geom::geometryTemplateManager->releasePreCreateInstances();
}

void EngineStart::logSystemInfo() {
    Debug(DebugType::Log) << "SystemInfo:";
    Debug(DebugType::Log) << "-----------\n";
    io::System::getInfo();
}

void EngineStart::logVersion() {
    // An empty version, from a missing shell or from the shell itself, leads to the level loader's
    // number with the build stamp.
    const std::string shellVersion = shell ? shell->getVersionWithBuild().substr(0, 127) : std::string();
    if (!shellVersion.empty())
        Debug(DebugType::Log) << "Version " << shellVersion;
    else
        Debug(DebugType::Log) << "Version " << LevelLoader::getVersionNumber() << " " << kBuildVersion;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    Debug(DebugType::Log) << formatString("Log created %04d/%02d/%02d:%02d.%02d", now.wYear, now.wMonth, now.wDay,
        now.wHour, now.wMinute);
    Debug(DebugType::Log) << "--------------------------\n";
}

bool EngineStart::requireFile(const std::string& path) {
    // A path that cannot be confined is treated like a missing file. The error names the path as
    // the caller gave it.
    const auto confinedPath = io::GamePath::confine(path);
    if (confinedPath && io::fileManager && io::fileManager->fileExists(*confinedPath))
        return true;
    errorDie("kErrFileNotFound", path);
    return false;
}

bool EngineStart::runScript(const std::string& path) {
    return io::mainConsole && io::mainConsole->run(path, "", "", "", "", "", "", "", "", io::Console::ignoredString_);
}

void EngineStart::nameMachine(bool found, const std::string& name) {
    mComputerName = found ? name : std::string("unknown");
    if (!found)
        Debug(DebugType::Log) << "Couldn't look up hostname, using \"unknown\" instead.";
    // The name goes into the log's file name: "alpha" gives "GwLog_alpha.log", a failed lookup
    // "GwLog_unknown.log", whatever name was passed. This only sets the name and opens no file.
    mLogFileName = "GwLog_" + mComputerName + ".log";
}

}  // namespace quor::gw
