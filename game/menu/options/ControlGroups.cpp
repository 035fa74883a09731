/*
 * Supplies the four controls pages with their names, script parts and starting sensitivities, and
 * publishes a page's values and actions to the options menu. The pages differ only in these
 * tables; the shared base class does the work from them. An empty variable name keeps a value out
 * of the menu, and an empty command keeps it out of the written script, so the two have to agree
 * for each group. The menu system must have been handed over before registration, or nothing is
 * published.
 */
#include "game/menu/options/ControlGroups.h"

#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"

#include <string>

namespace quor::gw::menu {

namespace control_groups {

// Used by the land and sea group and the air group. scriptText joins the parts without separators,
// so each line in these strings has to end in its own line feed.
const char* const kMouseLook =
    "ControlMap.addAxisToAxisMapping c_PIMouseLookX IDFMouse IDAxis_0 0\n"
    "ControlMap.addAxisToAxisMapping c_PIMouseLookY IDFMouse IDAxis_1 0\n";

// The fixed game-input lines of the common script; the Japanese second console key follows the first.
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
    "ControlMap.addKeyToTriggerMapping c_GIToggleConsole IDFKeyboard IDKey_Grave c_CMNonRepetive\n";

// A string of its own because scriptText puts the Japanese console key between the block above and
// this one.
const char* const kScriptKeyLines =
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

// The mouse look lines again, followed by the run key for the free camera, which the other groups
// do not write.
const char* const kInfantryFixed =
    "ControlMap.addAxisToAxisMapping c_PIMouseLookX IDFMouse IDAxis_0 0\n"
    "ControlMap.addAxisToAxisMapping c_PIMouseLookY IDFMouse IDAxis_1 0\n"
    "rem *** For free camera ***\n"
    "ControlMap.addKeyToTriggerMapping c_PIRun IDFKeyboard IDKey_LeftCtrl c_CMPushAndHold\n";

}  // namespace control_groups

using namespace control_groups;

// Group number 1 is what isCommon tests, and with it hang the second control map, the run of
// User.con and the saving of the other three groups. Only the mouse sensitivity exists here; it
// starts at 0.2 where the other pages start at 0.5.
CommonControls::CommonControls(Controls* controls)
    : ControlGroupPage(controls, {"Options/Controls/Common", "MenuMouseSensitivity", "", ""},
          {"Common", "Controls/Common.con", 1, "rem *** Game Input ***\nControlMap.create defaultGameControlMap\n",
              CommonGame, kGameInputLines, kScriptKeyLines, "", "setCommonMouseSensitivity", "", true, true},
          0.2f) {}

// Has mouse inversion but no keyboard sensitivity. There is no default pass, so the page shows
// just what the current profile's script binds.
InfantryControls::InfantryControls(Controls* controls)
    : ControlGroupPage(controls, {"Options/Controls/Infantry", "InfMouseSensitivity", "InfMouseInvert", ""},
          {"Infantry", "Controls/Infantry.con", 2, "rem *** Player Input ***\nControlMap.create defaultPlayerInputControlMap\n",
              Infantry, kInfantryFixed, "", "", "setInfMouseSensitivity", "setInfMouseInvert", false, true},
          0.5f) {}

// Has all three values. As with infantry there is no default pass, and a missing script is still
// handed to the console.
LandSeaControls::LandSeaControls(Controls* controls)
    : ControlGroupPage(controls,
          {"Options/Controls/LandSea", "LandSeaMouseSensitivity", "LandSeaMouseInvert", "LandSeaKeyboardSensitivity"},
          {"LandSea", "Controls/Land.con", 3, "rem *** Player Input ***\nControlMap.create LandSeaPlayerInputControlMap\n",
              LandSea, kMouseLook, "", "setLandSeaKeyboardSensitivity", "setLandSeaMouseSensitivity",
              "setLandSeaMouseInvert", false, true},
          0.5f) {}

// The one group that does not run a missing script: when the file cannot be opened, the console is
// not called and the values stay as they were. The Default profile's bindings are still read onto
// the page first.
AirControls::AirControls(Controls* controls)
    : ControlGroupPage(controls,
          {"Options/Controls/Air", "AirMouseSensitivity", "AirMouseInvert", "AirKeyboardSensitivity"},
          {"Air", "Controls/Air.con", 4, "rem *** Player Input ***\nControlMap.create AirPlayerInputControlMap\n", Air,
              kMouseLook, "", "setAirKeyboardSensitivity", "setAirMouseSensitivity", "setAirMouseInvert", true, false},
          0.5f) {}

bool ControlGroupPage::registerMenuData() {
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    // The menu gets its own copy of the sensitivity, not the applied one, so an edit takes hold
    // only when a save writes the script. Inversion and keyboard sensitivity have no such second
    // field and are edited directly.
    publish.data<vyne::FloatRefData>(mNames.folder, mNames.mouseSensitivity, &mMenuMouseSensitivity);
    if (*mNames.mouseInvert)
        publish.data<vyne::BoolRefData>(mNames.folder, mNames.mouseInvert, &mMouseInvert);
    if (*mNames.keyboardSensitivity)
        publish.data<vyne::FloatRefData>(mNames.folder, mNames.keyboardSensitivity, &mKeyboardSensitivity);
    return true;
}

// The published actions are the base class's own methods, so one registration serves the four
// pages and only the name tells them apart.
bool ControlGroupPage::registerMenuFunctions() {
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    const std::string name = std::string(mScript.functions) + "Controls";
    publish.function(mNames.folder, ("Save" + name).c_str(), this, &ControlGroupPage::save);
    publish.function(mNames.folder, ("Load" + name).c_str(), this, &ControlGroupPage::load);
    publish.function(mNames.folder, ("Reset" + name).c_str(), this, &ControlGroupPage::reset);
    publish.function(mNames.folder, ("Default" + name).c_str(), this, &ControlGroupPage::defaults);
    return true;
}

// With the menu's value at -1, a script setting 0.3 makes both values 0.3. A later 0.7 changes the
// applied one alone, and the menu keeps 0.3 until applyMouseSensitivity copies it over or defaults
// unsets it. The exact comparison works because -1.0 is assigned, not computed.
void ControlGroupPage::setMouseSensitivity(float value) {
    mMouseSensitivity = value;
    if (mMenuMouseSensitivity == -1.0f)
        mMenuMouseSensitivity = mMouseSensitivity;
}

}  // namespace quor::gw::menu
