#pragma once
// Data bound to a host program's variable: the menus read and write the variable itself. Made with a null
// pointer, a data keeps a value of its own.
#include "menu/Data.h"

namespace quor::vyne {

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

private:
    char* mText = nullptr;
    T mValue{};
};

// Reports Data's class: it cannot be made from a menu file.
class BoolRefData : public Data {
public:
    BoolRefData(bool* variable, const char* name);
    using Data::character;
    using Data::set;
    using Data::value;
    bool set(System& system, const char* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;

private:
    bool* mVariable;
    bool mOwnValue = false;
};

// Reports Data's class: it cannot be made from a menu file.
class IntRefData : public Data {
public:
    IntRefData(int* variable, const char* name);
    using Data::character;
    using Data::set;
    using Data::value;
    bool set(System& system, const char* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;

private:
    int* mVariable;
    int mOwnValue = 0;
    NumberText<int> mText;
};

class FloatRefData : public Data {
    VYNE_CLASS(FloatRefData)

public:
    FloatRefData() : FloatRefData(nullptr, nullptr) {}
    FloatRefData(float* variable, const char* name);
    using Data::character;
    using Data::set;
    using Data::value;
    bool set(System& system, const char* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;

private:
    float* mVariable;
    float mOwnValue = 0;
    NumberText<float> mText;
};

// The host's text must be null or made by the framework's memory: a set replaces it through it.
class StringRefData : public Data {
    VYNE_CLASS(StringRefData)

public:
    StringRefData() : StringRefData(nullptr, nullptr) {}
    StringRefData(char** variable, const char* name);
    ~StringRefData() override;
    using Data::character;
    using Data::set;
    using Data::value;
    bool set(System& system, const char* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;

private:
    char** mVariable;
    char* mOwnValue = nullptr;
};

}  // namespace quor::vyne
