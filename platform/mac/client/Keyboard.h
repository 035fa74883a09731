#pragma once
// The keyboard tables: Mac key codes, PC scan codes (bit 7: an extended key) and Win32 virtual keys.
// The virtual keys follow the keyboard layout, adjusted once on first use.
namespace PSL {
// The layout is read again on the next use (a new event source).
void ResetKeyboardLayout();
}  // namespace PSL

short MacToPCScanCode(short keyCode);
// 0x7F for scan codes without a key.
short PCToMacScanCode(unsigned long scanCode);
// 0 for keys without a virtual key.
short MacScanCodeToPCVirtual(short keyCode);
// 0 when no key has the virtual key.
short PCVirtualToMacScanCode(short virtualKey);
short PCVK2Ascii(short virtualKey);
bool IsPressed(unsigned short keyCode);
