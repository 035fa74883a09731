#pragma once
// C-runtime, byte-order and Winsock shims: the functions the engine calls by their Microsoft C
// runtime and Winsock names, over the C library and POSIX. Only C-standard headers here; the POSIX
// ones stay in the .cpp.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>  // rand and srand: the C library's generator, which the game's random picks use

// The C library's generator in the range the engine's random picks expect, 0 to 32767 (srand seeds it).
inline int crtRand() { return std::rand() & 0x7fff; }
inline constexpr int CRT_RAND_MAX = 0x7fff;

// Pascal-string character and 16-bit Unicode unit, as the Mac toolbox names them.
typedef std::uint16_t UniChar;

// Packed four-part version number: BCD major, minor and bug-fix nibbles, stage, non-release revision.
struct NumVersion {
    std::uint8_t majorRev;
    std::uint8_t minorAndBugRev;
    std::uint8_t stage;
    std::uint8_t nonRelRev;
};

// Windows bitmap file headers, laid out as in the file (packed, 14 and 40 bytes).
#pragma pack(push, 2)
struct BITMAPFILEHEADER {
    std::uint16_t bfType;
    std::uint32_t bfSize;
    std::uint16_t bfReserved1;
    std::uint16_t bfReserved2;
    std::uint32_t bfOffBits;
};
struct BITMAPINFOHEADER {
    std::uint32_t biSize;
    std::int32_t biWidth;
    std::int32_t biHeight;
    std::uint16_t biPlanes;
    std::uint16_t biBitCount;
    std::uint32_t biCompression;
    std::uint32_t biSizeImage;
    std::int32_t biXPelsPerMeter;
    std::int32_t biYPelsPerMeter;
    std::uint32_t biClrUsed;
    std::uint32_t biClrImportant;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14 && sizeof(BITMAPINFOHEADER) == 40);

// Winsock start-up record.
struct WSADATA {
    std::uint16_t wVersion;
    std::uint16_t wHighVersion;
    char szDescription[257];
    char szSystemStatus[129];
    unsigned short iMaxSockets;
    unsigned short iMaxUdpDg;
    char* lpVendorInfo;
};

// The Winsock ioctlsocket commands (their Winsock values, not the host's FIONBIO/FIONREAD).
inline constexpr long WSA_FIONBIO = 0x8004667EL;
inline constexpr long WSA_FIONREAD = 0x4004667FL;

// Winsock error codes returned by WSAGetLastError (0 when the last call did not fail).
inline constexpr int WSA_NOT_ENOUGH_MEMORY = 8;
inline constexpr int WSAEWOULDBLOCK = 10035;
inline constexpr int WSAEADDRINUSE = 10048;
inline constexpr int WSAECONNRESET = 10054;
// A system error without a Winsock name of its own.
inline constexpr int WSASYSCALLFAILURE = 10107;

extern "C" {

// Case-insensitive compare: 'A'..'Z' folded to lower case, other bytes compared as signed values.
int stricmp(const char* a, const char* b);
int strnicmp(const char* a, const char* b, int n);
int _wcsicmp(const wchar_t* a, const wchar_t* b);
char* strrev(char* s);
char* strupr(char* s);
char* strlwr(char* s);
// Radix 2..36; another radix gives an empty text.
char* itoa(int value, char* buffer, int radix);
int _finite(double x);
// First case-insensitive occurrence of pattern in text; text for an empty pattern; null when absent.
char* stristr(const char* text, const char* pattern);
// In place between C text and a Pascal string (length byte first, at most 255 characters).
char* c2pstr(char* s);
unsigned char* p2cstr(unsigned char* s);
void NumVersion2Str(NumVersion v, char* out);
wchar_t* strcpyUniChartoW(wchar_t* out, const UniChar* in);
// Mac Roman text to wide text, at most 1023 characters and the terminator; null arguments do nothing.
void strcpyAtoW(wchar_t* out, const char* in);

// Little-endian writers: size * count must describe the one value (or, for the array, the values).
std::size_t fwrite_swap_int(const int* value, std::size_t size, std::size_t count, std::FILE* file);
std::size_t fwrite_swap_ushort(const unsigned short* value, std::size_t size, std::size_t count, std::FILE* file);
std::size_t fwrite_swap_uint_array(const unsigned int* values, std::size_t size, std::size_t count, std::FILE* file);

// Header fields read from a (little-endian) bitmap file into host order.
void SwapBMPFileHeader(BITMAPFILEHEADER* header);
void SwapBMPInfoHeader(BITMAPINFOHEADER* header);

int closesocket(int s);
int ioctlsocket(int s, long cmd, unsigned long* arg);
int WSAGetLastError(void);
// Beyond Winsock: the system's own words for the error WSAGetLastError gives ("Address already in use").
const char* WSAGetLastErrorText(void);
void WSASetLastError(int error);
int WSAStartup(std::uint16_t version, WSADATA* data);
int WSACleanup(void);

}  // extern "C"
