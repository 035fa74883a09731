// The keyboard and what all three devices share: opening DirectInput, cooperative levels, activation.
#include "platform/mac/Kernel.h"
#include "tests/io/input/dx8/DeviceFixture.h"

#include <array>
#include <functional>
#include <string>

namespace quor::tal2::io::test {
namespace {

using Keyboard = DeviceTest;

// A whole keyboard snapshot, indexed by DIK code. DirectInput marks a key as down by the high bit
// of its byte, hence 0x80.
std::array<BYTE, 256> keysHeld(std::initializer_list<int> keys) {
    std::array<BYTE, 256> state{};
    for (int key : keys)
        state[static_cast<std::size_t>(key)] = 0x80;
    return state;
}

TEST_F(Keyboard, AKeyPressedAndReleasedBetweenUpdatesIsDownForOneUpdate) {
    SmartPtr<KeyboardDevice> keyboard = made<KeyboardDevice>();
    // The snapshot has the key up, so the press can only be seen through the two buffered records.
    mInput.keyboard.setState(keysHeld({}));
    mInput.keyboard.buffered.push_back({record(DIK_A, 0x80), record(DIK_A, 0)});
    keyboard->update(0.1f);
    EXPECT_TRUE(keyboard->keyDown(static_cast<InputDeviceKeys>(DIK_A)));
    EXPECT_TRUE(keyboard->keyPressed(static_cast<InputDeviceKeys>(DIK_A)));
    EXPECT_FALSE(keyboard->keyReleased(static_cast<InputDeviceKeys>(DIK_A)));
    // No records are left for this update and the snapshot has the key up, so the press that was
    // held over for one update now ends as a release.
    keyboard->update(0.1f);
    EXPECT_FALSE(keyboard->keyDown(static_cast<InputDeviceKeys>(DIK_A)));
    EXPECT_FALSE(keyboard->keyPressed(static_cast<InputDeviceKeys>(DIK_A)));
    EXPECT_TRUE(keyboard->keyReleased(static_cast<InputDeviceKeys>(DIK_A)));
}

TEST_F(Keyboard, F5HeldReadsThroughTheKeyboardView) {
    SmartPtr<KeyboardDevice> keyboard = made<KeyboardDevice>();
    mInput.keyboard.setState(keysHeld({0x3F}));
    keyboard->update(0.0f);
    auto* view = static_cast<IKeyboardDevice*>(keyboard->queryInterface(IID_IKeyboardDevice));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(keyboard->queryInterface(IID_IAdvancedInputDevice), nullptr) << "a keyboard has no axes";
    EXPECT_EQ(view->getType(), IDTKeyboard);
    EXPECT_TRUE(view->isKeyDown(0x3F));
    EXPECT_FALSE(view->isKeyDown(0x40));
    // Indexes outside 0 to 255 read as not held. 0x13F has the low byte 0x3F, so cutting the index
    // down to a byte would wrongly report F5.
    EXPECT_FALSE(view->isKeyDown(-1) || view->isKeyDown(256) || view->isKeyDown(0x13F));
}

TEST_F(Keyboard, AFailedUpdateKeepsThePreviousState) {
    SmartPtr<KeyboardDevice> keyboard = made<KeyboardDevice>();
    mInput.keyboard.setState(keysHeld({DIK_B}));
    keyboard->update(0.1f);
    ASSERT_TRUE(keyboard->keyPressed(static_cast<InputDeviceKeys>(DIK_B)));
    // From here the device reports no key held, so any update that did read it would release B.
    mInput.keyboard.setState(keysHeld({}));
    // In turn: the records cannot be read, the state cannot be read, the input is lost and
    // acquiring it again fails, and the input is lost again after every new attempt.
    const std::function<void(tarvos::test::FakeDIDevice&)> failures[] = {
        [](auto& d) { d.fail("GetDeviceData", DIERR_NOTACQUIRED); },
        [](auto& d) { d.fail("GetDeviceState", DIERR_NOTACQUIRED); },
        [](auto& d) {
            d.fail("GetDeviceData", DIERR_INPUTLOST);
            d.fail("Acquire", DIERR_NOTACQUIRED);
        },
        [](auto& d) { d.fail("GetDeviceData", DIERR_INPUTLOST, 100); },
    };
    for (const auto& fail : failures) {
        fail(mInput.keyboard);
        keyboard->update(0.1f);
        EXPECT_TRUE(keyboard->keyDown(static_cast<InputDeviceKeys>(DIK_B)));
        EXPECT_TRUE(keyboard->keyPressed(static_cast<InputDeviceKeys>(DIK_B)));
        // Scripted answers that the update did not use up, such as the rest of the 100, would
        // otherwise leak into the next case.
        mInput.keyboard.results.clear();
    }
    // Lost input is acquired again and read.
    mInput.keyboard.fail("GetDeviceData", DIERR_INPUTLOST);
    // One loss is repaired within the same update: the keyboard is acquired again, the empty
    // snapshot is read, and B is released.
    keyboard->update(0.1f);
    EXPECT_TRUE(keyboard->keyReleased(static_cast<InputDeviceKeys>(DIK_B)));
}

TEST(KeyboardText, AScanCodeGivesItsCharacterOrNothing) {
    const std::pair<unsigned int, const char*> cases[] = {{0x1E, "a"}, {0x02, "1"}, {0x39, " "}, {0x3B, nullptr},
        {0x00, nullptr}};
    for (const auto& [scanCode, text] : cases) {
        // The filler shows what gets written: a hit stores the character and a terminating zero, a
        // miss leaves both bytes alone.
        char out[2] = {'x', 'y'};
        EXPECT_EQ(KeyboardDevice::scan2ascii(scanCode, out), text != nullptr) << scanCode;
        EXPECT_EQ(std::string(out, 2), text ? std::string(text) + '\0' : std::string("xy")) << scanCode;
    }
}

TEST_F(Keyboard, NoKeyboardWithoutADeviceManager) {
    // Hides the manager that the fixture put in place, for this test only. It is declared before
    // the keyboard, so the keyboard is destroyed while there is still no manager.
    tarvos::test::ScopedSlot<IInputDeviceManager*> none(inputDeviceManager, nullptr);
    SmartPtr<KeyboardDevice> keyboard(new KeyboardDevice());
    EXPECT_FALSE(keyboard->init());
    EXPECT_FALSE(keyboard->activate());
    // An update after a failed init must do nothing, as there is no device to read.
    keyboard->update(0.1f);
    EXPECT_FALSE(keyboard->isActive());
}

// The result of the DirectInput entry is turned into a message, and init then adds its own. A code
// without a text is printed as a signed number: 0x80004005 is 2147500037 - 4294967296 =
// -2147467259.
TEST_F(DeviceTest, EachFailureToOpenDirectInputIsReported) {
    const std::pair<HRESULT, const char*> cases[] = {
        {DIERR_BETADIRECTINPUTVERSION, "InputDeviceBase error betaversion"},
        {DIERR_INVALIDPARAM, "InputDeviceBase error invalid param"},
        {DIERR_OLDDIRECTINPUTVERSION, "InputDeviceBase error oldversion"},
        {DIERR_OUTOFMEMORY, "InputDeviceBase error out of memory"},
        {static_cast<HRESULT>(0x80004005u), "InputDeviceBase error other error -2147467259"},
    };
    for (const auto& [result, text] : cases) {
        mCapture.clear();
        mInput.fail("DirectInput8Create", result);
        SmartPtr<MouseDevice> mouse(new MouseDevice());
        EXPECT_FALSE(mouse->init());
        EXPECT_EQ(mCapture.errors(), (std::vector<std::string>{text, "init failed"}));
    }
    // A failed create hands out no interface, so there is no reference to give back.
    EXPECT_EQ(mInput.refs, 0u);
    SmartPtr<GameControllerDevice> pad(new GameControllerDevice());
    // A pad opens DirectInput through the init with an index and has to fail on the same error.
    mInput.fail("DirectInput8Create", DIERR_OUTOFMEMORY);
    EXPECT_FALSE(pad->init(0));
    // The entry is asked for version 8 with the program's module handle.
    SmartPtr<KeyboardDevice> keyboard = made<KeyboardDevice>();
    EXPECT_EQ(mInput.versionGiven, 0x0800u);
    EXPECT_EQ(mInput.instanceGiven, GetModuleHandleA(nullptr));
    EXPECT_TRUE(mInput.interfaceGiven);
}

// Mode 0 is exclusive, any other non-exclusive; the keyboard keeps the Windows key.
TEST_F(DeviceTest, CooperativeLevelsAreForegroundOnTheFocusedWindow) {
    mInput.addPad();
    SmartPtr<KeyboardDevice> keyboard = made<KeyboardDevice>();
    SmartPtr<MouseDevice> mouse = made<MouseDevice>();
    SmartPtr<GameControllerDevice> pad = made<GameControllerDevice>(0);
    struct Case {
        IInputDevice* device;
        tarvos::test::FakeDIDevice* fake;
        int initialMode;
        DWORD exclusive, shared;
    };
    // The levels are sums of DISCL flags: exclusive 1 or non-exclusive 2, plus foreground 4, plus
    // 16 for DISCL_NOWINKEY on the keyboard. So the keyboard uses 1 + 4 + 16 = 21 and 2 + 4 + 16 =
    // 22, the others 5 and 6.
    const Case cases[] = {{keyboard.get(), &mInput.keyboard, 1, 21, 22}, {mouse.get(), &mInput.mouse, 0, 5, 6},
        {pad.get(), mInput.pads[0].get(), 0, 5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device->getType());
        EXPECT_EQ(c.device->getCooperativeMode(), c.initialMode);
        c.fake->calls.clear();
        EXPECT_TRUE(c.device->setCooperativeMode(0));
        // 7 stands for any mode but 0. It gives the shared level, and the getter returns the 7
        // itself, not a normalised 1.
        EXPECT_TRUE(c.device->setCooperativeMode(7));
        EXPECT_EQ(c.fake->calls, (std::vector<std::string>{"SetCooperativeLevel " + std::to_string(c.exclusive),
                                     "SetCooperativeLevel " + std::to_string(c.shared)}));
        EXPECT_EQ(c.device->getCooperativeMode(), 7);
        // The failure is tied to the call with exactly these flags, so only the exclusive request
        // is refused.
        c.fake->fail("SetCooperativeLevel " + std::to_string(c.exclusive), DIERR_INVALIDPARAM);
        EXPECT_FALSE(c.device->setCooperativeMode(0));
        EXPECT_EQ(c.device->getCooperativeMode(), 7) << "a refused mode is not kept";
        // The mouse is given ten times the room of the others for the records between two updates.
        EXPECT_EQ(c.fake->bufferSize, c.device->getType() == IDTMouse ? 100u : 10u);
    }
    // The formats are compared by address: each device has to pass the predefined DirectInput
    // format itself.
    EXPECT_EQ(mInput.keyboard.format, &c_dfDIKeyboard);
    EXPECT_EQ(mInput.mouse.format, &c_dfDIMouse2);
    EXPECT_EQ(mInput.pads[0]->format, &c_dfDIJoystick2);
}

TEST_F(DeviceTest, ActiveOnlyWhenAcquiredAndEveryReferenceGoesBack) {
    {
        SmartPtr<KeyboardDevice> keyboard = made<KeyboardDevice>();
        EXPECT_FALSE(keyboard->isActive());
        // activate returns true even when Acquire fails, so its result does not say that input is
        // arriving; isActive does.
        mInput.keyboard.fail("Acquire", DIERR_NOTINITIALIZED);
        EXPECT_TRUE(keyboard->activate());
        EXPECT_FALSE(keyboard->isActive());
        EXPECT_TRUE(keyboard->activate());
        EXPECT_TRUE(keyboard->isActive());
        EXPECT_TRUE(keyboard->deActivate());
        EXPECT_FALSE(keyboard->isActive());
        // Deactivating gives up the acquisition but keeps the device and the DirectInput
        // interface. Both references go back when the object is destroyed at the end of the block.
        EXPECT_EQ(mInput.keyboard.refs, 1u);
        EXPECT_EQ(mInput.refs, 1u);
    }
    EXPECT_EQ(mInput.keyboard.refs, 0u);
    EXPECT_EQ(mInput.refs, 0u);
    EXPECT_EQ(mInput.keyboard.calls.back(), "Unacquire") << "unacquired before it goes";
    // A buffered mode the keyboard refuses is reported and only loses the presses between updates.
    mInput.keyboard.fail("SetProperty buffer", DIERR_UNSUPPORTED);
    SmartPtr<KeyboardDevice> unbuffered = made<KeyboardDevice>();
    EXPECT_EQ(mCapture.errors(), std::vector<std::string>{"Failed to init buffered mode"});
    // Unlike the buffer size, the data format is required: without it init fails.
    mInput.keyboard.fail("SetDataFormat", DIERR_INVALIDPARAM);
    SmartPtr<KeyboardDevice> refused(new KeyboardDevice());
    EXPECT_FALSE(refused->init());
}

}  // namespace
}  // namespace quor::tal2::io::test
