// Game controllers: which attached pad is opened, packed axes, POVs and their virtual buttons.
#include "tests/io/input/dx8/DeviceFixture.h"

#include <vector>

namespace quor::tal2::io::test {
namespace {

// Plugs scripted pads into the fake DirectInput, opens them by index and checks what one update
// turns their raw state into. Each test describes a pad with plug, hands it a state built on
// centred, and reads axes, POVs and button masks back from the device. The position of a pad in
// mInput.pads is the index that init takes, so the order of plugging matters. The last tests
// script refusals and lost input, to tell the failures that stop init from those that only cost an
// update.
class Pad : public DeviceTest {
protected:
    tarvos::test::FakeDIDevice& plug(std::vector<GUID> axes, DWORD buttons, DWORD povs) {
        tarvos::test::FakeDIDevice& pad = mInput.addPad();
        pad.axisObjects = std::move(axes);
        pad.caps.dwAxes = static_cast<DWORD>(pad.axisObjects.size());
        pad.caps.dwButtons = buttons;
        pad.caps.dwPOVs = povs;
        return pad;
    }
    // A zeroed state would have its POVs pointing north, since 0 is a direction. 0xFFFF is what
    // reads as centred, so tests start from here and then set what they need.
    static DIJOYSTATE2 centred() {
        DIJOYSTATE2 state{};
        for (DWORD& pov : state.rgdwPOV)
            pov = 0xFFFF;
        return state;
    }
};

TEST_F(Pad, PresentAxesArePackedInTheirOrder) {
    struct Case {
        std::vector<GUID> objects;
        std::vector<float> values;  // of the packed axes
    };
    // X 0.1, Y 0.2, Z 0.3, Rx 0.4, Ry 0.5, Rz 0.6, sliders 0.7 and 0.8.
    const Case cases[] = {
        {{GUID_YAxis, GUID_RzAxis}, {0.2f, 0.6f}},
        {{GUID_XAxis, GUID_YAxis, GUID_Slider}, {0.1f, 0.2f, 0.7f}},
        {{GUID_Slider, GUID_RxAxis, GUID_Slider, GUID_XAxis}, {0.1f, 0.4f, 0.7f, 0.8f}},
    };
    // Pads of earlier cases stay plugged in, so each case opens the last one, index 0, 1 and then
    // 2.
    for (const Case& c : cases) {
        tarvos::test::FakeDIDevice& fake = plug(c.objects, 0, 0);
        DIJOYSTATE2 state = centred();
        // With a range of -1000 to 1000 a raw 100 reads as 0.1. Each axis has its own value, so
        // the numbers read back show which axis landed in which place. In the third case X comes
        // first although the pad lists it last, and the sliders follow Rx.
        state.lX = 100, state.lY = 200, state.lZ = 300, state.lRx = 400, state.lRy = 500, state.lRz = 600;
        state.rglSlider[0] = 700, state.rglSlider[1] = 800;
        fake.setState(state);
        SmartPtr<GameControllerDevice> pad = made<GameControllerDevice>(static_cast<int>(mInput.pads.size() - 1));
        EXPECT_EQ(fake.rangesSet, static_cast<int>(c.objects.size())) << "each axis set to -1000 ... 1000";
        pad->update(0.1f);
        std::vector<float> read;
        for (int axis = 0; axis < pad->getNumAxes(); ++axis)
            read.push_back(pad->readAxis(static_cast<InputDeviceAxes>(axis), false));
        EXPECT_EQ(read, c.values);
    }
}

// Full deflection gives 1.0 * 0.5 = 0.5, inverted -0.5, plus 0.25 = -0.25. Adding before inverting
// would give -0.75, so the expected value fixes the order of the steps.
TEST_F(Pad, AnAxisIsScaledThenInvertedThenOffset) {
    tarvos::test::FakeDIDevice& fake = plug({GUID_XAxis, GUID_YAxis}, 0, 0);
    SmartPtr<GameControllerDevice> pad = made<GameControllerDevice>(0);
    pad->setAxisScale(IDAxis_0, 0.5f);
    pad->setInvertAxis(IDAxis_0, true);
    pad->setAxisAdd(IDAxis_0, 0.25f);
    // The pad has axes 0 and 1, so index 2 is the first one past the end.
    pad->setAxisScale(static_cast<InputDeviceAxes>(2), 9.0f);
    DIJOYSTATE2 state = centred();
    state.lX = 1000;
    state.lY = -500;
    fake.setState(state);
    pad->update(0.1f);
    EXPECT_FLOAT_EQ(pad->readAxis(IDAxis_0, true), -0.25f);
    EXPECT_FLOAT_EQ(pad->readAxis(static_cast<InputDeviceAxes>(1), true), -0.5f);
    EXPECT_EQ(pad->getAxisScale(static_cast<InputDeviceAxes>(2)), 0.0f) << "past the axes: nothing changes";
    EXPECT_EQ(pad->readAxis(static_cast<InputDeviceAxes>(2), true), 0.0f);
}

TEST_F(Pad, POVsReadTheirDirectionAndSetVirtualButtonsOnlyOnTheFourMainOnes) {
    // Four real buttons take bits 0 to 3, and the one POV adds four virtual ones in bits 4 to 7,
    // for north, east, south and west; hence 8 buttons.
    tarvos::test::FakeDIDevice& fake = plug({GUID_XAxis}, 4, 1);
    SmartPtr<GameControllerDevice> pad = made<GameControllerDevice>(0);
    EXPECT_EQ(pad->getNumButtons(), 8);
    // Directions are in hundredths of a degree clockwise from north. 4500 lies between north and
    // east and sets neither bit, though readPOV still returns it.
    const std::pair<DWORD, unsigned int> cases[] = {{0, 1u << 4}, {4500, 0}, {9000, 1u << 5}, {18000, 1u << 6},
        {27000, 1u << 7}, {0xFFFF, 0}};
    for (const auto& [direction, buttons] : cases) {
        DIJOYSTATE2 state = centred();
        state.rgdwPOV[0] = direction;
        // Real button 1 is held in every case, to show that the virtual buttons are added to the
        // real ones and do not replace them.
        state.rgbButtons[1] = 0x80;
        fake.setState(state);
        pad->update(0.1f);
        EXPECT_EQ(pad->readPOV(IDPOV_0), direction == 0xFFFF ? -1 : static_cast<int>(direction));
        for (int bit = 4; bit < 8; ++bit)
            EXPECT_EQ(pad->buttonDown(static_cast<InputDeviceButtons>(1u << bit)), (buttons >> bit & 1) != 0)
                << direction << " bit " << bit;
        EXPECT_TRUE(pad->buttonDown(static_cast<InputDeviceButtons>(2)));
    }
    EXPECT_EQ(pad->readPOV(static_cast<InputDevicePOVs>(1)), -1) << "past the count";
}

TEST_F(Pad, OnlyFourPOVsAreKeptAndButtonsPastBit31AreDropped) {
    // With 28 real buttons POV 0 gets bits 28 to 31 and POV 1 would start at bit 32, beyond the
    // 32-bit mask. East on POV 0 is 28 + 1 = 29, south on POV 1 is 32 + 2 = 34.
    tarvos::test::FakeDIDevice& fake = plug({GUID_XAxis}, 28, 6);
    SmartPtr<GameControllerDevice> pad = made<GameControllerDevice>(0);
    EXPECT_EQ(pad->getNumPOVs(), 6);
    DIJOYSTATE2 state = centred();
    state.rgdwPOV[0] = 9000;   // bit 29
    state.rgdwPOV[1] = 18000;  // bit 34: dropped
    state.rgdwPOV[3] = 27000;
    fake.setState(state);
    // The first record adds west on POV 0, bit 28 + 3 = 31. The other two belong to bits 32 and
    // 40, which have no place in the mask.
    fake.buffered.push_back({record(DIJOFS_POV(0), 27000), record(DIJOFS_POV(1), 0), record(DIJOFS_BUTTON(40), 0x80)});
    pad->update(0.1f);
    EXPECT_EQ(pad->readPOV(static_cast<InputDevicePOVs>(3)), 27000);
    EXPECT_EQ(pad->readPOV(static_cast<InputDevicePOVs>(4)), -1);
    EXPECT_EQ(pad->readPOV(static_cast<InputDevicePOVs>(5)), -1) << "the pad reports it, but it is not kept";
    EXPECT_TRUE(pad->buttonDown(static_cast<InputDeviceButtons>(1u << 29)));
    EXPECT_TRUE(pad->buttonDown(static_cast<InputDeviceButtons>(1u << 31))) << "west, from the buffered record";
    // The mask covers bits 0 to 27, the real buttons, none of which is held. A shift that wrapped
    // around at 32 would show up here: bits 32, 34 and 40 would become 0, 2 and 8.
    EXPECT_FALSE(pad->buttonDown(static_cast<InputDeviceButtons>(0x0fffffffu)));
}

TEST_F(Pad, TheIndexChoosesTheAttachedPad) {
    SmartPtr<GameControllerDevice> none(new GameControllerDevice());
    EXPECT_FALSE(none->init(0)) << "no pad attached";
    EXPECT_EQ(none->getDeviceNumber(), -1);
    plug({GUID_XAxis}, 2, 0);
    tarvos::test::FakeDIDevice& second = plug({GUID_YAxis}, 2, 0);
    SmartPtr<GameControllerDevice> pad = made<GameControllerDevice>(1);
    EXPECT_EQ(pad->getDeviceNumber(), 1);
    EXPECT_EQ(second.refs, 1u);
    EXPECT_EQ(mInput.pads[0]->refs, 0u);
    // The first two calls come from the attempt without a pad, which gets as far as enumerating
    // and creates no device.
    EXPECT_EQ(mInput.calls, (std::vector<std::string>{"DirectInput8Create", "EnumDevices 4 1", "DirectInput8Create",
                                "EnumDevices 4 1", "CreateDevice"}));
    EXPECT_FALSE(pad->init()) << "the form without an index opens nothing";
    EXPECT_EQ(pad->getType(), IDTGameController);
    EXPECT_NE(gameControllerOf(pad.get()), nullptr);
    // Refusals on the way.
    for (const char* call : {"GetCapabilities", "EnumObjects 3", "SetDataFormat"}) {
        // The scripted failure is used up by the init that meets it, so each round tests one
        // refusal.
        second.fail(call, DIERR_INVALIDPARAM);
        SmartPtr<GameControllerDevice> refused(new GameControllerDevice());
        EXPECT_FALSE(refused->init(1)) << call;
    }
}

TEST_F(Pad, ABufferSizeTakenAsAPolledDeviceIsNoFailure) {
    struct Case {
        HRESULT answer;
        std::vector<std::string> errors;
    };
    // DI_POLLEDDEVICE is a success code, so nothing is reported. DIERR_UNSUPPORTED is reported,
    // but the pad opens all the same, as made checks.
    const Case cases[] = {
        {DI_POLLEDDEVICE, {}},
        {DIERR_UNSUPPORTED, {"Failed to init buffered mode"}},
    };
    for (const Case& c : cases) {
        tarvos::test::FakeDIDevice& fake = plug({GUID_XAxis}, 2, 0);
        fake.fail("SetProperty buffer", c.answer);
        mCapture.clear();
        SmartPtr<GameControllerDevice> pad = made<GameControllerDevice>(int(mInput.pads.size()) - 1);
        EXPECT_EQ(mCapture.errors(), c.errors) << c.answer;
    }
}

TEST_F(Pad, AFailedPollAcquiresAgainAndKeepsTheState) {
    tarvos::test::FakeDIDevice& fake = plug({GUID_XAxis}, 1, 0);
    SmartPtr<GameControllerDevice> pad = made<GameControllerDevice>(0);
    DIJOYSTATE2 state = centred();
    state.lX = 500;
    state.rgbButtons[0] = 0x80;
    fake.setState(state);
    pad->update(0.1f);
    // The pad now reports a centred stick and no button. If either failed update below took over
    // this state, the axis would read 0 and the button would be up.
    fake.setState(centred());
    fake.calls.clear();
    fake.fail("Poll", DIERR_INPUTLOST);
    // Far more failures than an update may use up, so a retry without a limit would break the
    // bound on the calls below.
    fake.fail("Acquire", DIERR_INPUTLOST, 1000);
    pad->update(0.1f);
    fake.fail("GetDeviceState", DIERR_INPUTLOST);
    pad->update(0.1f);
    EXPECT_FLOAT_EQ(pad->readAxis(IDAxis_0, true), 0.5f);
    // The button still counts as newly pressed: a failed update does not move the current state
    // into the previous one either.
    EXPECT_TRUE(pad->buttonPressed(static_cast<InputDeviceButtons>(1)));
    EXPECT_LT(fake.calls.size(), 30u) << "a pad that stays lost is not acquired forever";
}

}  // namespace
}  // namespace quor::tal2::io::test
