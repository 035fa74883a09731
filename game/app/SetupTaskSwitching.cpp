#include "game/app/SetupTaskSwitching.h"

#include "game/api/IRenderSetup.h"
#include "game/app/SetupPartsInUse.h"

namespace quor::gw {

namespace {

constexpr unsigned int kVkTab = 0x09;
constexpr unsigned int kVkControl = 0x11;
constexpr unsigned int kVkEscape = 0x1b;
constexpr unsigned int kVkLeftWindows = 91;
constexpr unsigned int kVkRightWindows = 92;
constexpr unsigned int kAltHeld = 0x20;

// The hook is the process's, as the procedure that passes events on to the next hook needs it.
void* gKeyboardHook = nullptr;

}  // namespace

void SetupTaskSwitching::enable(bool enable) {
    const bool fullScreen = mParts.renderSetup() && mParts.renderSetup()->getFullScreen();
    // A hook left from full screen always goes when switching is allowed again.
    if (!shell || (!fullScreen && !(enable && gKeyboardHook)))
        return;
    if (mSystemMajorVersion < 0)
        mSystemMajorVersion = shell->getSystemMajorVersion();
    if (mSystemMajorVersion <= 4) {
        shell->setScreenSaverRunning(!enable);
    } else if (!enable) {
        if (!gKeyboardHook)
            gKeyboardHook = shell->setKeyboardHook(&SetupTaskSwitching::lowLevelKeyboardProc);
    } else if (gKeyboardHook) {
        shell->removeKeyboardHook(gKeyboardHook);
        gKeyboardHook = nullptr;
    }
}

long SetupTaskSwitching::lowLevelKeyboardProc(int code, unsigned long message, const KeyboardHookEvent& event) {
    if (code == 0) {
        const unsigned int key = event.virtualKey;
        const bool alt = (event.flags & kAltHeld) != 0;
        const bool control = shell && shell->isKeyDown(kVkControl);
        if ((key == kVkEscape && (control || alt)) || (key == kVkTab && alt) || key == kVkLeftWindows ||
            key == kVkRightWindows)
            return 1;
    }
    return shell ? shell->callNextHook(gKeyboardHook, code, message, event) : 0;
}

}  // namespace quor::gw
