// Control maps read through fake devices: axes from device axes, ramps of buttons, keys and POVs, the louder
// of two mappings, triggers with their repeat modes, and the records sampled from a map.
#include "io/api/Input.h"
#include "core/IModule.h"
#include "core/SmartPtr.h"
#include "io/input/ControlMap.h"
#include "io/input/InputSampling.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <vector>

namespace quor::tal2::io {
namespace {

using tarvos::test::FakeAxisDevice;
using tarvos::test::FakeKeyboard;

constexpr auto kW = static_cast<InputDeviceKeys>(0x11);
constexpr auto kS = static_cast<InputDeviceKeys>(0x1f);
// Buttons are bits that can be combined with |, whereas the axes below are plain indices into the
// fakes' axes.
constexpr auto kButton0 = static_cast<InputDeviceButtons>(1);
constexpr auto kButton1 = static_cast<InputDeviceButtons>(2);
constexpr auto kAxis1 = static_cast<InputDeviceAxes>(1);
constexpr auto kWheel = static_cast<InputDeviceAxes>(2);

// Each test binds controls in mMap, sets what the fakes report, calls step and reads the result
// back. The order of members matters: mSlot points at mDevices, and mMap comes last, so the map is
// destroyed first and the fake manager outlives both.
class ControlMapReading : public ::testing::Test {
protected:
    ControlMapReading() {
        mDevices.devices[IDFMouse] = &mMouse;
        mDevices.devices[IDFKeyboard] = &mKeyboard;
        // IDFGameController_1 has no entry on purpose of the tests below: it is the device that
        // mappings of a missing device refer to.
        mDevices.devices[IDFGameController_0] = &mPad;
    }
    // One input sample: the devices, then the map.
    void step(float seconds) {
        mDevices.update(seconds);
        mMap->update(seconds);
    }

