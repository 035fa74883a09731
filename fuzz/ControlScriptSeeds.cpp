// The control scripts' seeds: the lines a controls page writes for bindings of every form, and lines near them.
#include "fuzz/Seeds.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/KeyTexts.h"

namespace tarvos::fuzz::seeds {

namespace control_script_seeds {

// setKey takes no slot, so the slot and the alternate flag must be chosen before it. Both are set
// on each call, so an earlier alternate binding does not carry over to the next one.
void put(quor::gw::menu::Controls& controls, int slot, const std::string& keyText, bool alternate, int selector = 0) {
    controls.setActiveKey(slot);
    controls.setAlternate(alternate);
    controls.setKey(quor::gw::menu::getKeyString(quor::gw::menu::keyWordOf(keyText), selector), keyText, true);
}

}  // namespace control_script_seeds

std::vector<std::string> controlScripts() {
    using namespace quor::gw::menu;
    using control_script_seeds::put;
    Controls controls;
    // Slot 13 gets a main and an alternate binding, so one slot has two to write.
    put(controls, 13, "Mouse_IDButton_0", false);
    put(controls, 13, "IDKey_Space", true);
    put(controls, 6, "IDKey_W", false);
    put(controls, 7, "Joystick_IDButton_3", false, 1);
    // Two slots share one axis here; slots 45 and 46 share an axis name too, but differ in
    // selector, 1 and 2.
    put(controls, 8, "Mouse_IDAxis_0", false);
    put(controls, 9, "Mouse_IDAxis_0", false);
    put(controls, 16, "MWheelUp", false);
    put(controls, 17, "MWheelDown", false);
    put(controls, 45, "Joystick_IDAxis_1", false, 1);
    put(controls, 46, "Joystick_IDAxis_1", false, 2);
    // The wheel directions are bound a second time, the other way round from slots 16 and 17.
    put(controls, 26, "MWheelDown", false);
    put(controls, 27, "MWheelUp", false);
    put(controls, 60, "Mouse_IDButton_2", false);
    put(controls, 0, "IDKey_E", false);
    std::vector<std::string> scripts;
    std::string all;
    for (ControlsType type : {CommonGame, CommonPlayer, Infantry, LandSea, Air}) {
        std::string lines;
        controls.saveControls(lines, controlsGroup(type));
        scripts.push_back(lines);
        all += lines;
    }
    // The target takes the pass from the lowest bit of the first byte but leaves that byte in the
    // text, so the first line no longer begins with "ControlMap.".
    scripts.push_back("\x01" + all);
    // Begins with 'r' (0x72, even), which selects the player's pass, whereas 'C' (0x43, odd)
    // selects the default one. The target splits at '\n' alone, so some lines keep a '\r', one is
    // blank and the last has no end.
    scripts.push_back("rem *** Controlmaps ***\n\nControlMap.create defaultPlayerInputControlMap\n"
                      "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_LeftCtrl c_CMPushAndHold 1\r\n"
                      "ControlMap.addAxisToAxisMapping c_PIYaw IDFMouse IDAxis_0 0 1\r\n"
                      "ControlMap.addButtonAndKeyToAxisMapping c_PIThrottle IDFGameController_1 IDButton_1 IDFKeyboard\n"
                      "game.setAirMouseSensitivity 0.5\nrun User.con");
    return scripts;
}

}  // namespace tarvos::fuzz::seeds
