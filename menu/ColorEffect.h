#pragma once
// Effects on the colours of a quad's corners: one colour set or multiplied for the whole quad, a colour per
// corner set or multiplied, and an alpha fade by the strength of the link. None is put back.
#include "menu/PaintData.h"
#include "menu/QuadEffect.h"

namespace quor::vyne {

class ColorEffect : public QuadEffect {
    VYNE_CLASS(ColorEffect)

public:
    ColorEffect() = default;
    ColorEffect(float red, float green, float blue, float alpha) : color(red, green, blue, alpha) {}
    bool onStream(System& system, Stream& stream) override;

    Color color{1, 1, 1, 1};

protected:
    void change(System& system, PaintData& data, EffectPipe& link) override;
};

class MultiplyColorEffect : public ColorEffect {
    VYNE_CLASS(MultiplyColorEffect)

public:
    using ColorEffect::ColorEffect;

protected:
    void change(System& system, PaintData& data, EffectPipe& link) override;
};

class AlphaFadeEffect : public QuadEffect {
    VYNE_CLASS(AlphaFadeEffect)

protected:
    void change(System& system, PaintData& data, EffectPipe& link) override;
};

class VertexColorEffect : public QuadEffect {
    VYNE_CLASS(VertexColorEffect)

public:
    bool onStream(System& system, Stream& stream) override;

    Color cornerColors[4] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};  // in vertex order

protected:
    void change(System& system, PaintData& data, EffectPipe& link) override;
};

class MultiplyVertexColorEffect : public VertexColorEffect {
    VYNE_CLASS(MultiplyVertexColorEffect)

protected:
    void change(System& system, PaintData& data, EffectPipe& link) override;
};

void registerColorEffectClasses();

}  // namespace quor::vyne
