#pragma once
// Data bound to a host program's variable: the menus read and write the variable itself. Made with a null
// pointer, a data keeps a value of its own.
#include "menu/Data.h"
#include "menu/NumberText.h"

namespace quor::vyne {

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

// A number bound to a host variable: set from text through the number, shown through a cached text.
template <class T>
class NumberRefData : public Data {
public:
    using Data::character;
    using Data::set;
    using Data::value;
    bool set(System& system, const char* text) override { return set(system, Memory::stringToFloat(text)); }
    float value(System&) override { return static_cast<float>(*mVariable); }
    int character(System&, int position) override {
        return mText.character(*mVariable, position, NumberFormat<T>::size, NumberFormat<T>::format);
    }

protected:
    NumberRefData(T* variable, const char* name) : Data(name), mVariable(variable ? variable : &mOwnValue) {}
    T* mVariable;

private:
    T mOwnValue{};
    NumberText<T> mText;
};

// Rounds what it is set to. Reports Data's class: it cannot be made from a menu file.
class IntRefData : public NumberRefData<int> {
public:
    IntRefData(int* variable, const char* name) : NumberRefData(variable, name) {}
    using NumberRefData::set;
    bool set(System& system, float value) override;
};

class FloatRefData : public NumberRefData<float> {
    VYNE_CLASS(FloatRefData)

public:
    FloatRefData() : FloatRefData(nullptr, nullptr) {}
    FloatRefData(float* variable, const char* name) : NumberRefData(variable, name) {}
    using NumberRefData::set;
    bool set(System& system, float value) override;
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
