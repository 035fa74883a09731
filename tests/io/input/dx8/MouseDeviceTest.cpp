// The mouse: movement per second and per update, the wheel at a sample that takes no time, buttons.
#include "tests/io/input/dx8/DeviceFixture.h"

namespace quor::tal2::io::test {
namespace {

// Feeds relative movement, wheel and button states to a scripted mouse with three axes and three
// buttons and reads back what each update makes of them. move replaces the state that the next
// update will read, and the duration given to update decides the per-second values. The device
// keeps its last movement and buttons when a read fails, while an update of zero length stops the
// wheel alone.
class Mouse : public DeviceTest {
protected:
    Mouse() {
        mInput.mouse.caps.dwAxes = 3;
        mInput.mouse.caps.dwButtons = 3;
    }
    void move(LONG x, LONG y, LONG wheel, std::initializer_list<int> buttons = {}) {
        DIMOUSESTATE2 state{x, y, wheel, {}};
        for (int b : buttons)
            state.rgbButtons[b] = 0x80;
        mInput.mouse.setState(state);
    }
};

TEST_F(Mouse, MovementIsScaledPerSecondAndTheWheelStopsInASampleWithoutTime) {
    SmartPtr<MouseDevice> mouse = made<MouseDevice>();
    EXPECT_EQ(mouse->getNumAxes(), 3);
    mouse->setAxisScale(IDAxis_0, 2.0f);
    mouse->setInvertAxis(static_cast<InputDeviceAxes>(1), true);
    // X is 50 * 2 = 100 for the update, and 100 / 0.5 s / 1000 = 0.2 per second. The inverted Y
    // gives 20 / 0.5 / 1000 = 0.04, and the wheel 120 / 0.5 / 1000 = 0.24.
    move(50, -20, 120);
    mouse->update(0.5f);
    const auto y = static_cast<InputDeviceAxes>(1), wheel = static_cast<InputDeviceAxes>(2);
    EXPECT_FLOAT_EQ(mouse->readAxis(IDAxis_0, true), 0.2f);
    EXPECT_FLOAT_EQ(mouse->readAxis(IDAxis_0, false), 100.0f);
    EXPECT_FLOAT_EQ(mouse->readAxis(y, true), 0.04f) << "inverted";
    EXPECT_FLOAT_EQ(mouse->readAxis(wheel, true), 0.24f);
    EXPECT_FLOAT_EQ(mouse->readAxis(wheel, false), 120.0f);
    move(7, 7, 7);
    // No time has passed, so there is no rate to compute and the 7s are not taken over.
    mouse->update(0.0f);
    EXPECT_EQ(mouse->readAxis(wheel, true), 0.0f);
    EXPECT_EQ(mouse->readAxis(wheel, false), 0.0f);
    EXPECT_FLOAT_EQ(mouse->readAxis(IDAxis_0, true), 0.2f) << "X and Y keep the last movement";
    EXPECT_FLOAT_EQ(mouse->readAxis(y, false), 20.0f);
}

TEST_F(Mouse, AxesItLacksAreIgnored) {
    SmartPtr<MouseDevice> mouse = made<MouseDevice>();
    // Both ends of the range: the first index past the three axes, one further on, and a negative
    // one.
    for (int axis : {3, 4, -1}) {
        const auto a = static_cast<InputDeviceAxes>(axis);
        mouse->setAxisScale(a, 5.0f);
        mouse->setInvertAxis(a, true);
        EXPECT_EQ(mouse->getAxisScale(a), 0.0f) << axis;
        EXPECT_FALSE(mouse->getInvertAxis(a)) << axis;
        EXPECT_EQ(mouse->readAxis(a, true), 0.0f) << axis;
    }
    // Axis 0 exists, but a mouse axis takes no offset, so the setter has no effect.
    mouse->setAxisAdd(IDAxis_0, 3.0f);
    EXPECT_EQ(mouse->getAxisAdd(IDAxis_0), 0.0f);
    EXPECT_EQ(mouse->getAxisScale(IDAxis_0), 1.0f);
}

TEST_F(Mouse, ButtonsFromTheStateAndTheClicksBetweenUpdates) {
    SmartPtr<MouseDevice> mouse = made<MouseDevice>();
    EXPECT_EQ(mouse->getNumButtons(), 3);
    // Button 5 is held in the state although the mouse reports three buttons. Button 2 is up there
    // and is clicked only through the buffered records.
    move(0, 0, 0, {0, 5});
    mInput.mouse.buffered.push_back({record(DIMOFS_BUTTON0 + 2, 0x80), record(DIMOFS_BUTTON0 + 2, 0)});
    mouse->update(0.1f);
    EXPECT_TRUE(mouse->buttonDown(static_cast<InputDeviceButtons>(1)));
    EXPECT_TRUE(mouse->buttonPressed(static_cast<InputDeviceButtons>(4))) << "clicked between updates";
    EXPECT_FALSE(mouse->buttonDown(static_cast<InputDeviceButtons>(32))) << "button 5 is past the count";
    move(0, 0, 0);
    mouse->update(0.1f);
    EXPECT_TRUE(mouse->buttonReleased(static_cast<InputDeviceButtons>(5)));
    EXPECT_FALSE(mouse->buttonDown(static_cast<InputDeviceButtons>(0xffffffffu)));
}

TEST_F(Mouse, AFailedUpdateKeepsThePreviousState) {
    SmartPtr<MouseDevice> mouse = made<MouseDevice>();
    move(10, 0, 0, {1});
    mouse->update(1.0f);
    // A read that succeeded would give 0.09 and release button 1. The values kept are those of the
    // first update, 10 / 1 s / 1000 = 0.01 and a fresh press.
    move(90, 0, 0);
    mInput.mouse.fail("GetDeviceState", DIERR_NOTACQUIRED);
    mouse->update(1.0f);
    mInput.mouse.fail("GetDeviceState", DIERR_INPUTLOST);
    mInput.mouse.fail("Acquire", DIERR_NOTACQUIRED);
    mouse->update(1.0f);
    EXPECT_FLOAT_EQ(mouse->readAxis(IDAxis_0, true), 0.01f);
    EXPECT_TRUE(mouse->buttonPressed(static_cast<InputDeviceButtons>(2)));
}

}  // namespace
}  // namespace quor::tal2::io::test
