#pragma once
// Tests of the emulated DirectInput devices: a fed event source and the fake display, the DirectInput object
// made, and the cursor level, the control-click setting and the devices back as they were afterwards.
#include "platform/host/HeadlessDisplay.h"
#include "platform/mac/DInput.h"
#include "platform/mac/DInputMacMouse.h"
#include "platform/mac/Joystick.h"
#include "tests/fakes/FakeHidDevices.h"
#include "tests/platform/DisplayFixture.h"
#include "tests/platform/client/PumpFixture.h"

#include <vector>

class DInputTest : public PumpTest {
protected:
    void SetUp() override {
        tarvos::host::installDisplay(&mDisplay);
        resetGameDisplay();
        PumpTest::SetUp();
        // No joystick unless a test plugs one in.
        tarvos::host::installHidDeviceLayer(&mJoysticks);
        PSL::ResetJoystick();
        mCursorLevel = MacForceWin32CursorLevel(0);
        ASSERT_EQ(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, GUID_SysMouse, reinterpret_cast<void**>(&mInput),
                      nullptr),
            DI_OK);
    }
    void TearDown() override {
        for (IDirectInputDevice7A* device : mDevices)
            device->Release();
        if (mInput) {
            EXPECT_EQ(mInput->Release(), 0u);
        }
        PSL::mControlClickIsRightClick = false;
        PSL::ResetJoystick();
        tarvos::host::installHidDeviceLayer(nullptr);
        MacForceWin32CursorLevel(mCursorLevel);
        PumpTest::TearDown();
        resetGameDisplay();
        tarvos::host::installDisplay(nullptr);
    }

    // A device released at the end of the test.
    IDirectInputDevice7A* device(const GUID& guid) {
        IDirectInputDevice7A* made = nullptr;
        EXPECT_EQ(mInput->CreateDevice(guid, &made, nullptr), DI_OK);
        if (made)
            mDevices.push_back(made);
        return made;
    }
    IDirectInputDevice7A* mouse(DWORD cooperation) {
        IDirectInputDevice7A* made = device(GUID_SysMouse);
        made->SetDataFormat(&c_dfDIMouse);
        made->SetCooperativeLevel(nullptr, cooperation);
        return made;
    }

    tarvos::host::HeadlessDisplay mDisplay;
    tarvos::test::FakeHidLayer mJoysticks;
    IDirectInputA* mInput = nullptr;
    std::vector<IDirectInputDevice7A*> mDevices;
    int mCursorLevel = 0;
};
