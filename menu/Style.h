#pragma once
// Lays out and paints the text of a data in a font; the System keeps one named "System" in font 0.
#include "menu/Object.h"

namespace quor::vyne {

class Style : public Object {
    VYNE_CLASS(Style)

public:
    explicit Style(const char* name = nullptr, int fontHandle = 0);
    ~Style() override;

    const char* name() const override { return mName; }
    bool setName(const char* text) override;
    bool onStream(System& system, Stream& stream) override;

    int fontHandle() const { return mFontHandle; }

private:
    int mFontHandle;
    char* mName;
};

void registerStyleClasses();

}  // namespace quor::vyne
