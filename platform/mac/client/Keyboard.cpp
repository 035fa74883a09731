/*
 * Translates between Mac key codes, PC scan codes, Win32 virtual keys and characters, and answers
 * whether a key is down and what it is called. Key codes are the hub: a scan code and a virtual
 * key are turned into each other by way of one. The scan tables are fixed once built, while the
 * virtual key tables start from a base table, are adjusted to the layout's characters and the
 * current language, and stay in use until a reset marks them stale. Key state comes from the
 * host's event source, and without one no ordinary key counts as down.
 */
#include "platform/mac/client/Keyboard.h"

#include "platform/host/EventSource.h"
#include "platform/mac/PSL.h"
#include "platform/mac/Charsets.h"
#include "platform/mac/client/EventPump.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string>

namespace {

// Mac key code to PC scan code.
// clang-format off
constexpr unsigned char kMacToScan[128] = {
    0x1E, 0x1F, 0x20, 0x21, 0x23, 0x22, 0x2C, 0x2D, 0x2E, 0x2F, 0x00, 0x30, 0x10, 0x11, 0x12, 0x13,
    0x15, 0x14, 0x02, 0x03, 0x04, 0x05, 0x07, 0x06, 0x0D, 0x0A, 0x08, 0x0C, 0x09, 0x0B, 0x1B, 0x18,
    0x16, 0x1A, 0x17, 0x19, 0x1C, 0x26, 0x24, 0x28, 0x25, 0x27, 0x2B, 0x33, 0x35, 0x31, 0x32, 0x34,
    0x0F, 0x39, 0x29, 0x0E, 0x00, 0x01, 0x00, 0x1D, 0x2A, 0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x53, 0x00, 0x37, 0x00, 0x4E, 0x00, 0xC5, 0x00, 0x00, 0x00, 0xB5, 0x9C, 0x00, 0x4A, 0x00,
    0x00, 0x8D, 0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x00, 0x48, 0x49, 0x00, 0x00, 0x00,
    0x3F, 0x40, 0x41, 0x3D, 0x42, 0x43, 0x00, 0x57, 0x00, 0xB7, 0x00, 0x46, 0x00, 0x44, 0x00, 0x58,
    0x00, 0x45, 0xD2, 0xC7, 0xC9, 0xD3, 0x3E, 0xCF, 0x3C, 0xD1, 0x3B, 0xCB, 0xCD, 0xD0, 0xC8, 0x00,
};
// clang-format on

// Mac key code to virtual key, before the layout's adjustments.
// clang-format off
constexpr unsigned char kMacToVirtualBase[128] = {
    0x41, 0x53, 0x44, 0x46, 0x48, 0x47, 0x5A, 0x58, 0x43, 0x56, 0x00, 0x42, 0x51, 0x57, 0x45, 0x52,
    0x59, 0x54, 0x31, 0x32, 0x33, 0x34, 0x36, 0x35, 0xBB, 0x39, 0x37, 0xBD, 0x38, 0x30, 0xDD, 0x4F,
    0x55, 0xDB, 0x49, 0x50, 0x0D, 0x4C, 0x4A, 0xDE, 0x4B, 0xBA, 0xDC, 0xBC, 0xBF, 0x4E, 0x4D, 0xBE,
    0x09, 0x20, 0xC0, 0x08, 0x00, 0x1B, 0x00, 0x11, 0x10, 0x14, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x6E, 0x00, 0x6A, 0x00, 0x6B, 0x00, 0x90, 0x00, 0x00, 0x00, 0x6F, 0x0D, 0x00, 0x6D, 0x00,
    0x00, 0xBB, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x00, 0x68, 0x69, 0x00, 0x00, 0x00,
    0x74, 0x75, 0x76, 0x72, 0x77, 0x78, 0x00, 0x7A, 0x00, 0x2C, 0x00, 0x91, 0x00, 0x79, 0x00, 0x7B,
    0x00, 0x13, 0x2D, 0x24, 0x21, 0x2E, 0x73, 0x23, 0x71, 0x22, 0x70, 0x25, 0x27, 0x28, 0x26, 0x00,
};
// clang-format on

// Scan codes without a key of their own in the table: right shift, caps lock, right control, right alt.
constexpr std::pair<unsigned char, unsigned char> kExtraScans[] = {{0x36, 0x38}, {0x3A, 0x39}, {0x9D, 0x37},
    {0xB8, 0x3A}};

// Keys up to this code take part in the layout's digit and punctuation rules.
constexpr unsigned kLastLayoutRuleKey = 70;

// The inverse of kMacToScan, split by bit 7 so that 7 bits index either half. Scan 0xCB is entry
// 0x4B of the extended half and gives key code 0x7B.
struct ScanTables {
    // By scan code: the plain codes and the extended ones (bit 7), 0xFF for none.
    std::array<unsigned char, 128> plain;
    std::array<unsigned char, 128> extended;
    ScanTables() {
        // The mark for no key can't be 0, because 0 is a real key code.
        plain.fill(0xFF);
        extended.fill(0xFF);
        for (unsigned code = 0; code < 128; ++code) {
            unsigned scan = kMacToScan[code];
            if (!scan)
                continue;  // no scan code
            auto& table = scan & 0x80 ? extended : plain;
            // The first key code to claim a scan code keeps it.
            if (table[scan & 0x7F] == 0xFF)
                table[scan & 0x7F] = static_cast<unsigned char>(code);
        }
        // These entries go in last and overwrite what is there. They work in one direction: scan
        // 0x3A gives key code 0x39, but kMacToScan has 0 for key 0x39.
        for (auto [scan, code] : kExtraScans)
            (scan & 0x80 ? extended : plain)[scan & 0x7F] = code;
    }
};

const ScanTables& scanTables() {
    static const ScanTables tables;
    return tables;
}

// The punctuation rules of a language: the character, and the virtual key it gives.
struct PunctuationRule {
    char character;
    unsigned char virtualKey;
    bool unshiftedOnly;
};

constexpr PunctuationRule kEnglishRules[] = {{'+', 0xBB, false}, {',', 0xBC, false}, {'-', 0xBD, false},
    {'.', 0xBE, false}};
constexpr PunctuationRule kGermanRules[] = {{'-', 0xDB, true}, {'+', 0xDD, true}, {',', 0xBC, true}, {'.', 0xBE, true}};
constexpr PunctuationRule kFrenchRules[] = {{'+', 0xBB, false}, {',', 0xBE, false}, {'-', 0xDF, false},
    {'.', 0xBF, false}};

// The virtual keys of the layout, made on first use.
struct VirtualTables {
    // Cleared by ResetKeyboardLayout and set by make, so a reset costs nothing until the next
    // lookup.
    bool made = false;
    std::array<unsigned char, 128> macToVirtual{};
    std::array<unsigned char, 256> virtualToMac{};
    // Tells a missing virtual key from one on key code 0, since virtualToMac holds 0 for both.
    // PCVirtualToMacScanCode doesn't consult it; GetAsyncKeyState does.
    std::array<bool, 256> virtualKnown{};

