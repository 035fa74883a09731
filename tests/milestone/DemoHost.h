#pragma once
// What every in-process host of the build's demo game root shares, as the server program starts: a copy of
// the root (Data/) as the working folder for as long as the host lives, the log channels (errors and
// warnings on stderr), the application object's engine steps up to the console and the clock without
// renderer, sound or menus, and the shutdown. Hosting a level is the user's. No test framework here: the
// benches use it too.
#include "game/app/Setup.h"
#include "tests/support/ProgramView.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <string>

namespace tarvos::test {

class DemoHost {
public:
    struct StartOptions {
        // Every log channel on stderr, not only errors and warnings.
        bool traced = false;
        // Scripts name other scripts relative to their own folder, as in the programs.
        bool relativePaths = false;
    };

    // A UDP port on 127.0.0.1 the system has free now (through the engine's sockets); 0 when none.
    static int freePort();

    DemoHost();
    ~DemoHost();
    DemoHost(const DemoHost&) = delete;
    DemoHost& operator=(const DemoHost&) = delete;

    const std::filesystem::path& root() const { return mRoot.path(); }
    quor::gw::Setup& setup() { return mSetup; }

    // The engine's start up to the console and the clock; false with what failed in the status.
    bool start(const StartOptions& options, std::string& status);
    // Closes the world and the engine once started (again it does nothing).
    void shutdown();

private:
    std::filesystem::path mPrevious;
    TempDir mRoot;
    ProgramView mView;
    quor::gw::Setup mSetup;
    bool mEngine = false;
};

}  // namespace tarvos::test
