// The controls page's four control sets at once (a conflict writes nothing, a failing group stops the later
// ones, the radio's keys are read again, the control maps are reset in their order) and the mouse it sets
// for the group the player is in.
#include "tests/fakes/FakeControlMaps.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/game/menu/options/ControlProfileFixture.h"

#include <cmath>

namespace tarvos::test {
namespace {

// Calls the page's save, reset and mouse methods directly or through a named menu function, then
// reads what they left behind: confirmText for the message, has() for the files written, and the
// fakes' call lists. Those lists grow with each call, so a test clears them before the step it
// checks. The fake mouse is what the page finds, because the test's own device manager is put in
// the global slot.
class ControlSets : public ControlProfileFixture {
protected:
    ControlSets() { devices.devices[quor::tal2::io::IDFMouse] = &mouse; }
    // A name that finds nothing, or an object that is no function, gives false instead of a crash.
    bool menuFunction(const char* name) {
        auto* function = dynamic_cast<quor::vyne::Function*>(system.findNamedObject(name));
        return function && function->call(system);
    }

    FakeInputDeviceManager devices;
    FakeAxisDevice mouse;
    ScopedSlot<quor::tal2::io::IInputDeviceManager*> devicesSlot{quor::tal2::io::inputDeviceManager, &devices};
};

TEST_F(ControlSets, AConflictWritesNothingAndIsShownAndTheRadioReadsItsKeysAgain) {
    // Two common slots, on the common tab the page shows first.
    put(0, "IDKey_F");
    put(1, "IDKey_F");
    log.clear();
    EXPECT_TRUE(menuFunction("Options/Controls/SaveAllControls"));
    EXPECT_EQ(confirmText, 5);
    EXPECT_FALSE(has("Settings/Controls.con"));
    EXPECT_FALSE(has(script("Infantry.con")));
    // The radio is told even though the save stopped at the conflict, and nothing else is logged.
    EXPECT_EQ(log, CallLog{"hud.radio.keysChanged"});

    controls().unSetKey(1, false);
    EXPECT_TRUE(controls().saveAllControls());
    EXPECT_EQ(confirmText, 1);
    for (const char* name : {"Common.con", "Infantry.con", "Land.con", "Air.con"})
        EXPECT_TRUE(has(script(name))) << name;

    options.profile->showProfile = true;
    // Set back to -1 first, so that the 1 from the last save cannot pass for a new answer.
    confirmText = -1;
    put(1, "IDKey_F");
    controls().saveAllControls();
    EXPECT_EQ(confirmText, -1) << "a profile panel shows";
}

TEST_F(ControlSets, AGroupThatCannotBeWrittenStopsTheLaterOnesAndIsShown) {
    engine.disk().refusedWrites.insert(script("Infantry.con"));
    controls().saveAllControls();
    EXPECT_EQ(confirmText, 2);
    // Common.con is written before the refusal and stays, as nothing is rolled back.
    EXPECT_TRUE(has(script("Common.con")));
    EXPECT_FALSE(has(script("Land.con")));
    EXPECT_FALSE(has(script("Air.con")));
}

TEST_F(ControlSets, TheControlMapsAreResetInTheirOrderAndAMissingOneIsSkipped) {
    FakeControlMapManager maps;
    // The land and sea map is left out, so the last of the four lookups is followed by no reset.
    for (const char* name : {"defaultPlayerInputControlMap", "AirPlayerInputControlMap", "defaultGameControlMap"})
        maps.add(name);
    ScopedSlot<quor::tal2::io::IControlMapManager*> mapsSlot{quor::tal2::io::controlMapManager, &maps};
    controls().resetAllControlMaps();
    EXPECT_EQ(maps.calls,
        (std::vector<std::string>{"get defaultPlayerInputControlMap", "reset defaultPlayerInputControlMap",
            "get AirPlayerInputControlMap", "reset AirPlayerInputControlMap", "get defaultGameControlMap",
            "reset defaultGameControlMap", "get LandSeaPlayerInputControlMap"}));
}

TEST_F(ControlSets, TheMouseIsSetOnlyWhenAValueChangesAndAfterItsResetAgain) {
    controls().setMouse(false, 0.5f);
    // The scale is 5 * 0.5 + 0.1 = 2.6 for both axes; the inversion goes to axis 1 alone.
    EXPECT_EQ(mouse.calls, (std::vector<std::string>{"invert 1 0", "scale 0 2.600000", "scale 1 2.600000"}));
    mouse.calls.clear();
    controls().setMouse(false, 0.5f);
    EXPECT_TRUE(mouse.calls.empty());
    // Forcing sends the scale again but not the inversion, which has not changed.
    controls().forceSetMouse(false, 0.5f);
    EXPECT_EQ(mouse.calls, (std::vector<std::string>{"scale 0 2.600000", "scale 1 2.600000"}));

    mouse.calls.clear();
    controls().initMouseScale();
    EXPECT_EQ(mouse.calls, (std::vector<std::string>{"invert 1 0", "scale 0 1.000000", "scale 1 1.000000"}));
    mouse.calls.clear();
    controls().setMouse(true, 0.5f);
    EXPECT_EQ(mouse.calls, (std::vector<std::string>{"invert 1 1", "scale 0 2.600000", "scale 1 2.600000"}))
        << "the reset forgets what was applied";

    // The scale is rounded once: a sensitivity whose product and sum rounded apart give another float.
    struct ExactMouse : FakeAxisDevice {
        // Keeps the float itself: the call list prints six decimals and would hide a difference in
        // the last bit.
        void setAxisScale(quor::tal2::io::InputDeviceAxes, float value) override { scale = value; }
        float scale = 0.0f;
    } exact;
    devices.devices[quor::tal2::io::IDFMouse] = &exact;
    float s = 0.0f;
    // Takes the first i / 997 where rounding twice and rounding once differ; s left at 0 means
    // none was found, which the assertion after the loop catches.
    for (int i = 1; i < 1000 && s == 0.0f; ++i) {
        const float candidate = static_cast<float>(i) / 997.0f;
        const float product = 5.0f * candidate;
        if (product + 0.1f != std::fma(5.0f, candidate, 0.1f))
            s = candidate;
    }
    ASSERT_NE(s, 0.0f);
    controls().forceSetMouse(false, s);
    EXPECT_EQ(exact.scale, std::fma(5.0f, s, 0.1f));

    quor::gw::menu::MouseSettings settings;
    devices.devices.clear();
    settings.setMouse(false, 0.3f);
    EXPECT_EQ(settings.getLastMouseSensitivity(), 0.3f) << "without a mouse the values are still kept";
    EXPECT_FALSE(settings.getLastMouseInvert());
}

}  // namespace
}  // namespace tarvos::test
