#pragma once
// What the shell asks of the DirectInput mouse around its alerts and dialogs, so the user has a normal
// mouse while one is up: the cursor and the clicks go back to the system and are taken again afterwards.
// The mouse fills the slot while it exists; with the slot empty the four calls do nothing.
class IDInputMacMouse {
public:
    virtual void releaseCursor() = 0;
    virtual void captureCursor() = 0;
    virtual void releaseMouseClicks() = 0;
    virtual void captureMouseClicks() = 0;

protected:
    ~IDInputMacMouse() = default;
};

extern IDInputMacMouse* gDInputMacMouse;

void DInputMacMouse_ReleaseCursor();
void DInputMacMouse_CaptureCursor();
void DInputMacMouse_ReleaseMouseClicks();
void DInputMacMouse_CaptureMouseClicks();

namespace PSL {
// A click with the control key is the right button's to the DirectInput mouse; the game reads it from the
// preference "ControlClickAsRightClick" at start.
extern bool mControlClickIsRightClick;
}  // namespace PSL
