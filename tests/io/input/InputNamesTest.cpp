#include "io/api/InputNames.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quor::tal2::io {
namespace {

template <class T>
long long readAs(const std::string& text) {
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
    const WordCase cases[] = {{"IDFNone", 0}, {"IDFMouse", 1}, {"IDFKeyboard", 2}, {"IDFGameController_0", 4},
        {"IDFGameController_3", 32}, {"IDFGameController_7", 512}, {"IDFGameController_8", 0}, {"IDFAll", 0xffffffffLL},
        {"idfmouse", 0}, {"IDFMouse2", 0}};
    for (const WordCase& c : cases)
        EXPECT_EQ(readAs<InputDeviceFlags>(c.word), c.value) << c.word;
}

TEST(InputNames, AxesAndButtons) {
    const WordCase axes[] = {{"IDAxis_0", 0}, {"IDAxis_2", 2}, {"IDAxis_15", 15}, {"IDAxis_16", 0}, {"IDAxis_02", 0},
        {"IDAxis_", 0}, {"IDAxis_x", 0}};
    for (const WordCase& c : axes)
        EXPECT_EQ(readAs<InputDeviceAxes>(c.word), c.value) << c.word;
    const WordCase buttons[] = {{"IDButton_0", 1}, {"IDButton_15", 32768}, {"IDButton_16", 65536},
        {"IDButton_31", 0x80000000LL}, {"IDButton_32", 0}, {"IDButton_-1", 0}, {"Button_1", 0}};
    for (const WordCase& c : buttons)
        EXPECT_EQ(readAs<InputDeviceButtons>(c.word), c.value) << c.word;
}

TEST(InputNames, KeysResolveToScanCodes) {
    const WordCase cases[] = {{"IDKey_Escape", 0x01}, {"IDKey_0", 0x0b}, {"IDKey_Grave", 0x29},
        {"IDKey_Capital", 0x3a}, {"IDKey_F5", 63}, {"IDKey_f5", 63}, {"IDKey_F10", 0x44}, {"IDKey_f15", 0x66},
        {"IDKey_OEM_102", 0x56}, {"IDKey_NumpadEnter", 0x9c}, {"IDKey_ArrowUp", 0xc8}, {"IDKey_Pause", 0xc5},
        {"IDKey_MediaSelect", 0xed}, {"IDKey_Unknown", 255}, {"idkey_f5", 255}, {"IDKEY_F5", 255},
        {"IDKey_escape", 255}, {"IDKey_", 255}, {"Escape", 255}};
    for (const WordCase& c : cases)
        EXPECT_EQ(readAs<InputDeviceKeys>(c.word), c.value) << c.word;
}

TEST(InputNames, AnEmptyStreamLeavesTheDefaultAndFails) {
    std::istringstream empty;
    InputDeviceKeys key = IDKey_Escape;
    empty >> key;
    EXPECT_EQ(key, IDKey_Unknown);
    EXPECT_TRUE(empty.fail());
    std::istringstream blank("   ");
    InputDeviceFlags flags = IDFAll;
    blank >> flags;
    EXPECT_EQ(flags, IDFNone);
    EXPECT_TRUE(blank.fail());
}

TEST(InputNames, ReadOneWordAtATime) {
    std::istringstream in("IDFMouse IDAxis_3 IDButton_1 IDKey_Q");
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
