/*
 * Runs the engine's start-up inside the calling process, on a copy of the demo data. The
 * constructor makes that copy and enters it, start() routes the log channels and takes the engine
 * steps in order up to the first that fails, and shutdown() closes what was opened. The working
 * folder and the log callbacks belong to the whole process, so two hosts alive at once would share
 * them.
 */
#include "tests/milestone/DemoHost.h"

#include "core/Debug.h"
#include "game/app/SetupContent.h"
#include "io/api/Console.h"
#include "io/net/SocketManager.h"

#include <cstdio>
#include <memory>

namespace tarvos::test {

namespace {

using quor::tal2::DebugType;

void hostToStderr(DebugType type, const std::string&, const std::string& file, int line, const std::string&,
    const std::string& text, const std::string&) {
    std::fprintf(stderr, "%s %s:%d: %s\n", quor::tal2::debugTypeName(type), file.c_str(), line, text.c_str());
}

void hostQuiet(DebugType, const std::string&, const std::string&, int, const std::string&, const std::string&,
    const std::string&) {}

}  // namespace

int DemoHost::freePort() {
    quor::network::SocketManager sockets;
    // Port 0 leaves the choice to the system. The probe socket is destroyed on return, before the
    // manager it came from, so the port is not held for the caller.
    std::unique_ptr<quor::network::ISocket> probe(sockets.listen("127.0.0.1:0", false));
    quor::network::ISocket::Address local;
    return probe && probe->getLocalAddress(&local) ? int(local.port) : 0;
}

DemoHost::DemoHost() : mPrevious(std::filesystem::current_path()) {
    std::filesystem::copy(TARVOS_DEMO_DATA, mRoot.path(), std::filesystem::copy_options::recursive);
    std::filesystem::current_path(mRoot.path());
}

DemoHost::~DemoHost() {
    // Closing comes first, so the engine still finds the copy as its working folder.
    shutdown();
    std::filesystem::current_path(mPrevious);
}

void DemoHost::shutdown() {
    if (!mEngine)
        return;
    // Cleared before the closing steps, which makes a second call, such as the destructor's,
    // return at once.
    mEngine = false;
    if (mSetup.parts().worldLoaded())
        mSetup.getContent().unloadWorld();
    mSetup.life().closeWorld();
    mSetup.endServices();
    mSetup.engine().closeEngine(false);
}

bool DemoHost::start(const StartOptions& options, std::string& status) {
    // Set before the first step, so a start that fails halfway is closed too.
    mEngine = true;
    for (int type = 0; type < quor::tal2::kDebugTypeCount; ++type) {
        const auto channel = static_cast<DebugType>(type);
        const bool shown = options.traced || channel == DebugType::Error || channel == DebugType::Warning ||
                           channel == DebugType::Assert;
        quor::tal2::setDebugCallback(channel, shown ? &hostToStderr : &hostQuiet);
    }
    mSetup.mode().setDedicatedServer(true);
    const struct {
        bool (quor::gw::SetupEngine::*step)();
        const char* name;
    } steps[] = {{&quor::gw::SetupEngine::initModules, "initModules"},
        {&quor::gw::SetupEngine::initMultiPlayer, "initMultiPlayer"}, {&quor::gw::SetupEngine::initLocal, "initLocal"},
        {&quor::gw::SetupEngine::initFileSystem, "initFileSystem"}, {&quor::gw::SetupEngine::initModDll, "initModDll"}};
    for (const auto& s : steps)
        if (!(mSetup.engine().*s.step)()) {
            status = std::string(s.name) + " failed";
            return false;
        }
    if (options.relativePaths && quor::tal2::io::mainConsole)
        quor::tal2::io::mainConsole->setUseRelativePaths(true);
    mSetup.getContent().initCustomGames();
    mSetup.loadArchives(mSetup.getModId());
    if (!mSetup.engine().initConsole() || !mSetup.engine().initTime()) {
        status = "initConsole or initTime failed";
        return false;
    }
    return true;
}

}  // namespace tarvos::test