    void make() {
        made = true;
        // Starting again from the base table drops the adjustments of the former layout. Without
        // an event source the base table stands as it is.
        for (unsigned code = 0; code < 128; ++code)
            macToVirtual[code] = kMacToVirtualBase[code];
        tarvos::host::EventSource* source = tarvos::host::eventSource();
        for (unsigned code = 0; source && code < 128; ++code)
            adjust(code, source->layoutCharacter(code));
        virtualToMac.fill(0);
        virtualKnown.fill(false);
        // Codes run upward, so when two keys give the same virtual key the higher code is kept.
        // The base table has 0x0D at 0x24 and 0x4C, and 0x4C is what the inverse table returns.
        for (unsigned code = 0; code <= 126; ++code) {
            if (!macToVirtual[code])
                continue;
            virtualToMac[macToVirtual[code]] = static_cast<unsigned char>(code);
            virtualKnown[macToVirtual[code]] = true;
        }
    }

    // The window system tells only the unshifted character; shifted, a letter is its capital.
    void adjust(unsigned code, unsigned unshifted) {
        // Derived for the letters a to z: 'q' (0x71) gives 'Q' (0x51). Other characters give 0,
        // meaning that the shifted character is not known.
        const unsigned shifted = std::islower(static_cast<int>(unshifted)) ? unshifted - 'a' + 'A' : 0;
        // The limit keeps keypad digits apart from the digit row: key 0x52 lies above it and stays
        // 0x60 even if its character is '0'. A key settled by a rule skips the letter step.
        if (code <= kLastLayoutRuleKey && applyRules(code, unshifted, shifted))
            return;
        // A letter key takes the virtual key of its letter. If the layout has 'a' on key 0x0C, its
        // base value 0x51 becomes 0x41. A character that is no letter leaves the base value.
        if (std::isupper(static_cast<int>(shifted)))
            macToVirtual[code] = static_cast<unsigned char>(shifted);
    }

