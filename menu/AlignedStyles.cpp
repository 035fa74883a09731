#include "menu/AlignedStyles.h"

#include "menu/Data.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(CenterAlignedStyle, Style, "quor::vyne::CenterAlignedStyle")
VYNE_DEFINE_CLASS(RightAlignedStyle, Style, "quor::vyne::RightAlignedStyle")

void CenterAlignedStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip,
    EffectPipe& pipe) {
    const float h = system.fontHeight(fontHandle());
    float baseline = r.position.y + h;
    updateRatio(system);
    CharacterMetrics m;
    for (int start = 0;;) {
        float width = 0.0f;
        int end = start;
        for (int c; (c = data->character(system, index, end)) != 0 && c != kLineFeed; ++end)
            if (c != kCarriageReturn) {
                system.charMetrics(c, fontHandle(), m);
                width += advance(m);
            }
        float x = r.position.x + (r.size.x - width) / 2;
        for (int i = start; i < end; ++i) {
            const int c = data->character(system, index, i);
            if (c == kCarriageReturn)
                continue;
            system.charMetrics(c, fontHandle(), m);
            x += m.before;
            if (!paintSnapped(system, pipe, m, c, i, x, baseline, r, clip))
                return;
            x += m.width + m.after;
        }
        if (data->character(system, index, end) == 0)
            return;
        baseline += h;
        start = end + 1;
    }
}

void RightAlignedStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip,
    EffectPipe& pipe) {
    const float h = system.fontHeight(fontHandle());
    const float right = r.position.x + r.size.x, bottom = r.position.y + r.size.y;
    float x = right, baseline = r.position.y + h;
    updateRatio(system);
    int n = 0;
    while (data->character(system, index, n) != 0)
        ++n;
    CharacterMetrics m;
    for (int i = n - 1; i >= 0; --i) {
        const int c = data->character(system, index, i);
        if (c == kCarriageReturn) {
            x = right;
        } else if (c == kLineFeed) {
            baseline += h;
            if (baseline >= bottom)
                return;
        } else {
            system.charMetrics(c, fontHandle(), m);
            x -= m.width + m.after;
            if (!paintSnapped(system, pipe, m, c, i, x, baseline, r, clip))
                return;
            x -= m.before;
            if (x < r.position.x) {
                baseline += h;
                x = right;
                if (baseline >= bottom)
                    return;
            }
        }
    }
}

void registerAlignedStyleClasses() {
    CenterAlignedStyle::absoluteClass();
    RightAlignedStyle::absoluteClass();
}

}  // namespace quor::vyne
