#pragma once
// One link of the paint chain, on the stack of the paint call that pushed it. A quad passes the links from
// the newest towards the root; the first link with an effect hands it to that effect, and past the root
// the System paints it.
namespace quor::vyne {

class System;
class Effect;
struct PaintData;

struct EffectPipe {
    EffectPipe* next = nullptr;
    Effect* effect = nullptr;
    float transitionDirection = 0;
    float transitionValue = 1;
    float enableDirection = 0;
    float enableValue = 1;
    float effectValue = 1;

    // The root link: no next link, no effect, at rest and fully shown.
    EffectPipe() = default;
    // A link over current that copies its transition and enable values.
    EffectPipe(EffectPipe* current, Effect* linkEffect, float value);

    // On a link or on none (the end of the chain).
    static bool charPaint(System& system, EffectPipe* link, int character, int font, int index, PaintData& data);
    static bool picturePaint(System& system, EffectPipe* link, int picture, PaintData& data);
    bool charPaint(System& system, int character, int font, int index, PaintData& data) {
        return charPaint(system, this, character, font, index, data);
    }
    bool picturePaint(System& system, int picture, PaintData& data) {
        return picturePaint(system, this, picture, data);
    }
};

}  // namespace quor::vyne
