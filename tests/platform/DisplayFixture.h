/*
 * Points the host's installed display at a test's own one, for a scope or for a whole test, and
 * builds display requests. The display is passed by pointer and must outlive its installation.
 */
#pragma once
// Tests over the fake display: a fresh one installed, and the game display back at its start state.
#include "platform/host/HeadlessDisplay.h"
#include "platform/mac/GameDisplay.h"
#include "tests/support/GameDisplayReset.h"

#include <gtest/gtest.h>

// A display installed for one scope.
class ScopedDisplay {
public:
    explicit ScopedDisplay(tarvos::host::Display* display) { tarvos::host::installDisplay(display); }
    // Installs null, not the display that was there before, so nested scopes do not restore the
    // outer one.
    ~ScopedDisplay() { tarvos::host::installDisplay(nullptr); }
    ScopedDisplay(const ScopedDisplay&) = delete;
    ScopedDisplay& operator=(const ScopedDisplay&) = delete;
};

class DisplayTest : public testing::Test {
protected:
    void SetUp() override {
        // Installed before the first reset and removed after the last, so both resets find a
        // display.
        tarvos::host::installDisplay(&mDisplay);
        resetGameDisplay();
    }
    void TearDown() override {
        resetGameDisplay();
        tarvos::host::installDisplay(nullptr);
    }

    static GameDisplay::GameDisplayInfo fullScreen(short width, short height, unsigned long display = 0) {
        GameDisplay::GameDisplayInfo info;
        GameDisplay::GetDefaults(&info);
        info.displayID = static_cast<std::uint32_t>(display);
        info.width = width;
        info.height = height;
        return info;
    }
    static GameDisplay::GameDisplayInfo window(short width, short height, int x, int y, std::uint32_t flags = 0) {
        // Starts from the same defaults and changes only mode, position and flags.
        GameDisplay::GameDisplayInfo info = fullScreen(width, height);
        info.mode = GameDisplay::kModeWindow;
        info.windowX = x;
        info.windowY = y;
        info.flags = flags;
        return info;
    }

    tarvos::host::HeadlessDisplay mDisplay;
};
