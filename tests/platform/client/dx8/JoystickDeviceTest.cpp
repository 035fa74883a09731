/*
 * Tests a DirectInput joystick end to end: a rig supplies a joystick with chosen axes, buttons and
 * hats, and the tests compare what the device reads, lists or refuses. Data flows from the rig's
 * setters through the installed HID layer into GetDeviceState, so a test moves the rig first and
 * reads afterwards. Reading also feeds the calibration, which ends up in a preference file. The
 * parameterised cases run on both rigs, while the plain ones at the end do without the fixture's
 * rig. Devices are released before their rig goes.
 */
#include "platform/mac/Preferences.h"
#include "tests/platform/client/dx8/DInputFixture.h"
#include "tests/platform/client/dx8/JoystickRigs.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <string>

namespace {

// The same cases on the fake HID layer and on SDL's virtual joysticks; calibration goes to a preference file
// of the test's own.
class DInputJoystick : public DInputTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DInputTest::SetUp();
        // Drops preferences cached by an earlier test, so that this one reads from the file mPrefs
        // names.
        PSL::ForgetPreferences();
        if (std::string(GetParam()) == "fake")
            mRig = std::make_unique<FakeJoystickRig>();
        else
            mRig = std::make_unique<SdlJoystickRig>();
    }
    void TearDown() override {
        for (IDirectInputDevice7A* device : mDevices)
            device->Release();
        // The pointers are dangling after the loop, so the list is emptied before anything else
        // can walk it. The rig goes only after the devices that read from it.
        mDevices.clear();
        mRig.reset();
        PSL::ForgetPreferences();
        DInputTest::TearDown();
    }

    // The joystick of the model, acquired with the format; null (the test skipped) when the layer cannot
    // make it.
    IDirectInputDevice7A* plug(const JoystickModel& model = {}, const DIDATAFORMAT* format = &c_dfDIJoystick) {
        if (!mRig->plug(model))
            return nullptr;
        IDirectInputDevice7A* joystick = device(GUID_Joystick);
        if (joystick) {
            EXPECT_EQ(joystick->SetDataFormat(format), DI_OK);
            EXPECT_EQ(joystick->Acquire(), DI_OK);
        }
        return joystick;
    }
    // Ends a device in the middle of a test. It leaves mDevices first, or TearDown would release
    // it again; the count of 0 shows that the test held the last reference.
    void release(IDirectInputDevice7A* joystick) {
        std::erase(mDevices, joystick);
        EXPECT_EQ(joystick->Release(), 0u);
    }
    DIJOYSTATE read(IDirectInputDevice7A* joystick) {
        DIJOYSTATE state{};
        EXPECT_EQ(joystick->GetDeviceState(sizeof state, &state), DI_OK);
        return state;
    }
    // Builds the property with both header sizes filled in. What object means depends on how: an
    // offset into the data format for DIPH_BYOFFSET, an object id for DIPH_BYID.
    static DIPROPRANGE range(DWORD object, DWORD how, LONG min, LONG max) {
        DIPROPRANGE range{};
        range.diph = {sizeof range, sizeof range.diph, object, how};
        range.lMin = min;
        range.lMax = max;
        return range;
    }

    // Must stay declared before mPrefs, whose initializer takes its path: members are constructed
    // in declaration order and destroyed in reverse.
    tarvos::test::TempDir mDir;
    tarvos::test::ScopedEnv mPrefs{"TARVOS_PREFS_FILE", (mDir.path() / "preferences").string()};
    std::unique_ptr<JoystickRig> mRig;
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper, and the test would go on with a null joystick.
#define PLUG_OR_SKIP(joystick, ...)                     \
    IDirectInputDevice7A* joystick = plug(__VA_ARGS__); \
    if (!joystick)                                      \
        GTEST_SKIP() << "this SDL makes no virtual joysticks with ids";

