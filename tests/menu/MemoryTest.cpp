#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "menu/Memory.h"

namespace quor::vyne {
namespace {

TEST(MenuStrings, DuplicatesAndComparisons) {
    char* empty = Memory::stringDuplicate("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], 0);
    Memory::stringDelete(empty);
    EXPECT_EQ(empty, nullptr);
    Memory::stringDelete(empty);
    const wchar_t nothing[] = {0};
    EXPECT_EQ(Memory::wstringDuplicate(nothing), nullptr);
    EXPECT_LT(Memory::stringCompare("B", "a"), 0);
    EXPECT_EQ(Memory::stringCompareNcs("abc", "ABC"), 0);
}

TEST(MenuStrings, WideningGoesThroughWindows1252) {
    const char text[] = {'\x80', '\xe9', 'A', 0};
    wchar_t wide[4];
    EXPECT_EQ(Memory::stringCopy(wide, text), 3);
    EXPECT_EQ(wide[0], 0x20AC);
    EXPECT_EQ(wide[1], 233);
    EXPECT_EQ(wide[2], L'A');
    EXPECT_EQ(wide[3], 0);
}

TEST(MenuStrings, WideTextToFloatUsesAtMost63Characters) {
    EXPECT_FLOAT_EQ(Memory::wstringToFloat(L"3.25"), 3.25f);
    std::wstring digits(80, L'1');
    const float expected = std::strtof(std::string(63, '1').c_str(), nullptr);
    EXPECT_FLOAT_EQ(Memory::wstringToFloat(digits.c_str()), expected);
}

TEST(MenuStrings, FloatToStringTruncatesAndSaturates) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {12.5f, 3, "12.500"},
        {2.999f, 2, "2.99"},
        {0.5f, 0, "0"},
        {-1.25f, 1, "-1.2"},
        {3e9f, 3, "2147483647.000"},
        {-std::numeric_limits<float>::infinity(), 2, "-2147483647.00"},
        {std::numeric_limits<float>::quiet_NaN(), 3, "0.000"},
        {1.5f, -1, "1."},
    };
    for (const Case& c : cases) {
        char buffer[64];
        const int n = Memory::floatToString(c.value, c.decimals, buffer);
        EXPECT_STREQ(buffer, c.text) << c.value << " with " << c.decimals;
        EXPECT_EQ(n, static_cast<int>(std::string(c.text).size()));
    }
}

}  // namespace
}  // namespace quor::vyne
