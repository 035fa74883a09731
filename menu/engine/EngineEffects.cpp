#include "menu/engine/EngineEffects.h"

#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/PaintData.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(VariableColorEffect, Effect, "quor::vyne::VariableColorEffect")
VYNE_DEFINE_CLASS(HideDisableEffect, Effect, "quor::vyne::HideDisableEffect")

namespace {

float valueOr1(System& system, Data* data) { return data ? data->value(system) : 1.0f; }

}  // namespace

bool VariableColorEffect::charPaint(System& system, int character, int font, int index, PaintData& data,
    EffectPipe& link) {
    colour(system, data);
    return Effect::charPaint(system, character, font, index, data, link);
}

bool VariableColorEffect::picturePaint(System& system, int picture, PaintData& data, EffectPipe& link) {
    colour(system, data);
    return Effect::picturePaint(system, picture, data, link);
}

bool VariableColorEffect::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, red, "Red", nullptr) &&
           stream.streamData(system, green, "Green", nullptr) && stream.streamData(system, blue, "Blue", nullptr) &&
           stream.streamData(system, alpha, "Alpha", nullptr);
}

void VariableColorEffect::colour(System& system, PaintData& data) {
    const Color c(valueOr1(system, red), valueOr1(system, green), valueOr1(system, blue), valueOr1(system, alpha));
    for (Vertex& v : data.vertices)
        v.color = c;
}

bool HideDisableEffect::charPaint(System& system, int character, int font, int index, PaintData& data,
    EffectPipe& link) {
    return link.enableValue == 0.0f || Effect::charPaint(system, character, font, index, data, link);
}

bool HideDisableEffect::picturePaint(System& system, int picture, PaintData& data, EffectPipe& link) {
    return link.enableValue == 0.0f || Effect::picturePaint(system, picture, data, link);
}

void registerEngineEffectClasses() {
    HideDisableEffect::absoluteClass();
    VariableColorEffect::absoluteClass();
}

}  // namespace quor::vyne
