/*
 * Pins down the exact results of the Windows-style C runtime and socket calls on this platform:
 * string comparison and conversion, little-endian file output, bitmap headers and error codes.
 * Most tests compare literal results or walk a table of cases. The file output tests go through
 * writtenBytes, which reads back what a writer left on disk. The socket tests use errno as the
 * channel for errors, so a test sets it, or makes a call fail, right before it asks for the code.
 */
#include "platform/mac/CRuntime.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct CompareCase {
    const char* a;
    const char* b;
    int expected;
};

TEST(CRuntimeStrings, StricmpFoldsAsciiAndComparesHighBytesAsSigned) {
    // The result is exactly -1, 0 or 1, not a difference. "Z" against "_" shows the direction of
    // folding: as 'z' (0x7A) it orders after '_' (0x5F), while unfolded 'Z' (0x5A) would order
    // before it.
    const CompareCase cases[] = {
        {"ABC", "abd", -1}, {"abc", "ABC", 0}, {"Z", "_", 1}, {"a", "ab", -1}, {"ab", "a", 1},
        {"abc\xE9", "abc", -1},  // 0xE9 is negative, so it orders before the terminator
        {"\xC0", "A", -1},       // high bytes are not folded
        {"", "", 0},
    };
    for (const CompareCase& c : cases)
        EXPECT_EQ(stricmp(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(CRuntimeStrings, StrnicmpStopsAfterN) {
    // The first difference is at index 3, so a limit of 3 does not reach it and a limit of 4 does.
    EXPECT_EQ(strnicmp("abcX", "ABCY", 3), 0);
    EXPECT_EQ(strnicmp("abcX", "ABCY", 4), -1);
    // A limit beyond the end is harmless: the comparison stops at the terminator.
    EXPECT_EQ(strnicmp("ab", "ab", 10), 0);
    EXPECT_EQ(strnicmp("x", "y", 0), 0);
}

TEST(CRuntimeStrings, WideCompareReturnsDifferenceAndFoldsOnlyBelow256) {
    EXPECT_EQ(_wcsicmp(L"ABC", L"abc"), 0);
    // Unlike stricmp, this returns the difference of the folded characters, here -2.
    EXPECT_EQ(_wcsicmp(L"ABC", L"abe"), 'c' - 'e');
    EXPECT_LT(_wcsicmp(L"a", L"ab"), 0);
    // These two are the capital and small form of one letter, yet they stay different because
    // folding ends below 256.
    EXPECT_NE(_wcsicmp(L"\u0100", L"\u0101"), 0);
}

TEST(CRuntimeStrings, InPlaceCaseAndReverse) {
    // The literal is split because "\xE99" would be read as a single hexadecimal escape. The byte
    // 0xE9 must come through both case conversions unchanged.
    char text[] = "aBz\xE9" "9";
    EXPECT_STREQ(strupr(text), "ABZ\xE9" "9");
    EXPECT_STREQ(strlwr(text), "abz\xE9" "9");
    char word[] = "abcd";
    EXPECT_STREQ(strrev(word), "dcba");
    char empty[] = "";
    EXPECT_STREQ(strrev(empty), "");
}

TEST(CRuntimeStrings, ItoaFormatsInAnyRadix) {
    struct Case {
        int value;
        int radix;
        // INT_MIN has no positive counterpart in an int, so negating it before taking the digits
        // would overflow. A radix of 1 gives empty text, but the buffer is still returned.
        const char* text;
    } cases[] = {
        {-255, 16, "-FF"}, {0, 10, "0"}, {5, 2, "101"}, {35, 36, "Z"}, {INT_MIN, 10, "-2147483648"},
        {INT_MAX, 16, "7FFFFFFF"}, {12, 1, ""},
    };
    for (const Case& c : cases) {
        // The longest possible result is a negative number in radix 2: a sign, 32 digits and the
        // terminator, 34 bytes.
        char buffer[40];
        EXPECT_EQ(itoa(c.value, buffer, c.radix), buffer);
        EXPECT_STREQ(buffer, c.text) << c.value << " radix " << c.radix;
    }
}

TEST(CRuntimeStrings, FiniteRejectsInfinityAndNan) {
    EXPECT_EQ(_finite(1.0), 1);
    EXPECT_EQ(_finite(-DBL_MAX), 1);
    EXPECT_EQ(_finite(HUGE_VAL), 0);
    EXPECT_EQ(_finite(-HUGE_VAL), 0);
    EXPECT_EQ(_finite(std::nan("")), 0);
}

TEST(CRuntimeStrings, StristrFindsPatternIgnoringCase) {
    const char* line = "\"/Apps/Game\" +Restart 1 +joinServer 10.0.0.1";
    // The quoted path takes 12 characters and the blank one more, so the match starts at offset
    // 13.
    EXPECT_EQ(stristr(line, "+restart 1"), line + 13);
    EXPECT_EQ(stristr(line, ""), line);
    EXPECT_EQ(stristr(line, "+restart 2"), nullptr);
    EXPECT_EQ(stristr("ab", "abc"), nullptr);
}

TEST(CRuntimeStrings, PascalStringsRoundTripAndLongTextIsCut) {
    char text[8] = "hello";
    // The conversion is done in place: the length byte 5 takes index 0 and the text moves up by
    // one, into the room of the old terminator.
    c2pstr(text);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 5);
    EXPECT_EQ(std::memcmp(text + 1, "hello", 5), 0);
    p2cstr(reinterpret_cast<unsigned char*>(text));
    EXPECT_STREQ(text, "hello");

    std::string longText(300, 'x');
    std::vector<char> buffer(longText.begin(), longText.end());
    // The length must fit one byte, so 300 characters are recorded as 255.
    buffer.push_back('\0');
    c2pstr(buffer.data());
    EXPECT_EQ(static_cast<unsigned char>(buffer[0]), 255);
}

TEST(CRuntimeStrings, NumVersionText) {
    struct Case {
        NumVersion v;
        const char* text;
    } cases[] = {
        {{0x10, 0x20, 0, 0}, "10.2"}, {{0x03, 0x40, 0, 0}, "3.4"}, {{0x04, 0x00, 0, 0}, "4.0"},
        {{0x01, 0x23, 0x80, 0}, "1.2.3"},
    };
    // The digits are read as hexadecimal halves: 0x10 prints as 10, not 16. The second byte holds
    // two numbers, so 0x23 gives ".2.3", and its low half is left out when zero, so 0x40 gives
    // ".4".
    for (const Case& c : cases) {
        char out[16];
        NumVersion2Str(c.v, out);
        EXPECT_STREQ(out, c.text);
    }
}

TEST(CRuntimeStrings, WideningConversions) {
    const UniChar in[] = {'A', 0x00E9, 0x20AC, 0};
    // Filled with ones so that the terminator has to come from the call; three characters and the
    // terminator use all four places.
    wchar_t out[4] = {1, 1, 1, 1};
    EXPECT_EQ(strcpyUniChartoW(out, in), out);
    EXPECT_EQ(std::wstring(out), std::wstring(L"A\u00E9\u20AC"));

    wchar_t roman[8];
    strcpyAtoW(roman, "A\x8E\xDB\xF0");  // e acute, euro sign, the Apple logo's private code point
    EXPECT_EQ(std::wstring(roman), std::wstring(L"A\u00E9\u20AC\uF8FF"));

    // A null on either side leaves the target as it was, so the 'A' from the conversion above is
    // still there.
    strcpyAtoW(nullptr, "x");
    strcpyAtoW(roman, nullptr);
    EXPECT_EQ(roman[0], L'A');

    std::string longText(1500, 'y');
    // The buffer holds no terminator of its own, so the length found below proves that the call
    // wrote one after 1023 characters.
    std::vector<wchar_t> wide(1500, L'?');
    strcpyAtoW(wide.data(), longText.c_str());
    EXPECT_EQ(std::wcslen(wide.data()), 1023u);
}

// Runs one writer on a new file and returns the bytes it left there. The expected number is the
// count of items the writer reports, as with fwrite, not a count of bytes.
std::string writtenBytes(const tarvos::test::TempDir& dir, const char* name,
                         const std::function<std::size_t(std::FILE*)>& write, std::size_t expected) {
    std::FILE* file = std::fopen(dir.file(name).c_str(), "wb");
    EXPECT_NE(file, nullptr);
    EXPECT_EQ(write(file), expected);
    // Closing flushes the buffered bytes, so it must come before the file is read back.
    std::fclose(file);
    return dir.read(name);
}

TEST(CRuntimeByteOrder, WritersProduceLittleEndianBytes) {
    tarvos::test::TempDir dir;
    int value = 0x11223344;
    EXPECT_EQ(writtenBytes(dir, "int", [&](std::FILE* f) { return fwrite_swap_int(&value, 4, 1, f); }, 1),
              std::string("\x44\x33\x22\x11", 4));
    unsigned short half = 0xA1B2;
    EXPECT_EQ(writtenBytes(dir, "short", [&](std::FILE* f) { return fwrite_swap_ushort(&half, 2, 1, f); }, 1),
              std::string("\xB2\xA1", 2));
    // Each element is swapped on its own and the order of the elements stays. The expected string
    // is given its length because it contains zero bytes.
    unsigned int values[2] = {1, 0x01020304};
    EXPECT_EQ(writtenBytes(dir, "array", [&](std::FILE* f) { return fwrite_swap_uint_array(values, 4, 2, f); }, 2),
              std::string("\x01\0\0\0\x04\x03\x02\x01", 8));
    // A size and count larger than the one value write nothing rather than read past it.
    EXPECT_EQ(writtenBytes(dir, "over", [&](std::FILE* f) { return fwrite_swap_int(&value, 4, 2, f); }, 0), "");
}

TEST(CRuntimeByteOrder, BitmapHeadersReadFromFileBytes) {
    const unsigned char fileBytes[14] = {'B', 'M', 0x36, 0x10, 0, 0, 1, 0, 2, 0, 0x36, 0, 0, 0};
    // Packed fields are copied (unary +) before comparing: gtest would bind misaligned references.
    BITMAPFILEHEADER file;
    // The copy relies on the structure being packed to 14 bytes; padding would shift the later
    // fields and read past the array.
    std::memcpy(&file, fileBytes, sizeof file);
    SwapBMPFileHeader(&file);
    EXPECT_EQ(+file.bfType, 0x4D42);
    EXPECT_EQ(+file.bfSize, 0x1036u);
    EXPECT_EQ(+file.bfReserved1, 1);
    EXPECT_EQ(+file.bfReserved2, 2);
    EXPECT_EQ(+file.bfOffBits, 0x36u);

    // The width bytes FE FF FF FF are 0xFFFFFFFE, which must read as -2 in a signed field.
    unsigned char infoBytes[40] = {40, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 8, 0, 0, 0, 1, 0, 24, 0};
    infoBytes[36] = 7;  // biClrImportant
    BITMAPINFOHEADER info;
    std::memcpy(&info, infoBytes, sizeof info);
    SwapBMPInfoHeader(&info);
    EXPECT_EQ(+info.biSize, 40u);
    EXPECT_EQ(+info.biWidth, -2);
    EXPECT_EQ(+info.biHeight, 8);
    EXPECT_EQ(+info.biPlanes, 1);
    EXPECT_EQ(+info.biBitCount, 24);
    EXPECT_EQ(+info.biClrImportant, 7u);
}

TEST(CRuntimeSockets, LastErrorMapsErrnoNamesToWinsockCodes) {
    const struct {
        int error;
        int code;
    } cases[] = {
        {0, 0},
        {EWOULDBLOCK, 10035},
        {EAGAIN, 10035},
        {EINPROGRESS, 10035},
        {EALREADY, 10037},
        {ENOTSOCK, 10038},
        {EMSGSIZE, 10040},
        {EADDRINUSE, 10048},
        {ECONNRESET, 10054},
        {ETIMEDOUT, 10060},
        {ECONNREFUSED, 10061},
        {EHOSTUNREACH, 10065},
        // A broken pipe is the peer's reset, and no failure reads as "try again".
        {EPIPE, 10054},
        {EINTR, 10004},
        {EBADF, 10009},
        {EACCES, 10013},
        {EPERM, 10013},
        {EFAULT, 10014},
        {EINVAL, 10022},
        {EMFILE, 10024},
        {ENFILE, 10024},
        {ENOMEM, 8},
        {EPROTO, 10107},
        {EIO, 10107},
    };
    for (const auto& c : cases) {
        // Set right before the query, since other library calls may change errno.
        errno = c.error;
        EXPECT_EQ(WSAGetLastError(), c.code) << "errno " << c.error;
    }
    errno = ECONNRESET;
    // Setting the last error to 0 does not clear it: the query still answers from errno.
    WSASetLastError(0);
    EXPECT_EQ(WSAGetLastError(), 10054);
}

TEST(CRuntimeSockets, StartupFillsTheRecord) {
    WSADATA data{};
    EXPECT_EQ(WSAStartup(0x0202, &data), 0);
    EXPECT_EQ(data.wVersion, 0x0202);
    EXPECT_EQ(data.wHighVersion, 0x0202);
    EXPECT_STREQ(data.szDescription, "MacOS X Sockets");
    EXPECT_EQ(data.szSystemStatus[0], '\0');
    EXPECT_EQ(data.iMaxSockets, 255);
    EXPECT_EQ(data.iMaxUdpDg, 255);
    EXPECT_EQ(WSACleanup(), 0);
}

TEST(CRuntimeSockets, IoctlsocketTranslatesWinsockCommands) {
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    ASSERT_EQ(write(pair[1], "12345", 5), 5);

    // All bits are set beforehand, so a call that stored just an int into a wider long would leave
    // high bits behind and fail the comparison.
    unsigned long pending = ~0UL;
    EXPECT_EQ(ioctlsocket(pair[0], WSA_FIONREAD, &pending), 0);
    EXPECT_EQ(pending, 5u);

    unsigned long nonBlocking = 1;
    EXPECT_EQ(ioctlsocket(pair[1], WSA_FIONBIO, &nonBlocking), 0);
    char buffer[8];
    // Nothing was written towards this end, so the read has no data. It returns at once only
    // because the socket no longer blocks; otherwise the test would hang here.
    EXPECT_EQ(read(pair[1], buffer, sizeof buffer), -1);
    EXPECT_EQ(WSAGetLastError(), 10035);

    unsigned long unused = 0;
    // A command code outside the two used above is refused rather than handed through as a
    // success.
    EXPECT_EQ(ioctlsocket(pair[0], 0x1234, &unused), -1);
    EXPECT_EQ(closesocket(pair[0]), 0);
    EXPECT_EQ(closesocket(pair[1]), 0);
}

}  // namespace
