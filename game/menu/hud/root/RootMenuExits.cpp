/*
 * Both page exits share one sequence, open the address, wait, then exit(), with the opener and the
 * wait held as replaceable functions.
 */
#include "game/menu/hud/root/RootMenuExits.h"

#include "game/menu/api/FrontEndHost.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/client/ShellExecute.h"

#include <utility>

namespace quor::gw {

namespace {

constexpr unsigned int kBrowserWaitMs = 1000;

void shellOpen(const std::string& url) { ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, 1); }

void sleepFor(unsigned int milliseconds) { Sleep(milliseconds); }

}  // namespace

// An empty function falls back to shellOpen or sleepFor, so both members can be called without a
// check.
RootMenuExits::RootMenuExits(menu::FrontEndHost* host, std::function<void(const std::string&)> openUrl,
    std::function<void(unsigned int)> sleepMs, std::string splashscreenUrl)
    : mHost(host), mOpenUrl(openUrl ? std::move(openUrl) : shellOpen), mSleepMs(sleepMs ? std::move(sleepMs) : sleepFor),
      mSplashscreenUrl(std::move(splashscreenUrl)) {}

bool RootMenuExits::exit() {
    if (mHost)
        mHost->setQuit(true);
    // The result is true even with a null host, when no flag was set.
    return true;
}

// A null host gives an empty address, which openAndExit accepts.
bool RootMenuExits::rentAServer() { return openAndExit(mHost ? mHost->getRentAServerUrl() : std::string()); }

bool RootMenuExits::splashscreenURL() { return openAndExit(mSplashscreenUrl); }

bool RootMenuExits::openAndExit(const std::string& url) {
    // No address: nothing to open, and the program still ends as the button says.
    if (!url.empty())
        mOpenUrl(url);
    // The wait comes before the quit flag is set, and runs even when no page was opened.
    mSleepMs(kBrowserWaitMs);
    return exit();
}

}  // namespace quor::gw
