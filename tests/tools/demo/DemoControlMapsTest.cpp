// The demo's default control scripts, run as the console runs them: the common script builds the game-input
// map and the common player-input map and runs the pad's second mappings of "User.con", the infantry script adds
// to the player-input map, no mapping line is refused, every mapping names a real device and key, and the maps
// bind what the scripts say. (Their "game." settings lines are the options pages', which load them:
// DemoSettingsTest.)
#include "io/api/IControlMap.h"
#include "io/api/Input.h"
#include "io/input/ControlMap.h"
#include "tests/tools/demo/DemoRootFixture.h"

namespace tarvos::test {
namespace {

using namespace quor::tal2::io;

constexpr const char* kControls = "Mods/TARVOS/Settings/Default/Controls/";

class DemoControlMaps : public DemoRootFixture {
protected:
    void SetUp() override {
        if (kServerBuild)
            GTEST_SKIP() << "the server's root has no control scripts";
        // A run line is read from its script's folder, as the game runs them.
        engine.console().setUseRelativePaths(true);
        for (const char* script : {"Common.con", "Infantry.con"})
            for (const RefusedLine& refused : run(std::string(kControls) + script))
                if (refused.line.rfind("game.", 0) != 0)
                    ADD_FAILURE() << script << ": " << refused.line << ": " << refused.reason;
    }
    void TearDown() override {
        for (const char* name : {"defaultGameControlMap", "defaultPlayerInputControlMap"})
            controlMapManager->deleteControlMap(name);
    }
    static ControlMap* map(const char* name) {
        return static_cast<ControlMap*>(controlMapManager->getControlMap(name));
    }
};

// One mapping slot of an input number: a key, a button or a device axis of a device.
struct Binding {
    const char* what;
    int input;
    bool trigger;
    bool secondary;
    InputDeviceFlags device;
    int key;  // or a button's mask, or an axis
};

void expectBindings(ControlMap& map, const std::vector<Binding>& bindings) {
    for (const Binding& b : bindings) {
        if (b.trigger) {
            const ControlMap::TriggerEntry* entry = map.findTrigger(b.input);
            ASSERT_NE(entry, nullptr) << b.what;
            const ControlMap::TriggerMapping& m = b.secondary ? entry->secondary : entry->primary;
            EXPECT_EQ(m.device, b.device) << b.what;
            EXPECT_EQ(m.kind == ControlMap::TriggerKey ? m.key : int(m.button), b.key) << b.what;
        } else {
            const ControlMap::AxisEntry* entry = map.findAxis(b.input);
            ASSERT_NE(entry, nullptr) << b.what;
            const ControlMap::AxisMapping& m = b.secondary ? entry->secondary : entry->primary;
            EXPECT_EQ(m.device, b.device) << b.what;
            EXPECT_EQ(m.kind == ControlMap::AxisKeys ? m.positiveKey : int(m.axis), b.key) << b.what;
        }
    }
}

TEST_F(DemoControlMaps, TheGameInputMapBindsTheMenuKeysMouseAndPad) {
    ControlMap* game = map("defaultGameControlMap");
    ASSERT_NE(game, nullptr);
    expectBindings(*game, {
                              {"Enter", GIEnter, true, false, IDFKeyboard, 28},
                              {"Ok on the mouse", GIOk, true, false, IDFMouse, 1},
                              {"Ok on the pad", GIOk, true, true, IDFGameController_0, 1},
                              {"Back", GIBack, true, false, IDFKeyboard, 14},
                              {"Escape", GIEscape, true, false, IDFKeyboard, 1},
                              {"Menu", GIMenu, true, false, IDFKeyboard, 1},
                              {"Tab", GITab, true, false, IDFKeyboard, 15},
                              {"Delete", GIDelete, true, false, IDFKeyboard, 211},
                              {"console", GIToggleConsole, true, false, IDFKeyboard, 41},
                              {"Up", GIUp, true, false, IDFKeyboard, 200},
                              {"Down", GIDown, true, false, IDFKeyboard, 208},
                              {"Left", GILeft, true, false, IDFKeyboard, 203},
                              {"Right", GIRight, true, false, IDFKeyboard, 205},
                              // The hat's north, east, south and west after the pad's four buttons.
                              {"hat up", GIUp, true, true, IDFGameController_0, 1 << 4},
                              {"hat right", GIRight, true, true, IDFGameController_0, 1 << 5},
                              {"hat down", GIDown, true, true, IDFGameController_0, 1 << 6},
                              {"hat left", GILeft, true, true, IDFGameController_0, 1 << 7},
                              {"look x", GIMouseLookX, false, false, IDFMouse, 0},
                              {"look y", GIMouseLookY, false, false, IDFMouse, 1},
                          });
    const ControlMap::TriggerEntry* wheel = game->findTrigger(GIMouseWheelUp);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->primary.kind, ControlMap::TriggerDeviceAxis);
    EXPECT_EQ(wheel->primary.axis, 2);
    // Enter is one press a stroke; Ok holds while the button does.
    EXPECT_EQ(game->findTrigger(GIEnter)->primary.repeat, 10000.0f);
    EXPECT_EQ(game->findTrigger(GIOk)->primary.repeat, 0.0f);
}

TEST_F(DemoControlMaps, ThePlayerInputMapBindsKeysMouseLookAndThePad) {
    ControlMap* player = map("defaultPlayerInputControlMap");
    ASSERT_NE(player, nullptr);
    expectBindings(*player, {
                                {"forward", PIThrottle, false, false, IDFKeyboard, 17},
                                {"strafe", PIYaw, false, false, IDFKeyboard, 32},
                                {"look x", PIMouseLookX, false, false, IDFMouse, 0},
                                {"look y", PIMouseLookY, false, false, IDFMouse, 1},
                                {"fire", PIFire, true, false, IDFMouse, 1},
                                {"reload", PIReload, true, false, IDFKeyboard, 19},
                                {"left stick forward", PIThrottle, false, true, IDFGameController_0, 1},
                                {"left stick strafe", PIYaw, false, true, IDFGameController_0, 0},
                                {"pad fire", PIFire, true, true, IDFGameController_0, 1},
                                {"camera", PICameraX, false, false, IDFKeyboard, 77},
                                // From the infantry script, into the same map.
                                {"crouch", PICrouch, true, false, IDFKeyboard, 45},
                                {"run", PIRun, true, false, IDFKeyboard, 29},
                            });
    // Up on the stick reads negative: inverted, so that it drives forward; right on it strafes right.
    EXPECT_TRUE(player->findAxis(PIThrottle)->secondary.invert);
    EXPECT_FALSE(player->findAxis(PIYaw)->secondary.invert);
}

// A misspelt device or key reads as no device or the unknown key without a word from the console: no
// mapping of either map has one.
TEST_F(DemoControlMaps, EveryMappingNamesARealDeviceAndKey) {
    int mappings = 0;
    for (const char* name : {"defaultGameControlMap", "defaultPlayerInputControlMap"}) {
        ControlMap* m = map(name);
        ASSERT_NE(m, nullptr) << name;
        for (int input = 0; input < 256; ++input) {
            if (const ControlMap::TriggerEntry* entry = m->findTrigger(input))
                for (const ControlMap::TriggerMapping* slot : {&entry->primary, &entry->secondary}) {
                    if (slot->kind == ControlMap::TriggerUnused)
                        continue;
                    ++mappings;
                    EXPECT_NE(slot->device, IDFNone) << name << " trigger " << input;
                    if (slot->kind == ControlMap::TriggerKey)
                        EXPECT_NE(slot->key, 255) << name << " trigger " << input;
                    if (slot->kind == ControlMap::TriggerButton)
                        EXPECT_NE(slot->button, IDButtonNone) << name << " trigger " << input;
                }
            if (const ControlMap::AxisEntry* entry = m->findAxis(input))
                for (const ControlMap::AxisMapping* slot : {&entry->primary, &entry->secondary}) {
                    if (slot->kind == ControlMap::AxisUnused)
                        continue;
                    ++mappings;
                    EXPECT_NE(slot->device, IDFNone) << name << " axis " << input;
                    if (slot->kind == ControlMap::AxisKeys) {
                        EXPECT_NE(slot->positiveKey, 255) << name << " axis " << input;
                        EXPECT_NE(slot->negativeKey, 255) << name << " axis " << input;
                    }
                }
        }
    }
    EXPECT_GT(mappings, 50);
}

}  // namespace
}  // namespace tarvos::test
