/*
 * Constructor and destructor work as a pair around one scope: the value the last constructor call
 * returns is kept and handed back as the destructor's last step.
 */
#include "platform/mac/AlertBracket.h"

#include "platform/mac/DInputMacMouse.h"
#include "platform/mac/GameDisplay.h"
#include "platform/mac/WinUser.h"

AlertBracket::AlertBracket() {
    GameDisplay::SuspendGameDisplay();
    DInputMacMouse_ReleaseMouseClicks();
    DInputMacMouse_ReleaseCursor();
    mCursorLevel = MacForceWin32CursorLevel(0);
}

AlertBracket::~AlertBracket() {
    DInputMacMouse_CaptureCursor();
    DInputMacMouse_CaptureMouseClicks();
    GameDisplay::ResumeGameDisplay();
    MacForceWin32CursorLevel(mCursorLevel);
}
