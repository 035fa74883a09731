#pragma once
// How the number data show their value: a text formatted lazily and cached against the value it shows.
#include "menu/Data.h"

namespace quor::vyne {

// How a kind of number is shown: the buffer it needs with its terminator, and the formatting.
template <class T>
struct NumberFormat;
template <>
struct NumberFormat<int> {
    static constexpr int size = 12;  // "-2147483648"
    static void format(int value, char* buffer);
};
template <>
struct NumberFormat<float> {
    static constexpr int size = 22;  // the longest text of floatToString with nine decimals
    static void format(float value, char* buffer);
};

// The text of a number, formatted lazily and again only when the value it shows has changed.
template <class T>
class NumberText {
public:
    using Format = void (*)(T value, char* buffer);
    NumberText() = default;
    NumberText(const NumberText&) = delete;
    NumberText& operator=(const NumberText&) = delete;
    ~NumberText() { Memory::stringDelete(mText); }

    int character(T value, int position, int capacity, Format format) {
        if (!mText) {
            mText = Memory::stringCreate(capacity);
            format(value, mText);
            mValue = value;
        } else if (value != mValue) {
            format(value, mText);
            mValue = value;
        }
        return Data::textCharacter(mText, position);
    }
    int character(T value, int position) {
        return character(value, position, NumberFormat<T>::size, NumberFormat<T>::format);
    }

private:
    char* mText = nullptr;
    T mValue{};
};

}  // namespace quor::vyne
