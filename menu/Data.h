#pragma once
// The menu framework's variable: read as a number and as text one character at a time, written from text,
// wide text or a number; a list-like data adds an element index, and a plain data counts as a list of one.
#include "menu/Object.h"

namespace quor::vyne {

class Data : public Object {
    VYNE_CLASS(Data)

public:
    explicit Data(const char* name = nullptr);
    ~Data() override;

    const char* name() const override { return mName; }
    bool setName(const char* text) override;

    virtual bool set(System& /*system*/, const char* /*text*/) { return true; }
    // Narrows to the low 8 bits of each character, at most 511 of them.
    virtual bool set(System& system, const wchar_t* text);
    virtual bool set(System& /*system*/, float /*value*/) { return true; }
    virtual float value(System& /*system*/) { return 0.0f; }
    // 0 at and past the end of the text.
    virtual int character(System& /*system*/, int /*position*/) { return 0; }
    virtual bool set(System& system, int index, const char* text);
    virtual bool set(System& system, int index, const wchar_t* text);
    virtual bool set(System& system, int index, float value);
    virtual float value(System& system, int index);
    virtual int character(System& system, int index, int position);
    virtual int indexCount(System& /*system*/) { return 1; }
    virtual Data* dataAt(int index) { return index == 0 ? this : nullptr; }

    // The text with its terminator; a text that does not fit is cut to size - 1 characters and the answer
    // is size. Each character is stored as its low 8 bits.
    int stringCopy(System& system, char* buffer, int size);
    int stringCopy(System& system, wchar_t* buffer, int size);
    int stringLength(System& system);

    // The shared conversions.
    static bool textToBool(const char* text);
    static bool numberToBool(float value) { return value == 1.0f; }
    // Rounds half away from zero; NaN gives 0 and values beyond the int range its nearest bound.
    static int numberToInt(float value);
    // A character of a text, 0 at and past its end and for negative positions.
    static int textCharacter(const char* text, int position);
    static int textCharacter(const wchar_t* text, int position);

private:
    char* mName = nullptr;
};

// The data's value, or the fallback where a setting has no data.
inline float valueOr(System& system, Data* data, float fallback) { return data ? data->value(system) : fallback; }

void registerDataClasses();

}  // namespace quor::vyne
