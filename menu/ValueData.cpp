#include "menu/ValueData.h"

#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(BoolData, Data, "quor::vyne::BoolData")
VYNE_DEFINE_CLASS(IntData, Data, "quor::vyne::IntData")
VYNE_DEFINE_CLASS(FloatData, Data, "quor::vyne::FloatData")
VYNE_DEFINE_CLASS(StringData, Data, "quor::vyne::StringData")
VYNE_DEFINE_CLASS(WstringData, Data, "quor::vyne::WstringData")

namespace {

// The text of a number, as the text data store it.
struct SevenDigits {
    explicit SevenDigits(float value) { Memory::floatToString(value, 7, text); }
    char text[NumberFormat<float>::size];
};

}  // namespace

bool BoolData::set(System&, const char* text) {
    mValue = textToBool(text);
    return true;
}

bool BoolData::set(System&, float value) {
    mValue = numberToBool(value);
    return true;
}

float BoolData::value(System&) { return mValue ? 1.0f : 0.0f; }

int BoolData::character(System&, int position) { return textCharacter(mValue ? "true" : "false", position); }

bool BoolData::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamBool(mValue, "Value <do not edit>");
}

bool IntData::set(System& system, const char* text) { return set(system, Memory::stringToFloat(text)); }

bool IntData::set(System&, float value) {
    mValue = numberToInt(value);
    return true;
}

float IntData::value(System&) { return static_cast<float>(mValue); }

int IntData::character(System&, int position) { return mText.character(mValue, position); }

bool IntData::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamInt(mValue, "Value <do not edit>");
}

bool FloatData::set(System& system, const char* text) { return set(system, Memory::stringToFloat(text)); }

bool FloatData::set(System&, float value) {
    mValue = value;
    return true;
}

float FloatData::value(System&) { return mValue; }

int FloatData::character(System&, int position) { return mText.character(mValue, position); }

bool FloatData::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamFloat(mValue, "Value <do not edit>");
}

StringData::StringData(const char* text, const char* name) : ValueData(name), mText(Memory::stringDuplicate(text)) {}

StringData::~StringData() { Memory::stringDelete(mText); }

bool StringData::set(System&, const char* text) {
    Memory::stringReplace(mText, text);
    return true;
}

bool StringData::set(System& system, float value) { return set(system, SevenDigits(value).text); }

float StringData::value(System&) { return mText ? Memory::stringToFloat(mText) : 0.0f; }

int StringData::character(System&, int position) { return textCharacter(mText, position); }

bool StringData::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamString(mText, "String <do not edit>");
}

WstringData::WstringData(const wchar_t* text, const char* name)
    : ValueData(name), mText(Memory::wstringDuplicate(text)) {}

WstringData::~WstringData() { Memory::wstringDelete(mText); }

bool WstringData::set(System&, const char* text) {
    Memory::wstringDelete(mText);
    if (!text)
        return true;
    mText = Memory::wstringCreate(Memory::stringLength(text) + 1);
    Memory::stringCopy(mText, text);
    return true;
}

bool WstringData::set(System&, const wchar_t* text) {
    Memory::wstringDelete(mText);
    mText = Memory::wstringDuplicate(text);
    return true;
}

bool WstringData::set(System& system, float value) { return set(system, SevenDigits(value).text); }

float WstringData::value(System&) { return mText ? Memory::wstringToFloat(mText) : 0.0f; }

int WstringData::character(System&, int position) { return textCharacter(mText, position); }

bool WstringData::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamWstring(mText, "Wstring <do not edit>");
}

void registerValueDataClasses() {
    BoolData::absoluteClass();
    IntData::absoluteClass();
    FloatData::absoluteClass();
    StringData::absoluteClass();
    WstringData::absoluteClass();
}

}  // namespace quor::vyne
