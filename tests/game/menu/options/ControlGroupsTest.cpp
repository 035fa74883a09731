// The control group pages on a running console: the four scripts and the index a common save writes for a
// profile, the Default profile's scripts under a player's, missing scripts, how lines are cut, the mouse
// sensitivity a script sets, and which files each save rewrites.
#include "io/api/IControlMap.h"
#include "tests/game/menu/options/ControlProfileFixture.h"

namespace tarvos::test {
namespace {

using ControlGroups = ControlProfileFixture;

// The test below compares Common.con as one exact string, so a changed word, order or flag in
// these lines fails it. c_GIToggleConsole has two lines; the trailing 1 on the second puts that
// key in the alternate column.
const char* const kGameInputLines =
    "ControlMap.addAxisToAxisMapping c_GIMouseLookX IDFMouse IDAxis_0 0\n"
    "ControlMap.addAxisToAxisMapping c_GIMouseLookY IDFMouse IDAxis_1 0\n"
    "ControlMap.addButtonToTriggerMapping c_Giok IDFMouse IDButton_0 c_CMPushAndHold\n"
    "ControlMap.addKeyToTriggerMapping c_GIEscape IDFKeyboard IDKey_Escape c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GITab IDFKeyboard IDKey_Tab c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIEnter IDFKeyboard IDKey_Enter c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIDelete IDFKeyboard IDKey_Delete c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIUp IDFKeyboard IDKey_ArrowUp c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIDown IDFKeyboard IDKey_ArrowDown c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GILeft IDFKeyboard IDKey_ArrowLeft c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIRight IDFKeyboard IDKey_ArrowRight c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIBack IDFKeyboard IDKey_Backspace c_CMNonRepetive\n"
    "ControlMap.addAxisToTriggerMapping c_GIMouseWheelUp c_GIMouseWheelDown IDFMouse IDAxis_2\n"
    "ControlMap.addKeyToTriggerMapping c_GIMenu IDFKeyboard IDKey_Escape c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIToggleConsole IDFKeyboard IDKey_Grave c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIToggleConsole IDFKeyboard IDKey_Capital c_CMNonRepetive 1\n"
    "ControlMap.addKeyToTriggerMapping c_GIScript1 IDFKeyboard IDKey_F1 c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIScript2 IDFKeyboard IDKey_F2 c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIScript3 IDFKeyboard IDKey_F3 c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIScript4 IDFKeyboard IDKey_F4 c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIPageUp IDFKeyboard IDKey_PageUp c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIPageDown IDFKeyboard IDKey_PageDown c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GIRightShift IDFKeyboard IDKey_RightShift c_CMPushAndHold\n"
    "ControlMap.addKeyToTriggerMapping c_GILeftShift IDFKeyboard IDKey_LeftShift c_CMPushAndHold\n"
    "ControlMap.addKeyToTriggerMapping c_GIRightCtrl IDFKeyboard IDKey_RightCtrl c_CMNonRepetive\n"
    "ControlMap.addKeyToTriggerMapping c_GILeftCtrl IDFKeyboard IDKey_LeftCtrl c_CMPushAndHold\n"
    "ControlMap.addKeyToTriggerMapping c_GIRightAlt IDFKeyboard IDKey_RightAlt c_CMPushAndHold\n"
    "ControlMap.addKeyToTriggerMapping c_GILeftAlt IDFKeyboard IDKey_LeftAlt c_CMPushAndHold\n";

// The shared section with the common player-input binding of the fixture.
const char* const kShared =
    "ControlMap.addKeyToTriggerMapping c_PIShowScoreBoard IDFKeyboard IDKey_Tab c_CMPushAndHold\n"
    "ControlMap.addKeysToAxisMapping c_PICameraX IDFKeyboard IDKey_Numpad6 IDKey_Numpad4\n"
    "ControlMap.addKeysToAxisMapping c_PICameraY IDFKeyboard IDKey_Numpad8 IDKey_Numpad2\n";

// The infantry, land/sea and air scripts carry these lines and Common.con does not. Both end in 0
// even in the infantry script saved with its mouse inverted: the inversion travels in the
// game.setInfMouseInvert 1 line, not in the axis flag.
const char* const kMouseLook =
    "ControlMap.addAxisToAxisMapping c_PIMouseLookX IDFMouse IDAxis_0 0\n"
    "ControlMap.addAxisToAxisMapping c_PIMouseLookY IDFMouse IDAxis_1 0\n";

// One save through the common page must produce five files, and the second half shows that those
// files can restore the page. The expected texts are whole files, so section order, blank lines
// and number format all count.
TEST_F(ControlGroups, ACommonSaveWritesTheIndexAndTheFourScriptsOfTheProfileAndReadsThemBack) {
    setup.language = "Japanese";
    // Slot 58 feeds two controls. Its Tab appears as c_GIShowScoreBoard in the game map of
    // Common.con and as c_PIShowScoreBoard in the player-input section of all four scripts, which
    // is why kShared starts with that line.
    put(58, "IDKey_Tab");
    // Slots 13, 62 and 63 are separate entries that share the name c_PIFire. The script and its
    // control map tell them apart: mouse button 0 goes to Infantry.con, Space to Land.con and
    // Enter to Air.con.
    put(13, "Mouse_IDButton_0");
    put(62, "IDKey_Space");
    put(63, "IDKey_Enter");
    controls().setCommonMouseSensitivity(0.3f);
    controls().setInfMouseInvert(true);
    controls().setLandSeaKeyboardSensitivity(0.25f);
    controls().setAirMouseSensitivity(0.7f);

    // The infantry and land/sea pages have no menu value yet: their applied 0.5 is written, not -1.
    EXPECT_TRUE(controls().commonControls().saveCommonControls());
    EXPECT_EQ(file("Settings/Controls.con"),
        "rem ** Player **\nrun Profiles/Player/Controls/Common.con\nrun Profiles/Player/Controls/Infantry.con\n"
        "run Profiles/Player/Controls/Land.con\nrun Profiles/Player/Controls/Air.con\n");
    // Each ControlMap.create comes before the mappings meant for it, and this script has two: the
    // game map for the game-input lines and the player map for the shared section. User.con is run
    // last, after all of them.
    EXPECT_EQ(file(script("Common.con")),
        std::string("rem *** Controlmaps ***\n\nrem *** Game Input ***\nControlMap.create defaultGameControlMap\n"
                    "ControlMap.addKeyToTriggerMapping c_GIShowScoreBoard IDFKeyboard IDKey_Tab c_CMPushAndHold\n") +
            kGameInputLines +
            "\nrem *** Additional variables***\ngame.setCommonMouseSensitivity 0.3\n"
            "\nrem *** Common Player Input ***\nControlMap.create defaultPlayerInputControlMap\n" +
            kShared + "\nrem *** Run User defined control map file ***\nrun User.con\n");
    // The shared section has no create line of its own here, so its mappings follow the map
    // created at the top of the script; the same holds in Land.con and Air.con.
    EXPECT_EQ(file(script("Infantry.con")),
        std::string("rem *** Controlmaps ***\n\nrem *** Player Input ***\nControlMap.create defaultPlayerInputControlMap\n"
                    "ControlMap.addButtonToTriggerMapping c_PIFire IDFMouse IDButton_0 c_CMPushAndHold\n") +
            kMouseLook +
            "rem *** For free camera ***\n"
            "ControlMap.addKeyToTriggerMapping c_PIRun IDFKeyboard IDKey_LeftCtrl c_CMPushAndHold\n"
            "\nrem *** Additional variables***\ngame.setInfMouseSensitivity 0.5\ngame.setInfMouseInvert 1\n"
            "\nrem *** Common Player Input ***\n" +
            kShared);
    EXPECT_EQ(file(script("Land.con")),
        std::string("rem *** Controlmaps ***\n\nrem *** Player Input ***\nControlMap.create LandSeaPlayerInputControlMap\n"
                    "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_Space c_CMPushAndHold\n") +
            kMouseLook +
            "\nrem *** Additional variables***\ngame.setLandSeaKeyboardSensitivity 0.25\n"
            "game.setLandSeaMouseSensitivity 0.5\ngame.setLandSeaMouseInvert 0\n"
            "\nrem *** Common Player Input ***\n" +
            kShared);
    EXPECT_EQ(file(script("Air.con")),
        std::string("rem *** Controlmaps ***\n\nrem *** Player Input ***\nControlMap.create AirPlayerInputControlMap\n"
                    "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_Enter c_CMPushAndHold\n") +
            kMouseLook +
            "\nrem *** Additional variables***\ngame.setAirKeyboardSensitivity 0.5\n"
            "game.setAirMouseSensitivity 0.7\ngame.setAirMouseInvert 0\n"
            "\nrem *** Common Player Input ***\n" +
            kShared);

    // Read back onto a cleared page: the bindings, the values and the control maps.
    controls().clearAllControls();
    // None of these equals a saved value (0.9 against 0.3, 0.25 and 0.7, false against true), so
    // the checks after the load depend on the game.set lines of the scripts having been run.
    controls().setCommonMouseSensitivity(0.9f);
    controls().setInfMouseInvert(false);
    controls().setLandSeaKeyboardSensitivity(0.9f);
    controls().setAirMouseSensitivity(0.9f);
    controls().resetAllControlMaps();
    controls().loadAllControls();
    EXPECT_EQ(key(58), "IDKey_Tab");
    EXPECT_EQ(key(13), "Mouse_IDButton_0");
    EXPECT_EQ(key(62), "IDKey_Space");
    EXPECT_EQ(key(63), "IDKey_Enter");
    EXPECT_FLOAT_EQ(controls().getCommonMouseSensitivity(), 0.3f);
    EXPECT_TRUE(controls().getInfMouseInvert());
    EXPECT_FLOAT_EQ(controls().landSeaControls().getKeyboardSensitivity(), 0.25f);
    EXPECT_FLOAT_EQ(controls().getAirMouseSensitivity(), 0.7f);
    for (const char* map : {"defaultGameControlMap", "defaultPlayerInputControlMap", "LandSeaPlayerInputControlMap",
             "AirPlayerInputControlMap"})
        EXPECT_NE(quor::tal2::io::controlMapManager->getControlMap(map), nullptr) << map;
}

// Saving while Default is the profile moves to a profile named Custom and writes there, so
// Default's own scripts stay untouched as the source of the defaults.
TEST_F(ControlGroups, ASaveUnderDefaultWritesTheCustomProfileAndOnlyTheGroupsOwnScript) {
    profile() = "Default";
    EXPECT_TRUE(controls().airControls().saveAirControls());
    EXPECT_EQ(profile(), "Custom");
    // The index lists all four scripts of Custom although three of them do not exist yet, so a
    // later load has to cope with missing scripts.
    EXPECT_EQ(file("Settings/Controls.con"),
        "rem ** Custom **\nrun Profiles/Custom/Controls/Common.con\nrun Profiles/Custom/Controls/Infantry.con\n"
        "run Profiles/Custom/Controls/Land.con\nrun Profiles/Custom/Controls/Air.con\n");
    EXPECT_TRUE(has(script("Air.con", "Custom")));
    for (const char* other : {"Common.con", "Infantry.con", "Land.con"})
        EXPECT_FALSE(has(script(other, "Custom"))) << other;
    EXPECT_FALSE(has(script("Air.con", "Default")));
}

// Just Default has an air script. The load reads its lines as a default pass, which takes bindings
// and leaves commands alone: IDKey_G reaches slot 63, while the 0.9 is ignored and the sensitivity
// keeps its 0.5. The load returns true although the player's script is missing.
TEST_F(ControlGroups, WithoutThePlayersAirScriptTheDefaultsStayAndNothingRuns) {
    engine.disk().add(script("Air.con", "Default"),
        "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_G c_CMPushAndHold\n"
        "game.setAirMouseSensitivity 0.9\n");
    EXPECT_TRUE(controls().airControls().loadAirControls());
    EXPECT_EQ(key(63), "IDKey_G");
    EXPECT_FLOAT_EQ(controls().getAirMouseSensitivity(), 0.5f) << "the default pass runs nothing";
    EXPECT_EQ(profile(), "Player");
}

// No infantry script is on the disk here. The load must still empty the group's slots, or a key
// bound earlier would linger; it returns true and prints nothing to the console.
TEST_F(ControlGroups, WithoutTheInfantryScriptItsBindingsAreClearedAndNothingIsShown) {
    put(13, "IDKey_F");
    engine.printed().clear();
    EXPECT_TRUE(controls().infantryControls().loadInfantryControls());
    EXPECT_TRUE(key(13).empty());
    EXPECT_TRUE(engine.printed().empty());
}

// The first binding comes after two blank lines and the last has no line feed. A reader that
// stopped at a blank line would leave slot 13 empty, and one that needed the closing line feed
// would lose slot 14.
TEST_F(ControlGroups, BlankLinesAndAMissingLastLineFeedReadAlike) {
    engine.disk().add(script("Infantry.con"),
        "\n\nControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_F c_CMPushAndHold\n\n\n"
        "ControlMap.addKeyToTriggerMapping c_PIReload IDFKeyboard IDKey_R c_CMNonRepetive");
    controls().infantryControls().loadInfantryControls();
    EXPECT_EQ(key(13), "IDKey_F");
    EXPECT_EQ(key(14), "IDKey_R");
}

TEST_F(ControlGroups, TheFirstSensitivityAScriptSetsIsAlsoTheMenusAndTheCommandsReachEveryGroup) {
    engine.run("game.setAirMouseSensitivity 0.7");
    engine.run("game.setAirMouseSensitivity 0.3");
    EXPECT_FLOAT_EQ(controls().getAirMouseSensitivity(), 0.3f);
    EXPECT_FLOAT_EQ(controls().airControls().getMenuMouseSensitivity(), 0.7f);
    controls().applyMouseSensitivty();
    EXPECT_FLOAT_EQ(controls().airControls().getMenuMouseSensitivity(), 0.3f);

    // Each number differs from the others and from the starting 0.5, so a command wired to the
    // wrong group or field shows up. They are multiples of 0.125, which a float holds exactly.
    for (const char* line : {"game.setCommonMouseSensitivity 0.125", "game.setInfMouseSensitivity 0.25",
             "game.setInfMouseInvert 1", "game.setLandSeaMouseSensitivity 0.375", "game.setLandSeaMouseInvert 1",
             "game.setLandSeaKeyboardSensitivity 0.625", "game.setAirKeyboardSensitivity 0.75",
             "game.setAirMouseInvert 1"})
        engine.run(line);
    EXPECT_FLOAT_EQ(controls().getCommonMouseSensitivity(), 0.125f);
    EXPECT_FLOAT_EQ(controls().getInfMouseSensitivity(), 0.25f);
    EXPECT_TRUE(controls().getInfMouseInvert());
    EXPECT_FLOAT_EQ(controls().getLandSeaMouseSensitivity(), 0.375f);
    EXPECT_TRUE(controls().getLandSeaMouseInvert());
    EXPECT_FLOAT_EQ(controls().landSeaControls().getKeyboardSensitivity(), 0.625f);
    EXPECT_FLOAT_EQ(controls().airControls().getKeyboardSensitivity(), 0.75f);
    EXPECT_TRUE(controls().getAirMouseInvert());
}

// The common bindings stand in a section of all four scripts, so a common save has to rewrite them
// all, while an air save touches its own. Deleting the files between the two saves shows which
// ones the second save creates.
TEST_F(ControlGroups, ACommonSaveRewritesAllFourScriptsAndAnAirSaveOnlyItsOwn) {
    EXPECT_TRUE(controls().commonControls().saveCommonControls());
    for (const char* name : {"Common.con", "Infantry.con", "Land.con", "Air.con"})
        EXPECT_TRUE(engine.disk().deleteFile(script(name))) << name;
    engine.disk().deleteFile("Settings/Controls.con");
    EXPECT_TRUE(controls().airControls().saveAirControls());
    EXPECT_TRUE(has("Settings/Controls.con"));
    EXPECT_TRUE(has(script("Air.con")));
    for (const char* other : {"Common.con", "Infantry.con", "Land.con"})
        EXPECT_FALSE(has(script(other))) << other;
}

// With Default as the profile, its script is the profile's own, and a separate default pass would
// read the same file twice. The reader's keyMapping tells the cases apart: it stays empty here and
// holds one entry after the load under Player.
TEST_F(ControlGroups, UnderTheDefaultProfileTheCommonAndAirScriptsAreReadOnce) {
    profile() = "Default";
    engine.disk().add(script("Common.con", "Default"),
        "ControlMap.addKeyToTriggerMapping c_PIUse IDFKeyboard IDKey_E c_CMPushAndHold\n");
    engine.disk().add(script("Air.con", "Default"),
        "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_G c_CMPushAndHold\n");
    controls().loadCommonControls();
    controls().loadAirControls();
    EXPECT_EQ(key(0), "IDKey_E");
    EXPECT_EQ(key(63), "IDKey_G");
    EXPECT_TRUE(controls().reader().keyMapping().empty()) << "no default pass";

    // Player has no Common.con, so the bindings come from the default pass over Default's script.
    // That pass notes the IDKey_E it bound in keyMapping, and nothing afterwards empties slot 0.
    profile() = "Player";
    controls().loadCommonControls();
    EXPECT_EQ(key(0), "IDKey_E") << "the default pass's key stays";
    EXPECT_EQ(controls().reader().keyMapping().size(), 1u);
}

// Resetting takes over Default's commands as well as its bindings and then saves the result for
// the player. A default pass would take IDKey_G but skip the 0.75.
TEST_F(ControlGroups, DefaultsWriteTheDefaultProfilesBindingsAndValuesIntoThePlayersScripts) {
    engine.disk().add(script("Infantry.con", "Default"),
        "ControlMap.create defaultPlayerInputControlMap\n"
        "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_G c_CMPushAndHold\n"
        "game.setInfMouseSensitivity 0.75\n");
    put(13, "IDKey_F");
    controls().setInfMouseSensitivity(0.25f);
    EXPECT_TRUE(controls().defaultAllControls());
    EXPECT_EQ(profile(), "Player");
    EXPECT_EQ(key(13), "IDKey_G");
    EXPECT_FLOAT_EQ(controls().getInfMouseSensitivity(), 0.75f);
    const std::string& infantry = file(script("Infantry.con"));
    EXPECT_NE(infantry.find("ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_G c_CMPushAndHold\n"),
        std::string::npos)
        << infantry;
    EXPECT_NE(infantry.find("game.setInfMouseSensitivity 0.75\n"), std::string::npos) << infantry;
    EXPECT_EQ(file("Settings/Controls.con").substr(0, 17), "rem ** Player **\n") << "the save rewrote the index";
}

}  // namespace
}  // namespace tarvos::test
