// Control maps, the control map manager, and the InputDevices and ControlMap console commands.
#include "tests/io/IoModuleSupport.h"

#include "io/input/ControlMap.h"
#include "io/input/ControlMapManager.h"
#include "io/api/Input.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/support/ScopedSlot.h"

namespace quor::tal2::io::test {
namespace {

// The cast goes to the concrete class because the tests look into entries through findTrigger and
// findAxis, beyond setting mappings and reading values.
ControlMap* newMap() { return static_cast<ControlMap*>(standardFactory<ControlMap>(IID_IControlMap, nullptr)); }

TEST(ControlMap, SecondaryMappingsNeedAnEntry) {
    SmartPtr<ControlMap> map(newMap());
    const auto key = static_cast<InputDeviceKeys>(0x29);
    // The last argument asks for the secondary slot. With no primary entry for this trigger the
    // call returns false, and the check after it makes sure that the refusal did not leave an
    // empty entry behind.
    EXPECT_FALSE(map->addTriggerMapping(GIToggleConsole, IDFKeyboard, key, 10000.0f, true));
    EXPECT_FALSE(map->triggerExists(GIToggleConsole));
    // Axes follow the same rule as triggers. Here the fourth argument is the invert flag and the
    // fifth asks for the secondary slot.
    EXPECT_FALSE(map->addAxisMapping(PIYaw, IDFMouse, IDAxis_0, false, true));
    EXPECT_FALSE(map->axisExists(PIYaw));

    EXPECT_TRUE(map->addTriggerMapping(GIToggleConsole, IDFKeyboard, key, 10000.0f, false));
    // The two slots are independent in device and kind, so a key can be backed by a mouse button.
    // Buttons are given as single bits, not indices: 4 is 1 << 2, the value that the word
    // IDButton_2 reads as.
    EXPECT_TRUE(map->addTriggerMapping(GIToggleConsole, IDFMouse, static_cast<InputDeviceButtons>(4), 0.5f, true));
    const ControlMap::TriggerEntry* entry = map->findTrigger(GIToggleConsole);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->primary.kind, ControlMap::TriggerKey);
    EXPECT_EQ(entry->primary.key, 0x29);
    EXPECT_EQ(entry->primary.repeat, 10000.0f);
    EXPECT_EQ(entry->secondary.kind, ControlMap::TriggerButton);
    EXPECT_EQ(entry->secondary.device, IDFMouse);
    EXPECT_EQ(entry->secondary.button, 4u);

