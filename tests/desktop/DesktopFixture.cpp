/*
 * Prepares a temporary game root, brings up an X server with a client, and starts programs against
 * them with a controlled environment. startScreen() must succeed before startProgram(), which
 * takes the display name from the server.
 */
#include "tests/desktop/DesktopFixture.h"

#include "tests/support/DemoRootCopy.h"

#include <cstdlib>

namespace tarvos::test {

DesktopFixture::DesktopFixture() {
    std::filesystem::copy(TARVOS_DEMO_DATA, root(), std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(mWork.path() / "documents");
}

bool DesktopFixture::startScreen(int width, int height) {
    // The client goes first, as its connection belongs to the old server. Dropping both lets one
    // test go through several screens.
    mClient.reset();
    mServer.reset();
    mServer = XServer::start(width, height, mWork.path());
    if (mServer)
        mClient = XClient::open(mServer->display());
    return mServer && mClient;
}

ChildProcess DesktopFixture::startProgram(const std::string& program, const std::vector<std::string>& arguments,
    const std::map<std::string, std::string>& more) {
    std::vector<std::string> all{"--data", root().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // LeakSanitizer's end-of-run scan cannot stop the threads Mesa runs for an X window: the run ends without it.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // The leak setting is appended to the caller's sanitizer options, so it overrides an earlier
    // value and keeps the others.
    std::map<std::string, std::string> environment{{"DISPLAY", mServer->display()}, {"TARVOS_HEADLESS", ""},
        {"SDL_AUDIODRIVER", "dummy"}, {"TARVOS_DOCUMENTS_DIR", (mWork.path() / "documents").string()},
        {"TARVOS_PREFS_FILE", preferences().string()}, {"TARVOS_DATA_DIR", ""}, {"TARVOS_LAUNCH_CMDLINE", ""},
        {"ASAN_OPTIONS", std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0"}};
    // Assignment replaces a default of the same name; insert() would keep the default.
    for (const auto& [name, value] : more)
        environment[name] = value;
    return ChildProcess::withOutputTo(output().string(), program, all, environment, errors().string());
}

std::string DesktopFixture::said() const {
    return "standard output:\n" + readFile(output()) + "standard error:\n" + readFile(errors());
}

}  // namespace tarvos::test