TEST_P(DInputJoystick, AnEightWayHatReadsHundredthsOfADegreeAndMinusOneCentred) {
    PLUG_OR_SKIP(joystick);
    // Position n of 1 to 8 reads (n - 1) * 4500, so 3 gives 9000 and 8 gives 31500. Centred is all
    // bits set, since 0 already means up.
    const std::pair<int, DWORD> cases[] = {{0, 0xFFFFFFFFu}, {1, 0}, {3, 9000}, {5, 18000}, {8, 31500}};
    for (auto [value, expected] : cases) {
        mRig->hat(0, value);
        EXPECT_EQ(read(joystick).rgdwPOV[0], expected) << value;
    }
    EXPECT_EQ(read(joystick).rgdwPOV[1], 0u);  // no such hat
}

TEST_P(DInputJoystick, AnAxisIsCalibratedOnlyOnceItMovedOverATenthOfItsRange) {
    PLUG_OR_SKIP(joystick);
    mRig->axis(0, 0);
    // The default range is 0 to 255 over -32768 to 32767: 32768 * 255 / 65535 is 127.5 and reads
    // as 128.
    EXPECT_EQ(read(joystick).lX, 128);
    mRig->axis(0, 1000);
    // A travel of 1000 is below a tenth of the 65535 steps, about 6554, so the full range still
    // applies: 33768 * 255 / 65535 is 131.4.
    EXPECT_EQ(read(joystick).lX, 131) << "only scaled";
    mRig->axis(0, 8000);
    // Now the travel seen is 0 to 8000, past the tenth, and its far end reads as the top of the
    // range. Scaled only, 8000 would give 159.
    EXPECT_EQ(read(joystick).lX, 255) << "calibrated to the travel seen";
}

TEST_P(DInputJoystick, ARangeByOffsetOrByIdScalesItsAxis) {
    PLUG_OR_SKIP(joystick);
    DIPROPRANGE x = range(DIJOFS_X, DIPH_BYOFFSET, -1000, 1000);
    ASSERT_EQ(joystick->SetProperty(DIPROP_RANGE, &x.diph), DI_OK);
    // Visits both ends and reads at each, so the calibration sees the whole travel before the
    // middle is checked. The results themselves don't matter.
    for (int value : {-32768, 32767}) {
        mRig->axis(0, value);
        read(joystick);
    }
    mRig->axis(0, 0);
    // The travel has an even number of positions and so no exact middle; the tolerance of 1 leaves
    // room for rounding.
    EXPECT_NEAR(read(joystick).lX, 0, 1);

    // The second axis is object 1: its id names it.
    DIPROPRANGE y = range(DIDFT_MAKEINSTANCE(1) | DIDFT_ABSAXIS, DIPH_BYID, 0, 10);
    ASSERT_EQ(joystick->SetProperty(DIPROP_RANGE, &y.diph), DI_OK);
    mRig->axis(1, 32767);
    EXPECT_EQ(read(joystick).lY, 10);
    DIPROPRANGE nothing = range(DIJOFS_BUTTON(20), DIPH_BYOFFSET, 0, 10);
    // The default model has 4 buttons, so the offset of button 20 belongs to no object of this
    // joystick.
    EXPECT_EQ(joystick->SetProperty(DIPROP_RANGE, &nothing.diph), DIERR_INVALIDPARAM);
}

// Enumeration callback that gathers each object's type and id. The reference must point to a
// vector of DWORD, as the cast cannot check it.
BOOL countObject(const DIDEVICEOBJECTINSTANCEA* object, void* reference) {
    auto* seen = static_cast<std::vector<DWORD>*>(reference);
    EXPECT_EQ(object->dwSize, sizeof(DIDEVICEOBJECTINSTANCEA));
    seen->push_back(object->dwType);
    return DIENUM_CONTINUE;
}

