#pragma once
// The base of the effects that treat a character and a picture alike: each changes the quad, then hands
// it on to the rest of the chain, which is the same call for either kind of quad.
#include "menu/Effect.h"

namespace quor::vyne {

struct EffectPipe;
struct PaintData;

// The rest of the chain for one quad, from a given link on.
class HandOn {
public:
    virtual bool operator()(PaintData& data, EffectPipe* link) const = 0;

protected:
    ~HandOn() = default;
};

class QuadEffect : public Effect {
public:
    bool charPaint(System& system, int character, int font, int index, PaintData& data, EffectPipe& link) override;
    bool picturePaint(System& system, int picture, PaintData& data, EffectPipe& link) override;

protected:
    // By default the change, then the rest of the chain after this link.
    virtual bool paintQuad(System& system, PaintData& data, EffectPipe& link, const HandOn& handOn);
    virtual void change(System& /*system*/, PaintData& /*data*/, EffectPipe& /*link*/) {}
};

}  // namespace quor::vyne
