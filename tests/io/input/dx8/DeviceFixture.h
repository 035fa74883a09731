#pragma once
// Tests of the DirectInput devices on the scripted DirectInput: it is what the devices open while a test
// runs, a device manager exists (the keyboard and the mouse need one), and errors are captured.
#include "core/SmartPtr.h"
#include "io/input/dx8/GameControllerDevice.h"
#include "io/input/dx8/KeyboardDevice.h"
#include "io/input/dx8/MouseDevice.h"
#include "tests/fakes/FakeDirectInput.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2::io::test {

class DeviceTest : public ::testing::Test {
protected:
    // A new device, initialised with args; null (and a failure) when init refuses.
    template <class Device, class... Args>
    SmartPtr<Device> made(Args... args) {
        SmartPtr<Device> device(new Device());
        EXPECT_TRUE(device->init(args...));
        return device;
    }
    static DIDEVICEOBJECTDATA record(DWORD offset, DWORD data) { return {offset, data, 0, 0, 0}; }

    tarvos::test::FakeDirectInput mInput;
    tarvos::test::ScopedSlot<tarvos::test::FakeDirectInput*> mInstalled{tarvos::test::FakeDirectInput::installed,
        &mInput};
    tarvos::test::ScopedSlot<DirectInputCreate> mEntry{directInputCreate, &tarvos::test::FakeDirectInput::create};
    tarvos::test::FakeInputDeviceManager mManager;
    tarvos::test::ScopedSlot<IInputDeviceManager*> mManagerSlot{inputDeviceManager, &mManager};
    tarvos::test::DebugCapture mCapture;
};

}  // namespace quor::tal2::io::test
