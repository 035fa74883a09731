// The control scripts' lines: what a group's bindings write (each line form, the wheel pairs and the halves
// that wait for their partner) and what a line read back stores (column, flags, the keys the Default
// profile's common script leaves in force).
#include "platform/mac/TarvosShell.h"
#include "tests/game/menu/options/ControlScriptsFixture.h"

namespace tarvos::test {
namespace {

using namespace quor::gw::menu;

using ControlScripts = ControlScriptsFixture;

// Lines come out in the order of the group's entries, not of the put calls: slot 13 is filled
// first, but the throttle on slots 6 and 7 and the yaw on 8 and 9 are written before it. An axis
// entry covers two neighbouring slots with one line, and a trailing 1 on the fire line marks the
// alternate column.
TEST_F(ControlScripts, TheExampleBindingsWriteTheirLinesAndReadBackIntoTheSameColumns) {
    put(13, "Mouse_IDButton_0");
    put(13, "IDKey_Space", true);
    put(6, "IDKey_W");
    put(7, "IDKey_S");
    put(8, "Mouse_IDAxis_0");
    put(9, "Mouse_IDAxis_0");
    put(16, "MWheelUp");
    put(17, "MWheelDown");
    const std::string script = written(infantryInputs());
    EXPECT_EQ(script,
        "ControlMap.addKeysToAxisMapping c_PIThrottle IDFKeyboard IDKey_W IDKey_S\n"
        "ControlMap.addAxisToAxisMapping c_PIYaw IDFMouse IDAxis_0 0\n"
        "ControlMap.addButtonToTriggerMapping c_PIFire IDFMouse IDButton_0 c_CMPushAndHold\n"
        "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_Space c_CMPushAndHold 1\n"
        "ControlMap.addAxisToTriggerMapping c_PINextItem c_PIPrevItem IDFMouse IDAxis_2\n");
    EXPECT_EQ(controls().writer().getWheelUpInput(), "c_PINextItem");
    EXPECT_EQ(controls().writer().getWheelDownInput(), "c_PIPrevItem");

    controls().clearAllControls();
    EXPECT_EQ(read(script, infantryInputs(), Infantry), 5);
    EXPECT_EQ(key(13), "Mouse_IDButton_0");
    // The stored key carries its device, Mouse_IDButton_0, which the reader puts together from the
    // line's IDFMouse and IDButton_0; the shown text is looked up from IDButton_0 without the
    // device.
    EXPECT_EQ(column(13).text, getKeyString("IDButton_0", 0));
    EXPECT_EQ(key(13, true), "IDKey_Space");
    for (auto [slot, text] : {std::pair{6, "IDKey_W"}, {7, "IDKey_S"}, {8, "Mouse_IDAxis_0"}, {9, "Mouse_IDAxis_0"},
             {16, "MWheelUp"}, {17, "MWheelDown"}})
        EXPECT_EQ(key(slot), text) << slot;
    EXPECT_EQ(column(16).text, getKeyString("MWheelUp", 0));
}

// Slot 16 cannot be written when it is reached, since one line names both directions. It waits
// with its alternate IDKey_Q until slot 17 supplies the other half; then come the pair line, slot
// 17's own IDKey_E and last the IDKey_Q that was held back.
TEST_F(ControlScripts, AWheelPairOnTwoTriggersWritesItsLineThenTheSecondsAlternateThenTheFirsts) {
    put(16, "MWheelUp");
    put(16, "IDKey_Q", true);
    put(17, "MWheelDown");
    put(17, "IDKey_E", true);
    EXPECT_EQ(written(infantryInputs()),
        "ControlMap.addAxisToTriggerMapping c_PINextItem c_PIPrevItem IDFMouse IDAxis_2\n"
        "ControlMap.addKeyToTriggerMapping c_PIPrevItem IDFKeyboard IDKey_E c_CMNonRepetive 1\n"
        "ControlMap.addKeyToTriggerMapping c_PINextItem IDFKeyboard IDKey_Q c_CMNonRepetive 1\n");
}

// On an axis entry the wheel's flag records the order of the halves: 1 when the down direction is
// in the first slot, 0 when the up direction is. The mark for the alternate column would be a
// further 1 behind it, as in IDAxis_2 0 1.
TEST_F(ControlScripts, TheWheelOnAnAxisWritesWhichDirectionCameFirstAndReadsItBack) {
    for (auto [first, second, line] :
        {std::tuple{"MWheelDown", "MWheelUp", "ControlMap.addAxisToAxisMapping c_PIThrottle IDFMouse IDAxis_2 1\n"},
            std::tuple{"MWheelUp", "MWheelDown", "ControlMap.addAxisToAxisMapping c_PIThrottle IDFMouse IDAxis_2 0\n"}}) {
        controls().clearAllControls();
        put(6, first);
        put(7, second);
        const std::string script = written(infantryInputs());
        EXPECT_EQ(script, line);
        // Without a second clearing, the keys put above would satisfy the checks even if the read
        // stored nothing.
        controls().clearAllControls();
        EXPECT_EQ(read(script, infantryInputs(), Infantry), 1);
        EXPECT_EQ(key(6), first);
        EXPECT_EQ(key(7), second);
    }
}

// The same page flags, slot 8 set and slot 9 not, are written as 0 for pad axis 0 but as 1 for pad
// axis 1. Writer and reader have to agree on that rule, or a save and load would turn the axis
// round.
TEST_F(ControlScripts, APadAxisWritesItsFlagByAxisAndReadingSetsBothHalvesFlags) {
    struct Case {
        const char* axis;
        const char* line;
    };
    for (const Case& c : {Case{"IDAxis_0", "ControlMap.addAxisToAxisMapping c_PIYaw IDFGameController_0 IDAxis_0 0\n"},
             Case{"IDAxis_1", "ControlMap.addAxisToAxisMapping c_PIYaw IDFGameController_0 IDAxis_1 1\n"}}) {
        controls().clearAllControls();
        put(8, std::string("Joystick_") + c.axis, false, 1);
        put(9, std::string("Joystick_") + c.axis, false, 2);
        controls().setInvert(8, false, true);
        controls().setInvert(9, false, false);
        const std::string script = written(infantryInputs());
        EXPECT_EQ(script, c.line);
        // Both flags are turned the other way before the read, so the checks hold because the line
        // sets them and not because they were left over.
        controls().setInvert(8, false, false);
        controls().setInvert(9, false, true);
        EXPECT_EQ(read(script, infantryInputs(), Infantry), 1);
        EXPECT_TRUE(column(8).invert) << c.axis;
        EXPECT_FALSE(column(9).invert) << c.axis;
        EXPECT_EQ(column(8).text, getKeyString(c.axis, 1));
        EXPECT_EQ(column(9).text, getKeyString(c.axis, 2));
    }

    // The writer drops the flag set on slot 8. It is still set on the page when the line is read,
    // and the line's 0 then clears it.
    controls().clearAllControls();
    put(8, "Mouse_IDAxis_1");
    put(9, "Mouse_IDAxis_1");
    controls().setInvert(8, false, true);
    const std::string script = written(infantryInputs());
    EXPECT_EQ(script, "ControlMap.addAxisToAxisMapping c_PIYaw IDFMouse IDAxis_1 0\n") << "the mouse is never inverted";
    read(script, infantryInputs(), Infantry);
    EXPECT_FALSE(column(8).invert);
}

// With gUnbindControlKey set, a player-input line for the control key is reported as taken while
// the slot keeps IDKey_F. The game-input line passes true as its third argument and binds as
// usual.
TEST_F(ControlScripts, WhileTheControlKeyIsUnboundItsPlayerLinesAreTakenAndChangeNothing) {
    put(13, "IDKey_F");
    TARVOS::gUnbindControlKey = true;
    EXPECT_TRUE(controls().loadControls(
        "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_LeftCtrl c_CMPushAndHold", infantryInputs(),
        false, Infantry, false));
    EXPECT_EQ(key(13), "IDKey_F");
    EXPECT_TRUE(controls().loadControls(
        "ControlMap.addKeyToTriggerMapping c_GIShowScoreBoard IDFKeyboard IDKey_RightCtrl c_CMPushAndHold",
        commonGameInputs(), true, CommonGame, false));
    EXPECT_EQ(key(58), "IDKey_RightCtrl") << "game-input lines read as usual";
    // The flag is a global that outlives this test, so it has to be off again by the end; the
    // first line, read once more, now binds.
    TARVOS::gUnbindControlKey = false;
    EXPECT_TRUE(controls().loadControls(
        "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_LeftCtrl c_CMPushAndHold", infantryInputs(),
        false, Infantry, false));
    EXPECT_EQ(key(13), "IDKey_LeftCtrl");
}

TEST_F(ControlScripts, TheColumnComesFromTheLinesEndAndUnrecognisedLinesChangeNothing) {
    struct Case {
        const char* line;
        bool taken;
        bool alternate;
    };
    // The line with the 256-letter key word is refused and the one with 255 letters is taken, even
    // though its mode word is a bare c. The table below keeps pointers into these strings, so they
    // must live as long as it does.
    const std::string longWord(256, 'K');
    const std::string longLine = "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard " + longWord + " c_CMPushAndHold";
    const std::string shortEnough = "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard " + longWord.substr(1) + " c";
    const Case cases[] = {
        {"ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_G c_CMPushAndHold 1\r", true, true},
        {"ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_G c_CMPushAndHold 1", true, true},
        {"ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_G c_CMPushAndHold", true, false},
        {"ControlMap.addAxisToAxisMapping c_PIYaw IDFMouse IDAxis_0 0 1", true, true},
        {"ControlMap.addAxisToAxisMapping c_PIYaw IDFMouse IDAxis_0 0 1\r", true, false},
        {"ControlMap.addAxisToAxisMapping c_PIYaw IDFGameController_0 IDAxis_1 1", true, false},
        {"ControlMap.addAxisToTriggerMapping c_PINextItem c_PIPrevItem IDFMouse IDAxis_2 1", true, true},
        {"ControlMap.addButtonToTriggerMapping c_PIFire IDFMouse IDAxis_0 c_CMPushAndHold 1", true, true},
        {"controlmap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_G c_CMPushAndHold", false, false},
        {"ControlMap.addKeyToTriggerMapping c_PIRun IDFKeyboard IDKey_LeftCtrl c_CMPushAndHold", false, false},
        {"ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard", false, false},
        {"ControlMap.addButtonToTriggerMapping c_PIFire IDFGameController_1 IDButton_2 c_CMPushAndHold", false, false},
        {"rem *** Player Input ***", false, false},
        {"ControlMap.create defaultPlayerInputControlMap", false, false},
        {longLine.c_str(), false, false},
        {shortEnough.c_str(), true, false},
    };
    for (const Case& c : cases) {
        controls().clearAllControls();
        put(13, "IDKey_F");
        put(8, "IDKey_A");
        put(16, "IDKey_B");
        EXPECT_EQ(controls().loadControls(c.line, infantryInputs(), false, Infantry, false), c.taken) << c.line;
        // put leaves the alternate flag off, so a flag that is on here comes from the line itself,
        // and a refused line must leave it off.
        EXPECT_EQ(controls().getAlternate(), c.alternate) << c.line;
        if (!c.taken) {
            EXPECT_EQ(key(13), "IDKey_F") << c.line;
            EXPECT_TRUE(key(13, true).empty()) << c.line;
        }
    }
}

// The default pass binds IDKey_E to slot 0 provisionally. If the player's common script does not
// mention c_PIUse, the infantry line that takes IDKey_E for slot 13 empties slot 0. Once the
// player's script binds c_PIUse itself, the key stays: IDKey_Q in the second case, and in the
// third even IDKey_E, which slots 0 and 13 then share.
TEST_F(ControlScripts, ADefaultCommonKeyStaysUntilAnotherGroupTakesItOrThePlayersScriptRebindsItsControl) {
    const char* defaultUse = "ControlMap.addKeyToTriggerMapping c_PIUse IDFKeyboard IDKey_E c_CMPushAndHold";
    const char* infantryFire = "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_E c_CMPushAndHold";
    struct Case {
        const char* playersCommon;  // the player's common script
        const char* useAfterCommon;
        const char* useAfterInfantry;
    };
    for (const Case& c : {Case{"rem nothing for c_PIUse", "IDKey_E", ""},
             Case{"ControlMap.addKeyToTriggerMapping c_PIUse IDFKeyboard IDKey_Q c_CMPushAndHold", "IDKey_Q", "IDKey_Q"},
             Case{defaultUse, "IDKey_E", "IDKey_E"}}) {
        controls().clearAllControls();
        EXPECT_TRUE(controls().loadControls(defaultUse, commonPlayerInputs(), false, CommonPlayer, true));
        read(c.playersCommon, commonPlayerInputs(), CommonPlayer);
        EXPECT_EQ(key(0), c.useAfterCommon) << c.playersCommon;
        read(infantryFire, infantryInputs(), Infantry);
        EXPECT_EQ(key(13), "IDKey_E");
        EXPECT_EQ(key(0), c.useAfterInfantry) << c.playersCommon;
    }
}

// While a wheel half waits for its partner, other entries are written as usual with their
// alternates. In the first case slot 3 waits, slots 0, 1, 56, 57 and 58 go out, and the pair line
// comes after them, followed by slot 3's IDKey_Z.
TEST_F(ControlScripts, AWheelHalfWaitsOnlyWithItsOwnAlternateAndAHalfWithoutItsPartnerWritesNothing) {
    struct Binding {
        int slot;
        const char* key;
        bool alternate;
    };
    struct Case {
        const char* name;
        Group group;
        std::vector<Binding> bindings;
        const char* script;
    };
    // In the air case the partner on slot 56 belongs to the common group, so writing the air group
    // meets one half and gives no wheel line. In the last case the alternate pair on slots 6 and 7
    // uses up the group's wheel: the later pair on 16 and 17 is dropped, as is the lone direction
    // on slot 10.
    const Case cases[] = {
        {"common 3 and 4", commonPlayerInputs(),
            {{3, "MWheelUp", false}, {3, "IDKey_Z", true}, {4, "MWheelDown", false}, {0, "IDKey_A", false},
                {0, "IDKey_B", true}, {1, "IDKey_C", false}, {56, "IDKey_M", false}, {56, "IDKey_N", true},
                {57, "Mouse_IDButton_2", false}, {58, "IDKey_Tab", false}, {58, "IDKey_P", true}},
            "ControlMap.addKeyToTriggerMapping c_PIUse IDFKeyboard IDKey_A c_CMPushAndHold\n"
            "ControlMap.addKeyToTriggerMapping c_PIUse IDFKeyboard IDKey_B c_CMPushAndHold 1\n"
            "ControlMap.addKeyToTriggerMapping c_PIMenuSelect9 IDFKeyboard IDKey_C c_CMNonRepetive\n"
            "ControlMap.addKeyToTriggerMapping c_PIMap IDFKeyboard IDKey_M c_CMNonRepetive\n"
            "ControlMap.addKeyToTriggerMapping c_PIMap IDFKeyboard IDKey_N c_CMNonRepetive 1\n"
            "ControlMap.addButtonToTriggerMapping c_PIZoomMap IDFMouse IDButton_2 c_CMNonRepetive\n"
            "ControlMap.addKeyToTriggerMapping c_PIShowScoreBoard IDFKeyboard IDKey_Tab c_CMPushAndHold\n"
            "ControlMap.addKeyToTriggerMapping c_PIShowScoreBoard IDFKeyboard IDKey_P c_CMPushAndHold 1\n"
            "ControlMap.addAxisToTriggerMapping c_PISayTeam c_PICameraMode1 IDFMouse IDAxis_2\n"
            "ControlMap.addKeyToTriggerMapping c_PISayTeam IDFKeyboard IDKey_Z c_CMNonRepetive 1\n"},
        {"game 64 and 65", commonGameInputs(),
            {{64, "MWheelUp", false}, {65, "MWheelDown", false}, {58, "IDKey_Tab", false}},
            "ControlMap.addKeyToTriggerMapping c_GIShowScoreBoard IDFKeyboard IDKey_Tab c_CMPushAndHold\n"
            "ControlMap.addAxisToTriggerMapping c_GITogglePause c_GIToolTip IDFMouse IDAxis_2\n"},
        {"air 55, its partner common", airInputs(),
            {{55, "MWheelUp", false}, {56, "MWheelDown", false}, {63, "Mouse_IDButton_0", false}},
            "ControlMap.addButtonToTriggerMapping c_PIFire IDFMouse IDButton_0 c_CMPushAndHold\n"},
        {"a lone direction and one after the first pair", infantryInputs(),
            {{10, "MWheelDown", false}, {16, "MWheelUp", false}, {17, "MWheelDown", false}, {6, "IDKey_W", false},
                {7, "IDKey_S", false}, {6, "MWheelUp", true}, {7, "MWheelDown", true}, {13, "IDKey_F", false}},
            "ControlMap.addKeysToAxisMapping c_PIThrottle IDFKeyboard IDKey_W IDKey_S\n"
            "ControlMap.addAxisToAxisMapping c_PIThrottle IDFMouse IDAxis_2 0 1\n"
            "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_F c_CMPushAndHold\n"},
    };
    for (const Case& c : cases) {
        // Slot 58 is used by two groups: without this clearing, the IDKey_P that the first case
        // puts in its alternate column would add a second c_GIShowScoreBoard line to the next
        // case.
        controls().clearAllControls();
        for (const Binding& b : c.bindings)
            put(b.slot, b.key, b.alternate);
        EXPECT_EQ(written(c.group), c.script) << c.name;
    }
}

}  // namespace
}  // namespace tarvos::test
