#include "platform/mac/Charsets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

unsigned char toMac(unsigned char pc) {
    PCToMacASCII(&pc, 1);
    return pc;
}

unsigned char toPC(unsigned char mac) {
    MacToPCASCII(&mac, 1);
    return mac;
}

TEST(Windows1252MacRoman, ConvertsByteByByteWithTheShellsDifferences) {
    struct Case {
        unsigned char pc;
        unsigned char mac;
        unsigned char back;  // where the Mac byte converts back to
    };
    const Case cases[] = {
        {'A', 'A', 'A'},     // below 0x80 unchanged
        {0xE9, 0x8E, 0xE9},  // e acute
        {0x80, 0xDB, 0xA4},  // the euro sign lands where the currency sign does, which is the way back
        {0xA4, 0xDB, 0xA4}, {0xAD, 0xF8, 0xAF},  // the soft hyphen shares the macron's byte
        {0xB0, 0xFB, 0xB0},                      // the degree sign takes the ring's byte
        {0x8A, '?', '?'},                        // S caron: no Mac Roman byte
        {0xAA, '?', '?'},                        // listed without one although both sets have it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pc));
        EXPECT_EQ(toMac(c.pc), c.mac);
        if (c.mac != '?') {
            EXPECT_EQ(toPC(c.mac), c.back);
        }
    }
    EXPECT_EQ(toPC(0xA1), '?');  // the Mac's degree sign: no byte lands there
}

TEST(Windows1252MacRoman, ConvertsTextInPlace) {
    unsigned char text[] = {'x', 0xE9, 0x8A, 0xB0, 0};
    PCToMacASCII(text, 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text)), "x\x8E?\xFB");
    MacToPCASCII(text, 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text)), "x\xE9?\xB0");
    PCToMacASCII(nullptr, 3);
}

TEST(Utf8ToWindows1252, MapsEachCharacterOrGivesAQuestionMark) {
    struct Case {
        const char* utf8;
        const char* narrow;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\xC3\xA9\xE2\x82\xAC", "\xE9\x80"},  // U+00E9 U+20AC
        {"\xC4\x80", "?"},                     // U+0100
        {"\xF0\x9F\x98\x80!", "?!"},           // outside the basic plane
        {"\xC3", "?"},                         // cut short
        {"\xC0\xAF", "??"},                    // overlong
        {"\xED\xA0\x80", "???"},               // a surrogate
        {"\xE2\x80", "??"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PSL::Utf8ToWindows1252(c.utf8), c.narrow) << c.utf8;
}

TEST(WidenWindows1252, WidensThroughTheTableAndNarrowsBack) {
    EXPECT_EQ(PSL::WidenWindows1252("\xE9\x80"
                                    "a"),
        std::wstring({0x00E9, 0x20AC, L'a'}));
    for (unsigned byte = 1; byte < 256; ++byte) {
        char32_t wide = PSL::Windows1252ToUnicode(static_cast<unsigned char>(byte));
        EXPECT_EQ(PSL::UnicodeToWindows1252(wide), byte);
    }
}

}  // namespace