    // Re-binding replaces the slot.
    EXPECT_TRUE(map->addTriggerMapping(GIToggleConsole, IDFKeyboard, static_cast<InputDeviceKeys>(0x3a), 0.0f, false));
    EXPECT_EQ(map->findTrigger(GIToggleConsole)->primary.key, 0x3a);
    // The first binding had a repeat of 10000, so a 0 here shows that the whole slot was
    // overwritten and not just its key.
    EXPECT_EQ(map->findTrigger(GIToggleConsole)->primary.repeat, 0.0f);
}

TEST(ControlMap, AxisMappingsOfEveryKind) {
    SmartPtr<ControlMap> map(newMap());
    // These are scan codes, the ones that IDKey_W and IDKey_S read as.
    const auto W = static_cast<InputDeviceKeys>(0x11), S = static_cast<InputDeviceKeys>(0x1f);
    const auto b0 = static_cast<InputDeviceButtons>(1), b1 = static_cast<InputDeviceButtons>(2);
    EXPECT_TRUE(map->addAxisMapping(PIYaw, IDFMouse, static_cast<InputDeviceAxes>(1), true, false));
    // The key pair has to be added before the button pair on the next line, because that one goes
    // to the secondary slot and would be refused without an entry.
    EXPECT_TRUE(map->addAxisMapping(PIThrottle, IDFKeyboard, W, S, false));
    EXPECT_TRUE(map->addAxisMapping(PIThrottle, IDFGameController_0, b0, b1, true));
    // With a button and a key, argument order decides the sign: the first control drives +1 and
    // the second drives -1. Roll therefore has the mouse button as positive and S as negative,
    // while pitch below has W as positive and the mouse button as negative.
    EXPECT_TRUE(map->addAxisMapping(PIRoll, IDFMouse, b1, IDFKeyboard, S, false));
    EXPECT_TRUE(map->addAxisMapping(PIPitch, IDFKeyboard, W, IDFMouse, b0, false));

    const ControlMap::AxisMapping& yaw = map->findAxis(PIYaw)->primary;
    EXPECT_EQ(yaw.kind, ControlMap::AxisDeviceAxis);
    EXPECT_EQ(yaw.axis, 1);
    EXPECT_TRUE(yaw.invert);
    const ControlMap::AxisEntry* throttle = map->findAxis(PIThrottle);
    EXPECT_EQ(throttle->primary.kind, ControlMap::AxisKeys);
    EXPECT_EQ(throttle->primary.positiveKey, 0x11);
    EXPECT_EQ(throttle->primary.negativeKey, 0x1f);
    // The slots may differ in kind as well as in device: a key pair in the primary, a button pair
    // of a game controller in the secondary.
    EXPECT_EQ(throttle->secondary.kind, ControlMap::AxisButtons);
    EXPECT_EQ(throttle->secondary.device, IDFGameController_0);
    EXPECT_EQ(throttle->secondary.negativeButton, 2u);
    // A button and a key: the mapping's device is the button's, whichever drives +1.
    const ControlMap::AxisMapping& roll = map->findAxis(PIRoll)->primary;
    EXPECT_EQ(roll.kind, ControlMap::AxisButtonAndKey);
    EXPECT_EQ(roll.device, IDFMouse);
    EXPECT_EQ(roll.positiveDevice, IDFMouse);
    EXPECT_EQ(roll.negativeDevice, IDFKeyboard);
    // The mixed fields hold the two halves of a button-and-key mapping. Only the pair that fits
    // the direction is checked: button 2 with key 0x1f here, and key 0x11 with button 1 for pitch.
    EXPECT_EQ(roll.mixedPositiveButton, 2u);
    EXPECT_EQ(roll.mixedNegativeKey, 0x1f);
    const ControlMap::AxisMapping& pitch = map->findAxis(PIPitch)->primary;
    EXPECT_EQ(pitch.device, IDFMouse);
    EXPECT_EQ(pitch.positiveDevice, IDFKeyboard);
    EXPECT_EQ(pitch.mixedPositiveKey, 0x11);
    EXPECT_EQ(pitch.mixedNegativeButton, 1u);
    // This map was never updated, so no device has been read. The value stays 0 and is not
    // reported as analogue, even though the primary mapping is a device axis.
    EXPECT_EQ(map->getAxisValue(PIYaw), 0.0f);
    EXPECT_FALSE(map->isAxisValueAnalogue(PIYaw));
}

TEST(ControlMap, AnAxisAsTwoTriggersAndRemoval) {
    SmartPtr<ControlMap> map(newMap());
    // Splitting one device axis into two triggers obeys the secondary rule too. Neither trigger
    // has an entry yet, so the request for the secondary slot is refused.
    EXPECT_FALSE(map->addTriggerMapping(GIMouseWheelUp, GIMouseWheelDown, IDFMouse, static_cast<InputDeviceAxes>(2),
        true, 0.0f, 0.0f));
    EXPECT_TRUE(map->addTriggerMapping(GIMouseWheelUp, GIMouseWheelDown, IDFMouse, static_cast<InputDeviceAxes>(2),
        false, 1.0f, 2.0f));
    // The trigger named first takes the positive half of the axis (option 1) and the second takes
    // the negative half (option 2). Both mappings point at the same axis 2.
    for (auto [id, option] : {std::pair{GIMouseWheelUp, 1}, std::pair{GIMouseWheelDown, 2}}) {
        const ControlMap::TriggerMapping& m = map->findTrigger(id)->primary;
        EXPECT_EQ(m.kind, ControlMap::TriggerDeviceAxis);
        EXPECT_EQ(m.option, option);
        EXPECT_EQ(m.axis, 2);
        // The 1.0 and 2.0 passed at the end of the call do not show up as repeat times; both
        // halves keep 0.
        EXPECT_EQ(m.repeat, 0.0f);
    }
    // A number with both kinds loses its trigger first.
    map->addAxisMapping(GIMouseWheelUp, IDFMouse, IDAxis_0, false, false);
    // The number now has a trigger and an axis. One call removes only one kind, so clearing such a
    // number takes two calls.
    EXPECT_TRUE(map->removeMapping(GIMouseWheelUp));
    EXPECT_FALSE(map->triggerExists(GIMouseWheelUp));
    EXPECT_TRUE(map->axisExists(GIMouseWheelUp));
    // In contrast to removeMapping, reset drops triggers and axes together. The axis left over
    // above and the untouched wheel-down trigger both go, and a later removal finds nothing and
    // returns false.
    map->reset();
    EXPECT_FALSE(map->axisExists(GIMouseWheelUp) || map->triggerExists(GIMouseWheelDown));
    EXPECT_FALSE(map->removeMapping(GIMouseWheelUp));
}

using ControlMapManagerTest = IoModuleFixture;

TEST_F(ControlMapManagerTest, NamesIdsAndTheActiveMap) {
    IControlMapManager* manager = controlMapManager;
    IControlMap* first = manager->create("defaultGameControlMap");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "defaultGameControlMap");
    EXPECT_EQ(first->getID(), 0);
    // This mapping serves as a marker: finding it again later shows that the same map came back
    // with its contents, and not a new one under the same name.
    first->addTriggerMapping(GIMenu, IDFKeyboard, IDKey_Escape, 0.0f, false);
    IControlMap* other = manager->create("DefaultGameControlMap");  // names are case-sensitive
    EXPECT_NE(other, first);
    EXPECT_EQ(other->getID(), 1);
    // Creating a map also makes it the active one, so the first map loses that place here without
    // being deleted.
    EXPECT_EQ(manager->getActive(), other);
    // The same name again: the same map, its mappings kept, made active.
    EXPECT_EQ(manager->create("defaultGameControlMap"), first);
    EXPECT_TRUE(first->triggerExists(GIMenu));
    EXPECT_EQ(manager->getActive(), first);
    EXPECT_EQ(manager->getControlMap(1), other);
    EXPECT_EQ(manager->getControlMap(""), nullptr);

