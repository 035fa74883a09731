/*
 * Supplies the default behaviour of a variable, so that a derived class need override only the
 * basic forms. The indexed calls drop their index and go to the unindexed ones, and wide text is
 * narrowed and passed to the narrow set. Copying and measuring text go through the virtual
 * character, one position at a time, and so work for derived data that stores no string.
 */
#include "menu/Data.h"

#include <type_traits>

#include "core/MathScalar.h"
#include "menu/RefData.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Data, Object, "quor::vyne::Data")

Data::Data(const char* name) : mName(Memory::stringDuplicate(name)) {}

Data::~Data() { Memory::stringDelete(mName); }

bool Data::setName(const char* text) {
    Memory::stringReplace(mName, text);
    return true;
}

bool Data::set(System& system, const wchar_t* text) {
    char buffer[512];
    int n = 0;
    for (; text && text[n]; ++n) {
        // Tested only when another character is waiting: 511 characters fit without a warning,
        // while a 512th triggers it and is dropped. Null text is stored as an empty string.
        if (n == 511) {
            system.printf("Vyne: Warning: Data::set, string is longer than buffer\r\n");
            break;
        }
        buffer[n] = static_cast<char>(text[n] & 0xFF);
    }
    buffer[n] = 0;
    set(system, static_cast<const char*>(buffer));
    return true;
}

bool Data::set(System& system, int, const char* text) {
    set(system, text);
    return true;
}

bool Data::set(System& system, int, const wchar_t* text) {
    set(system, text);
    return true;
}

bool Data::set(System& system, int, float value) {
    set(system, value);
    return true;
}

float Data::value(System& system, int) { return value(system); }

int Data::character(System& system, int, int position) { return character(system, position); }

namespace {

// Copies until the first character whose kept bits are 0, cutting to size - 1 characters.
template <class Char>
int copyText(Data& data, System& system, Char* buffer, int size, int keep) {
    // With size 4, "men" is copied whole and gives 3, while "menu" becomes "men" and gives 4, so
    // an answer equal to size means the text was cut. The size must be at least 1.
    for (int i = 0;; ++i) {
        const int c = data.character(system, i) & keep;
        if (c == 0 || i == size - 1) {
            buffer[i] = 0;
            return c == 0 ? i : size;
        }
        buffer[i] = static_cast<Char>(c);
    }
}

}  // namespace

int Data::stringCopy(System& system, char* buffer, int size) { return copyText(*this, system, buffer, size, 0xFF); }

int Data::stringCopy(System& system, wchar_t* buffer, int size) { return copyText(*this, system, buffer, size, -1); }

int Data::stringLength(System& system) {
    int n = 0;
    while (character(system, n) != 0)
        ++n;
    return n;
}

bool Data::textToBool(const char* text) {
    return text && (Memory::stringCompareNcs(text, "true") == 0 || Memory::stringCompare(text, "1") == 0);
}

int Data::numberToInt(float value) { return tal2::roundToInt(value); }

namespace {

template <class Char>
int characterAt(const Char* text, int position) {
    if (!text || position < 0)
        return 0;
    // Walks up to the position so that nothing beyond the terminator is read.
    for (int i = 0; i < position; ++i)
        if (!text[i])
            return 0;
    // Going through the unsigned type keeps high characters positive: byte 0xE9 gives 233, not
    // -23.
    return static_cast<int>(static_cast<std::make_unsigned_t<Char>>(text[position]));
}

}  // namespace

int Data::textCharacter(const char* text, int position) { return characterAt(text, position); }

int Data::textCharacter(const wchar_t* text, int position) { return characterAt(text, position); }

void registerDataClasses() {
    Data::absoluteClass();
    FloatRefData::absoluteClass();
    StringRefData::absoluteClass();
}

}  // namespace quor::vyne
