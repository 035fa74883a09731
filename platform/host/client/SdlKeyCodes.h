#pragma once
// SDL's scancodes (the keys' USB usages) as Mac key codes, and the modifier keys as Mac modifier bits.
namespace tarvos::host {

// The Mac key code of the scancode; kNoMacKey for keys the Mac keyboard has not and for modifier keys.
inline constexpr unsigned kNoMacKey = 0xFF;
unsigned macKeyCodeOfScancode(int scancode);
// The scancode of a Mac key code; 0 (SDL's unknown key) when none.
int scancodeOfMacKeyCode(unsigned macKeyCode);
// True for the modifier keys (shift, Ctrl, Alt, caps lock and the system keys), which give no key events.
bool isModifierScancode(int scancode);
// The DirectInput key code of the scancode: the code the Mac keyboard's table gives the key's Mac key code,
// and for the keys that keyboard lacks or names otherwise their own PC codes; 0 for none.
unsigned dikCodeOfScancode(int scancode);

}  // namespace tarvos::host
