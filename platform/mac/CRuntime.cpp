/*
 * Supplies C runtime, Pascal string and Winsock calls on top of the POSIX and standard C
 * libraries. The case-insensitive byte routines share one ASCII fold, and the file writers and
 * bitmap header routines build little-endian data by shifting, so their results do not depend on
 * the host's byte order. The socket calls keep no error state of their own: the last error is read
 * from errno and translated when asked for.
 */
#include "platform/mac/CRuntime.h"

#include "platform/mac/Charsets.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <cwctype>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Folds A to Z alone, whatever the locale; other values pass unchanged.
int foldAscii(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Compares at most n bytes (n < 0: unlimited) after folding; bytes compare as signed values.
int compareFolded(const char* a, const char* b, long n) {
    // A negative n counts away from zero, leaving a difference or the terminator to end the loop.
    // Byte 0xE9 reads as -23 and so sorts before 'a'.
    for (; n != 0; ++a, ++b, --n) {
        int ca = foldAscii(static_cast<signed char>(*a));
        int cb = foldAscii(static_cast<signed char>(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Both characters are equal here, so one test finds the end of both strings.
        if (ca == 0)
            break;
    }
    return 0;
}

// Writes the low `bytes` bytes of value, least significant first, as one fwrite(size, count).
std::size_t writeLittleEndian(std::uint32_t value, std::size_t bytes, std::size_t size, std::size_t count,
    std::FILE* file) {
    // With bytes 2, value 0x0102 is laid out as 02 01. The limit below divides rather than
    // multiplies, so a huge size and count cannot overflow past it.
    unsigned char buffer[4];
    for (std::size_t i = 0; i < bytes; ++i)
        buffer[i] = static_cast<unsigned char>(value >> (8 * i));
    // size * count must describe this one value; anything larger would read past it.
    if (size == 0 || count > bytes / size)
        return 0;
    return std::fwrite(buffer, size, count, file);
}

// Reads the field at base + offset as a little-endian number and stores it back in host order. The
// headers are packed, so fields are reached by offset and copied, never referenced.
void fieldFromLittleEndian(void* base, std::size_t offset, std::size_t size) {
    unsigned char* field = static_cast<unsigned char*>(base) + offset;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(field[i]) << (8 * i);
    // Any size but 2 is stored as 4 bytes, so fields must be 2 or 4 bytes long. Narrowing to 16
    // bits first makes the copy take the right half on either byte order.
    if (size == 2) {
        std::uint16_t half = static_cast<std::uint16_t>(value);
        std::memcpy(field, &half, 2);
    } else {
        std::memcpy(field, &value, 4);
    }
}

// Offset and size come from the header type itself; sizeof does not evaluate its operand, so the
// null pointer is not followed.
#define FIELD_FROM_LE(header, type, name) \
    fieldFromLittleEndian(header, offsetof(type, name), sizeof(static_cast<type*>(nullptr)->name))

// Linux errno names to the Winsock codes of the same names. Only a call that would block reads as
// WSAEWOULDBLOCK (Winsock's non-blocking connect says so too): callers retry on it, so any other error
// mapped there would be retried for ever.
int winsockError(int error) {
    switch (error) {
    case 0:
        return 0;
    // EAGAIN and EWOULDBLOCK may be the same number, and two equal case labels would not compile.
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EINPROGRESS:
        return WSAEWOULDBLOCK;
    case ENOMEM:
        return WSA_NOT_ENOUGH_MEMORY;
    case EINTR:
        return 10004;
    case EBADF:
        return 10009;
    case EACCES:
    case EPERM:
        return 10013;
    case EFAULT:
        return 10014;
    case EINVAL:
        return 10022;
    case EMFILE:
    case ENFILE:
        return 10024;
    case EALREADY: return 10037;
    case ENOTSOCK: return 10038;
    case EDESTADDRREQ: return 10039;
    case EMSGSIZE: return 10040;
    case EPROTOTYPE: return 10041;
    case ENOPROTOOPT: return 10042;
    case EPROTONOSUPPORT: return 10043;
    case ESOCKTNOSUPPORT: return 10044;
    case EOPNOTSUPP: return 10045;
    case EPFNOSUPPORT: return 10046;
    case EAFNOSUPPORT: return 10047;
    case EADDRINUSE: return 10048;
    case EADDRNOTAVAIL: return 10049;
    case ENETDOWN: return 10050;
    case ENETUNREACH: return 10051;
    case ENETRESET: return 10052;
    case ECONNABORTED: return 10053;
    case ECONNRESET:
    case EPIPE:
        return WSAECONNRESET;  // Winsock has no broken pipe: a send after the peer's reset
    case ENOBUFS: return 10055;
    case EISCONN: return 10056;
    case ENOTCONN: return 10057;
    case ESHUTDOWN: return 10058;
    case ETOOMANYREFS: return 10059;
    case ETIMEDOUT: return 10060;
    case ECONNREFUSED: return 10061;
    case ELOOP: return 10062;
    case ENAMETOOLONG: return 10063;
    case EHOSTDOWN: return 10064;
    case EHOSTUNREACH: return 10065;
    case ENOTEMPTY: return 10066;
    case EUSERS: return 10068;
    case EDQUOT: return 10069;
    case ESTALE: return 10070;
    case EREMOTE: return 10071;
    default:
        return WSASYSCALLFAILURE;
    }
}

}  // namespace

extern "C" {

int stricmp(const char* a, const char* b) { return compareFolded(a, b, -1); }

// A negative n has to be caught here, since compareFolded takes it as unlimited.
int strnicmp(const char* a, const char* b, int n) { return n <= 0 ? 0 : compareFolded(a, b, n); }

// Lowers characters below 256 by the current locale and compares higher ones as they are. The
// result is the difference of the codes: 'a' against 'C' gives 97 - 99 = -2.
int _wcsicmp(const wchar_t* a, const wchar_t* b) {
    for (;; ++a, ++b) {
        wchar_t ca = *a < 256 ? static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*a))) : *a;
        wchar_t cb = *b < 256 ? static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*b))) : *b;
        if (ca != cb)
            return static_cast<int>(ca) - static_cast<int>(cb);
        if (ca == 0)
            return 0;
    }
}

