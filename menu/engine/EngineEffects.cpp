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

bool VariableColorEffect::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, red, "Red", nullptr) &&
           stream.streamData(system, green, "Green", nullptr) && stream.streamData(system, blue, "Blue", nullptr) &&
           stream.streamData(system, alpha, "Alpha", nullptr);
}

void VariableColorEffect::change(System& system, PaintData& data, EffectPipe&) {
    const Color c(valueOr1(system, red), valueOr1(system, green), valueOr1(system, blue), valueOr1(system, alpha));
    for (Vertex& v : data.vertices)
        v.color = c;
}

bool HideDisableEffect::paintQuad(System& system, PaintData& data, EffectPipe& link, const HandOn& handOn) {
    return link.enableValue == 0.0f || QuadEffect::paintQuad(system, data, link, handOn);
}

void registerEngineEffectClasses() {
    HideDisableEffect::absoluteClass();
    VariableColorEffect::absoluteClass();
}

}  // namespace quor::vyne
