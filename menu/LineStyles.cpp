/*
 * Both paint loops read characters by index until a 0 and keep a pen of x and baseline, starting
 * one line height below the top and relying on paintScaled to move x. Painting ends early when
 * paintScaled answers false or the baseline reaches the bottom edge.
 */
#include "menu/LineStyles.h"

#include "core/Debug.h"
#include "menu/Data.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(RowDistanceStyle, Style, "quor::vyne::RowDistanceStyle")
VYNE_DEFINE_CLASS(SingleLineStyle, Style, "quor::vyne::SingleLineStyle")

bool RowDistanceStyle::onStream(System& system, Stream& stream) {
    return Style::onStream(system, stream) && stream.streamFloat(mRowDistance, "Row distance");
}

void RowDistanceStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe) {
    const float h = system.fontHeight(fontHandle());
    const float right = r.position.x + r.size.x, bottom = r.position.y + r.size.y;
    float baseline = r.position.y + h, x = r.position.x;
    CharacterMetrics m;
    for (int i = 0, c; (c = data->character(system, index, i)) != 0; ++i) {
        if (c == kCarriageReturn) {
            x = r.position.x;
        } else if (c == kLineFeed) {
            // Only the baseline moves. x goes back on a carriage return, so after a bare line feed
            // the text goes on below the point it had reached.
            baseline += mRowDistance;
            if (baseline >= bottom)
                return;
        } else {
            system.charMetrics(c, fontHandle(), m);
            if (!paintScaled(system, pipe, m, c, i, 1.0f, x, baseline, r, clip))
                return;
            // Tested after painting, so the character that crosses the edge stays on the old row.
            // With top 0, bottom 60, font height 20 and row distance 30, a line feed moves the
            // baseline from 20 to 50, and a wrap then gives 70 and ends the painting.
            if (x >= right) {
                baseline += h;
                x = r.position.x;
                if (baseline >= bottom)
                    return;
            }
        }
    }
}

void SingleLineStyle::onPaint(System& system, Data* data, int index, Rectangle& r, Rectangle* clip, EffectPipe& pipe) {
    tal2::Debug(tal2::DebugType::Error).stream() << "Who/Where/Why uses this??";
    const float h = system.fontHeight(fontHandle());
    const float right = r.position.x + r.size.x, bottom = r.position.y + r.size.y;
    float baseline = r.position.y + h, x = r.position.x;
    CharacterMetrics m;
    for (int i = 0, c; (c = data->character(system, index, i)) != 0; ++i) {
        if (c == kCarriageReturn)
            continue;
        // The space is measured and painted like any other character. As the carriage return was
        // dropped, a CR LF pair gives one space, not two.
        if (c == kLineFeed)
            c = kSpace;
        system.charMetrics(c, fontHandle(), m);
        if (!paintScaled(system, pipe, m, c, i, 1.0f, x, baseline, r, clip))
            return;
        // Line breaks are gone, but the text still wraps at the right edge.
        if (x >= right) {
            baseline += h;
            if (baseline >= bottom)
                return;
            x = r.position.x;
        }
    }
}

void registerLineStyleClasses() {
    RowDistanceStyle::absoluteClass();
    SingleLineStyle::absoluteClass();
}

}  // namespace quor::vyne
