/*
 * Checks the translations between Mac key codes, PC scan codes, virtual keys and characters, and
 * the key states and key names that rest on them. The pump fixture's fake event source stands for
 * the keyboard: a test sets its modifiers, held keys, button or layout and then asks the
 * Windows-style calls.
 */
#include "platform/mac/client/Keyboard.h"
#include "tests/platform/client/PumpFixture.h"

#include <string>

namespace host = tarvos::host;

namespace {

using Keyboard = PumpTest;

TEST_F(Keyboard, MapVirtualKeyGoesBetweenVirtualKeysScanCodesAndCharacters) {
    struct Case {
        UINT code;
        UINT type;
        UINT expected;
    };
    // Type 0 goes from virtual key to scan code, 1 from scan code to virtual key, 2 from virtual
    // key to unshifted character; type 3 answers 0. The way back is not one to one: 0x2A and 0x36
    // both give 0x10.
    const Case cases[] = {
        {0x10, 0, 0x2A},
        {0x2A, 1, 0x10},  // shift
        {0x41, 0, 0x1E},
        {0x1E, 1, 0x41},
        {0x26, 0, 0x48},  // up: an extended key, bit 7 dropped
        {0x41, 2, 'a'},
        {0x60, 2, '0'},
        {0xBB, 2, '='},
        {0x0D, 2, 0x0D},
        {0x70, 2, 0},
        {0x36, 1, 0x10},
        {0x3A, 1, 0x14},  // right shift and caps lock
        {0x10, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapVirtualKeyA(c.code, c.type), c.expected) << c.code << " " << c.type;
}

TEST_F(Keyboard, ScanCodesComeBackToTheirMacKeys) {
    // Bit 7 marks an extended key: 0x9C is 0x1C with that bit set, and the two lead to different
    // Mac keys.
    EXPECT_EQ(PCToMacScanCode(0x9D), 0x37);  // right control: the command key
    EXPECT_EQ(PCToMacScanCode(0xB8), 0x3A);
    EXPECT_EQ(PCToMacScanCode(0x9C), 0x4C);  // the keypad's enter, not return
    EXPECT_EQ(PCToMacScanCode(0x1C), 0x24);
    // 0x7F is the answer for a scan code without a Mac key, also for one beyond a byte.
    EXPECT_EQ(PCToMacScanCode(0x7E), 0x7F);
    EXPECT_EQ(PCToMacScanCode(0x1000), 0x7F);
    EXPECT_EQ(MacToPCScanCode(0x3B), 0);  // the Mac control key has no PC key
    EXPECT_EQ(MacScanCodeToPCVirtual(0x3B), 0);
    EXPECT_EQ(PCVirtualToMacScanCode(0x11), 0x37);
}

TEST_F(Keyboard, AsyncKeyStateReadsButtonsLocksAndKeys) {
    EXPECT_EQ(GetAsyncKeyState(20), 0);
    // The low bit carries a lock's state. Num Lock (144) reads as on with no modifier set, while
    // Caps Lock (20) follows kAlphaLock.
    EXPECT_EQ(GetAsyncKeyState(144), 1);
    mSource.modifierBits = host::kAlphaLock;
    EXPECT_EQ(GetAsyncKeyState(20), 1);
    // The one button held with Control counts as the right button as well; without Control only
    // the left one remains.
    mSource.modifierBits = host::kControlKey;
    mSource.buttonDown = true;
    EXPECT_LT(GetAsyncKeyState(1), 0);
    EXPECT_LT(GetAsyncKeyState(2), 0);
    mSource.modifierBits = 0;
    EXPECT_EQ(GetAsyncKeyState(2), 0);
    mSource.buttonDown = false;

    mSource.keys.insert(0x00);  // the A key
    // The cast avoids comparing a negative short: a held key sets the top bit and nothing else.
    EXPECT_EQ(static_cast<unsigned short>(GetAsyncKeyState(0x41)), 0x8000);
    EXPECT_EQ(GetAsyncKeyState(0xE8), 0);  // no key gives it
    mSource.modifierBits = host::kCommandKey;
    EXPECT_LT(GetAsyncKeyState(0x11), 0);
    mSource.modifierBits = 0;
}

TEST_F(Keyboard, VirtualKeysFollowTheLayoutsCharacters) {
    mSource.layout = {{0x10, 'z'}, {0x06, 'y'}, {0x12, '&'}, {0x19, '9'}, {0x1B, '-'}, {0x18, '+'}, {0x2B, ','}};
    // SetUp installed the source before this layout was set, so it is installed again for the new
    // characters to count.
    PSL::InstallEventSource(&mSource);
    EXPECT_EQ(MacScanCodeToPCVirtual(0x10), 'Z');
    EXPECT_EQ(MacScanCodeToPCVirtual(0x06), 'Y');
    EXPECT_EQ(MacScanCodeToPCVirtual(0x12), 0x31);  // '1' only with shift: keeps its digit
    EXPECT_EQ(MacScanCodeToPCVirtual(0x1B), 0xBD);
    EXPECT_EQ(MacScanCodeToPCVirtual(0x18), 0xBB);
    EXPECT_EQ(PCVirtualToMacScanCode('Z'), 0x10);
    EXPECT_EQ(PCVirtualToMacScanCode('Y'), 0x06);
}

TEST_F(Keyboard, KeyNamesComeFromTheScanCodesStrings) {
    char name[16];
    // The scan code sits from bit 16 upwards, and bit 24 marks an extended key.
    EXPECT_EQ(GetKeyNameTextA(0x1E << 16, name, sizeof name), 1);
    EXPECT_STREQ(name, "A");
    EXPECT_EQ(GetKeyNameTextA((0x48 << 16) | (1 << 24), name, sizeof name), 2);
    EXPECT_STREQ(name, "Up");
    // A size of 3 leaves room for two characters and the terminator, and the answer counts the
    // characters alone.
    EXPECT_EQ(GetKeyNameTextA(0x1C << 16, name, 3), 2);  // "Enter", cut
    EXPECT_STREQ(name, "En");
    wchar_t wide[16];
    // The wide call takes its size in characters, so sizeof would overstate the buffer.
    EXPECT_EQ(GetKeyNameTextW((0x48 << 16) | (1 << 24), wide, 16), 2);
    EXPECT_EQ(std::wstring(wide), L"Up");
    EXPECT_EQ(GetKeyNameTextA(0x7F << 16, name, sizeof name), 0);
}

}  // namespace
