// The whole way from a key held on the host (the fed event source's key state, which the emulated keyboard
// reads), through the emulated DirectInput keyboard, the device manager and a script-built control map, to the
// game's input record.
#include "io/api/IControlMap.h"
#include "io/input/InputSampling.h"
#include "io/input/dx8/DX8InputDeviceManager.h"
#include "platform/mac/client/EventPump.h"
#include "tests/fakes/FakeEventSource.h"
#include "tests/io/IoModuleSupport.h"

#include <SDL2/SDL_scancode.h>

namespace quor::tal2::io::test {
namespace {

class EmulatedEscape : public IoModuleFixture {
protected:
    EmulatedEscape() { PSL::InstallEventSource(&mSource); }
    ~EmulatedEscape() override {
        mDevices.reset();
        PSL::InstallEventSource(nullptr);
    }

    tarvos::test::FakeEventSource mSource;
    SmartPtr<IInputDeviceManager> mDevices{
        static_cast<IInputDeviceManager*>(DX8InputDeviceManager::create(IID_IInputDeviceManager, nullptr))};
};

TEST_F(EmulatedEscape, EscapeTestsTrueInOneSamplePerPress) {
    tarvos::test::ScopedSlot<IInputDeviceManager*> slot(inputDeviceManager, mDevices.get());
    unsigned int flags = IDFKeyboard;
    ASSERT_TRUE(mDevices->initDevices(&flags));
    ASSERT_TRUE(mDevices->activateDevices(IDFAll));
    mainScript("ControlMap.create defaultGameControlMap");
    mainScript("ControlMap.addKeyToTriggerMapping c_GIEscape IDFKeyboard IDKey_Escape c_CMNonRepetive");
    IControlMap* map = controlMapManager->getControlMap("defaultGameControlMap");
    ASSERT_NE(map, nullptr);

    const bool held[] = {false, true, true, true, false, false, true, true, false};
    std::vector<int> escapes;
    for (int sample = 0; sample < static_cast<int>(std::size(held)); ++sample) {
        mSource.scancodes.set(SDL_SCANCODE_ESCAPE, held[sample]);
        mDevices->update(1.0f / 30.0f);
        controlMapManager->update(1.0f / 30.0f);
        GameInput input;
        ASSERT_TRUE(getGameInput(input, map));
        if (input.testInput(GIEscape))
            escapes.push_back(sample);
    }
    EXPECT_EQ(escapes, (std::vector<int>{1, 6}));
}

}  // namespace
}  // namespace quor::tal2::io::test
