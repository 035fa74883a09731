/*
 * Puts colours from menu variables on a quad's corners each time the effect is applied: the first
 * effect overwrites what the corners had, the second scales it.
 */
#include "game/menu/widgets/GwMultiplyColorEffect.h"

#include "menu/Data.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwMultiplyColorEffect, ColorEffect, "quor::vyne::GwMultiplyColorEffect")
VYNE_DEFINE_CLASS(GwMultiplyColorEffect2, ColorEffect, "quor::vyne::GwMultiplyColorEffect2")

bool GwMultiplyColorEffect::onStream(System& system, Stream& stream) {
    return QuadEffect::onStream(system, stream) && stream.streamData(system, red, "Red", nullptr) &&
           stream.streamData(system, green, "Green", nullptr) && stream.streamData(system, blue, "Blue", nullptr) &&
           stream.streamData(system, alpha, "Alpha", nullptr);
}

void GwMultiplyColorEffect::change(System& system, PaintData& data, EffectPipe&) {
    // The plain values stay in the color member; only the corners get the squares. A missing
    // variable counts as 1 and leaves its channel at full strength.
    color = Color(valueOr(system, red, 1.0f), valueOr(system, green, 1.0f), valueOr(system, blue, 1.0f),
        valueOr(system, alpha, 1.0f));
    const Color squared(color.red * color.red, color.green * color.green, color.blue * color.blue,
        color.alpha * color.alpha);
    for (Vertex& corner : data.vertices)
        corner.color = squared;
}

bool GwMultiplyColorEffect2::onStream(System& system, Stream& stream) {
    return QuadEffect::onStream(system, stream) && stream.streamData(system, alpha, "Alpha", nullptr);
}

void GwMultiplyColorEffect2::change(System& system, PaintData& data, EffectPipe&) {
    // Only alpha is refreshed; red, green and blue keep their values from before. A corner alpha
    // of 0.8 with the variable at 0.5 becomes 0.4, and differences between corners survive.
    if (alpha)
        color.alpha = alpha->value(system);
    for (Vertex& corner : data.vertices) {
        corner.color.red *= color.red;
        corner.color.green *= color.green;
        corner.color.blue *= color.blue;
        corner.color.alpha *= color.alpha;
    }
}

}  // namespace quor::vyne
