#pragma once
// A page's slider with its value label and caption, and the field it sets: a number, or a percent position
// kept as a fraction.
#include "setup/Dialog.h"

namespace tarvos::setup {

struct SliderLayout {
    int sliderId;
    short minimum;
    short maximum;
    int labelId;
    // The label's unit after the number: "s", "%" or "m".
    const char* unit;
    const char* initialLabel;
    int captionId;
    // The caption's lexicon key; null: the window's caption stays.
    const char* captionKey;
    int defaultPosition;
};

class SliderRow {
public:
    void setField(int* number) { mNumber = number; }
    void setFraction(float* fraction) { mFraction = fraction; }
    void bind(CDialog& page, void* exchange, const SliderLayout& layout);
    void setCaption();
    // The field, label, range and position at their defaults.
    void reset();
    // The position into the field and the label.
    void follow();
    // The field shown, and set back from the position: the slider pins a value outside its range.
    void apply();
    void enable(bool enable);

    CSliderCtrl slider;
    CStatic label;
    CStatic caption;

private:
    int position() const;

    const SliderLayout* mLayout = nullptr;
    int* mNumber = nullptr;
    float* mFraction = nullptr;
};

}  // namespace tarvos::setup
