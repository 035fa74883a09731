/*
 * Turns the key words of control bindings into the text the menu shows, and splits key texts into
 * key word, device name and mapping command. The display text comes from a chain of cases where
 * the first match returns: most texts come from the lexicon, modifier names from a replaceable
 * system function and letters from the keyboard layout. Indexed names such as buttons and axes are
 * all recognised by one number parser, which holds the range check. A key word that no case knows
 * gives an empty text. Nothing is kept between calls.
 */
#include "game/menu/options/KeyTexts.h"

#include "core/Locale.h"
#include "game/menu/widgets/MenuVariables.h"
#include "io/api/IInputDeviceManager.h"
#include "io/input/dx8/KeyboardDevice.h"
#include "platform/mac/WinUser.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quor::gw::menu {

namespace key_texts {

// A text shorter than the prefix is no error: the cut stops at its end and the comparison fails.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The number after the prefix when the text is the prefix and a number from 0 to last; -1 otherwise.
int numbered(std::string_view text, std::string_view prefix, int last) {
    // At most two characters may follow the prefix, so the number cannot overflow. With "IDKey_F"
    // and last 12, "IDKey_F12" gives 12, while "IDKey_F13", "IDKey_F" and "IDKey_F1x" give -1.
    if (!startsWith(text, prefix) || text.size() == prefix.size() || text.size() > prefix.size() + 2)
        return -1;
    int number = 0;
    for (char c : text.substr(prefix.size())) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return -1;
        number = number * 10 + (c - '0');
    }
    // Each number has one spelling: "0" is accepted, "07" is not.
    const bool leadingZero = text.size() == prefix.size() + 2 && text[prefix.size()] == '0';
    return number <= last && !leadingZero ? number : -1;
}

bool oneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::wstring lexicon(const std::string& key) { return tal2::locale.getWideLocale(key); }

// The system's name of a modifier key, upper-cased, or the fallback.
std::wstring modifierName(unsigned int scanCode, const char* fallback, KeyNameFunction keyName) {
    char buffer[265] = {};
    // The scan code goes into bits 16 and up, so 0x2A is passed as 0x2A0000. No function, or a
    // length of zero or less, leads to the fallback.
    const int length = keyName ? keyName(static_cast<long>(scanCode) << 16, buffer, sizeof buffer) : 0;
    if (length <= 0)
        return tal2::Locale::asciiToUnicode(fallback);
    // Ends the text even if the function filled the whole buffer, since the loop below runs until
    // a zero byte.
    buffer[sizeof buffer - 1] = '\0';
    for (char* c = buffer; *c; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    return tal2::Locale::asciiToUnicode(buffer);
}

// In the order of the alphabet, indexed by the letter minus 'A': 'A' is 30, 'Q' is 16, 'Z' is 44.
// The codes follow the place of the keys, not the alphabet.
constexpr unsigned char kLetterScanCodes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19,
    31, 20, 22, 47, 17, 45, 21, 44};

}  // namespace key_texts

using namespace key_texts;

KeyNameFunction defaultKeyNameFunction() {
    return [](long key, char* buffer, int size) { return GetKeyNameTextA(static_cast<LONG>(key), buffer, size); };
}

// The index is not checked, so the caller must pass an upper-case letter.
unsigned int letterScanCode(char letter) { return kLetterScanCodes[letter - 'A']; }

std::wstring getKeyNameText(unsigned int scanCode, const std::wstring& fallback) {
    tal2::io::IInputDevice* keyboard =
        tal2::io::inputDeviceManager ? tal2::io::inputDeviceManager->getInputDevice(tal2::io::IDFKeyboard) : nullptr;
    // The second byte stays zero and ends the one-character text.
    char character[2] = {};
    if (!keyboard || !tal2::io::KeyboardDevice::scan2ascii(scanCode, character))
        return fallback;
    character[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(character[0])));
    return stringToWideString(character);
}

