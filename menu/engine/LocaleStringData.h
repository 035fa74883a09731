#pragma once
// A text variable whose text is the localised string of a numeric id, read from the engine menu system's
// locale source the first time the text is read after the id changed. On any other System it reads empty.
#include "menu/ValueData.h"

#include <string>

namespace quor::vyne {

class LocaleStringData : public StringData {
    VYNE_CLASS(LocaleStringData)

public:
    explicit LocaleStringData(unsigned int stringId = 0, const char* name = nullptr)
        : StringData(nullptr, name), mStringId(stringId) {}

    using StringData::character;
    using StringData::set;
    using StringData::value;
    // The number the text reads as (0 without one) is the id.
    bool set(System& system, const char* text) override;
    // Rounded to the nearest id, held inside the id's range (NaN is 0).
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;
    bool onStream(System& system, Stream& stream) override;
    // The next read fetches the text again (after a change of language or locale source).
    virtual void invalidate() { mValid = false; }

    unsigned int stringId() const { return mStringId; }

private:
    unsigned int mStringId;
    std::wstring mLocaleText;
    bool mValid = false;
};

void registerLocaleStringDataClasses();

}  // namespace quor::vyne