TEST_P(DInputJoystick, ButtonsBeyondTheRecordAreNeitherReportedNorWritten) {
    JoystickModel forty;
    forty.buttons = 40;
    PLUG_OR_SKIP(joystick, forty);
    for (int button : {0, 31, 35})
        mRig->button(button, true);
    // The buffer is larger than the record asked for and filled with 0xAA, a value no button byte
    // takes, so a write past the record shows. Button 35 would land at byte 48 + 35 = 83, beyond
    // the 80 bytes of DIJOYSTATE.
    std::vector<BYTE> bytes(sizeof(DIJOYSTATE2), 0xAA);
    ASSERT_EQ(joystick->GetDeviceState(sizeof(DIJOYSTATE), bytes.data()), DI_OK);
    EXPECT_EQ(bytes[DIJOFS_BUTTON(0)], 0x80);
    EXPECT_EQ(bytes[DIJOFS_BUTTON(1)], 0);
    EXPECT_EQ(bytes[DIJOFS_BUTTON(31)], 0x80);
    EXPECT_EQ(std::count(bytes.begin() + sizeof(DIJOYSTATE), bytes.end(), 0xAA),
        static_cast<std::ptrdiff_t>(sizeof(DIJOYSTATE2) - sizeof(DIJOYSTATE)));

    std::vector<DWORD> buttons;
    ASSERT_EQ(joystick->EnumObjects(&countObject, &buttons, DIDFT_BUTTON), DI_OK);
    ASSERT_EQ(buttons.size(), 32u);
    // Instances count through the axes first: 0 to 5 are axes, so the buttons start at 6 and the
    // last of the 32 is 37.
    EXPECT_EQ(DIDFT_GETINSTANCE(buttons.back()), 6u + 31u);
    EXPECT_EQ(buttons.back() & 0xFF, DIDFT_PSHBUTTON);
    std::vector<DWORD> all;
    joystick->EnumObjects(&countObject, &all, DIDFT_ALL);
    EXPECT_EQ(all.size(), 6u + 32u + 1u);

    DIDEVCAPS caps{};
    joystick->GetCapabilities(&caps);
    EXPECT_EQ(caps.dwAxes, 6u);
    // The capabilities give the joystick's own count, 40, although only the 32 that fit the record
    // are enumerated.
    EXPECT_EQ(caps.dwButtons, 40u);
    EXPECT_EQ(caps.dwPOVs, 1u);
}

TEST_P(DInputJoystick, OnlyRangesAndTheBufferSizeAreProperties) {
    PLUG_OR_SKIP(joystick);
    DIPROPDWORD value{{sizeof(DIPROPDWORD), sizeof(DIPROPHEADER), 0, DIPH_DEVICE}, 16};
    EXPECT_EQ(joystick->SetProperty(DIPROP_DEADZONE, &value.diph), DIERR_INVALIDPARAM);
    EXPECT_EQ(joystick->SetProperty(DIPROP_SATURATION, &value.diph), DIERR_INVALIDPARAM);
    // DI_POLLEDDEVICE is a success code: the size is accepted, but the device has to be polled.
    EXPECT_EQ(joystick->SetProperty(DIPROP_BUFFERSIZE, &value.diph), DI_POLLEDDEVICE);
    DIDEVICEOBJECTDATA record{};
    // Starts at 1 so that the 0 checked below must have been written by the call, which fails even
    // though plug acquired the device.
    DWORD count = 1;
    EXPECT_EQ(joystick->GetDeviceData(sizeof record, &record, &count, 0), DIERR_NOTACQUIRED);
    EXPECT_EQ(count, 0u);

    DIJOYSTATE2 large{};
    // The size must match the current data format; the larger record is accepted only once
    // c_dfDIJoystick2 is set.
    EXPECT_EQ(joystick->GetDeviceState(sizeof large, &large), DIERR_INVALIDPARAM);
    ASSERT_EQ(joystick->SetDataFormat(&c_dfDIJoystick2), DI_OK);
    EXPECT_EQ(joystick->GetDeviceState(sizeof large, &large), DI_OK);
    EXPECT_EQ(joystick->SetDataFormat(&c_dfDIMouse), DIERR_INVALIDPARAM);
    joystick->Unacquire();
    EXPECT_EQ(joystick->GetDeviceState(sizeof large, &large), DIERR_NOTACQUIRED);
}

