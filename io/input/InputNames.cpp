/*
 * Turns names of input devices, axes, buttons and keys in a text stream into enum values. Each
 * extraction operator takes one whitespace-delimited word and compares it with fixed names, with a
 * prefix and number, or with the key table. A word it does not recognise gives a fallback value
 * and leaves the stream's state alone, so that state tells whether a word was read, not whether it
 * was a known name.
 */
#include "io/api/InputNames.h"

#include <cstring>
#include <istream>
#include <string>

namespace quor::tal2::io {

namespace {

// Several names may share a code, as F1 and f1 both give 0x3b. Matching is case-sensitive, so
// "escape" finds no row.
struct KeyName {
    const char* name;  // after "IDKey_"
    int code;
};

// In the order they are tested.
constexpr KeyName kKeys[] = {
    {"Escape", 0x01}, {"1", 0x02}, {"2", 0x03}, {"3", 0x04}, {"4", 0x05}, {"5", 0x06}, {"6", 0x07}, {"7", 0x08},
    {"8", 0x09}, {"9", 0x0a}, {"0", 0x0b}, {"Minus", 0x0c}, {"Equals", 0x0d}, {"Backspace", 0x0e}, {"Tab", 0x0f},
    {"Q", 0x10}, {"W", 0x11}, {"E", 0x12}, {"R", 0x13}, {"T", 0x14}, {"Y", 0x15}, {"U", 0x16}, {"I", 0x17},
    {"O", 0x18}, {"P", 0x19}, {"LeftBracket", 0x1a}, {"RightBracket", 0x1b}, {"Enter", 0x1c},
    {"LeftCtrl", 0x1d}, {"A", 0x1e}, {"S", 0x1f}, {"D", 0x20}, {"F", 0x21}, {"G", 0x22}, {"H", 0x23},
    {"J", 0x24}, {"K", 0x25}, {"L", 0x26}, {"Semicolon", 0x27}, {"Apostrophe", 0x28}, {"Grave", 0x29},
    {"LeftShift", 0x2a}, {"Backslash", 0x2b}, {"Z", 0x2c}, {"X", 0x2d}, {"C", 0x2e}, {"V", 0x2f}, {"B", 0x30},
    {"N", 0x31}, {"M", 0x32}, {"Comma", 0x33}, {"Period", 0x34}, {"Slash", 0x35}, {"RightShift", 0x36},
    {"Multiply", 0x37}, {"LeftAlt", 0x38}, {"Space", 0x39}, {"Capital", 0x3a},
    {"F1", 0x3b}, {"F2", 0x3c}, {"F3", 0x3d}, {"F4", 0x3e}, {"F5", 0x3f}, {"F6", 0x40}, {"F7", 0x41},
    {"F8", 0x42}, {"F9", 0x43}, {"F10", 0x44},
    {"f1", 0x3b}, {"f2", 0x3c}, {"f3", 0x3d}, {"f4", 0x3e}, {"f5", 0x3f}, {"f6", 0x40}, {"f7", 0x41},
    {"f8", 0x42}, {"f9", 0x43}, {"f10", 0x44},
    {"Numlock", 0x45}, {"ScrollLock", 0x46}, {"Numpad7", 0x47}, {"Numpad8", 0x48}, {"Numpad9", 0x49},
    {"Subtract", 0x4a}, {"Numpad4", 0x4b}, {"Numpad5", 0x4c}, {"Numpad6", 0x4d}, {"Add", 0x4e},
    {"Numpad1", 0x4f}, {"Numpad2", 0x50}, {"Numpad3", 0x51}, {"Numpad0", 0x52}, {"Decimal", 0x53},
    {"OEM_102", 0x56}, {"F11", 0x57}, {"F12", 0x58}, {"F13", 0x64}, {"F14", 0x65}, {"F15", 0x66},
    {"f11", 0x57}, {"f12", 0x58}, {"f13", 0x64}, {"f14", 0x65}, {"f15", 0x66},
    {"Kana", 0x70}, {"Convert", 0x79}, {"NoConvert", 0x7b}, {"Yen", 0x7d}, {"NumpadEquals", 0x8d},
    {"PrevTrack", 0x90}, {"At", 0x91}, {"Colon", 0x92}, {"Underline", 0x93}, {"Kanji", 0x94}, {"Stop", 0x95},
    {"Ax", 0x96}, {"Unlabeled", 0x97}, {"NextTrack", 0x99}, {"NumpadEnter", 0x9c}, {"RightCtrl", 0x9d},
    {"Mute", 0xa0}, {"Calculator", 0xa1}, {"PlayPause", 0xa2}, {"MediaStop", 0xa4}, {"VolumeDown", 0xae},
    {"VolumeUp", 0xb0}, {"WebHome", 0xb2}, {"NumpadComma", 0xb3}, {"Divide", 0xb5}, {"PrintScreen", 0xb7},
    {"RightAlt", 0xb8}, {"Home", 0xc7}, {"ArrowUp", 0xc8}, {"PageUp", 0xc9}, {"ArrowLeft", 0xcb},
    {"ArrowRight", 0xcd}, {"End", 0xcf}, {"ArrowDown", 0xd0}, {"PageDown", 0xd1}, {"Insert", 0xd2},
    {"Delete", 0xd3}, {"LeftWin", 0xdb}, {"RightWin", 0xdc}, {"AppMenu", 0xdd}, {"Power", 0xde},
    {"Sleep", 0xdf}, {"Wake", 0xe3}, {"WebSearch", 0xe5}, {"WebFavorites", 0xe6}, {"WebRefresh", 0xe7},
    {"WebStop", 0xe8}, {"WebForward", 0xe9}, {"WebBack", 0xea}, {"MyComputer", 0xeb}, {"Mail", 0xec},
    {"MediaSelect", 0xed}, {"Pause", 0xc5}, {"Unknown", 0xff},
};

// With no word left the stream enters its fail state and the result is empty, which matches no
// name, so the operators store their fallbacks.
std::string readWord(std::istream& in) {
    std::string word;
    in >> word;
    return word;
}

// The number after prefix when word is prefix followed by a decimal number from 0 to last.
bool numbered(const std::string& word, const char* prefix, int last, int& number) {
    const std::size_t length = std::strlen(prefix);
    // One or two characters must follow the prefix, which keeps the value at 99 or less and rules
    // out overflow below. A word shorter than the prefix compares unequal without throwing.
    if (word.compare(0, length, prefix) != 0 || word.size() == length || word.size() > length + 2)
        return false;
    int value = 0;
    for (std::size_t i = length; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9')
            return false;
        // For "31" the value goes 0, 3, 31.
        value = value * 10 + (word[i] - '0');
    }
    // Only the names as written ("IDAxis_7", not "IDAxis_07").
    if (word.size() == length + 2 && word[length] == '0')
        return false;
    // Stored even when the value exceeds last: "IDAxis_16" sets 16 and returns false, so number
    // counts only after a true result.
    number = value;
    return value <= last;
}

}  // namespace

// The controller flags are taken as consecutive bits, so "IDFGameController_3" gives
// IDFGameController_0 shifted left by 3. Names cannot be combined in one word:
// "IDFMouse|IDFKeyboard" gives IDFNone.
std::istream& operator>>(std::istream& in, InputDeviceFlags& flags) {
    const std::string word = readWord(in);
    flags = IDFNone;
    int controller = 0;
    if (word == "IDFMouse")
        flags = IDFMouse;
    else if (word == "IDFKeyboard")
        flags = IDFKeyboard;
    else if (numbered(word, "IDFGameController_", 7, controller))
        flags = static_cast<InputDeviceFlags>(static_cast<unsigned int>(IDFGameController_0) << controller);
    else if (word == "IDFAll")
        flags = IDFAll;
    return in;
}

// An unknown name, a number past 15 and an empty read all give IDAxis_0, the same value as the
// name "IDAxis_0".
std::istream& operator>>(std::istream& in, InputDeviceAxes& axis) {
    const std::string word = readWord(in);
    int number = 0;
    axis = numbered(word, "IDAxis_", 15, number) ? static_cast<InputDeviceAxes>(number) : IDAxis_0;
    return in;
}

std::istream& operator>>(std::istream& in, InputDeviceButtons& buttons) {
    const std::string word = readWord(in);
    int number = 0;
    // The number becomes a mask bit, so "IDButton_3" gives 8. The unsigned 1 keeps the shift by 31
    // well defined.
    buttons = numbered(word, "IDButton_", 31, number) ? static_cast<InputDeviceButtons>(1u << number)
                                                       : IDButtonNone;
    return in;
}

std::istream& operator>>(std::istream& in, InputDeviceKeys& key) {
    const std::string word = readWord(in);
    key = IDKey_Unknown;
    // The comparison also copes with words shorter than six characters, so substr(6) is reached
    // only when it cannot throw.
    if (word.compare(0, 6, "IDKey_") != 0)
        return in;
    const std::string name = word.substr(6);
    for (const KeyName& k : kKeys) {
        if (name == k.name) {
            key = static_cast<InputDeviceKeys>(k.code);
            break;
        }
    }
    return in;
}

}  // namespace quor::tal2::io
