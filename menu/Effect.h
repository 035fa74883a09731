#pragma once
// The base of every effect: it changes a quad on its way through the paint chain and hands it on.
#include "menu/Object.h"

namespace quor::vyne {

struct EffectPipe;
struct PaintData;

class Effect : public Object {
    VYNE_CLASS(Effect)

public:
    virtual bool onUpdate(System& /*system*/, float /*seconds*/) { return true; }
    // The base hands the quad on through the link's next, unchanged.
    virtual bool charPaint(System& system, int character, int font, int index, PaintData& data, EffectPipe& link);
    virtual bool picturePaint(System& system, int picture, PaintData& data, EffectPipe& link);

    // True for no effect.
    static bool update(System& system, Effect* effect, float seconds);
};

// Sets the quad's blend functions; they are not put back.
class BlendFuncEffect : public Effect {
    VYNE_CLASS(BlendFuncEffect)

public:
    bool charPaint(System& system, int character, int font, int index, PaintData& data, EffectPipe& link) override;
    bool picturePaint(System& system, int picture, PaintData& data, EffectPipe& link) override;
    bool onStream(System& system, Stream& stream) override;

    static int nextBlendFuncIndex(int index);
    int sourceBlendFunc() const { return mSourceBlendFunc; }
    int destinationBlendFunc() const { return mDestinationBlendFunc; }

private:
    void apply(PaintData& data) const;

    int mSourceBlendFunc = 7;
    int mDestinationBlendFunc = 8;
};

void registerEffectClasses();

}  // namespace quor::vyne
