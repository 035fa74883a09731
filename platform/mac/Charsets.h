#pragma once
// Text crosses between character sets here, through one table per set: the engine's narrow text is
// Windows-1252, the Mac shell's texts are Mac Roman, the window system types UTF-8, and wide text is Unicode.
// Nothing else widens or narrows text (no mbstowcs, no C locale).
#include <string>
#include <string_view>

namespace PSL {

// The Unicode character of a byte. The five bytes Windows-1252 leaves unassigned widen to the control
// characters of the same number, so that they narrow back to themselves.
char32_t Windows1252ToUnicode(unsigned char byte);
char32_t MacRomanToUnicode(unsigned char byte);
// The Windows-1252 byte of a character; '?' when it has none.
unsigned char UnicodeToWindows1252(char32_t character);
// UTF-8 text as Windows-1252: '?' for each character without a byte and for each malformed sequence.
std::string Utf8ToWindows1252(std::string_view utf8);
std::wstring WidenWindows1252(std::string_view text);
// Windows-1252 text for the window system (titles, alerts).
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace PSL

// In place, bytes from 0x80 only: Windows-1252 to Mac Roman and back; a byte without a counterpart becomes '?'.
void PCToMacASCII(unsigned char* text, int count);
void MacToPCASCII(unsigned char* text, int count);
