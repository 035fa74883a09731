#pragma once
// The game's shell for the application object: the porting shell's Win32 calls (message boxes, focus, the
// keyboard hook and key state), its fatal alert and the game's relaunch, the main screen's size, the
// preferences, the forced window mode (the game display's: full-screen requests become windows) and the
// engine's screenshots, written as the developer option writes its picture.
#include "game/api/IShell.h"
#include "game/tarvos/DeveloperOptions.h"
#include "platform/mac/WinUser.h"

namespace tarvos::game {

class GameShell final : public quor::gw::IShell {
public:
    explicit GameShell(DeveloperOptions options = {}, std::vector<quor::gw::ScriptedEvent> events = {})
        : mFrames(std::move(options), std::move(events)) {}
    // A run with a frame count whose screenshot could not be written.
    bool developerRunFailed() const { return mFrames.failed(); }

    bool peekMessage(quor::gw::WindowMessage& message) override;
    void translateMessage(const quor::gw::WindowMessage& message) override;
    void dispatchMessage(const quor::gw::WindowMessage& message) override;
    void* getFocus() override;
    void setFocus(void* window) override;
    void setForegroundWindow(void* window) override;
    int messageBox(const std::string& text, const std::string& caption, unsigned int style) override;
    int getPreference(const std::string& key, int defaultValue) override;
    void setPreference(const std::string& key, int value) override;
    std::string getVersionWithBuild() override { return {}; }
    void setForceWindowMode(bool force) override;
    bool getForceWindowMode() override;
    bool getDesktopSize(unsigned int& width, unsigned int& height) override;
    // The display preferences' mode over the display's defaults; the refresh kept in 16.16 there.
    bool isFullScreen() override;
    void getDisplayPreferences(int& width, int& height, int& depth, int& refresh) override;
    void setDisplayPreferences(int width, int height, int depth, int refresh) override;
    // The next free numbered picture on the user's Desktop (the shell's screen shot); no shutter sound (the
    // window system has none to give). A shot that cannot be saved is reported on the error channel.
    void screenShotToDisk(bool shutterSound) override;

    int getSystemMajorVersion() override;
    void setScreenSaverRunning(bool) override {}
    void* setKeyboardHook(quor::gw::KeyboardHookProc procedure) override;
    void removeKeyboardHook(void* hook) override;
    long callNextHook(void* hook, int code, unsigned long message, const quor::gw::KeyboardHookEvent& event) override;
    bool isKeyDown(int virtualKey) override;

    void relaunchSelf(const std::string& commandLine) override;
    bool quitRequested() override { return mFrames.spent(); }
    std::string quitRequestReason() override { return "the frames asked for are drawn"; }
    void frameEnded() override { mFrames.frameEnded(); }
    std::unique_ptr<quor::gw::IStatusMonitor> createStatusMonitor() override { return nullptr; }

    void errorDie(const std::string& key, const std::string& value) override;
    void exitProcess(int code) override;

private:
    // The whole message of the last peek: translating reads its Mac event, which the interface's message
    // does not carry.
    MSG mLastMessage{};
    FrameBudget mFrames;
};

}  // namespace tarvos::game
