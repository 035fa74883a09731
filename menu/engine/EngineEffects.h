#pragma once
// The engine side's effects: one that colours every quad from four data (each 1 when not set), and one
// that swallows every quad while the node above it is fully disabled.
#include "menu/QuadEffect.h"

namespace quor::vyne {

class Data;

class VariableColorEffect : public QuadEffect {
    VYNE_CLASS(VariableColorEffect)

public:
    VariableColorEffect() = default;
    VariableColorEffect(Data* redData, Data* greenData, Data* blueData, Data* alphaData)
        : red(redData), green(greenData), blue(blueData), alpha(alphaData) {}

    bool onStream(System& system, Stream& stream) override;

    // Not owned.
    Data* red = nullptr;
    Data* green = nullptr;
    Data* blue = nullptr;
    Data* alpha = nullptr;

protected:
    void change(System& system, PaintData& data, EffectPipe& link) override;
};

class HideDisableEffect : public QuadEffect {
    VYNE_CLASS(HideDisableEffect)

protected:
    bool paintQuad(System& system, PaintData& data, EffectPipe& link, const HandOn& handOn) override;
};

void registerEngineEffectClasses();

}  // namespace quor::vyne
