#pragma once
// Every allocation and string operation of the menu framework, in one class, so the framework can move to
// another allocator or string library by changing this one. Narrow strings are Windows-1252 bytes; wide
// strings are 32-bit characters, both zero-terminated.
#include <cstddef>

namespace quor::vyne {

static_assert(sizeof(wchar_t) == 4, "menu wide strings are 32-bit characters");

class Memory {
public:
    // The engine's pooled global allocator: menu objects are made and freed on the main thread only. Null when
    // no memory is left (a new-expression then makes nothing), or when the allocation check refuses.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* block) noexcept;
    // Asked with the size before each object allocation; false fails it as an exhausted heap would. Tests set
    // one to reach the paths of a failed allocation; null (the default) asks nothing.
    using AllocationCheck = bool (*)(std::size_t size);
    static void setAllocationCheck(AllocationCheck check) { sAllocationCheck = check; }
    // Every allocation the framework has made (objects, records and strings), for tests and benchmarks
    // that check a pass allocates nothing.
    static unsigned long long allocationCount() { return sAllocations; }

    static char* stringCreate(int count);
    static void stringDelete(char*& text);
    static wchar_t* wstringCreate(int count);
    static void wstringDelete(wchar_t*& text);
    static void memoryCopy(void* destination, const void* source, int count);
    static void memoryMove(void* destination, const void* source, int count);

    static int stringLength(const char* text);
    static char* stringDuplicate(const char* text);
    // Frees text and stores a copy of with (null for null).
    static void stringReplace(char*& text, const char* with);
    static char* stringCopy(char* destination, const char* text);
    // Widens through the shared Windows-1252 table; answers the position of the terminator.
    static int stringCopy(wchar_t* destination, const char* text);
    static char* stringConcatenate(char* destination, const char* text);
    static int stringCompare(const char* a, const char* b);
    static int stringCompareNcs(const char* a, const char* b);
    static const char* stringCharReverse(const char* text, char character);

    static int wstringLength(const wchar_t* text);
    static wchar_t* wstringDuplicate(const wchar_t* text);

    static float stringToFloat(const char* text);
    static float wstringToFloat(const wchar_t* text);
    static int intToString(int value, char* buffer);
    // Truncated digits, never rounded; answers the characters written before the terminator.
    static int floatToString(float value, int decimals, char* buffer);

private:
    static unsigned long long sAllocations;
    static AllocationCheck sAllocationCheck;
};

}  // namespace quor::vyne
