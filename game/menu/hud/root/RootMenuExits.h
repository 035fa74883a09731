#pragma once
// The root menu's ways out of the program, as the menu files call them: leaving (after saving, or at once after
// an error) sets the application's quit flag; the rent-a-server page and the promotional page open in the
// host's web browser first, and the program waits a second for it before it ends.
#include "game/menu/hud/RootMenuData.h"

#include <functional>
#include <string>

namespace quor::gw {

namespace menu {
class FrontEndHost;
}

class RootMenuExits : public RootMenuActions {
public:
    // The application whose quit flag is set (null: none), the shell's "open" of a web page, a wait in
    // milliseconds; empty ones take the system's.
    RootMenuExits(menu::FrontEndHost* host, std::function<void(const std::string&)> openUrl, std::function<void(unsigned int)> sleepMs,
        std::string splashscreenUrl);

    bool exit() override;
    bool exitWhenError() override { return exit(); }
    // The address the console's setRentAServerUrl gave the application.
    bool rentAServer() override;
    bool splashscreenURL() override;

private:
    bool openAndExit(const std::string& url);

    menu::FrontEndHost* mHost;
    std::function<void(const std::string&)> mOpenUrl;
    std::function<void(unsigned int)> mSleepMs;
    std::string mSplashscreenUrl;
};

}  // namespace quor::gw
