#include "platform/mac/AlertBracket.h"

#include "platform/mac/DInputMacMouse.h"

AlertBracket::AlertBracket() {
    DInputMacMouse_ReleaseMouseClicks();
    DInputMacMouse_ReleaseCursor();
}

AlertBracket::~AlertBracket() {
    DInputMacMouse_CaptureCursor();
    DInputMacMouse_CaptureMouseClicks();
}
