// Key texts: one table of key words and selectors and the display text each gives (the lexicon's text where a
// rule names one), the system's names of the modifier keys and their fallbacks, the letters through the
// keyboard layout, and the key word, device and mapping command of key texts.
#include "core/Locale.h"
#include "game/menu/options/KeyTexts.h"
#include "io/api/IInputDeviceManager.h"
#include "platform/mac/client/EventPump.h"
#include "tests/fakes/FakeEventSource.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tarvos::test {
namespace {

using namespace quor::gw::menu;

// Expected texts are looked up under the lexicon key the rule should use, so the table checks the
// choice of key and does not depend on the wording.
std::wstring keyLexicon(const char* key) { return quor::tal2::locale.getWideLocale(key); }

int noName(long, char*, int) { return 0; }
// Ignores the key asked for and always answers in lower case, so the upper-casing can be seen. The
// return value is the length of the name.
int altName(long, char* buffer, int size) {
    std::strncpy(buffer, "alt", static_cast<std::size_t>(size));
    return 3;
}

TEST(KeyTexts, EachRuleGivesItsDisplayText) {
    struct Case {
        const char* word;
        // For buttons 0 asks for the mouse and 1 for the joystick. For axes 0 is the mouse, and 1
        // and 2 are the two directions of a joystick axis, shown with + and -.
        int selector;
        std::wstring text;
    };
    // Near misses stand beside the hits. F12 has a text but F13 has none, although PrintScreen
    // borrows the lexicon entry named F13. Button 9 gives the joystick's text even with selector
    // 0, while button 4 follows the selector. An empty text means that no rule applies, as for an
    // unknown selector such as 7.
    const Case cases[] = {
        {"IDKey_ArrowUp", 0, keyLexicon("IDKey_ArrowUp")},
        {"IDKey_f7", 0, L"F7"},
        {"IDKey_F7", 0, L"F7"},
        {"IDKey_F12", 0, L"F12"},
        {"IDKey_F13", 0, L""},
        {"IDKey_Tab", 0, keyLexicon("IDKey_Tab")},
        {"IDKey_Numpad7", 0, keyLexicon("IDKey_Numpad7")},
        {"IDKey_PrintScreen", 0, keyLexicon("F13")},
        {"IDKey_OEM_102", 0, keyLexicon("IDKey_OEM_102")},
        {"IDKey_Escape", 0, L""},
        {"IDKey_Grave", 0, L""},
        {"IDButton_4", 0, keyLexicon("Mouse_IDButton_4")},
        {"IDButton_4", 1, keyLexicon("Joystick_IDButton_4")},
        {"IDButton_9", 0, keyLexicon("Joystick_IDButton_9")},
        {"IDButton_9", 1, keyLexicon("Joystick_IDButton_9")},
        {"IDButton_32", 1, L""},
        {"IDAxis_0", 0, keyLexicon("Mouse_IDAxis_0")},
        {"IDAxis_1", 1, keyLexicon("Joystick_IDAxis_1") + L" +"},
        {"IDAxis_1", 2, keyLexicon("Joystick_IDAxis_1") + L" -"},
        {"IDAxis_3", 0, L""},
        {"IDAxis_3", 2, keyLexicon("Joystick_IDAxis_3") + L" -"},
        {"IDAxis_2", 7, L""},
        {"MWheelDown", 0, keyLexicon("MWheelDown")},
        {"IDKey_0", 0, L"0"},
        {"IDKey_9", 0, L"9"},
        {"Mouse_IDButton_1", 0, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getKeyString(c.word, c.selector), c.text) << c.word << " " << c.selector;
}

TEST(KeyTexts, ModifiersShowTheSystemsNameUpperCasedOrTheirFallback) {
    EXPECT_EQ(getKeyString("IDKey_LeftShift", 0), getKeyString("IDKey_RightShift", 0));
    EXPECT_EQ(getKeyString("IDKey_LeftShift", 0), L"SHIFT");
    // The fallback for Alt is OPTION, so it differs from the ALT that a system name gives below.
    EXPECT_EQ(getKeyString("IDKey_LeftAlt", 0, noName), L"OPTION");
    EXPECT_EQ(getKeyString("IDKey_RightShift", 0, noName), L"SHIFT");
    EXPECT_EQ(getKeyString("IDKey_LeftCtrl", 0, noName), L"CTRL");
    EXPECT_EQ(getKeyString("IDKey_RightAlt", 0, altName), L"ALT");
}

TEST(KeyTexts, LettersShowWhatTheLayoutPrintsOnTheKey) {
    // This stays in scope to the end of the test, and the second slot is laid over it. Locals are
    // destroyed in reverse order, so the inner one goes first.
    ScopedSlot<quor::tal2::io::IInputDeviceManager*> none{quor::tal2::io::inputDeviceManager, nullptr};
    EXPECT_EQ(getKeyString("IDKey_Q", 0), L"Q") << "no keyboard: the letter itself";

    FakeInputDeviceManager devices;
    FakeKeyboard keyboard;
    // The manager holds only a pointer, so the keyboard has to outlive its use there.
    devices.devices[quor::tal2::io::IDFKeyboard] = &keyboard;
    ScopedSlot<quor::tal2::io::IInputDeviceManager*> slot{quor::tal2::io::inputDeviceManager, &devices};
    FakeEventSource source;
    source.layout = {{12, 'a'}};  // the key of scan code 16 (Q on an English board) prints 'a'
    PSL::InstallEventSource(&source);
    // The layout's lower-case 'a' is shown as a capital. W has no entry in the layout and falls
    // back to its own letter.
    EXPECT_EQ(getKeyString("IDKey_Q", 0), L"A");
    EXPECT_EQ(getKeyString("IDKey_W", 0), L"W");
    // The installed source is a local, so it must be taken out before the test ends or a dangling
    // pointer would remain.
    PSL::InstallEventSource(nullptr);
}

TEST(KeyTexts, KeyTextsGiveTheirKeyWordDeviceAndMappingCommand) {
    struct Case {
        const char* keyText;
        const char* word;
        const char* device;
        const char* mapping;
    };
    // The start of the text decides the device, and anything unrecognised, even an empty text or a
    // lone M, counts as keyboard. The prefix is removed only where a rule knows the rest:
    // Mouse_IDAxis_0 becomes IDAxis_0, but Mouse_IDAxis_2 stays whole and is still a mouse text.
    // The wheel is a device of its own yet is mapped with the key command.
    const Case cases[] = {
        {"", "", "IDFKeyboard", "addKeyToTriggerMapping"},
        {"IDKey_A", "IDKey_A", "IDFKeyboard", "addKeyToTriggerMapping"},
        {"MWheelDown", "MWheelDown", "MWheel", "addKeyToTriggerMapping"},
        {"Mouse_IDAxis_0", "IDAxis_0", "IDFMouse", "addButtonToTriggerMapping"},
        {"Mouse_IDAxis_2", "Mouse_IDAxis_2", "IDFMouse", "addButtonToTriggerMapping"},
        {"Mouse_IDButton_2", "IDButton_2", "IDFMouse", "addButtonToTriggerMapping"},
        {"Joystick_IDButton_12", "IDButton_12", "IDFGameController_0", "addButtonToTriggerMapping"},
        {"Joystick_IDAxis_3", "IDAxis_3", "IDFGameController_0", "addButtonToTriggerMapping"},
        {"M", "M", "IDFKeyboard", "addKeyToTriggerMapping"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyWordOf(c.keyText), c.word) << c.keyText;
        EXPECT_EQ(inputDeviceOf(c.keyText), c.device) << c.keyText;
        EXPECT_EQ(mappingOf(c.keyText), c.mapping) << c.keyText;
    }
}

}  // namespace
}  // namespace tarvos::test
