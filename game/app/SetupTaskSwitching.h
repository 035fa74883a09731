#pragma once
// The system's task-switch keys in full screen: older systems hold them back while a "screen saver" runs, later
// ones through a low-level keyboard hook that swallows them.
#include "game/api/IShell.h"

namespace quor::gw {

class SetupPartsInUse;

class SetupTaskSwitching {
public:
    // The render setup in use says whether the program is in full screen.
    explicit SetupTaskSwitching(const SetupPartsInUse& parts) : mParts(parts) {}

    // Allows or holds back the keys in full screen; a hook left from full screen always goes when they are
    // allowed again.
    void enable(bool enable);
    // The hook's procedure: it swallows the task-switch keys and passes every other event on.
    static long lowLevelKeyboardProc(int code, unsigned long message, const KeyboardHookEvent& event);

private:
    const SetupPartsInUse& mParts;
    int mSystemMajorVersion = -1;
};

}  // namespace quor::gw