    FakeAxisDevice mMouse;
    FakeKeyboard mKeyboard;
    FakeAxisDevice mPad{IDTGameController};
    tarvos::test::FakeInputDeviceManager mDevices;
    tarvos::test::ScopedSlot<IInputDeviceManager*> mSlot{inputDeviceManager, &mDevices};
    SmartPtr<ControlMap> mMap{static_cast<ControlMap*>(standardFactory<ControlMap>(IID_IControlMap, nullptr))};
};

TEST_F(ControlMapReading, AKeyPairRampsWithTheRiseAndFallTimes) {
    mMap->setButtonRiseTime(0.5f);
    mMap->setButtonFallTime(0.5f);
    ASSERT_TRUE(mMap->addAxisMapping(PIThrottle, IDFKeyboard, kW, kS, false));
    struct Step {
        std::vector<int> held;
        float seconds;
        float value;
    };
    // With both times at 0.5 s the value moves by 2 per second. W for 0.25 s gives 0.5; letting go
    // for 0.1 s leaves 0.3; S for 0.1 s gives 0.1, and 2 s of it stops at -1. With both keys held
    // the positive one wins: 0.5 s climbs from -1 to 0, and 0.75 s more would give 1.5 but stops
    // at 1. The last release falls to 0 without overshooting.
    const Step steps[] = {{{kW}, 0.25f, 0.5f}, {{}, 0.1f, 0.3f}, {{kS}, 0.1f, 0.1f}, {{kS}, 2.0f, -1.0f},
        {{kW, kS}, 0.5f, 0.0f}, {{kW, kS}, 0.75f, 1.0f}, {{}, 2.0f, 0.0f}};
    for (const Step& s : steps) {
        mKeyboard.keys = {s.held.begin(), s.held.end()};
        step(s.seconds);
        EXPECT_NEAR(mMap->getAxisValue(PIThrottle), s.value, 1e-5f) << s.seconds;
        // Keys never count as analogue, even while the ramp is at a fraction such as 0.3.
        EXPECT_FALSE(mMap->isAxisValueAnalogue(PIThrottle));
    }
}

TEST_F(ControlMapReading, TheLouderMappingWinsAndTiesKeepThePrimary) {
    ASSERT_TRUE(mMap->addAxisMapping(PIYaw, IDFMouse, IDAxis_0, false, false));
    ASSERT_TRUE(mMap->addAxisMapping(PIYaw, IDFKeyboard, kW, kS, true));
    mMouse.axes[0] = 0.2f;
    mKeyboard.keys = {kS};
    step(0.1f);
    // The larger magnitude decides, not the larger value: 1 from the S key beats 0.2 from the
    // mouse. No rise time was set, so the key reaches -1 within this one step.
    EXPECT_EQ(mMap->getAxisValue(PIYaw), -1.0f);
    EXPECT_FALSE(mMap->isAxisValueAnalogue(PIYaw));
    mMouse.axes[0] = 1.0f;
    step(0.1f);
    EXPECT_EQ(mMap->getAxisValue(PIYaw), 1.0f);
    EXPECT_TRUE(mMap->isAxisValueAnalogue(PIYaw)) << "equal magnitudes keep the primary";
    // Inverted, the primary reads the other way.
    ASSERT_TRUE(mMap->addAxisMapping(PIYaw, IDFMouse, IDAxis_0, true, false));
    // The secondary mapping is still in place after the primary was replaced. The keys have to be
    // let go, or their -1 would hide the mouse's -0.25.
    mKeyboard.keys.clear();
    mMouse.axes[0] = 0.25f;
    step(0.1f);
    EXPECT_EQ(mMap->getAxisValue(PIYaw), -0.25f);
}

TEST_F(ControlMapReading, ASplitAxisGivesEachHalfAsAPositiveValue) {
    ASSERT_TRUE(mMap->addAxisMapping(PIMouseLookX, PIMouseLookY, IDFGameController_0, kAxis1, false, false));
    // The first axis takes the positive side and the second the negative side with its sign
    // removed: -0.6 gives 0 and 0.6, and 0.4 gives 0.4 and 0.
    const std::pair<float, std::pair<float, float>> cases[] = {{-0.6f, {0.0f, 0.6f}}, {0.4f, {0.4f, 0.0f}},
        {0.0f, {0.0f, 0.0f}}};
    for (const auto& [reading, halves] : cases) {
        mPad.axes[1] = reading;
        step(0.05f);
        EXPECT_EQ(mMap->getAxisValue(PIMouseLookX), halves.first) << reading;
        EXPECT_EQ(mMap->getAxisValue(PIMouseLookY), halves.second) << reading;
        // The half that reads 0 is still analogue, because that depends on the control behind it
        // and not on the value.
        EXPECT_TRUE(mMap->isAxisValueAnalogue(PIMouseLookY));
    }
    EXPECT_FALSE(mMap->addAxisMapping(PICameraX, PICameraY, IDFMouse, IDAxis_0, false, true))
        << "secondary halves need entries";
    EXPECT_FALSE(mMap->axisExists(PICameraX) || mMap->axisExists(PICameraY));
}

TEST_F(ControlMapReading, APovDrivesItsTwoAxesEastAndSouthPositive) {
    ASSERT_TRUE(mMap->addAxisMapping(PIYaw, PIThrottle, IDFGameController_0, IDPOV_0, true, true, false));
    // The mouse is present but has no POV, so this pair is accepted when it is mapped and then
    // reads 0.
    ASSERT_TRUE(mMap->addAxisMapping(PIRoll, PIPitch, IDFMouse, IDPOV_0, false, false, false));
    mMap->setButtonFallTime(0.5f);
    struct Case {
        int direction;
        float horizontal, vertical;
    };
    // A direction no longer held falls back at the fall time; a new one is reached at once.
    const Case cases[] = {{0, 0.0f, -1.0f}, {9000, 1.0f, -0.8f}, {9000, 1.0f, -0.6f}, {18000, 0.8f, 1.0f},
        {27000, -1.0f, 0.8f}, {4500, 1.0f, -1.0f}, {-1, 0.8f, -0.8f}};
    for (const Case& c : cases) {
        mPad.povs = {c.direction};
        step(0.1f);
        EXPECT_NEAR(mMap->getAxisValue(PIYaw), c.horizontal, 1e-5f) << c.direction;
        EXPECT_NEAR(mMap->getAxisValue(PIThrottle), c.vertical, 1e-5f) << c.direction;
    }
    EXPECT_EQ(mMap->getAxisValue(PIRoll), 0.0f) << "the mouse has no POV";
}

TEST_F(ControlMapReading, AButtonAndAKeyOfTwoDevicesDriveOneAxis) {
    ASSERT_TRUE(mMap->addAxisMapping(PIRoll, IDFMouse, kButton1, IDFKeyboard, kS, false));
    ASSERT_TRUE(mMap->addAxisMapping(PIPitch, IDFKeyboard, kW, IDFGameController_0, kButton0, false));
    mMouse.buttons = kButton1;
    mPad.buttons = kButton0;
    step(0.1f);
    EXPECT_EQ(mMap->getAxisValue(PIRoll), 1.0f);
    EXPECT_EQ(mMap->getAxisValue(PIPitch), -1.0f);
    mMouse.buttons = 0;
    mPad.buttons = 0;
    // Now the other half of each mapping is held, so both signs flip. The change from 1 to -1
    // takes a single step.
    mKeyboard.keys = {kS, kW};
    step(0.1f);
    EXPECT_EQ(mMap->getAxisValue(PIRoll), -1.0f);
    EXPECT_EQ(mMap->getAxisValue(PIPitch), 1.0f);
    // Without the keyboard neither mapping reads anything.
    mDevices.devices.erase(IDFKeyboard);
    step(0.1f);
    EXPECT_EQ(mMap->getAxisValue(PIRoll), 0.0f);
    EXPECT_EQ(mMap->getAxisValue(PIPitch), 0.0f);
}

TEST_F(ControlMapReading, TriggersHoldPressOrRepeat) {
    const auto F = static_cast<InputDeviceKeys>(0x21);
    ASSERT_TRUE(mMap->addTriggerMapping(GIEscape, IDFKeyboard, kW, 10000.0f, false));
    // A repeat of 0.5 fires on the press and then every half second while the key is held.
    ASSERT_TRUE(mMap->addTriggerMapping(GIOk, IDFKeyboard, kS, 0.5f, false));
    ASSERT_TRUE(mMap->addTriggerMapping(GIUp, IDFMouse, kButton0, 0.0f, false));
    // The secondary has its own key on another device. Each of the two is held in a different
    // update, so the results show which one fired.
    ASSERT_TRUE(mMap->addTriggerMapping(GIUp, IDFKeyboard, F, 0.0f, true));
    std::vector<int> escape, ok, up;
    // W held in updates 0-2 and 5; S held for 1.1 s (updates 0-8); button 0 in 3, F in 6.
    for (int i = 0; i < 10; ++i) {
        mKeyboard.keys.clear();
        if (i <= 2 || i == 5)
            mKeyboard.keys.insert(kW);
        if (i <= 8)
            mKeyboard.keys.insert(kS);
        if (i == 6)
            mKeyboard.keys.insert(F);
        mMouse.buttons = i == 3 ? kButton0 : 0;
        // 0.125 is exact in binary, so four steps add up to exactly 0.5 and the repeat falls on
        // updates 4 and 8 without rounding trouble.
        step(0.125f);
        for (auto [trigger, list] : {std::pair{GIEscape, &escape}, std::pair{GIOk, &ok}, std::pair{GIUp, &up}})
            if (mMap->getTriggerState(trigger))
                list->push_back(i);
    }
    // W is held through updates 0 to 2 but reports only in the first. Letting go in 3 and 4 makes
    // it ready to fire again in 5.
    EXPECT_EQ(escape, (std::vector<int>{0, 5})) << "once per press";
    EXPECT_EQ(ok, (std::vector<int>{0, 4, 8})) << "at 0, 0.5 and 1.0 s";
    EXPECT_EQ(up, (std::vector<int>{3, 6})) << "either mapping";
}

TEST_F(ControlMapReading, AnAxisAsTwoTriggers) {
    ASSERT_TRUE(mMap->addTriggerMapping(GIMouseWheelUp, GIMouseWheelDown, IDFMouse, kWheel, false, 0.0f, 0.0f));
    ASSERT_TRUE(mMap->addTriggerMapping(GIUp, GIDown, IDFGameController_0, kAxis1, false, 0.0f, 0.0f));
    // Mapping an axis of a keyboard is accepted; that there is nothing to read shows only when the
    // map is updated.
    ASSERT_TRUE(mMap->addTriggerMapping(GILeft, GIRight, IDFKeyboard, kAxis1, false, 0.0f, 0.0f));
    struct Case {
        float wheel, pad;
        bool wheelUp, wheelDown, padUp, padDown;
    };
    // The wheel fires on small readings, even -0.01. The pad has to go beyond one half: 0.4 and
    // exactly -0.5 give nothing, 0.6 gives up and -0.6 gives down.
    const Case cases[] = {{3.0f, 0.4f, true, false, false, false}, {-0.01f, 0.6f, false, true, true, false},
        {0.0f, -0.6f, false, false, false, true}, {0.0f, -0.5f, false, false, false, false}};
    for (const Case& c : cases) {
        mMouse.axes[kWheel] = c.wheel;
        mPad.axes[1] = c.pad;
        step(0.1f);
        EXPECT_EQ(mMap->getTriggerState(GIMouseWheelUp), c.wheelUp) << c.wheel;
        EXPECT_EQ(mMap->getTriggerState(GIMouseWheelDown), c.wheelDown) << c.wheel;
        EXPECT_EQ(mMap->getTriggerState(GIUp), c.padUp) << c.pad;
        EXPECT_EQ(mMap->getTriggerState(GIDown), c.padDown) << c.pad;
        EXPECT_FALSE(mMap->getTriggerState(GILeft) || mMap->getTriggerState(GIRight)) << "a keyboard has no axes";
    }
}

TEST_F(ControlMapReading, AMappingOfAMissingDeviceReadsNothing) {
    // A mapping can be made before its device exists; the missing device makes it read nothing and
    // is no error.
    ASSERT_TRUE(mMap->addAxisMapping(PIYaw, IDFGameController_1, IDAxis_0, true, false));
    ASSERT_TRUE(mMap->addTriggerMapping(PIFire, IDFGameController_1, kButton0, 0.0f, false));
    step(0.1f);
    EXPECT_EQ(mMap->getAxisValue(PIYaw), 0.0f);
    EXPECT_FALSE(mMap->getTriggerState(PIFire));
    // Here the manager itself is null, not just one device. The update has to cope with that and
    // still leave the axis at 0.
    tarvos::test::ScopedSlot<IInputDeviceManager*> none(inputDeviceManager, nullptr);
    step(0.1f);
    EXPECT_EQ(mMap->getAxisValue(PIYaw), 0.0f);
}

TEST_F(ControlMapReading, SamplingCopiesTriggersAndAxesIntoTheRecords) {
    mMap->addTriggerMapping(PIFire, IDFMouse, kButton0, 0.0f, false);
    // PIYaw gets a trigger and an axis. Both controls are active below, and the trigger would give
    // 1.0, so the 0.25 read later can only come from the axis.
    mMap->addTriggerMapping(PIYaw, IDFMouse, kButton1, 0.0f, false);
    mMap->addAxisMapping(PIYaw, IDFMouse, IDAxis_0, false, false);
    mMap->addTriggerMapping(GIEscape, IDFKeyboard, IDKey_Escape, 0.0f, false);
    mMouse.buttons = kButton0 | kButton1;
    mMouse.axes[0] = 0.25f;
    mKeyboard.keys = {IDKey_Escape};
    step(0.1f);

    PlayerInput player;
    // The record starts with a mapped value that the control map knows nothing about, which lets
    // the test see that sampling replaces the mapped state and does not merely add to it.
    player.setInputIsMapped(PIVoteNo, true);
    player.setInput(PIVoteNo, 1.0f);
    ASSERT_TRUE(getPlayerInput(player, mMap.get()));
    EXPECT_EQ(player.getInput(PIFire), 1.0f);
    EXPECT_FALSE(player.isAnalog(PIFire));
    EXPECT_EQ(player.getInput(PIYaw), 0.25f) << "the axis wins over the trigger";
    EXPECT_TRUE(player.isAnalog(PIYaw));
    EXPECT_FALSE(player.isMapped(PIVoteNo)) << "unmapped in the map: cleared";
    EXPECT_EQ(player.getInput(PIVoteNo), 0.0f);
    GameInput game;
    ASSERT_TRUE(getGameInput(game, mMap.get()));
    EXPECT_TRUE(game.testInput(GIEscape));

    // Without a map the records stay as they were.
    const PlayerInput before = player;
    // The return values differ without a map: false for the player record, true for the game
    // record. Neither record is touched in either case.
    EXPECT_FALSE(getPlayerInput(player, nullptr));
    EXPECT_TRUE(getGameInput(game, nullptr));
    EXPECT_EQ(player.getInput(PIYaw), before.getInput(PIYaw));
    EXPECT_TRUE(game.testInput(GIEscape));
}

}  // namespace
}  // namespace quor::tal2::io