    // Deleted: no longer found, still alive and active; the name gets a new map with a new id.
    manager->deleteControlMap("defaultGameControlMap");
    EXPECT_EQ(manager->getControlMap("defaultGameControlMap"), nullptr);
    // Deletion takes away both ways of finding the map, by name and by its id 0.
    EXPECT_EQ(manager->getControlMap(0), nullptr);
    EXPECT_EQ(manager->getActive(), first);
    EXPECT_TRUE(first->triggerExists(GIMenu));
    IControlMap* again = manager->create("defaultGameControlMap");
    EXPECT_NE(again, first);
    // Ids are not handed out again. Ids 0 and 1 were used, so the third map gets 2 although 0 no
    // longer finds anything.
    EXPECT_EQ(again->getID(), 2);
    // Deleting the old map again leaves the new one's entries alone.
    manager->deleteControlMap(first);
    EXPECT_EQ(manager->getControlMap("defaultGameControlMap"), again);
    // Deleting a name or an id that is not there has to be harmless; the test only needs these two
    // calls to return.
    manager->deleteControlMap("unknown");
    manager->deleteControlMap(99);
}

TEST_F(ControlMapManagerTest, UpdateReadsEveryMapAndDestructionReleasesThem) {
    tarvos::test::FakeInputDeviceManager devices;
    tarvos::test::FakeKeyboard keyboard;
    devices.devices[IDFKeyboard] = &keyboard;
    // The slot is declared after the fakes, so it is destroyed before them, in reverse order of
    // declaration.
    tarvos::test::ScopedSlot<IInputDeviceManager*> deviceSlot(inputDeviceManager, &devices);
    // The test makes its own manager instead of using the fixture's, because it destroys this one
    // halfway through to check what happens to the maps.
    SmartPtr<IControlMapManager> manager(
        static_cast<IControlMapManager*>(standardFactory<ControlMapManager>(IID_IControlMapManager, nullptr)));
    IControlMap* maps[] = {manager->create("a"), manager->create("b"), manager->create("deleted")};
    for (IControlMap* map : maps) {
        ASSERT_NE(map, nullptr);
        map->addTriggerMapping(GIEscape, IDFKeyboard, IDKey_Escape, 0.0f, false);
        // The extra reference keeps each map alive past its deletion and past the end of the
        // manager. Without it, the later reads and the release() calls would touch freed objects.
        map->addRef();
    }
    manager->deleteControlMap("deleted");
    // The key is held for the single update that follows, so whether a map reports the trigger
    // depends only on whether the manager still updates it.
    keyboard.keys = {IDKey_Escape};
    manager->update(0.1f);
    EXPECT_TRUE(maps[0]->getTriggerState(GIEscape) && maps[1]->getTriggerState(GIEscape));
    EXPECT_FALSE(maps[2]->getTriggerState(GIEscape)) << "a deleted map is no longer updated";
    manager.reset();
    // After the manager is gone, the reference taken above must be the last one, so release() has
    // to return 0. The deleted map is checked as well: a deletion that lost the manager's
    // reference without releasing it would leave a count above 0.
    for (IControlMap* map : maps)
        EXPECT_EQ(map->release(), 0) << "the manager gave back the map it made";
}

