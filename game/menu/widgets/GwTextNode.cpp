/*
 * Paints a string through a style and records the quads, so that later paints of the same text
 * only replay them. onPaint fetches the string into mText, compares it with the captured text and,
 * if the capture is stale, runs paintText between beginCapture and endCapture. Streaming and a
 * cache flush also mark the capture stale.
 */
#include "game/menu/widgets/GwTextNode.h"

#include "menu/ColorEffect.h"
#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/Stream.h"
#include "menu/Style.h"
#include "menu/System.h"
#include "menu/ValueData.h"

#include <cmath>

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwTextNode, Node, "quor::vyne::GwTextNode")

GwTextNode::GwTextNode() : mOutlineEffect(new ColorEffect(0, 0, 0, 1)) {}

GwTextNode::~GwTextNode() {
    // The effect comes from the constructor's new and is given up through kill(), not delete.
    if (mOutlineEffect)
        mOutlineEffect->kill();
}

void GwTextNode::invalidate() {
    if (!mDirty) {
        mCache.clean();
        mDirty = true;
    }
}

bool GwTextNode::onStream(System& system, Stream& stream) {
    const bool ok = Node::onStream(system, stream) && stream.streamData(system, string, "String", nullptr) &&
                    stream.streamStyle(system, style, "Style", nullptr) &&
                    stream.streamData(system, type, "Type", nullptr);
    if (ok)
        invalidate();
    return ok;
}

void GwTextNode::onFlushCache() { invalidate(); }

// The text as it fits the width: whole, or the longest start that fits with "..." after it; empty when it is whole.
std::wstring GwTextNode::cutToWidth(System& system, float width) const {
    Style* shown = style ? style : system.systemStyle();
    // The negated test also catches a NaN width, which like zero or a negative one leaves the text
    // whole.
    if (!(width > 0.0f) || Style::stringWidth(system, shown, string, 0) <= width)
        return {};
    const float dots = 3.0f * Style::characterWidth(system, shown, '.');
    std::wstring cut;
    float used = 0.0f;
    // Reads mText, which onPaint must have filled from the same string beforehand. With a width of
    // 100, dots of 12 and characters of 10, eight fit (92) and the ninth would make 102. When none
    // fits, the dots stand alone.
    for (wchar_t c : mText) {
        const float next = Style::characterWidth(system, shown, int(c));
        if (used + next + dots > width)
            break;
        cut += c;
        used += next;
    }
    return cut + L"...";
}

void GwTextNode::paintText(System& system, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe, bool outlined) {
    // A text wider than the node is cut with an ellipsis, so that it never runs out of its cell.
    const std::wstring cut = cutToWidth(system, rectangle.size.x);
    WstringData cutData(cut.c_str());
    Data* text = cut.empty() ? string : &cutData;
    if (!outlined) {
        Rectangle lowered = rectangle;
        lowered.position.y += 1;
        Style::paint(system, style, lowered, clip, pipe, text, 0);
        return;
    }
    Rectangle r = rectangle;
    r.depth = -0.33f;
    Style::paint(system, style, r, clip, pipe, text, 0);
    // The copies are painted after the text, so they rely on the depth test of an outlined style;
    // without it they would cover the text.
    r.depth = -0.55f;
    Style* shown = style ? style : system.systemStyle();
    const float ratio = shown ? system.fontRatio(shown->fontHandle()) : 1.0f;
    // The offset shrinks as the font ratio grows: a ratio of 2 gives 0.5. A zero, negative or
    // non-finite ratio falls back to 1 instead of spoiling the positions.
    const float d = ratio > 0.0f && std::isfinite(ratio) ? 1.0f / ratio : 1.0f;
    // A pipe of its own: the incoming effects (a fade, a tint) do not reach the outline.
    EffectPipe outline;
    outline.effect = mOutlineEffect;
    outline.transitionDirection = 0, outline.transitionValue = 1, outline.enableDirection = 0;
    outline.enableValue = 1, outline.effectValue = 1;
    const float offsets[8][2] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {d, d}, {d, -d}, {-d, d}, {-d, -d}};
    for (const auto& offset : offsets) {
        // Each offset is added to the original position, so the copies do not drift.
        r.position.x = rectangle.position.x + offset[0];
        r.position.y = rectangle.position.y + offset[1];
        Style::paint(system, style, r, clip, outline, text, 0);
    }
}

void GwTextNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (!string || !type)
        return;
    const int n = string->stringLength(system);
    if (n <= 0) {
        // Forgetting the length makes the next non-empty text count as changed, even if it equals
        // the last one captured.
        mLastLength = 0;
        return;
    }
    // The extra place is for the closing zero, which is trimmed again so that cutToWidth does not
    // take it for a character.
    mText.resize(std::size_t(n) + 1);
    string->stringCopy(system, mText.data(), n + 1);
    mText.resize(std::size_t(n));
    if (n != mLastLength || mText != mCapturedText)
        invalidate();
    const float value = type->value(system);
    // The fraction is dropped, so 0.9 is plain while 1 and -1 are outlined.
    const bool outlined = std::isfinite(value) ? std::trunc(value) != 0.0f : true;
    if (mDirty) {
        mLastLength = n;
        mCapturedText = mText;
        mCache.beginCapture();
        paintText(system, rectangle, clip, pipe, outlined);
        // After a failed capture the node stays dirty and the next paint tries again.
        if (mCache.endCapture() != -1)
            mDirty = false;
    }
    mCache.render();
}

}  // namespace quor::vyne
