/*
 * Two effects that act on quads as they are painted: one overwrites the vertex colours, the other
 * can end a quad's way before the base class sees it. Both read their input at paint time, so a
 * change shows with the next quad.
 */
#include "menu/engine/EngineEffects.h"

#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/PaintData.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(VariableColorEffect, Effect, "quor::vyne::VariableColorEffect")
VYNE_DEFINE_CLASS(HideDisableEffect, Effect, "quor::vyne::HideDisableEffect")

bool VariableColorEffect::onStream(System& system, Stream& stream) {
    // The chain stops at the first field that fails.
    return Object::onStream(system, stream) && stream.streamData(system, red, "Red", nullptr) &&
           stream.streamData(system, green, "Green", nullptr) && stream.streamData(system, blue, "Blue", nullptr) &&
           stream.streamData(system, alpha, "Alpha", nullptr);
}

void VariableColorEffect::change(System& system, PaintData& data, EffectPipe&) {
    // With only alpha set, to 0.5, this is white at half alpha. It replaces the vertices' earlier
    // colour and does not multiply it.
    const Color c(valueOr(system, red, 1), valueOr(system, green, 1), valueOr(system, blue, 1),
        valueOr(system, alpha, 1));
    for (Vertex& v : data.vertices)
        v.color = c;
}

bool HideDisableEffect::paintQuad(System& system, PaintData& data, EffectPipe& link, const HandOn& handOn) {
    // At exactly 0 the quad is reported as painted and the base class is skipped; 0.01 still goes
    // on to it.
    return link.enableValue == 0.0f || QuadEffect::paintQuad(system, data, link, handOn);
}

void registerEngineEffectClasses() {
    HideDisableEffect::absoluteClass();
    VariableColorEffect::absoluteClass();
}

}  // namespace quor::vyne
