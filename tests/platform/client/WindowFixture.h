#pragma once
// Tests of the emulated windows: the pump's fixture over a fresh fake display, the game display at its start
// state, and every window destroyed afterwards.
#include "tests/platform/DisplayFixture.h"
#include "tests/platform/client/PumpFixture.h"

class WindowTest : public PumpTest {
protected:
    void SetUp() override {
        PumpTest::SetUp();
        tarvos::host::installDisplay(&mDisplay);
        resetGameDisplay();
        recordedCalls().clear();
    }
    void TearDown() override {
        while (!HWND_Mac::FrontToBack().empty())
            DestroyWindow(HWND_Mac::FrontToBack().front());
        resetGameDisplay();
        tarvos::host::installDisplay(nullptr);
        PumpTest::TearDown();
    }

    tarvos::host::HeadlessDisplay mDisplay;
};