TEST_P(DInputJoystick, EachModelKeepsItsOwnCalibrationAcrossObjects) {
    JoystickModel first;
    JoystickModel second;
    second.vendor = 0x0ABC;
    second.product = 0x0DEF;
    // The travels differ so that calibrations stored under the wrong model would show up in the
    // limits checked below.
    const std::pair<JoystickModel, int> travels[] = {{first, 32767}, {second, 8000}};
    for (auto [model, travel] : travels) {
        PLUG_OR_SKIP(joystick, model);
        for (int value : {-travel, travel}) {
            mRig->axis(0, value);
            read(joystick);
        }
        release(joystick);
        mRig->unplug();
    }
    PSL::ForgetPreferences();  // as the next run of the program reads them
    // The name holds vendor and product as eight lowercase hex digits each, and the keys inside
    // start with the axis number in the same form.
    const PSL::PrefNumberDictionary* saved = PSL::GetPrefAsNumberDictionary("Joystick 00000abc:00000def");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->at("00000000 calMin"), -8000);
    EXPECT_EQ(saved->at("00000000 calMax"), 8000);
    saved = PSL::GetPrefAsNumberDictionary("Joystick 00001234:00005678");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->at("00000000 calMax"), 32767);

    // A new object starts calibrated: the second model's stick at its travel reads the whole range.
    IDirectInputDevice7A* joystick = plug(second);
    // Asserted, not skipped: the loop above has already plugged this model, so a null here is a
    // real failure.
    ASSERT_NE(joystick, nullptr);
    mRig->axis(0, 8000);
    // With the saved limits of -8000 and 8000 the first read gives the top of the range; without
    // them it would be 159.
    EXPECT_EQ(read(joystick).lX, 255);
}

INSTANTIATE_TEST_SUITE_P(Layers, DInputJoystick, testing::Values("fake", "sdl"));

using DInputJoystickFake = DInputTest;

TEST_F(DInputJoystickFake, AFourWayHatReadsItsQuarters) {
    FakeJoystickRig rig;
    auto device = std::make_unique<tarvos::test::FakeHidDevice>();
    // Four positions counted from 0, which the rig's plug cannot make, as its hats run from 1 to
    // 8. Value 1 is therefore the second quarter, 9000, where on an eight-way hat it means up.
    const std::uint32_t hat = device->addHat(0, 3);
    device->set(hat, 1);
    rig.layer().device = std::move(device);
    // plugged is not accessible from here, so its two steps are done by hand, in the same order.
    tarvos::host::installHidDeviceLayer(&rig.layer());
    PSL::ResetJoystick();
    IDirectInputDevice7A* joystick = this->device(GUID_Joystick);
    ASSERT_NE(joystick, nullptr);
    joystick->SetDataFormat(&c_dfDIJoystick);
    joystick->Acquire();
    DIJOYSTATE state{};
    ASSERT_EQ(joystick->GetDeviceState(sizeof state, &state), DI_OK);
    EXPECT_EQ(state.rgdwPOV[0], 9000u);
    // Taken off the list before the release so it isn't released twice, and released before the
    // local rig is destroyed.
    std::erase(mDevices, joystick);
    joystick->Release();
}

// No rig is made here, so the test depends on earlier rigs having taken their layers away in their
// destructors.
TEST_F(DInputJoystickFake, WithoutAJoystickThereIsNoDevice) {
    IDirectInputDevice7A* joystick = nullptr;
    EXPECT_EQ(mInput->CreateDevice(GUID_Joystick, &joystick, nullptr), DIERR_DEVICENOTREG);
    EXPECT_EQ(joystick, nullptr);
}

}  // namespace