std::wstring getKeyString(const std::string& keyWord, int selector, KeyNameFunction keyName) {
    const std::string_view word = keyWord;
    if (oneOf(word, {"IDKey_ArrowLeft", "IDKey_ArrowRight", "IDKey_ArrowUp", "IDKey_ArrowDown"}))
        return lexicon(keyWord);
    // Left and right keys ask for the same scan code here and in the next two cases, so both show
    // the same text and compare as equal.
    if (oneOf(word, {"IDKey_LeftAlt", "IDKey_RightAlt"}))
        return modifierName(0x38, "OPTION", keyName);
    if (oneOf(word, {"IDKey_LeftShift", "IDKey_RightShift"}))
        return modifierName(0x2A, "SHIFT", keyName);
    if (oneOf(word, {"IDKey_LeftCtrl", "IDKey_RightCtrl"}))
        return modifierName(0x1D, "CTRL", keyName);
    // Zero is parsed but not accepted, so "IDKey_F0" finds no function key. The letter key
    // "IDKey_F" has no number either and goes on to the letter case at the end.
    for (const char* prefix : {"IDKey_F", "IDKey_f"}) {
        const int number = numbered(word, prefix, 12);
        if (number >= 1)
            return L"F" + std::to_wstring(number);
    }
    if (oneOf(word,
            {"IDKey_Tab", "IDKey_PageUp", "IDKey_PageDown", "IDKey_Insert", "IDKey_Delete", "IDKey_Home", "IDKey_End",
                "IDKey_Multiply", "IDKey_Add", "IDKey_Subtract", "IDKey_Divide", "IDKey_NumpadComma",
                "IDKey_NumpadEnter", "IDKey_Enter", "IDKey_Space", "IDKey_Pause", "IDKey_Backspace"}) ||
        numbered(word, "IDKey_Numpad", 9) >= 0)
        return lexicon(keyWord);
    // Print Screen is shown with the lexicon's text for F13.
    if (word == "IDKey_PrintScreen")
        return lexicon("F13");
    if (oneOf(word, {"IDKey_Comma", "IDKey_Period", "IDKey_Slash", "IDKey_Backslash", "IDKey_Equals",
                        "IDKey_LeftBracket", "IDKey_RightBracket", "IDKey_Semicolon", "IDKey_Minus", "IDKey_Apostrophe",
                        "IDKey_Decimal", "IDKey_OEM_102", "IDKey_Capital", "IDKey_Numlock", "IDKey_ScrollLock"}))
        return lexicon(keyWord);
    // Only buttons 0 to 5 with selector 0 belong to the mouse. "IDButton_3" then reads
    // "Mouse_IDButton_3", while "IDButton_12" reads "Joystick_IDButton_12" whatever the selector.
    if (const int button = numbered(word, "IDButton_", 31); button >= 0)
        return lexicon((button <= 5 && selector == 0 ? "Mouse_" : "Joystick_") + keyWord);
    if (const int axis = numbered(word, "IDAxis_", 3); axis >= 0) {
        if (selector == 0 && axis <= 2)
            return lexicon("Mouse_" + keyWord);
        // The sign keeps the two halves of one axis apart, so they can be bound to different
        // controls without showing the same text. Axis 3 with selector 0 gets no text.
        if (selector == 1 || selector == 2)
            return lexicon("Joystick_" + keyWord) + (selector == 1 ? L" +" : L" -");
        return {};
    }
    if (oneOf(word, {"MWheelUp", "MWheelDown"}))
        return lexicon(keyWord);
    if (const int digit = numbered(word, "IDKey_", 9); digit >= 0 && word.size() == 7)
        return std::to_wstring(digit);
    // The scan code names a place on the keyboard, so the layout decides the letter shown: on a
    // French layout the place of 'Q' shows "A". The letter of the key word itself is the fallback.
    if (word.size() == 7 && startsWith(word, "IDKey_") && word[6] >= 'A' && word[6] <= 'Z')
        return getKeyNameText(kLetterScanCodes[word[6] - 'A'], std::wstring(1, static_cast<wchar_t>(word[6])));
    return {};
}

std::string keyWordOf(const std::string& keyText) {
    const std::string_view text = keyText;
    // The cuts of 6 and 9 are the lengths of "Mouse_" and "Joystick_". A number out of range
    // leaves the text whole.
    if (numbered(text, "Mouse_IDButton_", 5) >= 0 || numbered(text, "Mouse_IDAxis_", 1) >= 0)
        return keyText.substr(6);
    if (numbered(text, "Joystick_IDButton_", 31) >= 0 || numbered(text, "Joystick_IDAxis_", 3) >= 0)
        return keyText.substr(9);
    return keyText;
}

std::string inputDeviceOf(const std::string& keyText) {
    // Anything not recognised, the empty text included, counts as the keyboard.
    if (keyText.size() >= 2) {
        if (startsWith(keyText, "MWheel"))
            return "MWheel";
        if (startsWith(keyText, "Mouse"))
            return "IDFMouse";
        if (startsWith(keyText, "Joystick"))
            return "IDFGameController_0";
    }
    return "IDFKeyboard";
}

std::string mappingOf(const std::string& keyText) {
    // Axis texts of the mouse and the controller get the button command too; the wheel is handled
    // like a key.
    const bool button = keyText.size() >= 2 && (startsWith(keyText, "Mouse") || startsWith(keyText, "Joystick"));
    return button ? "addButtonToTriggerMapping" : "addKeyToTriggerMapping";
}

}  // namespace quor::gw::menu
