#include "menu/RefData.h"

namespace quor::vyne {

namespace {

const char* boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

void NumberFormat<int>::format(int value, char* buffer) { Memory::intToString(value, buffer); }

void NumberFormat<float>::format(float value, char* buffer) { Memory::floatToString(value, 9, buffer); }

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

bool IntRefData::set(System&, float value) {
    *mVariable = numberToInt(value);
    return true;
}

bool FloatRefData::set(System&, float value) {
    *mVariable = value;
    return true;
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
    char buffer[NumberFormat<float>::size];
    Memory::floatToString(value, 7, buffer);
    return set(system, static_cast<const char*>(buffer));
}

float StringRefData::value(System&) { return *mVariable ? Memory::stringToFloat(*mVariable) : 0.0f; }

int StringRefData::character(System&, int position) { return textCharacter(*mVariable, position); }

}  // namespace quor::vyne