// Swaps in place from both ends; the middle character of an odd length stays put.
char* strrev(char* s) {
    std::size_t n = std::strlen(s);
    for (std::size_t i = 0; i < n / 2; ++i) {
        char c = s[i];
        s[i] = s[n - 1 - i];
        s[n - 1 - i] = c;
    }
    return s;
}

char* strupr(char* s) {
    for (char* p = s; *p; ++p)
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    return s;
}

char* strlwr(char* s) {
    for (char* p = s; *p; ++p)
        *p = static_cast<char>(foldAscii(*p));
    return s;
}

// Writes the digits lowest first and the sign last, then reverses: -255 in radix 16 is built as
// "FF-" and becomes "-FF". A radix outside 2 to 36 gives an empty string. The longest result,
// INT_MIN in radix 2, needs 34 bytes with sign and terminator.
char* itoa(int value, char* buffer, int radix) {
    char* p = buffer;
    if (radix >= 2 && radix <= 36) {
        // The magnitude in unsigned arithmetic, so that INT_MIN has one too.
        unsigned int magnitude = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
        // The test comes after the first digit, so zero still yields "0".
        do {
            unsigned int digit = magnitude % static_cast<unsigned int>(radix);
            *p++ = static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
            magnitude /= static_cast<unsigned int>(radix);
        } while (magnitude != 0);
        if (value < 0)
            *p++ = '-';
    }
    *p = '\0';
    return strrev(buffer);
}

int _finite(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    // An exponent with all its bits set marks an infinity or a NaN.
    return (bits & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL ? 0 : 1;
}

char* stristr(const char* text, const char* pattern) {
    std::size_t n = std::strlen(pattern);
    for (const char* p = text;; ++p) {
        // Comparing before the end test lets an empty pattern match at once, even in an empty
        // text. Near the end of the text its terminator differs from the pattern's next character,
        // which stops the comparison there.
        if (compareFolded(p, pattern, static_cast<long>(n)) == 0)
            return const_cast<char*>(p);
        if (*p == '\0')
            return nullptr;
    }
}

// Puts the length in the first byte and drops the terminator: "abc" becomes 3, a, b, c in the same
// four bytes. Text past 255 characters is left out, as the length has one byte.
char* c2pstr(char* s) {
    std::size_t n = std::strlen(s);
    if (n > 255)
        n = 255;
    std::memmove(s + 1, s, n);
    s[0] = static_cast<char>(n);
    return s;
}

// The inverse of c2pstr in the same storage: the byte freed by moving the text down takes the
// terminator.
unsigned char* p2cstr(unsigned char* s) {
    std::size_t n = s[0];
    std::memmove(s, s + 1, n);
    s[n] = 0;
    return s;
}

// Each half byte is one decimal digit: 0x10 and 0x25 give "10.2.5", 0x10 and 0x20 give "10.2".
// With decimal digits, out needs at most 7 bytes.
void NumVersion2Str(NumVersion v, char* out) {
    int tens = v.majorRev >> 4, ones = v.majorRev & 0xF;
    int minor = v.minorAndBugRev >> 4, bugFix = v.minorAndBugRev & 0xF;
    if (tens != 0)
        *out++ = static_cast<char>('0' + tens);
    *out++ = static_cast<char>('0' + ones);
    *out++ = '.';
    *out++ = static_cast<char>('0' + minor);
    if (bugFix != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + bugFix);
    }
    *out = '\0';
}

// Widens unit by unit, terminator included; a surrogate pair stays two elements.
wchar_t* strcpyUniChartoW(wchar_t* out, const UniChar* in) {
    wchar_t* p = out;
    do {
        *p++ = static_cast<wchar_t>(*in);
    } while (*in++ != 0);
    return out;
}

