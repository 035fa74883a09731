/*
 * Wraps heap, string and number conversion calls for the menu framework, and counts allocations in
 * one shared counter. Classes that derive from Memory get its operator new, which can answer null,
 * while the string creators use the ordinary array new and do not ask the allocation check.
 * Strings made here are owned by the caller and go back through the matching delete, which also
 * nulls the caller's pointer.
 */
#include "menu/Memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/MathScalar.h"
#include "platform/mac/CRuntime.h"
#include "platform/mac/Charsets.h"

namespace quor::vyne {

unsigned long long Memory::sAllocations = 0;
Memory::AllocationCheck Memory::sAllocationCheck = nullptr;

// Being noexcept matters: a new-expression then tests the result for null and skips the
// constructor. A refused request is not counted, but one the heap itself fails is.
void* Memory::operator new(std::size_t size) noexcept {
    if (sAllocationCheck && !sAllocationCheck(size))
        return nullptr;
    ++sAllocations;
    return ::operator new(size, std::nothrow);
}

void Memory::operator delete(void* block) noexcept { ::operator delete(block); }

// The count is in characters and must include room for the terminator.
char* Memory::stringCreate(int count) {
    ++sAllocations;
    return new char[static_cast<std::size_t>(count)];
}

void Memory::stringDelete(char*& text) {
    delete[] text;
    text = nullptr;
}

wchar_t* Memory::wstringCreate(int count) {
    ++sAllocations;
    return new wchar_t[static_cast<std::size_t>(count)];
}

void Memory::wstringDelete(wchar_t*& text) {
    delete[] text;
    text = nullptr;
}

void Memory::memoryCopy(void* destination, const void* source, int count) {
    // A negative count would turn into a huge size_t, so zero and below copy nothing.
    if (count > 0)
        std::memcpy(destination, source, static_cast<std::size_t>(count));
}

void Memory::memoryMove(void* destination, const void* source, int count) {
    if (count > 0)
        std::memmove(destination, source, static_cast<std::size_t>(count));
}

int Memory::stringLength(const char* text) { return static_cast<int>(std::strlen(text)); }

char* Memory::stringDuplicate(const char* text) {
    if (!text)
        return nullptr;
    const int size = stringLength(text) + 1;
    char* copy = stringCreate(size);
    memoryCopy(copy, text, size);
    return copy;
}

void Memory::stringReplace(char*& text, const char* with) {
    // Copied before the old text is freed, so with may point into text itself.
    char* copy = stringDuplicate(with);
    stringDelete(text);
    text = copy;
}

char* Memory::stringCopy(char* destination, const char* text) { return std::strcpy(destination, text); }

int Memory::stringCopy(wchar_t* destination, const char* text) {
    int i = 0;
    // The unsigned cast keeps bytes above 127 from turning negative where char is signed: byte
    // 0x80 is looked up as 128.
    for (; text[i] != 0; ++i)
        destination[i] = static_cast<wchar_t>(PSL::Windows1252ToUnicode(static_cast<unsigned char>(text[i])));
    destination[i] = 0;
    return i;
}

char* Memory::stringConcatenate(char* destination, const char* text) { return std::strcat(destination, text); }

int Memory::stringCompare(const char* a, const char* b) { return std::strcmp(a, b); }

int Memory::stringCompareNcs(const char* a, const char* b) { return ::stricmp(a, b); }

const char* Memory::stringCharReverse(const char* text, char character) { return std::strrchr(text, character); }

int Memory::wstringLength(const wchar_t* text) {
    if (!text)
        return 0;
    int n = 0;
    while (text[n] != 0)
        ++n;
    return n;
}

// Null and empty text both give null here, whereas stringDuplicate makes a real copy of an empty
// string.
wchar_t* Memory::wstringDuplicate(const wchar_t* text) {
    const int length = wstringLength(text);
    if (length == 0)
        return nullptr;
    wchar_t* copy = wstringCreate(length + 1);
    // memoryCopy counts bytes: three characters and the terminator take 16.
    memoryCopy(copy, text, (length + 1) * static_cast<int>(sizeof(wchar_t)));
    return copy;
}

float Memory::stringToFloat(const char* text) { return text ? static_cast<float>(std::atof(text)) : 0.0f; }

float Memory::wstringToFloat(const wchar_t* text) {
    char narrow[64];
    int n = 0;
    // Only the low byte of a character is kept, at most 63 of them, leaving the last place for the
    // terminator.
    while (n < 63 && (text[n] & 0xff) != 0) {
        narrow[n] = static_cast<char>(text[n] & 0xff);
        ++n;
    }
    narrow[n] = 0;
    return stringToFloat(narrow);
}

// The longest int, -2147483648, has 11 characters, so 12 bytes hold it with its terminator.
int Memory::intToString(int value, char* buffer) { return std::snprintf(buffer, 12, "%i", value); }

// Writes the sign, the whole part, then one digit per decimal by multiplying the fraction by ten
// and taking off the digit. For 3.75 with one decimal, 0.75 becomes 7.5 and yields '7', giving
// "3.7". With no decimals the point is left out too.
int Memory::floatToString(float value, int decimals, char* buffer) {
    double v = value;
    int n = 0;
    if (v < 0) {
        buffer[n++] = '-';
        v = -v;
    }
    // The saturating conversion keeps a value beyond the int range (or not finite) from overflowing the
    // integer part; such a value has no meaningful fraction, so its digits are zeros.
    const int whole = tal2::truncToInt(v);
    const bool exact = std::isfinite(v) && v <= 2147483647.0;
    n += intToString(whole, buffer + n);
    if (decimals != 0) {
        buffer[n++] = '.';
        double fraction = exact ? v - whole : 0.0;
        for (int i = 0; i < decimals; ++i) {
            fraction *= 10.0;
            const int digit = static_cast<int>(fraction);
            buffer[n++] = static_cast<char>('0' + digit);
            fraction -= digit;
        }
    }
    buffer[n] = 0;
    return n;
}

}  // namespace quor::vyne
