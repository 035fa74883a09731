#pragma once
// A colour that a menu file defines once, by its four components, and several nodes paint with.
#include "menu/Data.h"
#include "menu/PaintData.h"

namespace quor::vyne {

class GwColorData : public Data {
    VYNE_CLASS(GwColorData)

public:
    explicit GwColorData(const char* name = nullptr) : Data(name) {}
    // The colour follows the components after each stream that succeeds.
    bool onStream(System& system, Stream& stream) override;

    float getRed() const { return mRed; }
    float getGreen() const { return mGreen; }
    float getBlue() const { return mBlue; }
    float getAlpha() const { return mAlpha; }
    const Color& color() const { return mColor; }
    // For menus made in code; a menu file sets the components by streaming.
    void setComponents(float red, float green, float blue, float alpha);

private:
    float mRed = 1.0f, mGreen = 1.0f, mBlue = 1.0f, mAlpha = 1.0f;
    Color mColor{1, 1, 1, 1};
};

}  // namespace quor::vyne
