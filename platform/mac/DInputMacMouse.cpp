/*
 * Passes the shell's four requests on to the mouse registered in one global slot, which is tested
 * at each call.
 */
#include "platform/mac/DInputMacMouse.h"

// Not owned here: these functions never delete it.
IDInputMacMouse* gDInputMacMouse = nullptr;
bool PSL::mControlClickIsRightClick = false;

void DInputMacMouse_ReleaseCursor() {
    if (gDInputMacMouse)
        gDInputMacMouse->releaseCursor();
}

void DInputMacMouse_CaptureCursor() {
    if (gDInputMacMouse)
        gDInputMacMouse->captureCursor();
}

void DInputMacMouse_ReleaseMouseClicks() {
    if (gDInputMacMouse)
        gDInputMacMouse->releaseMouseClicks();
}

void DInputMacMouse_CaptureMouseClicks() {
    if (gDInputMacMouse)
        gDInputMacMouse->captureMouseClicks();
}
