#include "game/menu/widgets/GwVerticalScrollNode.h"

#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/Stream.h"
#include "menu/Style.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwVerticalScrollNode, Node, "quor::vyne::GwVerticalScrollNode")
VYNE_DEFINE_CLASS(GwVerticalScrollExNode, GwVerticalScrollNode, "quor::vyne::GwVerticalScrollExNode")

int GwVerticalScrollExNode::m_version = 1;

namespace {

constexpr int kLineFeed = 10;
constexpr int kCarriageReturn = 13;

}  // namespace

bool GwVerticalScrollNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, text, "Text", nullptr) &&
           stream.streamFont(system, font, "Font") && stream.streamFloat(scrollSpeed, "Scroll speed") &&
           stream.streamData(system, speedMultiplier, "Scroll speed multiplier", nullptr) &&
           stream.streamData(system, restartToggle, "Restart toggle", nullptr);
}

bool GwVerticalScrollNode::onUpdate(System& system, Mode&, Rectangle&, float seconds) {
    offset -= seconds * scrollSpeed * valueOr(system, speedMultiplier, 1.0f);
    return true;
}

bool GwVerticalScrollNode::onPreShow(System&, Rectangle&, Mode&) {
    offset = 0.0f;
    return false;
}

void GwVerticalScrollNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (font)
        paintText(system, rectangle, clip, pipe, font);
}

void GwVerticalScrollNode::paintText(System& system, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe,
    int textFont) {
    if (!text)
        return;
    const float top = rectangle.position.y, bottom = top + rectangle.size.y;
    const float lineHeight = system.fontHeight(textFont);
    float baseline = offset + bottom + lineHeight;
    bool painted = false;
    float width = 0.0f;
    for (int start = 0, at = 0;; ++at) {
        const int character = text->character(system, at);
        if (character == kCarriageReturn)
            continue;
        if (character != kLineFeed && character != 0) {
            width += GlyphQuad::advance(system, character, textFont);
            continue;
        }
        if (baseline > top) {
            paintLine(system, pipe, rectangle, clip, textFont, start, at, width, baseline);
            painted = true;
        }
        if (character == 0 || baseline > bottom)
            break;
        start = at + 1;
        width = 0.0f;
        baseline += lineHeight;
    }
    if (painted)
        return;
    // All of it has passed above the node.
    offset = 0.0f;
    if (restartToggle)
        restartToggle->set(system, restartToggle->value(system) == 0.0f ? 1.0f : 0.0f);
}

void GwVerticalScrollNode::paintLine(System& system, EffectPipe& pipe, const Rectangle& rectangle, Rectangle* clip,
    int textFont, int start, int end, float width, float baseline) {
    float pen = rectangle.position.x + (rectangle.size.x - width) / 2.0f;
    for (int at = start; at < end; ++at) {
        const int character = text->character(system, at);
        if (character == kCarriageReturn || character == kLineFeed)
            continue;
        CharacterMetrics m;
        system.charMetrics(character, textFont, m);
        pen += m.before;
        const float glyphTop = baseline - m.ascent;
        PaintData data =
            GlyphQuad::quad(pen, glyphTop, pen + m.width, glyphTop + m.height, rectangle.depth, {1, 1, 1, 1}, clip);
        pipe.charPaint(system, character, textFont, at, data);
        pen += m.width + m.after;
    }
}

bool GwVerticalScrollExNode::onStream(System& system, Stream& stream) {
    int version = m_version;
    return Node::onStream(system, stream) && stream.streamInt(version, "Version <do not edit>") &&
           version == m_version && stream.streamData(system, text, "Text", nullptr) &&
           stream.streamStyle(system, style, "Style", nullptr) && stream.streamFloat(scrollSpeed, "Scroll speed") &&
           stream.streamData(system, speedMultiplier, "Scroll speed multiplier", nullptr) &&
           stream.streamData(system, restartToggle, "Restart toggle", nullptr);
}

void GwVerticalScrollExNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (style)
        paintText(system, rectangle, clip, pipe, style->fontHandle());
}

}  // namespace quor::vyne