void strcpyAtoW(wchar_t* out, const char* in) {
    if (!out || !in)
        return;
    // Stops after 1023 characters, so out needs at most 1024 elements and longer text is cut.
    for (int i = 0; i < 1023 && in[i] != '\0'; ++i) {
        // As unsigned, bytes from 0x80 up reach the Mac Roman lookup instead of turning negative.
        unsigned char c = static_cast<unsigned char>(in[i]);
        *out++ = c < 0x80 ? static_cast<wchar_t>(c) : static_cast<wchar_t>(PSL::MacRomanToUnicode(c));
    }
    *out = L'\0';
}

std::size_t fwrite_swap_int(const int* value, std::size_t size, std::size_t count, std::FILE* file) {
    return writeLittleEndian(static_cast<std::uint32_t>(*value), 4, size, count, file);
}

std::size_t fwrite_swap_ushort(const unsigned short* value, std::size_t size, std::size_t count, std::FILE* file) {
    return writeLittleEndian(*value, 2, size, count, file);
}

std::size_t fwrite_swap_uint_array(const unsigned int* values, std::size_t size, std::size_t count, std::FILE* file) {
    // Counts 4-byte values: size 4 and count 3 give 12 / 4 = 3. The first failed write ends the
    // loop, so the result is how many values went out.
    std::size_t n = size * count / 4;
    std::size_t written = 0;
    for (; written < n; ++written)
        if (writeLittleEndian(values[written], 4, 4, 1, file) != 1)
            break;
    return written;
}

// Meant for a header just read as raw bytes. On a little-endian host the fields come out
// unchanged; on a big-endian one a second call would reverse them again.
void SwapBMPFileHeader(BITMAPFILEHEADER* h) {
    FIELD_FROM_LE(h, BITMAPFILEHEADER, bfType);
    FIELD_FROM_LE(h, BITMAPFILEHEADER, bfSize);
    FIELD_FROM_LE(h, BITMAPFILEHEADER, bfReserved1);
    FIELD_FROM_LE(h, BITMAPFILEHEADER, bfReserved2);
    FIELD_FROM_LE(h, BITMAPFILEHEADER, bfOffBits);
}

void SwapBMPInfoHeader(BITMAPINFOHEADER* h) {
    FIELD_FROM_LE(h, BITMAPINFOHEADER, biSize);
    FIELD_FROM_LE(h, BITMAPINFOHEADER, biWidth);
    FIELD_FROM_LE(h, BITMAPINFOHEADER, biHeight);
    FIELD_FROM_LE(h, BITMAPINFOHEADER, biPlanes);
    FIELD_FROM_LE(h, BITMAPINFOHEADER, biBitCount);
    FIELD_FROM_LE(h, BITMAPINFOHEADER, biCompression);
    FIELD_FROM_LE(h, BITMAPINFOHEADER, biSizeImage);
    FIELD_FROM_LE(h, BITMAPINFOHEADER, biXPelsPerMeter);
    FIELD_FROM_LE(h, BITMAPINFOHEADER, biYPelsPerMeter);
    FIELD_FROM_LE(h, BITMAPINFOHEADER, biClrUsed);
    FIELD_FROM_LE(h, BITMAPINFOHEADER, biClrImportant);
}

int closesocket(int s) { return close(s); }

int ioctlsocket(int s, long cmd, unsigned long* arg) {
    // Compare the low 32 bits: callers may hold the command sign-extended.
    unsigned long command = static_cast<unsigned long>(cmd) & 0xFFFFFFFFUL;
    // The host's requests take and give an int, not an unsigned long.
    int value = arg ? static_cast<int>(*arg) : 0;
    // A null arg is passed on as null; otherwise the request works on the local int, not the
    // caller's wider variable.
    int* request = arg ? &value : nullptr;
    int result;
    if (command == static_cast<unsigned long>(WSA_FIONBIO))
        result = ioctl(s, FIONBIO, request);
    else if (command == static_cast<unsigned long>(WSA_FIONREAD))
        result = ioctl(s, FIONREAD, request);
    else
        return -1;
    // Only success writes back, so a failed request leaves the caller's value alone.
    if (arg && result == 0)
        *arg = static_cast<unsigned long>(value);
    return result;
}

// Reads errno at the time of the call, so ask before another library call can change it.
int WSAGetLastError(void) { return winsockError(errno); }

const char* WSAGetLastErrorText(void) { return std::strerror(errno); }

void WSASetLastError(int) {}

// Native sockets need no start-up, so this just fills in data, if given, and reports the requested
// version as supported.
int WSAStartup(std::uint16_t version, WSADATA* data) {
    if (data) {
        data->wVersion = version;
        data->wHighVersion = version;
        std::strcpy(data->szDescription, "MacOS X Sockets");
        data->szSystemStatus[0] = '\0';
        data->iMaxSockets = 255;
        data->iMaxUdpDg = 255;
    }
    return 0;
}

int WSACleanup(void) { return 0; }

}  // extern "C"
