/*
 * Keeps a slider, its label and a page's field in step. After bind, reset sets the defaults,
 * follow carries the slider's position into the field and label, and apply carries the field to
 * the slider. Apply leaves the label as it was.
 */
#include "setup/SliderRow.h"

#include "setup/SettingsScan.h"
#include "setup/SetupLexicon.h"

#include <algorithm>

namespace tarvos::setup {

void SliderRow::bind(CDialog& page, void* exchange, const SliderLayout& layout) {
    // Keeps the address, so the layout must outlive this row.
    mLayout = &layout;
    page.DDX_Control(exchange, layout.sliderId, slider);
    page.DDX_Control(exchange, layout.labelId, label);
    page.DDX_Control(exchange, layout.captionId, caption);
}

void SliderRow::setCaption() {
    if (mLayout && mLayout->captionKey)
        caption.SetWindowTextA(excelLexicon().text(mLayout->captionKey));
}

void SliderRow::reset() {
    if (!mLayout)
        return;
    if (mNumber)
        *mNumber = mLayout->defaultPosition;
    if (mFraction)
        *mFraction = fractionOfPosition(mLayout->defaultPosition);
    label.SetWindowTextA(mLayout->initialLabel);
    slider.SetRange(mLayout->minimum, mLayout->maximum);
    slider.SetPos(static_cast<short>(mLayout->defaultPosition));
}

void SliderRow::follow() {
    const int at = slider.GetPos();
    if (mNumber)
        *mNumber = at;
    if (mFraction)
        *mFraction = fractionOfPosition(at);
    if (mLayout)
        label.SetWindowTextA(positionText(at, mLayout->unit));
}

int SliderRow::position() const {
    // A number field wins over a fraction; with neither, the position is 0.
    const int wanted = mNumber ? *mNumber : mFraction ? positionOfFraction(*mFraction) : 0;
    // Clamped to the range of short before the callers' cast: 40000 becomes 32767 instead of
    // wrapping to -25536.
    return std::clamp(wanted, -32768, 32767);
}

void SliderRow::apply() {
    slider.SetPos(static_cast<short>(position()));
    const int at = slider.GetPos();
    if (mNumber)
        *mNumber = at;
    if (mFraction)
        *mFraction = fractionOfPosition(at);
}

void SliderRow::enable(bool enable) {
    caption.EnableWindow(enable);
    slider.EnableWindow(enable);
}

}  // namespace tarvos::setup
