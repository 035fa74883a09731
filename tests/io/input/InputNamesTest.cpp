/*
 * Checks the stream readers that turn the words of control scripts into device flags, axes,
 * buttons and keys. Tables of words and expected numbers go through readAs, which extracts one
 * value from a fresh stream and widens it for comparison. A word that is not recognised gives 0
 * for flags, axes and buttons and 255 for keys. The last tests cover streams without a word and
 * several readers taking turns on one stream.
 */
#include "io/api/InputNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <sstream>
#include <string>

namespace quor::tal2::io {
namespace {

// The result is a long long because some expected values, such as 0xffffffff for IDFAll and
// 0x80000000 for IDButton_31, do not fit a 32-bit int.
template <class T>
long long readAs(const std::string& text) {
    // The value starts at zero, so the 255 expected for unknown keys has to be written by the
    // reader itself.
    T value{};
    std::istringstream in(text);
    in >> value;
    return static_cast<long long>(value);
}

struct WordCase {
    const char* word;
    long long value;
};

TEST(InputNames, DeviceFlags) {
    // Controller n is the bit 1 << (n + 2): 0 gives 4, 3 gives 32 and 7 gives 512. There is no
    // controller 8, so it reads as no device. Words must match whole and in case, so idfmouse and
    // IDFMouse2 give 0 too.
    const WordCase cases[] = {{"IDFNone", 0}, {"IDFMouse", 1}, {"IDFKeyboard", 2}, {"IDFGameController_0", 4},
        {"IDFGameController_3", 32}, {"IDFGameController_7", 512}, {"IDFGameController_8", 0}, {"IDFAll", 0xffffffffLL},
        {"idfmouse", 0}, {"IDFMouse2", 0}};
    for (const WordCase& c : cases)
        EXPECT_EQ(readAs<InputDeviceFlags>(c.word), c.value) << c.word;
}

TEST(InputNames, AxesAndButtons) {
    // An axis is a plain index from 0 to 15. Bad words also give 0, the same as IDAxis_0, so the
    // value alone does not tell them apart. The leading zero in 02 is refused.
    const WordCase axes[] = {{"IDAxis_0", 0}, {"IDAxis_2", 2}, {"IDAxis_15", 15}, {"IDAxis_16", 0}, {"IDAxis_02", 0},
        {"IDAxis_", 0}, {"IDAxis_x", 0}};
    for (const WordCase& c : axes)
        EXPECT_EQ(readAs<InputDeviceAxes>(c.word), c.value) << c.word;
    // Button n is the bit 1 << n, so 15 gives 32768 and 31 gives the top bit of 32. From 32 on
    // there is no bit left and the result is 0, meaning no button.
    const WordCase buttons[] = {{"IDButton_0", 1}, {"IDButton_15", 32768}, {"IDButton_16", 65536},
        {"IDButton_31", 0x80000000LL}, {"IDButton_32", 0}, {"IDButton_-1", 0}, {"Button_1", 0}};
    for (const WordCase& c : buttons)
        EXPECT_EQ(readAs<InputDeviceButtons>(c.word), c.value) << c.word;
}

TEST(InputNames, KeysResolveToScanCodes) {
    // Function keys may be written with F or f, but the rest of a word is sensitive to case:
    // idkey_f5, IDKEY_F5 and IDKey_escape are unknown. IDKey_Unknown reads as 255 like any bad
    // word.
    const WordCase cases[] = {{"IDKey_Escape", 0x01}, {"IDKey_0", 0x0b}, {"IDKey_Grave", 0x29},
        {"IDKey_Capital", 0x3a}, {"IDKey_F5", 63}, {"IDKey_f5", 63}, {"IDKey_F10", 0x44}, {"IDKey_f15", 0x66},
        {"IDKey_OEM_102", 0x56}, {"IDKey_NumpadEnter", 0x9c}, {"IDKey_ArrowUp", 0xc8}, {"IDKey_Pause", 0xc5},
        {"IDKey_MediaSelect", 0xed}, {"IDKey_Unknown", 255}, {"idkey_f5", 255}, {"IDKEY_F5", 255},
        {"IDKey_escape", 255}, {"IDKey_", 255}, {"Escape", 255}};
    for (const WordCase& c : cases)
        EXPECT_EQ(readAs<InputDeviceKeys>(c.word), c.value) << c.word;
}

// Every key name with its scan code, in the order the reader tests them; the same word all in lower case is
// unknown.
TEST(InputNames, EveryKeyNameReadsItsScanCode) {
    // Function keys appear twice, once with F and once with f, giving the same code. Their codes
    // are not contiguous: F10 is 68, F11 is 87 and F13 is 100, so a code cannot be computed from
    // the number in the name.
    const WordCase kKeys[] = {{"IDKey_Escape", 1}, {"IDKey_1", 2}, {"IDKey_2", 3}, {"IDKey_3", 4}, {"IDKey_4", 5},
        {"IDKey_5", 6}, {"IDKey_6", 7}, {"IDKey_7", 8}, {"IDKey_8", 9}, {"IDKey_9", 10}, {"IDKey_0", 11},
        {"IDKey_Minus", 12}, {"IDKey_Equals", 13}, {"IDKey_Backspace", 14}, {"IDKey_Tab", 15}, {"IDKey_Q", 16},
        {"IDKey_W", 17}, {"IDKey_E", 18}, {"IDKey_R", 19}, {"IDKey_T", 20}, {"IDKey_Y", 21}, {"IDKey_U", 22},
        {"IDKey_I", 23}, {"IDKey_O", 24}, {"IDKey_P", 25}, {"IDKey_LeftBracket", 26}, {"IDKey_RightBracket", 27},
        {"IDKey_Enter", 28}, {"IDKey_LeftCtrl", 29}, {"IDKey_A", 30}, {"IDKey_S", 31}, {"IDKey_D", 32}, {"IDKey_F", 33},
        {"IDKey_G", 34}, {"IDKey_H", 35}, {"IDKey_J", 36}, {"IDKey_K", 37}, {"IDKey_L", 38}, {"IDKey_Semicolon", 39},
        {"IDKey_Apostrophe", 40}, {"IDKey_Grave", 41}, {"IDKey_LeftShift", 42}, {"IDKey_Backslash", 43},
        {"IDKey_Z", 44}, {"IDKey_X", 45}, {"IDKey_C", 46}, {"IDKey_V", 47}, {"IDKey_B", 48}, {"IDKey_N", 49},
        {"IDKey_M", 50}, {"IDKey_Comma", 51}, {"IDKey_Period", 52}, {"IDKey_Slash", 53}, {"IDKey_RightShift", 54},
        {"IDKey_Multiply", 55}, {"IDKey_LeftAlt", 56}, {"IDKey_Space", 57}, {"IDKey_Capital", 58}, {"IDKey_F1", 59},
        {"IDKey_F2", 60}, {"IDKey_F3", 61}, {"IDKey_F4", 62}, {"IDKey_F5", 63}, {"IDKey_F6", 64}, {"IDKey_F7", 65},
        {"IDKey_F8", 66}, {"IDKey_F9", 67}, {"IDKey_F10", 68}, {"IDKey_f1", 59}, {"IDKey_f2", 60}, {"IDKey_f3", 61},
        {"IDKey_f4", 62}, {"IDKey_f5", 63}, {"IDKey_f6", 64}, {"IDKey_f7", 65}, {"IDKey_f8", 66}, {"IDKey_f9", 67},
        {"IDKey_f10", 68}, {"IDKey_Numlock", 69}, {"IDKey_ScrollLock", 70}, {"IDKey_Numpad7", 71},
        {"IDKey_Numpad8", 72}, {"IDKey_Numpad9", 73}, {"IDKey_Subtract", 74}, {"IDKey_Numpad4", 75},
        {"IDKey_Numpad5", 76}, {"IDKey_Numpad6", 77}, {"IDKey_Add", 78}, {"IDKey_Numpad1", 79}, {"IDKey_Numpad2", 80},
        {"IDKey_Numpad3", 81}, {"IDKey_Numpad0", 82}, {"IDKey_Decimal", 83}, {"IDKey_OEM_102", 86}, {"IDKey_F11", 87},
        {"IDKey_F12", 88}, {"IDKey_F13", 100}, {"IDKey_F14", 101}, {"IDKey_F15", 102}, {"IDKey_f11", 87},
        {"IDKey_f12", 88}, {"IDKey_f13", 100}, {"IDKey_f14", 101}, {"IDKey_f15", 102}, {"IDKey_Kana", 112},
        {"IDKey_Convert", 121}, {"IDKey_NoConvert", 123}, {"IDKey_Yen", 125}, {"IDKey_NumpadEquals", 141},
        {"IDKey_PrevTrack", 144}, {"IDKey_At", 145}, {"IDKey_Colon", 146}, {"IDKey_Underline", 147},
        {"IDKey_Kanji", 148}, {"IDKey_Stop", 149}, {"IDKey_Ax", 150}, {"IDKey_Unlabeled", 151},
        {"IDKey_NextTrack", 153}, {"IDKey_NumpadEnter", 156}, {"IDKey_RightCtrl", 157}, {"IDKey_Mute", 160},
        {"IDKey_Calculator", 161}, {"IDKey_PlayPause", 162}, {"IDKey_MediaStop", 164}, {"IDKey_VolumeDown", 174},
        {"IDKey_VolumeUp", 176}, {"IDKey_WebHome", 178}, {"IDKey_NumpadComma", 179}, {"IDKey_Divide", 181},
        {"IDKey_PrintScreen", 183}, {"IDKey_RightAlt", 184}, {"IDKey_Home", 199}, {"IDKey_ArrowUp", 200},
        {"IDKey_PageUp", 201}, {"IDKey_ArrowLeft", 203}, {"IDKey_ArrowRight", 205}, {"IDKey_End", 207},
        {"IDKey_ArrowDown", 208}, {"IDKey_PageDown", 209}, {"IDKey_Insert", 210}, {"IDKey_Delete", 211},
        {"IDKey_LeftWin", 219}, {"IDKey_RightWin", 220}, {"IDKey_AppMenu", 221}, {"IDKey_Power", 222},
        {"IDKey_Sleep", 223}, {"IDKey_Wake", 227}, {"IDKey_WebSearch", 229}, {"IDKey_WebFavorites", 230},
        {"IDKey_WebRefresh", 231}, {"IDKey_WebStop", 232}, {"IDKey_WebForward", 233}, {"IDKey_WebBack", 234},
        {"IDKey_MyComputer", 235}, {"IDKey_Mail", 236}, {"IDKey_MediaSelect", 237}, {"IDKey_Pause", 197},
        {"IDKey_Unknown", 255}};
    // The fixed count catches a row that is lost or added by accident, which the loop would not
    // notice.
    ASSERT_EQ(std::size(kKeys), 158u);
    for (const WordCase& c : kKeys) {
        EXPECT_EQ(readAs<InputDeviceKeys>(c.word), c.value) << c.word;
        std::string lower = c.word;
        // The prefix is lowered as well, so even the f spellings become unknown: IDKey_f5 turns
        // into idkey_f5. The cast to unsigned char is needed because std::tolower is undefined for
        // negative values other than EOF.
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(readAs<InputDeviceKeys>(lower), 255) << lower;
    }
}

TEST(InputNames, AnEmptyStreamLeavesTheDefaultAndFails) {
    std::istringstream empty;
    // The variable starts as a real key so that the test can see the reader overwrite it with
    // IDKey_Unknown even though the extraction fails.
    InputDeviceKeys key = IDKey_Escape;
    empty >> key;
    EXPECT_EQ(key, IDKey_Unknown);
    EXPECT_TRUE(empty.fail());
    // Leading blanks are skipped, so a stream of spaces holds no word and fails like an empty one.
    std::istringstream blank("   ");
    InputDeviceFlags flags = IDFAll;
    blank >> flags;
    EXPECT_EQ(flags, IDFNone);
    EXPECT_TRUE(blank.fail());
}

TEST(InputNames, ReadOneWordAtATime) {
    std::istringstream in("IDFMouse IDAxis_3 IDButton_1 IDKey_Q");
    // These are left uninitialised since each reader stores a value. Each takes exactly one word
    // and leaves the stream ready for the next, as script lines with several words require.
    InputDeviceFlags flags;
    InputDeviceAxes axis;
    InputDeviceButtons buttons;
    InputDeviceKeys key;
    in >> flags >> axis >> buttons >> key;
    EXPECT_EQ(flags, IDFMouse);
    EXPECT_EQ(axis, 3);
    EXPECT_EQ(buttons, 2u);
    EXPECT_EQ(key, 0x10);
}

}  // namespace
}  // namespace quor::tal2::io
