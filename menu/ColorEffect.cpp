/*
 * Recolours a quad by writing straight into its vertices, either replacing each colour or
 * multiplying into what earlier effects left there. Because the changes are made in place, the
 * order of effects in the chain matters: a multiply before a set is lost. Only the alpha fade
 * reads the link's strength; the others apply in full whatever it is.
 */
#include "menu/ColorEffect.h"

#include "menu/EffectPipe.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(ColorEffect, Effect, "quor::vyne::ColorEffect")
VYNE_DEFINE_CLASS(MultiplyColorEffect, ColorEffect, "quor::vyne::MultiplyColorEffect")
VYNE_DEFINE_CLASS(AlphaFadeEffect, Effect, "quor::vyne::AlphaFadeEffect")
VYNE_DEFINE_CLASS(VertexColorEffect, Effect, "quor::vyne::VertexColorEffect")
VYNE_DEFINE_CLASS(MultiplyVertexColorEffect, VertexColorEffect, "quor::vyne::MultiplyVertexColorEffect")

namespace {

// Works channel by channel, alpha included, without clamping: white leaves a colour as it was, and
// 0.5 on a channel of 0.8 gives 0.4.
void multiply(Color& c, const Color& by) {
    c.red *= by.red;
    c.green *= by.green;
    c.blue *= by.blue;
    c.alpha *= by.alpha;
}

}  // namespace

bool ColorEffect::onStream(System& system, Stream& stream) {
    return QuadEffect::onStream(system, stream) && color.stream(stream);
}

void ColorEffect::change(System&, PaintData& data, EffectPipe&) {
    for (Vertex& v : data.vertices)
        v.color = color;
}

void MultiplyColorEffect::change(System&, PaintData& data, EffectPipe&) {
    for (Vertex& v : data.vertices)
        multiply(v.color, color);
}

// Red, green and blue stay as they are; alpha 0.8 at strength 0.5 becomes 0.4.
void AlphaFadeEffect::change(System&, PaintData& data, EffectPipe& link) {
    for (Vertex& v : data.vertices)
        v.color.alpha *= link.effectValue;
}

bool VertexColorEffect::onStream(System& system, Stream& stream) {
    // The rows fix which index is which corner: clockwise from the top left, matching the vertex
    // order that change relies on.
    static const char* const labels[4][4] = {{"Top left red", "Top left green", "Top left blue", "Top left alpha"},
        {"Top right red", "Top right green", "Top right blue", "Top right alpha"},
        {"Bottom right red", "Bottom right green", "Bottom right blue", "Bottom right alpha"},
        {"Bottom left red", "Bottom left green", "Bottom left blue", "Bottom left alpha"}};
    if (!QuadEffect::onStream(system, stream))
        return false;
    for (int i = 0; i < 4; ++i) {
        Color& c = cornerColors[i];
        // Stops at the first failure; channels streamed before it keep their new values.
        if (!stream.streamFloat(c.red, labels[i][0]) || !stream.streamFloat(c.green, labels[i][1]) ||
            !stream.streamFloat(c.blue, labels[i][2]) || !stream.streamFloat(c.alpha, labels[i][3]))
            return false;
    }
    return true;
}

void VertexColorEffect::change(System&, PaintData& data, EffectPipe&) {
    for (int i = 0; i < 4; ++i)
        data.vertices[i].color = cornerColors[i];
}

void MultiplyVertexColorEffect::change(System&, PaintData& data, EffectPipe&) {
    for (int i = 0; i < 4; ++i)
        multiply(data.vertices[i].color, cornerColors[i]);
}

void registerColorEffectClasses() {
    AlphaFadeEffect::absoluteClass();
    ColorEffect::absoluteClass();
    VertexColorEffect::absoluteClass();
    MultiplyColorEffect::absoluteClass();
    MultiplyVertexColorEffect::absoluteClass();
}

}  // namespace quor::vyne
