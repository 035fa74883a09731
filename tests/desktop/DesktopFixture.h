#pragma once
// The programs as a player starts them on a desktop: each case gets an X server of its own and a copy of the
// build's demo game root, and runs the game's build of the program with its shipped settings (no headless
// variable), sound on SDL's dummy driver. A case skips where no X server can be started.
#include "tests/desktop/XSession.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

class DesktopFixture : public ::testing::Test {
protected:
    DesktopFixture();
    // The screen's server and a client of it; false (and the case skipped by its caller) without them.
    bool startScreen(int width, int height);
    // More variables (a relaunch's command line) join or replace those of the start a player makes.
    ChildProcess startProgram(const std::string& program, const std::vector<std::string>& arguments,
        const std::map<std::string, std::string>& more = {});
    std::filesystem::path root() const { return mWork.path() / "Data"; }
    std::filesystem::path output() const { return mWork.path() / "output.txt"; }
    std::filesystem::path errors() const { return mWork.path() / "errors.txt"; }
    // The preferences the programs read (none written: the shipped defaults).
    std::filesystem::path preferences() const { return mWork.path() / "preferences"; }
    // What the program wrote, for a failure's message.
    std::string said() const;

    TempDir mWork;
    std::unique_ptr<XServer> mServer;
    std::unique_ptr<XClient> mClient;
};

// Skips the case where the desktop cannot be had (no Xvfb on this machine, or it does not start).
#define TARVOS_START_SCREEN(width, height)                                                                        \
    do {                                                                                                          \
        if (!startScreen(width, height))                                                                          \
            GTEST_SKIP() << "no X server can be started here (Debian's xvfb, installed by scripts/install-deps)"; \
    } while (false)

}  // namespace tarvos::test
