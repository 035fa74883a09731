#pragma once
// The engine side's effects: one that colours every quad from four data (each 1 when not set), and one
// that swallows every quad while the node above it is fully disabled.
#include "menu/Effect.h"

namespace quor::vyne {

class Data;

class VariableColorEffect : public Effect {
    VYNE_CLASS(VariableColorEffect)

public:
    VariableColorEffect() = default;
    VariableColorEffect(Data* redData, Data* greenData, Data* blueData, Data* alphaData)
        : red(redData), green(greenData), blue(blueData), alpha(alphaData) {}

    bool charPaint(System& system, int character, int font, int index, PaintData& data, EffectPipe& link) override;
    bool picturePaint(System& system, int picture, PaintData& data, EffectPipe& link) override;
    bool onStream(System& system, Stream& stream) override;

    // Not owned.
    Data* red = nullptr;
    Data* green = nullptr;
    Data* blue = nullptr;
    Data* alpha = nullptr;

private:
    void colour(System& system, PaintData& data);
};

class HideDisableEffect : public Effect {
    VYNE_CLASS(HideDisableEffect)

public:
    bool charPaint(System& system, int character, int font, int index, PaintData& data, EffectPipe& link) override;
    bool picturePaint(System& system, int picture, PaintData& data, EffectPipe& link) override;
};

void registerEngineEffectClasses();

}  // namespace quor::vyne
