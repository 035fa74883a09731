#pragma once
// The program's shell for tests of the application object: it writes what it is asked to do to the call log
// ("shell.relaunchSelf <line>", "shell.exitProcess 1", "shell.errorDie <key> <value>", "shell.dispatchMessage
// 15"), hands out the window messages a test queues, gives the focus to the window it is told to focus, and
// returns where the real shell would end the process. Message boxes and the end of the process may come from
// any thread.
#include "game/api/IShell.h"
#include "tests/fakes/CallLog.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace tarvos::test {

class FakeShell : public quor::gw::IShell {
public:
    explicit FakeShell(CallLog& log);
    virtual ~FakeShell();

    bool peekMessage(quor::gw::WindowMessage& message) override {
        if (messages.empty())
            return false;
        message = messages.front();
        messages.pop_front();
        return true;
    }
    void translateMessage(const quor::gw::WindowMessage&) override {}
    void dispatchMessage(const quor::gw::WindowMessage& message) override {
        log.push_back("shell.dispatchMessage " + std::to_string(message.message));
    }
    void* getFocus() override { return focus; }
    void setFocus(void* window) override {
        log.push_back("shell.setFocus");
        focus = window;
    }
    void setForegroundWindow(void*) override { log.push_back("shell.setForegroundWindow"); }
    void screenShotToDisk(bool shutter) override {
        log.push_back(std::string("shell.screenShotToDisk ") + (shutter ? "1" : "0"));
    }
    int messageBox(const std::string& text, const std::string&, unsigned int) override {
        std::lock_guard<std::mutex> lock(mutex);
        log.push_back("shell.messageBox " + text);
        return 1;
    }
    // The display: full screen as the test says; the preferences' mode keys as set (a key absent keeps the
    // value given), written by "shell.setDisplayPreferences 1024 768 32 0".
    bool isFullScreen() override { return fullScreen; }
    void getDisplayPreferences(int& width, int& height, int& depth, int& refresh) override {
        for (auto [key, value] : {std::pair{"GameDisplayWidth", &width}, {"GameDisplayHeight", &height},
                 {"GameDisplayDepth", &depth}, {"GameDisplayRefresh", &refresh}})
            if (auto found = preferences.find(key); found != preferences.end())
                *value = found->second;
    }
    void setDisplayPreferences(int width, int height, int depth, int refresh) override {
        log.push_back("shell.setDisplayPreferences " + std::to_string(width) + " " + std::to_string(height) + " " +
                      std::to_string(depth) + " " + std::to_string(refresh));
        preferences["GameDisplayWidth"] = width;
        preferences["GameDisplayHeight"] = height;
        preferences["GameDisplayDepth"] = depth;
        preferences["GameDisplayRefresh"] = refresh;
    }
    bool fullScreen = false;
    int getPreference(const std::string& key, int defaultValue) override {
        auto found = preferences.find(key);
        return found == preferences.end() ? defaultValue : found->second;
    }
    void setPreference(const std::string& key, int value) override {
        log.push_back("shell.setPreference " + key + " " + std::to_string(value));
        preferences[key] = value;
    }
    std::string getVersionWithBuild() override { return version; }
    void setForceWindowMode(bool force) override {
        log.push_back(std::string("shell.setForceWindowMode ") + (force ? "1" : "0"));
        forceWindowMode = force;
    }
    bool getForceWindowMode() override { return forceWindowMode; }
    bool getDesktopSize(unsigned int& width, unsigned int& height) override {
        width = desktop[0];
        height = desktop[1];
        return desktop[0] != 0;
    }

    int getSystemMajorVersion() override { return systemMajorVersion; }
    void setScreenSaverRunning(bool running) override {
        log.push_back(std::string("shell.setScreenSaverRunning ") + (running ? "1" : "0"));
    }
    void* setKeyboardHook(quor::gw::KeyboardHookProc procedure) override {
        log.push_back("shell.setKeyboardHook");
        hookProcedure = procedure;
        return &hookProcedure;
    }
    void removeKeyboardHook(void* hook) override {
        log.push_back(hook == &hookProcedure ? "shell.removeKeyboardHook" : "shell.removeKeyboardHook ?");
        hookProcedure = nullptr;
    }
    long callNextHook(void*, int, unsigned long, const quor::gw::KeyboardHookEvent& event) override {
        log.push_back("shell.callNextHook " + std::to_string(event.virtualKey));
        return 0;
    }
    bool isKeyDown(int virtualKey) override { return keysDown.count(virtualKey) != 0; }

    void relaunchSelf(const std::string& commandLine) override { log.push_back("shell.relaunchSelf " + commandLine); }
    bool quitRequested() override { return quit; }
    std::unique_ptr<quor::gw::IStatusMonitor> createStatusMonitor() override {
        log.push_back("shell.createStatusMonitor");
        return std::make_unique<StatusMonitor>(log, statusUpdate);
    }
    void errorDie(const std::string& key, const std::string& value) override {
        log.push_back("shell.errorDie " + key + " " + value);
    }
    void exitProcess(int code) override {
        std::lock_guard<std::mutex> lock(mutex);
        log.push_back("shell.exitProcess " + std::to_string(code));
    }

    CallLog& log;
    std::mutex mutex;
    std::deque<quor::gw::WindowMessage> messages;
    bool quit = false;
    void* focus = nullptr;
    std::string version;
    int systemMajorVersion = 5;
    quor::gw::KeyboardHookProc hookProcedure = nullptr;
    std::set<int> keysDown;
    std::map<std::string, int> preferences;
    bool forceWindowMode = false;
    // Width and height; 0 x 0 is not known.
    unsigned int desktop[2] = {0, 0};
    // What each status monitor's update does (a key typed there, say).
    std::function<void()> statusUpdate;

private:
    struct StatusMonitor : quor::gw::IStatusMonitor {
        StatusMonitor(CallLog& log, const std::function<void()>& onUpdate);
        ~StatusMonitor() override;
        void update() override {
            log.push_back("statusMonitor.update");
            if (onUpdate)
                onUpdate();
        }
        CallLog& log;
        std::function<void()> onUpdate;
    };
};

}  // namespace tarvos::test