    // Returns true when the key has been settled. Digits are tried before the language is asked
    // for, so they hold in every language.
    bool applyRules(unsigned code, unsigned unshifted, unsigned shifted) {
        unsigned digit = std::isdigit(static_cast<int>(unshifted)) ? unshifted
                         : std::isdigit(static_cast<int>(shifted)) ? shifted
                                                                   : 0;
        if (digit) {
            // A digit's character code is its virtual key: '1' is 0x31.
            macToVirtual[code] = static_cast<unsigned char>(digit);
            return true;
        }
        const int language = PSL::GetCurrentLanguage();
        auto match = [&](const auto& rules) {
            for (const PunctuationRule& rule : rules) {
                // The first rule that fits wins. With language 2, a key whose character is '-'
                // gets 0xDB in place of the base table's value.
                if (unshifted == static_cast<unsigned>(rule.character) ||
                    (!rule.unshiftedOnly && shifted == static_cast<unsigned>(rule.character))) {
                    macToVirtual[code] = rule.virtualKey;
                    return true;
                }
            }
            return false;
        };
        if (language == 2)
            return match(kGermanRules);
        if (language == 3)
            return match(kFrenchRules);
        // In a language without rules nothing matches, and the key goes on to the letter step.
        return language == 1 && match(kEnglishRules);
    }
};

VirtualTables& virtualTables() {
    static VirtualTables tables;
    // The tables are rebuilt in place, so references handed out earlier see the new layout too.
    if (!tables.made)
        tables.make();
    return tables;
}

}  // namespace

// Marks the tables stale without emptying them; the next call of virtualTables reads the layout
// and language again.
void PSL::ResetKeyboardLayout() { virtualTables().made = false; }

// The mask keeps the index inside the 128 entries, whatever the upper bits hold. A result of 0
// means the key has no scan code.
short MacToPCScanCode(short keyCode) { return kMacToScan[keyCode & 0x7F]; }

short PCToMacScanCode(unsigned long scanCode) {
    // 0x7F stands for no key, and its entries in both base tables are 0, so a lookup chained onto
    // this one ends in 0.
    if (scanCode > 0xFF)
        return 0x7F;
    const auto& table = scanCode & 0x80 ? scanTables().extended : scanTables().plain;
    unsigned char code = table[scanCode & 0x7F];
    return code == 0xFF ? 0x7F : code;
}

short MacScanCodeToPCVirtual(short keyCode) { return virtualTables().macToVirtual[keyCode & 0x7F]; }

short PCVirtualToMacScanCode(short virtualKey) { return virtualTables().virtualToMac[virtualKey & 0xFF]; }

short PCVK2Ascii(short virtualKey) {
    // The mask turns a negative short into a value above the ranges below, so -1 becomes 0xFFFF
    // and ends in 0.
    unsigned key = virtualKey & 0xFFFF;
    if (key == 0x08 || key == 0x0D || key == 0x1B || key == 0x20)
        return static_cast<short>(key);
    if (key >= 0x30 && key <= 0x39)
        return static_cast<short>(key);
    // Keypad digits give the same characters as the digit row: 0x61 becomes '1'.
    if (key >= 0x60 && key <= 0x69)
        return static_cast<short>('0' + key - 0x60);
    // Letters come out in lower case, 0x41 as 'a', because no shift state is taken into account.
    if (key >= 0x41 && key <= 0x5A)
        return static_cast<short>(key - 'A' + 'a');
    constexpr std::pair<unsigned, char> kPunctuation[] = {{0x6A, '*'}, {0x6B, '+'}, {0x6C, ','}, {0x6D, '-'},
        {0x6E, '.'}, {0x6F, '/'}, {0xBA, ';'}, {0xBB, '='}, {0xBC, ','}, {0xBD, '-'}, {0xBE, '.'}, {0xC0, '`'},
        {0xDB, '['}, {0xDC, '\\'}, {0xDD, ']'}, {0xDE, '\''}};
    for (auto [vk, character] : kPunctuation) {
        if (vk == key)
            return character;
    }
    return 0;
}

