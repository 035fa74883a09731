/*
 * Checks how DirectInput devices are created, shared and listed. EnumDevices hands devices one by
 * one to listDevice, which writes into a Listed that the caller passes as the reference pointer.
 * Joysticks come from two sources: a fake HID layer held by the fixture, and a virtual SDL pad.
 */
#include "tests/platform/client/dx8/DInputFixture.h"
#include "tests/platform/client/dx8/JoystickRigs.h"

#include <string>

namespace {

using DirectInput = DInputTest;

TEST_F(DirectInput, OneObjectAndOneDeviceOfEachKindAreShared) {
    IDirectInputA* again = nullptr;
    ASSERT_EQ(DirectInputCreateA(nullptr, DIRECTINPUT_VERSION, &again, nullptr), DI_OK);
    EXPECT_EQ(again, mInput);
    EXPECT_EQ(again->Release(), 1u);

    IDirectInputDevice7A* first = device(GUID_SysMouse);
    IDirectInputDevice7A* second = device(GUID_SysMouse);
    EXPECT_EQ(first, second);
    // Two fetches of the mouse left two references on the one object, so AddRef reports 3 and
    // Release goes back to 2.
    EXPECT_EQ(first->AddRef(), 3u);
    EXPECT_EQ(first->Release(), 2u);
    EXPECT_NE(device(GUID_SysKeyboard), first);

    IDirectInputDevice7A* none = nullptr;
    // GUID_XAxis names an axis, not a device, so creation is refused and the out pointer stays
    // null.
    EXPECT_EQ(mInput->CreateDevice(GUID_XAxis, &none, nullptr), DIERR_DEVICENOTREG);
    EXPECT_EQ(none, nullptr);
}

struct Listed {
    std::vector<std::string> names;
    std::vector<DWORD> types;
    // Far above the number of devices expected here, so by default the list runs to its end.
    std::size_t stopAfter = 99;
};

BOOL listDevice(const DIDEVICEINSTANCEA* device, void* reference) {
    auto* listed = static_cast<Listed*>(reference);
    EXPECT_EQ(device->dwSize, sizeof(DIDEVICEINSTANCEA));
    listed->names.push_back(device->tszInstanceName);
    listed->types.push_back(device->dwDevType);
    // The count is compared after the push: with stopAfter 1 the first device is recorded and then
    // the list stops.
    return listed->names.size() >= listed->stopAfter ? DIENUM_STOP : DIENUM_CONTINUE;
}

TEST_F(DirectInput, DevicesAreListedJoystickMouseKeyboardByClassUntilTheCallbackStops) {
    tarvos::test::FakeHidLayer& layer = mJoysticks;
    struct Case {
        bool joystick;
        DWORD deviceClass;
        std::size_t stopAfter;
        std::vector<std::string> names;
    };
    // Rows without a joystick must come first, since a pad once plugged in stays for the rows
    // after it.
    const Case cases[] = {
        {false, DI8DEVCLASS_POINTER, 99, {"Mouse 1"}},
        {false, DI8DEVCLASS_ALL, 99, {"Mouse 1", "Keyboard 1"}},
        {false, DI8DEVCLASS_GAMECTRL, 99, {}},
        {true, DI8DEVCLASS_ALL, 99, {"Fake Pad", "Mouse 1", "Keyboard 1"}},
        {true, DI8DEVCLASS_ALL, 1, {"Fake Pad"}},
        {true, DI8DEVCLASS_KEYBOARD, 99, {"Keyboard 1"}},
    };
    for (const Case& c : cases) {
        if (c.joystick && !layer.device) {
            layer.device = std::make_unique<tarvos::test::FakeHidDevice>();
            PSL::ResetJoystick();
        }
        Listed listed;
        listed.stopAfter = c.stopAfter;
        EXPECT_EQ(mInput->EnumDevices(c.deviceClass, &listDevice, &listed, 0), DI_OK);
        EXPECT_EQ(listed.names, c.names) << c.deviceClass << " " << c.joystick;
    }
    Listed all;
    mInput->EnumDevices(DI8DEVCLASS_ALL, &listDevice, &all, 0);
    EXPECT_EQ(all.types, (std::vector<DWORD>{DI8DEVTYPE_JOYSTICK, DI8DEVTYPE_MOUSE, DI8DEVTYPE_KEYBOARD}));
}

TEST_F(DirectInput, AVirtualJoystickIsListedFirstAndACallbackThatStopsEndsTheList) {
    SdlJoystickRig rig;
    if (!rig.plug({}))
        GTEST_SKIP() << "this SDL makes no virtual joysticks with ids";
    Listed listed;
    listed.stopAfter = 1;
    EXPECT_EQ(mInput->EnumDevices(DI8DEVCLASS_ALL, &listDevice, &listed, 0), DI_OK);
    EXPECT_EQ(listed.names, std::vector<std::string>{"Virtual Pad"});
    EXPECT_EQ(listed.types, std::vector<DWORD>{DI8DEVTYPE_JOYSTICK});
}

}  // namespace
