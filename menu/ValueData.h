#pragma once
// Data that hold a value of their own: a bool, an integer, a float, a narrow or a wide text. Menu files make
// them by class name and stream the value; the host makes the texts with an initial one.
#include "menu/Data.h"
#include "menu/NumberText.h"

namespace quor::vyne {

// The value data's shared overrides of the non-indexed operations.
class ValueData : public Data {
public:
    using Data::character;
    using Data::set;
    using Data::value;

protected:
    using Data::Data;
};

class BoolData : public ValueData {
    VYNE_CLASS(BoolData)

public:
    explicit BoolData(bool value = false, const char* name = nullptr) : ValueData(name), mValue(value) {}
    bool set(System& system, const char* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;
    bool onStream(System& system, Stream& stream) override;

private:
    bool mValue;
};

// Rounds what it is set to, half away from zero and inside the int range.
class IntData : public ValueData {
    VYNE_CLASS(IntData)

public:
    explicit IntData(int value = 0, const char* name = nullptr) : ValueData(name), mValue(value) {}
    bool set(System& system, const char* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;
    bool onStream(System& system, Stream& stream) override;
    int held() const { return mValue; }

private:
    int mValue;
    NumberText<int> mText;
};

class FloatData : public ValueData {
    VYNE_CLASS(FloatData)

public:
    explicit FloatData(float value = 0, const char* name = nullptr) : ValueData(name), mValue(value) {}
    bool set(System& system, const char* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;
    bool onStream(System& system, Stream& stream) override;

private:
    float mValue;
    NumberText<float> mText;
};

// A number set into a text is written with seven fraction digits.
class StringData : public ValueData {
    VYNE_CLASS(StringData)

public:
    explicit StringData(const char* text = nullptr, const char* name = nullptr);
    ~StringData() override;
    bool set(System& system, const char* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;
    bool onStream(System& system, Stream& stream) override;
    const char* text() const { return mText; }

private:
    char* mText;
};

// An empty wide text is no text at all.
class WstringData : public ValueData {
    VYNE_CLASS(WstringData)

public:
    explicit WstringData(const wchar_t* text = nullptr, const char* name = nullptr);
    ~WstringData() override;
    bool set(System& system, const char* text) override;
    bool set(System& system, const wchar_t* text) override;
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;
    bool onStream(System& system, Stream& stream) override;
    const wchar_t* text() const { return mText; }

private:
    wchar_t* mText;
};

void registerValueDataClasses();

}  // namespace quor::vyne
