#include "menu/RefData.h"

namespace quor::vyne {

namespace {

const char* boolText(bool value) { return value ? "true" : "false"; }

void formatInt(int value, char* buffer) { Memory::intToString(value, buffer); }

void formatFloat(float value, char* buffer) { Memory::floatToString(value, 9, buffer); }

// "-2147483647" and its terminator.
constexpr int kIntTextSize = 12;
// The longest text floatToString gives with nine decimals, and its terminator.
constexpr int kFloatTextSize = 22;

}  // namespace

VYNE_DEFINE_CLASS(FloatRefData, Data, "quor::vyne::FloatRefData")
VYNE_DEFINE_CLASS(StringRefData, Data, "quor::vyne::StringRefData")

BoolRefData::BoolRefData(bool* variable, const char* name) : Data(name), mVariable(variable ? variable : &mOwnValue) {}

bool BoolRefData::set(System&, const char* text) {
    *mVariable = textToBool(text);
    return true;
}

bool BoolRefData::set(System&, float value) {
    *mVariable = numberToBool(value);
    return true;
}

float BoolRefData::value(System&) { return *mVariable ? 1.0f : 0.0f; }

int BoolRefData::character(System&, int position) { return textCharacter(boolText(*mVariable), position); }

IntRefData::IntRefData(int* variable, const char* name) : Data(name), mVariable(variable ? variable : &mOwnValue) {}

bool IntRefData::set(System& system, const char* text) { return set(system, Memory::stringToFloat(text)); }

bool IntRefData::set(System&, float value) {
    *mVariable = numberToInt(value);
    return true;
}

float IntRefData::value(System&) { return static_cast<float>(*mVariable); }

int IntRefData::character(System&, int position) {
    return mText.character(*mVariable, position, kIntTextSize, formatInt);
}

FloatRefData::FloatRefData(float* variable, const char* name)
    : Data(name), mVariable(variable ? variable : &mOwnValue) {}

bool FloatRefData::set(System& system, const char* text) { return set(system, Memory::stringToFloat(text)); }

bool FloatRefData::set(System&, float value) {
    *mVariable = value;
    return true;
}

float FloatRefData::value(System&) { return *mVariable; }

int FloatRefData::character(System&, int position) {
    return mText.character(*mVariable, position, kFloatTextSize, formatFloat);
}

StringRefData::StringRefData(char** variable, const char* name)
    : Data(name), mVariable(variable ? variable : &mOwnValue) {}

// The host's text stays the host's.
StringRefData::~StringRefData() { Memory::stringDelete(mOwnValue); }

bool StringRefData::set(System&, const char* text) {
    Memory::stringReplace(*mVariable, text);
    return true;
}

bool StringRefData::set(System& system, float value) {
    char buffer[kFloatTextSize];
    Memory::floatToString(value, 7, buffer);
    return set(system, static_cast<const char*>(buffer));
}

float StringRefData::value(System&) { return *mVariable ? Memory::stringToFloat(*mVariable) : 0.0f; }

int StringRefData::character(System&, int position) { return textCharacter(*mVariable, position); }

}  // namespace quor::vyne
