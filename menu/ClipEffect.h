#pragma once
// Effects on the chain rather than the quad: a fixed clip window (or one that slides with the link's
// strength) for everything below, and a split that puts two effects into the chain at once.
#include "menu/PaintData.h"
#include "menu/QuadEffect.h"

namespace quor::vyne {

class ClipEffect : public QuadEffect {
    VYNE_CLASS(ClipEffect)

public:
    bool onStream(System& system, Stream& stream) override;

    Rectangle clipRectangle;

protected:
    bool paintQuad(System& system, PaintData& data, EffectPipe& link, const HandOn& handOn) override;
    virtual Rectangle window(const EffectPipe& /*link*/) const { return clipRectangle; }
};

class MoveClipEffect : public ClipEffect {
    VYNE_CLASS(MoveClipEffect)

public:
    bool onStream(System& system, Stream& stream) override;

    float moveLength = 0.0f;
    float moveDirection = 0.0f;

protected:
    Rectangle window(const EffectPipe& link) const override;
};

// Effect 2 changes the quad first, then effect 1, both at this link's strength. Neither is owned.
class SplitEffect : public QuadEffect {
    VYNE_CLASS(SplitEffect)

public:
    bool onUpdate(System& system, float seconds) override;
    bool onStream(System& system, Stream& stream) override;

    Effect* effect1 = nullptr;
    Effect* effect2 = nullptr;

protected:
    bool paintQuad(System& system, PaintData& data, EffectPipe& link, const HandOn& handOn) override;
};

void registerClipEffectClasses();

}  // namespace quor::vyne
