#include "menu/Effect.h"

#include "menu/EffectPipe.h"
#include "menu/PaintData.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Effect, Object, "quor::vyne::Effect")
VYNE_DEFINE_CLASS(BlendFuncEffect, Effect, "quor::vyne::BlendFuncEffect")

EffectPipe::EffectPipe(EffectPipe* current, Effect* linkEffect, float value)
    : next(current), effect(linkEffect), transitionDirection(current ? current->transitionDirection : 0),
      transitionValue(current ? current->transitionValue : 1), enableDirection(current ? current->enableDirection : 0),
      enableValue(current ? current->enableValue : 1), effectValue(value) {}

bool EffectPipe::charPaint(System& system, EffectPipe* link, int character, int font, int index, PaintData& data) {
    while (link && !link->effect)
        link = link->next;
    if (!link)
        return system.charPaint(character, font, data);
    return link->effect->charPaint(system, character, font, index, data, *link);
}

bool EffectPipe::picturePaint(System& system, EffectPipe* link, int picture, PaintData& data) {
    while (link && !link->effect)
        link = link->next;
    if (!link)
        return system.picturePaint(picture, data);
    return link->effect->picturePaint(system, picture, data, *link);
}

bool Effect::charPaint(System& system, int character, int font, int index, PaintData& data, EffectPipe& link) {
    return EffectPipe::charPaint(system, link.next, character, font, index, data);
}

bool Effect::picturePaint(System& system, int picture, PaintData& data, EffectPipe& link) {
    return EffectPipe::picturePaint(system, link.next, picture, data);
}

bool Effect::update(System& system, Effect* effect, float seconds) {
    return !effect || effect->onUpdate(system, seconds);
}

void BlendFuncEffect::apply(PaintData& data) const {
    data.sourceBlend = mSourceBlendFunc;
    data.destinationBlend = mDestinationBlendFunc;
}

bool BlendFuncEffect::charPaint(System& system, int character, int font, int index, PaintData& data, EffectPipe& link) {
    apply(data);
    return Effect::charPaint(system, character, font, index, data, link);
}

bool BlendFuncEffect::picturePaint(System& system, int picture, PaintData& data, EffectPipe& link) {
    apply(data);
    return Effect::picturePaint(system, picture, data, link);
}

bool BlendFuncEffect::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) &&
           stream.streamIndex(mSourceBlendFunc, nextBlendFuncIndex, PaintData::blendFuncName, "Source blend func") &&
           stream.streamIndex(mDestinationBlendFunc, nextBlendFuncIndex, PaintData::blendFuncName,
               "Destination blend func");
}

int BlendFuncEffect::nextBlendFuncIndex(int index) {
    return index >= 0 && PaintData::blendFuncName(index + 1) ? index + 1 : 0;
}

void registerEffectClasses() {
    Effect::absoluteClass();
    BlendFuncEffect::absoluteClass();
}

}  // namespace quor::vyne
