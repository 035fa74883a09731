#pragma once
// Key texts and display texts of the controls page. A key text says which input drives a control ("IDKey_A",
// "Mouse_IDButton_1", "Mouse_IDAxis_0", "MWheelUp", "Joystick_IDButton_12", "Joystick_IDAxis_3"; empty for
// none); its key word is the input layer's name without the device ("IDButton_12"), and its display text the
// wide text the menu shows and the conflict check compares.
//
//   getKeyString("IDAxis_1", 2);          // the lexicon text of "Joystick_IDAxis_1" and " -"
//   keyWordOf("Joystick_IDButton_12");    // "IDButton_12"
#include <string>

namespace quor::gw::menu {

// The system's name of a key (the window system's call by default; tests give their own): the scan code in
// bits 16 to 23 of the key, the length of the text copied into the buffer.
using KeyNameFunction = int (*)(long key, char* buffer, int size);
KeyNameFunction defaultKeyNameFunction();

// Selector 0 keyboard or mouse, 1 the game controller (an axis' " +" half), 2 a controller axis' " -" half.
std::wstring getKeyString(const std::string& keyWord, int selector, KeyNameFunction keyName = defaultKeyNameFunction());
// The character the current layout gives the DirectInput scan code, upper-cased; the fallback without a
// keyboard device or when the layout has none.
std::wstring getKeyNameText(unsigned int scanCode, const std::wstring& fallback);
// The DirectInput scan code of a letter 'A' to 'Z'.
unsigned int letterScanCode(char letter);

// The key word of a key text; the device name ("IDFKeyboard", "IDFMouse", "IDFGameController_0",
// "MWheel"); the control-map command that binds it as a trigger.
std::string keyWordOf(const std::string& keyText);
std::string inputDeviceOf(const std::string& keyText);
std::string mappingOf(const std::string& keyText);

}  // namespace quor::gw::menu
