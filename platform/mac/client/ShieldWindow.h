#pragma once
// The black window over the whole desktop that hides the screen between a full-screen game and the next one.
#include "platform/host/Display.h"

class MacShieldWindow {
public:
    MacShieldWindow() = default;
    ~MacShieldWindow() { remove(); }
    MacShieldWindow(const MacShieldWindow&) = delete;
    MacShieldWindow& operator=(const MacShieldWindow&) = delete;

    // Shows it; false when the display has no screen or refuses the window (then there is none).
    bool show();
    void remove();
    bool shown() const { return mWindow != 0; }

private:
    tarvos::host::WindowId mWindow = 0;
};
