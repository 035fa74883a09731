#pragma once
// The program's shell as the application object calls it: window messages and focus, the low-level keyboard
// hook that keeps task-switch keys from a full-screen game, message boxes, preferences, relaunching the
// program, the server program's quit request and status screen, fatal alerts and the end of the process. Each program's
// entry fills the slot with its own shell. Without one the program has no window: no message, focus, hook,
// box or preference, no quit request and no status screen, and a relaunch starts nothing; a fatal alert and
// the end of the process still end it.
#include <cstdint>
#include <memory>
#include <string>

namespace quor::gw {

// One event of the low-level keyboard hook.
struct KeyboardHookEvent {
    unsigned int virtualKey = 0;
    // Bit 0x20: Alt is held.
    unsigned int flags = 0;
};

// One window message as the system queues it.
struct WindowMessage {
    void* window = nullptr;
    unsigned int message = 0;
    std::uintptr_t firstParameter = 0;
    std::intptr_t secondParameter = 0;
};

// A hook procedure: 1 swallows the event, anything else is what the next hook answered.
using KeyboardHookProc = long (*)(int code, unsigned long message, const KeyboardHookEvent& event);

// The server program's status screen, redrawn once per frame.
class IStatusMonitor {
public:
    virtual ~IStatusMonitor() = default;
    virtual void update() = 0;
};

class IShell {
public:
    // Takes the next pending window message off the queue; false when none waits.
    virtual bool peekMessage(WindowMessage& message) = 0;
    virtual void translateMessage(const WindowMessage& message) = 0;
    // Hands the message to the window's message handlers.
    virtual void dispatchMessage(const WindowMessage& message) = 0;
    // Native window handles; null for none.
    virtual void* getFocus() = 0;
    virtual void setFocus(void* window) = 0;
    virtual void setForegroundWindow(void* window) = 0;
    // A message box of the style's buttons; the button pressed (1 for OK).
    virtual int messageBox(const std::string& text, const std::string& caption, unsigned int style) = 0;
    // The integer preference of the key, or the default.
    virtual int getPreference(const std::string& key, int defaultValue) = 0;
    // Stores the integer preference of the key where the next start reads it; a shell without preferences
    // keeps none.
    virtual void setPreference(const std::string& /*key*/, int /*value*/) {}
    // The application's version text with its build number; empty when the shell has none.
    virtual std::string getVersionWithBuild() = 0;
    // While forced, full-screen requests are ignored and the program stays in a window.
    virtual void setForceWindowMode(bool force) = 0;
    // Neutral bodies: a shell without a display answers "not forced" and "size unknown".
    virtual bool getForceWindowMode() { return false; }
    // The main display's current size; false when it is not known.
    virtual bool getDesktopSize(unsigned int& /*width*/, unsigned int& /*height*/) { return false; }
    // Saves a picture of the screen (with the shutter's sound); a shell without a display saves none.
    virtual void screenShotToDisk(bool /*shutterSound*/) {}
    // The game's display: full screen now; the display preferences' mode (width, height, colour depth,
    // refresh in Hz; keys the preferences lack keep the values given) and that mode written to them.
    virtual bool isFullScreen() { return false; }
    virtual void getDisplayPreferences(int& /*width*/, int& /*height*/, int& /*depth*/, int& /*refresh*/) {}
    virtual void setDisplayPreferences(int /*width*/, int /*height*/, int /*depth*/, int /*refresh*/) {}

    // The operating system's major version, for the choice of how task-switch keys are held back.
    virtual int getSystemMajorVersion() = 0;
    // Older systems: tells the system a screen saver runs, which holds the task-switch keys back.
    virtual void setScreenSaverRunning(bool running) = 0;
    // The low-level keyboard hook: its handle, null when it could not be installed.
    virtual void* setKeyboardHook(KeyboardHookProc procedure) = 0;
    virtual void removeKeyboardHook(void* hook) = 0;
    virtual long callNextHook(void* hook, int code, unsigned long message, const KeyboardHookEvent& event) = 0;
    // Whether the virtual key is held now.
    virtual bool isKeyDown(int virtualKey) = 0;

    // Starts the program again with the command line; the caller ends this process afterwards.
    virtual void relaunchSelf(const std::string& commandLine) = 0;
    // The server program: another program asked it to quit; and how ("SIGTERM received"), for its log.
    virtual bool quitRequested() = 0;
    virtual std::string quitRequestReason() { return "quit requested"; }
    // The game program's frame has ended (after it was shown); a shell that counts frames answers the quit
    // request after them.
    virtual void frameEnded() {}
    // The server program's status screen; null when there is none.
    virtual std::unique_ptr<IStatusMonitor> createStatusMonitor() = 0;

    // The fatal alert of a message key with its value; the program ends. A shell that returns lets the
    // caller go on as failed.
    virtual void errorDie(const std::string& key, const std::string& value) = 0;
    // Ends the process with the exit code.
    virtual void exitProcess(int code) = 0;

protected:
    ~IShell() = default;
};

// The running program's shell; null without one.
extern IShell* shell;

}  // namespace quor::gw
