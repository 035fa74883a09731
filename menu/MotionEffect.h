#pragma once
// Effects that move or turn a quad by amounts data give: a slide that shrinks as the link's strength rises
// (linearly or eased), and a turn about the quad's centre or a fixed point that grows with it. Data are
// referred to, not owned; none counts as 0.
#include "menu/QuadEffect.h"

namespace quor::vyne {

class Data;
struct Coordinate2;

class MoveEffect : public QuadEffect {
    VYNE_CLASS(MoveEffect)

public:
    bool onStream(System& system, Stream& stream) override;

    Data* length = nullptr;
    Data* direction = nullptr;

protected:
    bool paintQuad(System& system, PaintData& data, EffectPipe& link, const HandOn& handOn) override;
    // The share of the length left at a strength.
    virtual float remaining(float strength) const { return 1.0f - strength; }
};

class SinMoveEffect : public MoveEffect {
    VYNE_CLASS(SinMoveEffect)

protected:
    float remaining(float strength) const override;
};

class RotateEffect : public QuadEffect {
    VYNE_CLASS(RotateEffect)

public:
    RotateEffect() = default;
    RotateEffect(Data* start, Data* multiplier) : startAngle(start), angleMultiplier(multiplier) {}
    bool onStream(System& system, Stream& stream) override;

    Data* startAngle = nullptr;
    Data* angleMultiplier = nullptr;

protected:
    void change(System& system, PaintData& data, EffectPipe& link) override;
    virtual Coordinate2 centre(System& system, const PaintData& data);
};

class RotateAroundCoordinateEffect : public RotateEffect {
    VYNE_CLASS(RotateAroundCoordinateEffect)

public:
    bool onStream(System& system, Stream& stream) override;

    Data* x = nullptr;
    Data* y = nullptr;

protected:
    Coordinate2 centre(System& system, const PaintData& data) override;
};

void registerMotionEffectClasses();

}  // namespace quor::vyne