bool IsPressed(unsigned short keyCode) {
    tarvos::host::EventSource* source = tarvos::host::eventSource();
    if (!source)
        return false;
    // These keys are answered from the modifier bits of the event source and not from keyDown.
    constexpr std::pair<unsigned, std::uint16_t> kModifierKeys[] = {{0x37, tarvos::host::kCommandKey},
        {0x38, tarvos::host::kShiftKey}, {0x39, tarvos::host::kAlphaLock}, {0x3A, tarvos::host::kOptionKey},
        {0x3B, tarvos::host::kControlKey}};
    for (auto [code, bit] : kModifierKeys) {
        if (code == (keyCode & 0x7Fu))
            return (source->modifiers() & bit) != 0;
    }
    return source->keyDown(keyCode & 0x7F);
}

short GetAsyncKeyState(int virtualKey) {
    constexpr short kDown = static_cast<short>(0x8000);
    tarvos::host::EventSource* source = tarvos::host::eventSource();
    const bool button = source && source->button();
    switch (virtualKey) {
    case 1:
        return button ? kDown : 0;
    // The secondary button is the one button held with Control. Virtual key 1 reports down at the
    // same time.
    case 2:
        return button && source && (source->modifiers() & tarvos::host::kControlKey) ? kDown : 0;
    // Caps lock reports its toggled state in bit 0, not the down bit 0x8000.
    case 20:
        return source && (source->modifiers() & tarvos::host::kAlphaLock) ? 1 : 0;
    // Num lock counts as switched on at all times.
    case 144:
        return 1;
    default:
        // A virtual key no key gives is never down (its table entry, 0, is the A key's code).
        if (virtualKey < 0 || virtualKey > 0xFF || !virtualTables().virtualKnown[virtualKey])
            return 0;
        return IsPressed(static_cast<unsigned short>(PCVirtualToMacScanCode(static_cast<short>(virtualKey)))) ? kDown
                                                                                                              : 0;
    }
}

UINT MapVirtualKeyA(UINT code, UINT mapType) {
    switch (mapType) {
    case 0:
        // The mask drops the extended bit. Virtual key 0x25 gives key code 0x7B, whose scan code
        // 0xCB becomes 0x4B.
        return static_cast<UINT>(MacToPCScanCode(PCVirtualToMacScanCode(static_cast<short>(code)))) & 0x7F;
    case 1:
        return static_cast<UINT>(MacScanCodeToPCVirtual(PCToMacScanCode(code)));
    case 2:
        return static_cast<UINT>(PCVK2Ascii(static_cast<short>(code))) & 0xFF;
    default:
        return 0;
    }
}

int GetKeyNameTextA(LONG lParam, LPSTR buffer, int size) {
    // Bits 16 to 22 hold the scan code and bit 24 marks an extended key. An lParam of 0x014B0000
    // gives 75 + 128 = 203, so the string looked up is "ScanCode_203".
    int scan = (lParam >> 16) & 0x7F;
    if (lParam & (1 << 24))
        scan += 0x80;
    std::string key = "ScanCode_" + std::to_string(scan);
    if (!buffer || size <= 0)
        return 0;
    PSL::GetResStringAsCString(key.c_str(), buffer, size);
    // The length is counted up to the terminator, so the string lookup has to leave one within
    // size.
    return static_cast<int>(std::strlen(buffer));
}

int GetKeyNameTextW(LONG lParam, wchar_t* buffer, int size) {
    if (!buffer || size <= 0)
        return 0;
    // The zero-filled extra byte keeps the narrow text terminated even if size bytes are written.
    std::string narrow(static_cast<std::size_t>(size) + 1, '\0');
    int length = GetKeyNameTextA(lParam, narrow.data(), size);
    std::wstring wide = PSL::WidenWindows1252(std::string_view(narrow.data(), static_cast<std::size_t>(length)));
    std::copy(wide.begin(), wide.end(), buffer);
    // The terminator's place is the narrow length, which counts on one wide character for each
    // Windows-1252 byte.
    buffer[length] = L'\0';
    return length;
}
