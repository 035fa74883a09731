#pragma once
// A text in the player's language: the locale's text of the key another data holds ("String Id"). While the
// locale is not valid every character read resolves the text anew; once valid the text is kept. A backslash
// and n in a text read as a line feed and a carriage return, so the text keeps its length.
#include "menu/Data.h"

#include <string>

namespace quor::vyne {

class GwLocaleData;

class GwLocaleStringData : public Data {
    VYNE_CLASS(GwLocaleStringData)

public:
    // The longest key text read, and the part of it looked up.
    static constexpr int kWideSize = 16384;
    static constexpr int kNarrowSize = 4096;

    explicit GwLocaleStringData(const char* name = nullptr) : Data(name) {}

    using Data::character;
    using Data::set;
    using Data::value;
    // Sets the key (and makes the locale resolve again); false without string id, valid or locale.
    bool set(System& system, const char* text) override;
    // The number's text, with 7 decimals, as the key.
    bool set(System& system, float value) override;
    float value(System& system) override;
    int character(System& system, int position) override;
    bool onStream(System& system, Stream& stream) override;

    const std::wstring& text() const { return mText; }

    Data* valid = nullptr;
    Data* stringId = nullptr;
    GwLocaleData* locale = nullptr;

private:
    void resolve(System& system);

    std::wstring mText;
    std::wstring mKey;  // the buffer the string id's text is read into, for each resolution
    bool mResolved = false;
    bool mPendingReturn = false;
};

}  // namespace quor::vyne
