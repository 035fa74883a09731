#pragma once
// Paint effects whose colour comes from menu variables, tinting every character and picture of the chain they
// are the effect of. Neither streams the colour of its base.
#include "menu/ColorEffect.h"

namespace quor::vyne {

class Data;

// Replaces each corner's colour by the squares of the four variables (1 for a missing one): each value counts
// twice, so a variable at 0.5 paints at 0.25.
class GwMultiplyColorEffect : public ColorEffect {
    VYNE_CLASS(GwMultiplyColorEffect)

public:
    explicit GwMultiplyColorEffect(Data* red = nullptr, Data* green = nullptr, Data* blue = nullptr,
        Data* alpha = nullptr)
        : red(red), green(green), blue(blue), alpha(alpha) {}
    bool onStream(System& system, Stream& stream) override;

    Data* red;
    Data* green;
    Data* blue;
    Data* alpha;

protected:
    void change(System& system, PaintData& data, EffectPipe& link) override;
};

// Multiplies each corner's colour by a fixed red, green and blue and by the alpha variable, whose last value
// it keeps while the variable is missing (1 at first).
class GwMultiplyColorEffect2 : public ColorEffect {
    VYNE_CLASS(GwMultiplyColorEffect2)

public:
    explicit GwMultiplyColorEffect2(float red = 1.0f, float green = 1.0f, float blue = 1.0f, Data* alpha = nullptr)
        : ColorEffect(red, green, blue, 1.0f), alpha(alpha) {}
    bool onStream(System& system, Stream& stream) override;

    Data* alpha;

protected:
    void change(System& system, PaintData& data, EffectPipe& link) override;
};

}  // namespace quor::vyne
