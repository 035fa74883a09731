// The DirectInput device manager: the devices it could make, by their flag, and what it does to all of them.
#include "io/input/dx8/DX8InputDeviceManager.h"
#include "io/api/IoModules.h"
#include "tests/io/input/dx8/DeviceFixture.h"

namespace quor::tal2::io::test {
namespace {

// Runs the device manager against scripted devices and compares the flag masks it hands back with
// the devices that can then be fetched. A test adds pads to the scripted DirectInput, calls
// initDevices with a mask, and reads the result from the mask, the lookups and the calls each fake
// recorded. The manager under test is a member of the derived class, so it is built after the
// fakes of the fixture and destroyed before them, while its devices can still be released.
class DeviceManager : public DeviceTest {
protected:
    SmartPtr<IInputDeviceManager> mDevices{
        static_cast<IInputDeviceManager*>(DX8InputDeviceManager::create(IID_IInputDeviceManager, nullptr))};
};

TEST_F(DeviceManager, AskedForMoreThanThereIsItWritesBackWhatItMade) {
    ASSERT_NE(mDevices.get(), nullptr);
    // 63 asks for the six lowest flags. With no pad plugged in only the mouse and the keyboard can
    // be made, so the mask comes back as 1 + 2 = 3 and the call returns false.
    unsigned int flags = 63;
    EXPECT_FALSE(mDevices->initDevices(&flags)) << "no game controllers";
    EXPECT_EQ(flags, 3u);
    EXPECT_EQ(mDevices->getInputDevices(), 3u);
    EXPECT_EQ(mDevices->getActiveInputDevices(), 3u);
    EXPECT_EQ(mDevices->getInputDevice(IDFAll), nullptr);
    EXPECT_EQ(mDevices->getInputDevice(IDFGameController_0), nullptr);
    ASSERT_NE(mDevices->getInputDevice(IDFKeyboard), nullptr);
    EXPECT_EQ(mDevices->getInputDevice(IDFKeyboard)->getType(), IDTKeyboard);
    EXPECT_EQ(mDevices->getInputDevice(IDFMouse)->getType(), IDTMouse);

    mInput.addPad();
    mInput.addPad();
    flags = IDFGameController_0 | IDFGameController_1;
    EXPECT_TRUE(mDevices->initDevices(&flags));
    EXPECT_EQ(flags, 12u);
    EXPECT_EQ(mDevices->getInputDevices(), 15u);
    // Devices add up over the calls, 3 + 12 = 15, while the active set is replaced by what the
    // last call made.
    EXPECT_EQ(mDevices->getActiveInputDevices(), 12u) << "the set the last call made";
    unsigned int more = IDFGameController_2 | IDFKeyboard;
    EXPECT_FALSE(mDevices->initDevices(&more)) << "never more than two controllers";
    EXPECT_EQ(more, 2u);
}

TEST_F(DeviceManager, ActivationAndUpdatesReachTheDevicesOfTheMask) {
    mInput.addPad();
    unsigned int flags = IDFMouse | IDFKeyboard | IDFGameController_0;
    ASSERT_TRUE(mDevices->initDevices(&flags));
    EXPECT_TRUE(mDevices->activateDevices(IDFKeyboard | IDFGameController_0));
    EXPECT_TRUE(mDevices->getInputDevice(IDFKeyboard)->isActive());
    EXPECT_TRUE(mDevices->getInputDevice(IDFGameController_0)->isActive());
    EXPECT_FALSE(mDevices->getInputDevice(IDFMouse)->isActive());
    EXPECT_TRUE(mDevices->deActivateDevices(IDFAll));
    EXPECT_FALSE(mDevices->getInputDevice(IDFKeyboard)->isActive());
    EXPECT_EQ(mDevices->getActiveInputDevices(), 7u) << "activation does not change the active set";

    // Drops the calls recorded by init and activation, so that the lists below hold those of one
    // update alone.
    for (tarvos::test::FakeDIDevice* fake : {&mInput.keyboard, &mInput.mouse, mInput.pads[0].get()})
        fake->calls.clear();
    mDevices->update(0.1f);
    // All three were deactivated above and are still read: update goes by the active set, not by
    // acquisition. The keyboard takes its buffered records before its state, the others after it.
    EXPECT_EQ(mInput.keyboard.calls, (std::vector<std::string>{"GetDeviceData", "GetDeviceState"}));
    EXPECT_EQ(mInput.mouse.calls, (std::vector<std::string>{"GetDeviceState", "GetDeviceData"}));
    EXPECT_EQ(mInput.pads[0]->calls, (std::vector<std::string>{"Poll", "GetDeviceState", "GetDeviceData"}));
}

TEST_F(DeviceManager, ItsDestructionReleasesEveryDevice) {
    mInput.addPad();
    unsigned int flags = IDFMouse | IDFKeyboard | IDFGameController_0;
    ASSERT_TRUE(mDevices->initDevices(&flags));
    EXPECT_EQ(mInput.refs, 3u);
    mDevices.reset();
    EXPECT_EQ(mInput.refs, 0u);
    for (tarvos::test::FakeDIDevice* fake : {&mInput.keyboard, &mInput.mouse, mInput.pads[0].get()})
        EXPECT_EQ(fake->refs, 0u);
    // Any non-null outer object will do here: create refuses to be aggregated and returns null.
    tarvos::test::FakeKeyboard outer;
    EXPECT_EQ(DX8InputDeviceManager::create(IID_IInputDeviceManager, &outer), nullptr);
}

TEST(InputDX8Module, OffersTheDeviceManagerClass) {
    SmartPtr<IModule> module(newInputDX8Module());
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(classes[0].classId, 120508928u);
    EXPECT_EQ(classes[0].name, "quor.tal2.io.InputDeviceManager.DX8");
    std::vector<SingletonRegInfo> singletons;
    module->getSingletonList(singletons);
    EXPECT_TRUE(singletons.empty());
    EXPECT_TRUE(module->init() && module->close());
    EXPECT_NE(module->queryInterface(40003), nullptr);
}

}  // namespace
}  // namespace quor::tal2::io::test
