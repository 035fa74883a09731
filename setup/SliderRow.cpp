#include "setup/SliderRow.h"

#include "setup/SettingsScan.h"
#include "setup/SetupLexicon.h"

#include <algorithm>

namespace tarvos::setup {

void SliderRow::bind(CDialog& page, void* exchange, const SliderSpec& spec) {
    mSpec = &spec;
    page.DDX_Control(exchange, spec.sliderId, slider);
    page.DDX_Control(exchange, spec.labelId, label);
    page.DDX_Control(exchange, spec.captionId, caption);
}

void SliderRow::setCaption() {
    if (mSpec && mSpec->captionKey)
        caption.SetWindowTextA(excelLexicon().text(mSpec->captionKey));
}

void SliderRow::reset() {
    if (!mSpec)
        return;
    if (mNumber)
        *mNumber = mSpec->defaultPosition;
    if (mFraction)
        *mFraction = fractionOfPosition(mSpec->defaultPosition);
    label.SetWindowTextA(mSpec->initialLabel);
    slider.SetRange(mSpec->minimum, mSpec->maximum);
    slider.SetPos(static_cast<short>(mSpec->defaultPosition));
}

void SliderRow::follow() {
    const int at = slider.GetPos();
    if (mNumber)
        *mNumber = at;
    if (mFraction)
        *mFraction = fractionOfPosition(at);
    if (mSpec)
        label.SetWindowTextA(positionText(at, mSpec->unit));
}

int SliderRow::position() const {
    const int wanted = mNumber ? *mNumber : mFraction ? positionOfFraction(*mFraction) : 0;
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
