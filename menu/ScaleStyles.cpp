#include "menu/ScaleStyles.h"

#include <array>

#include "menu/Data.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(ScaleYStyle, Style, "quor::vyne::ScaleYStyle")
VYNE_DEFINE_CLASS(CenterAlignedScaleYStyle, ScaleYStyle, "quor::vyne::CenterAlignedScaleYStyle")
VYNE_DEFINE_CLASS(SizeStyle, Style, "quor::vyne::SizeStyle")
VYNE_DEFINE_CLASS(SingleLineSizeStyle, SizeStyle, "quor::vyne::SingleLineSizeStyle")

void ScaleYStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe) {
    const float h = system.fontHeight(fontHandle());
    if (!(h > 0.0f))
        return;  // no line to scale to the rectangle
    const float s = r.size.y / h;
    const float right = r.position.x + r.size.x;
    float baseline = r.position.y + h * s, x = r.position.x;
    CharacterMetrics m;
    for (int i = 0, c; (c = data->character(system, index, i)) != 0; ++i) {
        if (c == kCarriageReturn) {
            x = r.position.x;
        } else if (c == kLineFeed) {
            baseline += h * s;
        } else {
            system.charMetrics(c, fontHandle(), m);
            if (!paintScaled(system, pipe, m, c, i, s, x, baseline, r, clip) || x >= right)
                return;
        }
    }
}

void CenterAlignedScaleYStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip,
    EffectPipe& pipe) {
    const float h = system.fontHeight(fontHandle());
    if (!(h > 0.0f))
        return;  // no line to scale to the rectangle
    const float s = r.size.y / h;
    const float right = r.position.x + r.size.x, baseline = r.position.y + h * s;
    // The line is read once; the glyphs keep their full codes.
    std::array<int, kMaxCharacters> line;
    int length = 0;
    CharacterMetrics m;
    float width = 0.0f;
    for (int c; length < kMaxCharacters && (c = data->character(system, index, length)) != 0; ++length) {
        line[static_cast<std::size_t>(length)] = c;
        system.charMetrics(c, fontHandle(), m);
        width += advance(m);
    }
    float x = r.position.x + (r.size.x - s * width) / 2;
    for (int j = 0; j < length; ++j) {
        const int c = line[static_cast<std::size_t>(j)];
        system.charMetrics(c, fontHandle(), m);
        if (!paintScaled(system, pipe, m, c, j, s, x, baseline, r, clip) || x >= right)
            return;
    }
}

bool SizeStyle::onStream(System& system, Stream& stream) {
    return Style::onStream(system, stream) && stream.streamFloat(mSize, "Size constant");
}

int SizeStyle::paintLine(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe,
    CharacterMetrics& m, float& x, float& baseline) {
    const float right = r.position.x + r.size.x;
    baseline = r.position.y + system.fontHeight(fontHandle()) * mSize;
    x = r.position.x;
    for (int i = 0, c; (c = data->character(system, index, i)) != 0; ++i) {
        system.charMetrics(c, fontHandle(), m);
        if (!paintScaled(system, pipe, m, c, i, mSize, x, baseline, r, clip))
            return -1;
        if (x >= right)
            return i;
    }
    return -1;
}

void SizeStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe) {
    CharacterMetrics m;
    float x, baseline;
    paintLine(system, data, index, r, clip, pipe, m, x, baseline);
}

void SingleLineSizeStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip,
    EffectPipe& pipe) {
    CharacterMetrics m;
    float x, baseline;
    const int last = paintLine(system, data, index, r, clip, pipe, m, x, baseline);
    if (last < 0)
        return;
    system.charMetrics(kFullStop, fontHandle(), m);
    for (int dot = 0; dot < 3; ++dot)
        if (!paintScaled(system, pipe, m, kFullStop, last, size(), x, baseline, r, clip))
            return;
}

void registerScaleStyleClasses() {
    ScaleYStyle::absoluteClass();
    CenterAlignedScaleYStyle::absoluteClass();
    SizeStyle::absoluteClass();
    SingleLineSizeStyle::absoluteClass();
}

}  // namespace quor::vyne
