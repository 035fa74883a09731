#pragma once
// What scripts call devices, axes, buttons and keys ("IDFKeyboard", "IDAxis_1", "IDButton_0",
// "IDKey_Escape"), and the readers that turn such a word into its value. A reader takes one word and
// compares it exactly (case matters); an unknown word gives IDFNone, IDAxis_0, no button or
// IDKey_Unknown, without a message.
#include "io/api/IInputDeviceManager.h"

#include <iosfwd>

namespace quor::tal2::io {

// A device axis by index, 0 to 15.
enum InputDeviceAxes : int { IDAxis_0 = 0 };
// Buttons as a mask: button n is 1 << n.
enum InputDeviceButtons : unsigned int { IDButtonNone = 0 };
// Keyboard scan codes (the DirectInput numbering); 255 is the unknown key.
enum InputDeviceKeys : int { IDKey_Escape = 0x01, IDKey_Unknown = 0xff };

std::istream& operator>>(std::istream& in, InputDeviceFlags& flags);
std::istream& operator>>(std::istream& in, InputDeviceAxes& axis);
std::istream& operator>>(std::istream& in, InputDeviceButtons& buttons);
std::istream& operator>>(std::istream& in, InputDeviceKeys& key);

}  // namespace quor::tal2::io