TEST(ControlMapManagerWithoutClass, CreateFailsAndLeavesNoActiveMap) {
    SmartPtr<ClassManager> empty(new ClassManager());
    // The global class manager is replaced by one in which no classes were registered, so the
    // manager has nothing to make a control map from.
    tarvos::test::ScopedSlot<IClassManager*> registry(classManager, empty);
    SmartPtr<IControlMapManager> manager(
        static_cast<IControlMapManager*>(standardFactory<ControlMapManager>(IID_IControlMapManager, nullptr)));
    EXPECT_EQ(manager->create("x"), nullptr);
    // A failed create must not leave a half-made map in the active place; callers see null from
    // both calls.
    EXPECT_EQ(manager->getActive(), nullptr);
}

class ControlMapCommands : public IoModuleFixture {
protected:
    // This reads the active map anew on each call, so its result changes after every
    // ControlMap.create. It is null while no map is active, hence the ASSERT_NE before the first
    // use below.
    ControlMap* active() { return static_cast<ControlMap*>(controlMapManager->getActive()); }
};

TEST_F(ControlMapCommands, ScriptsBuildMapsFromWords) {
    // No map has been created yet. The mapping commands work only once there is an active map, and
    // the same kind of line succeeds after the create below.
    EXPECT_EQ(mainScript("ControlMap.addKeyToTriggerMapping c_GIEscape IDFKeyboard IDKey_Escape c_CMNonRepetive"),
        "Unknown object or method!");
    mainScript("ControlMap.create defaultGameControlMap");
    mainScript("ControlMap.addKeyToTriggerMapping c_GIToggleConsole IDFKeyboard IDKey_Grave c_CMNonRepetive");
    // The optional last word 1 chooses the secondary slot. The line before it has already made the
    // primary entry that this needs.
    mainScript("ControlMap.addKeyToTriggerMapping c_GIToggleConsole IDFKeyboard IDKey_Capital c_CMNonRepetive 1");
    mainScript("ControlMap.addAxisToTriggerMapping c_GIMouseWheelUp c_GIMouseWheelDown IDFMouse IDAxis_2");
    mainScript("ControlMap.addButtonToTriggerMapping c_GIOk IDFMouse IDButton_0 c_CMPushAndHold");
    mainScript("ControlMap.setButtonRiseTime 0.25");
    // The object name is written in lower case here and the command still has to work, whereas
    // names of maps are told apart by case.
    mainScript("controlmap.setButtonFallTime c_CMMinFallTime");

    ControlMap* map = active();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getName(), "defaultGameControlMap");
    const ControlMap::TriggerEntry* console = map->findTrigger(GIToggleConsole);
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->primary.key, 0x29);
    EXPECT_EQ(console->primary.device, IDFKeyboard);
    // The word c_CMNonRepetive reaches the map as a repeat of 10000, the same number the direct
    // calls above use.
    EXPECT_EQ(console->primary.repeat, 10000.0f);
    EXPECT_EQ(console->secondary.key, 0x3a);
    // The first trigger word gets the positive half and the second the negative half, as in the
    // C++ call.
    EXPECT_EQ(map->findTrigger(GIMouseWheelUp)->primary.option, ControlMap::PositiveHalf);
    EXPECT_EQ(map->findTrigger(GIMouseWheelDown)->primary.option, ControlMap::NegativeHalf);
    EXPECT_EQ(map->findTrigger(GIMouseWheelDown)->primary.axis, 2);
    // IDButton_0 is stored as the bit 1 << 0, so the expected value is 1 and not 0.
    EXPECT_EQ(map->findTrigger(GIOk)->primary.button, 1u);
    EXPECT_EQ(map->getButtonRiseTime(), 0.25f);
    // The script gave a word and not a number: c_CMMinFallTime stands for 0.001, a short time but
    // not zero.
    EXPECT_EQ(map->getButtonFallTime(), 0.001f);

    // On a fresh map the secondary line alone is refused without a trace.
    mainScript("ControlMap.create airPlayerInputControlMap");
    mainScript("ControlMap.addKeyToTriggerMapping c_GIToggleConsole IDFKeyboard IDKey_Capital c_CMNonRepetive 1");
    EXPECT_FALSE(active()->triggerExists(GIToggleConsole));
}

