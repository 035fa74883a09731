#pragma once
// The server program's shell for the application object: no window, messages, focus, keyboard hook or
// preferences; message boxes of the porting shell, the quit flag, the status screen, the relaunch, the
// fatal alert and the end of the process (each giving the terminal back first).
#include "game/api/IShell.h"

#include <cstddef>

namespace quor::gw {
class Setup;
}

namespace tarvos::ded {

class ServerShell final : public quor::gw::IShell {
public:
    // The application object the status screen shows; null: no status screen.
    void attach(quor::gw::Setup& setup) { mSetup = &setup; }
    void attach(std::nullptr_t) { mSetup = nullptr; }

    bool peekMessage(quor::gw::WindowMessage&) override { return false; }
    void translateMessage(const quor::gw::WindowMessage&) override {}
    void dispatchMessage(const quor::gw::WindowMessage&) override {}
    void* getFocus() override { return nullptr; }
    void setFocus(void*) override {}
    void setForegroundWindow(void*) override {}
    int messageBox(const std::string& text, const std::string& caption, unsigned int style) override;
    int getPreference(const std::string&, int defaultValue) override { return defaultValue; }
    std::string getVersionWithBuild() override { return {}; }
    // The game display's switch, as in the game: its full-screen requests become windows.
    void setForceWindowMode(bool force) override;
    bool getForceWindowMode() override;

    int getSystemMajorVersion() override;
    void setScreenSaverRunning(bool) override {}
    void* setKeyboardHook(quor::gw::KeyboardHookProc) override { return nullptr; }
    void removeKeyboardHook(void*) override {}
    long callNextHook(void*, int, unsigned long, const quor::gw::KeyboardHookEvent&) override { return 0; }
    bool isKeyDown(int) override { return false; }

    void relaunchSelf(const std::string& commandLine) override;
    bool quitRequested() override;
    std::string quitRequestReason() override;
    std::unique_ptr<quor::gw::IStatusMonitor> createStatusMonitor() override;

    void errorDie(const std::string& key, const std::string& value) override;
    void exitProcess(int code) override;

private:
    quor::gw::Setup* mSetup = nullptr;
};

}  // namespace tarvos::ded
