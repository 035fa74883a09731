/*
 * Converts text between Windows-1252, Mac Roman, UTF-8 and wide text, with Unicode as the meeting
 * point. Two constant tables give the characters of the high bytes; narrowing searches the
 * Windows-1252 one backwards, and the byte tables for the in-place Mac conversions come from
 * matching the two. The string functions go character by character and return new text. A
 * character with no place in the target becomes '?'.
 */
#include "platform/mac/Charsets.h"

#include <array>
#include <cstdint>

namespace {

// Windows-1252's bytes 0x80 to 0x9F; 0 where it assigns none. From 0xA0 it is Latin-1.
// clang-format off
constexpr std::uint16_t kWindows1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};
// clang-format on

// Mac OS Roman's bytes 0x80 to 0xFF.
// clang-format off
constexpr std::uint16_t kMacRomanHigh[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};
// clang-format on

// The shell's correspondence differs from the character sets' in a few bytes: some map by look, and some
// that both sets have are left out.
constexpr std::pair<unsigned char, unsigned char> kPCToMacByLook[] = {{0xA4, 0xDB}, {0xAD, 0xF8}, {0xB0, 0xFB}};
// 0xAA does have a Mac Roman match, 0xBB, but listed here it ends as '?', and 0xBB gets no way
// back either.
constexpr unsigned char kPCWithoutMac[] = {0x81, 0x8A, 0x8D, 0x8E, 0x8F, 0x90, 0x9A, 0x9D, 0x9E, 0xA6, 0xAA, 0xB2, 0xB3,
    0xB8, 0xB9, 0xBA, 0xBC, 0xBD, 0xBE, 0xD0, 0xD7, 0xDD, 0xDE, 0xF0, 0xFD, 0xFE};

// For bytes from 0x80: the counterpart, 0 for none.
struct MacTables {
    std::array<unsigned char, 128> pcToMac{};
    std::array<unsigned char, 128> macToPC{};
    // The order matters: matches by character, then the overrides, then the removals, and the
    // reverse table last so that it reflects all three.
    MacTables() {
        for (unsigned pc = 0x80; pc <= 0xFF; ++pc) {
            // An unassigned byte such as 0x81 comes back as its own number, which the Mac table
            // lacks, so its entry stays 0.
            char32_t character = PSL::Windows1252ToUnicode(static_cast<unsigned char>(pc));
            for (unsigned mac = 0x80; mac <= 0xFF; ++mac) {
                if (kMacRomanHigh[mac - 0x80] == character)
                    pcToMac[pc - 0x80] = static_cast<unsigned char>(mac);
            }
        }
        // 0xB0 matches Mac 0xA1 by character; here it becomes 0xFB instead, which leaves 0xA1 with
        // no way back.
        for (auto [pc, mac] : kPCToMacByLook)
            pcToMac[pc - 0x80] = mac;
        for (unsigned char pc : kPCWithoutMac)
            pcToMac[pc - 0x80] = 0;
        // Where two bytes land on one, the later one is the way back.
        for (unsigned pc = 0x80; pc <= 0xFF; ++pc) {
            // Both 0x80 and 0xA4 lead to Mac 0xDB, so 0xDB goes back to 0xA4.
            if (unsigned char mac = pcToMac[pc - 0x80])
                macToPC[mac - 0x80] = static_cast<unsigned char>(pc);
        }
    }
};

// Built on the first call, and once even when threads race for it.
const MacTables& macTables() {
    static const MacTables tables;
    return tables;
}

// One byte becomes one byte, so the length stays; count alone ends the walk, and a zero byte does
// not.
void convertHigh(unsigned char* text, int count, const std::array<unsigned char, 128>& table) {
    if (!text)
        return;
    for (int i = 0; i < count; ++i) {
        if (text[i] < 0x80)
            continue;
        unsigned char to = table[text[i] - 0x80];
        text[i] = to ? to : '?';
    }
}

// The next character of UTF-8 text; U+FFFD for a malformed sequence, of which one byte is taken.
char32_t nextUtf8(std::string_view text, std::size_t& at) {
    // The position must be inside the text. It moves on before any check, so a malformed sequence
    // still makes progress and the caller's loop ends.
    unsigned char lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    // How many bytes are still to come; -1 for a stray continuation byte, for 0xC0 and 0xC1
    // (overlong forms only) and from 0xF5 up (beyond U+10FFFF).
    int length = lead >= 0xF5 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (length < 0 || at + static_cast<std::size_t>(length) > text.size())
        return 0xFFFD;
    // The longer the sequence, the fewer bits its lead carries. E2 82 AC builds up as 0x2, 0x82,
    // 0x20AC.
    char32_t character = lead & (0x3F >> length);
    for (int i = 0; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        // The position still stands just after the lead, so the byte that broke the sequence is
        // read again as a lead of its own.
        if ((next & 0xC0) != 0x80)
            return 0xFFFD;
        character = (character << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (E0 80 80 for 0), values past U+10FFFF and surrogates.
    if (character < kSmallest[length] || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return 0xFFFD;
    at += static_cast<std::size_t>(length);
    return character;
}

}  // namespace

char32_t PSL::Windows1252ToUnicode(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    std::uint16_t character = kWindows1252High[byte - 0x80];
    return character ? character : byte;
}

char32_t PSL::MacRomanToUnicode(unsigned char byte) { return byte < 0x80 ? byte : kMacRomanHigh[byte - 0x80]; }

// U+20AC is found at 0x80 and U+0081 at its own number, but U+0080 gives '?', since byte 0x80
// means another character.
unsigned char PSL::UnicodeToWindows1252(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    for (unsigned byte = 0x80; byte < 0xA0; ++byte) {
        if (Windows1252ToUnicode(static_cast<unsigned char>(byte)) == character)
            return static_cast<unsigned char>(byte);
    }
    return '?';
}

std::string PSL::Utf8ToWindows1252(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();)
        text += static_cast<char>(UnicodeToWindows1252(nextUtf8(utf8, at)));
    return text;
}

std::wstring PSL::WidenWindows1252(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (char c : text)
        wide += static_cast<wchar_t>(Windows1252ToUnicode(static_cast<unsigned char>(c)));
    return wide;
}

// Three bytes are enough, as the highest character in the table is U+2122. 0xE9 becomes C3 A9, and
// 0x80 becomes E2 82 AC.
std::string PSL::Windows1252ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (char c : text) {
        char32_t u = Windows1252ToUnicode(static_cast<unsigned char>(c));
        if (u < 0x80) {
            utf8 += static_cast<char>(u);
        } else if (u < 0x800) {
            utf8 += static_cast<char>(0xC0 | (u >> 6));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (u >> 12));
            utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return utf8;
}

void PCToMacASCII(unsigned char* text, int count) { convertHigh(text, count, macTables().pcToMac); }

void MacToPCASCII(unsigned char* text, int count) { convertHigh(text, count, macTables().macToPC); }