TEST_F(ControlMapCommands, AxisLinesAndMisspeltWords) {
    mainScript("ControlMap.create defaultPlayerInputControlMap");
    // The meaning of a trailing 1 depends on the command. For a device axis it is the invert flag,
    // while for the button pair two lines below it picks the secondary slot.
    mainScript("ControlMap.addAxisToAxisMapping c_PIYaw IDFMouse IDAxis_0 1");
    mainScript("ControlMap.addKeysToAxisMapping c_PIThrottle IDFKeyboard IDKey_W IDKey_S");
    mainScript("ControlMap.addButtonsToAxisMapping c_PIThrottle IDFGameController_1 IDButton_2 IDButton_3 1");
    // The word order follows the command's name, and the first control is the positive one: Q
    // drives +1 and the mouse button drives -1.
    mainScript("ControlMap.addKeyAndButtonToAxisMapping c_PIRoll IDFKeyboard IDKey_Q IDFMouse IDButton_1");
    mainScript("ControlMap.addButtonAndKeyToAxisMapping c_PIPitch IDFMouse IDButton_1 IDFKeyboard IDKey_E");
    mainScript("ControlMap.addKeysToAxisMapping c_PICameraX IDFKeybord IDKey_Left IDKey_Right");

    ControlMap* map = active();
    EXPECT_EQ(map->findAxis(PIYaw)->primary.kind, ControlMap::AxisDeviceAxis);
    EXPECT_TRUE(map->findAxis(PIYaw)->primary.invert);
    EXPECT_EQ(map->findAxis(PIThrottle)->primary.positiveKey, 0x11);
    EXPECT_EQ(map->findAxis(PIThrottle)->primary.negativeKey, 0x1f);
    EXPECT_EQ(map->findAxis(PIThrottle)->secondary.device, IDFGameController_1);
    // IDButton_2 becomes 1 << 2, which is 4.
    EXPECT_EQ(map->findAxis(PIThrottle)->secondary.positiveButton, 4u);
    EXPECT_EQ(map->findAxis(PIRoll)->primary.mixedPositiveKey, 0x10);
    EXPECT_EQ(map->findAxis(PIRoll)->primary.negativeDevice, IDFMouse);
    EXPECT_EQ(map->findAxis(PIPitch)->primary.mixedNegativeKey, 0x12);
    // Misspelt words are stored as no device and unknown keys: the mapping never fires.
    const ControlMap::AxisMapping& camera = map->findAxis(PICameraX)->primary;
    EXPECT_EQ(camera.device, IDFNone);
    // Not only the device word is wrong. IDKey_Left is no key name either, since the known word is
    // IDKey_ArrowLeft, and an unknown key reads as 255. The line still creates an axis entry.
    EXPECT_EQ(camera.positiveKey, 255);
    // A wrong argument count runs nothing.
    EXPECT_NE(mainScript("ControlMap.addKeysToAxisMapping c_PICameraY IDFKeyboard IDKey_A"), "");
    EXPECT_FALSE(map->axisExists(PICameraY));
}

TEST_F(ControlMapCommands, DeletedActiveMapStillTakesMappings) {
    mainScript("ControlMap.create gone");
    ControlMap* gone = active();
    mainScript("ControlMap.deleteControlMap gone");
    // Deleting takes the map out of the manager's lists but leaves it active, so script lines
    // still land in it. The repeat can be a plain number instead of a c_CM word.
    mainScript("ControlMap.addKeyToTriggerMapping c_GIMenu IDFKeyboard IDKey_Escape 0");
    EXPECT_EQ(active(), gone);
    EXPECT_TRUE(gone->triggerExists(GIMenu));
    // The name is free again, so this makes a second map and activates it. GIMenu stays with the
    // old one.
    mainScript("ControlMap.create gone");
    EXPECT_NE(active(), gone);
    EXPECT_FALSE(active()->triggerExists(GIMenu));
}

TEST_F(ControlMapCommands, InputDevicesReachOnlyDevicesWithAxes) {
    // The null device manager has no devices.
    EXPECT_EQ(mainScript("InputDevices.setAxisScale IDFMouse IDAxis_0 2"), "0");

    tarvos::test::FakeInputDeviceManager devices;
    tarvos::test::FakeAxisDevice mouse;
    tarvos::test::FakeKeyboard keyboard;
    devices.devices[IDFMouse] = &mouse;
    devices.devices[IDFKeyboard] = &keyboard;
    tarvos::test::ScopedSlot<IInputDeviceManager*> deviceSlot(inputDeviceManager, &devices);
    EXPECT_EQ(mainScript("InputDevices.setInvertAxis IDFMouse IDAxis_1 1"), "1");
    EXPECT_EQ(mainScript("InputDevices.setAxisScale IDFMouse IDAxis_0 0.5"), "1");
    // IDFAll is a mask of every flag and not the name of one device. It finds nothing, and the
    // setting is not spread over the devices present.
    EXPECT_EQ(mainScript("InputDevices.setAxisScale IDFAll IDAxis_0 2"), "0");
    // The keyboard is present, unlike the devices in the first call, but it has no axes to set.
    EXPECT_EQ(mainScript("InputDevices.setInvertAxis IDFKeyboard IDAxis_0 1"), "0");
    // The log holds just the two accepted calls, in order and with plain axis numbers. The scale
    // of 2 sent to IDFAll must not appear here.
    EXPECT_EQ(mouse.calls, (std::vector<std::string>{"invert 1 1", "scale 0 0.500000"}));
}

}  // namespace
}  // namespace quor::tal2::io::test
