/*
 * Shows the tree's current path as centred text with the focus picked out. buildPath joins the
 * descriptions from the root down into one buffer and records which characters belong to the
 * focus; onPaint then splits that buffer into lines and draws it glyph by glyph. The highlight is
 * a pair of buffer offsets, so both steps must count characters the same way, including the
 * skipped carriage returns.
 */
#include "menu/NavigateViewNode.h"

#include <cstring>

#include "menu/GlyphQuad.h"
#include "menu/NavigateTree.h"
#include "menu/PaintData.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(NavigateViewNode, Node, "quor::vyne::NavigateViewNode")

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kYellow{1, 1, 0, 1};
constexpr const char* kSeparator = " - ";

// Appends what fits below the last place of the buffer; false once the text is cut.
bool append(char* text, int& length, const char* more) {
    // One place is kept for the terminator. With two places left, the separator loses its last
    // space and the answer is false.
    const int room = NavigateViewNode::kTextSize - 1 - length;
    const int wanted = static_cast<int>(std::strlen(more));
    const int taken = wanted < room ? wanted : room;
    std::memcpy(text + length, more, static_cast<std::size_t>(taken));
    length += taken;
    text[length] = '\0';
    return taken == wanted;
}

}  // namespace

bool NavigateViewNode::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!Node::onUpdate(system, mode, rectangle, seconds))
        return false;
    auto* navigate = classCast<NavigateTree>(tree);
    if (navigate && !mHiding)
        mFocusCopy = navigate->focus();
    return true;
}

bool NavigateViewNode::onPreHide(System&, Rectangle&, Mode&) {
    mHiding = true;
    return false;
}

bool NavigateViewNode::onPostHide(System&, Rectangle&, Mode&) {
    mHiding = false;
    return false;
}

// Fails only when there is no navigate tree; a missing focus gives an empty path.
bool NavigateViewNode::buildPath(System& system, Path& path) {
    auto* navigate = classCast<NavigateTree>(tree);
    if (!navigate)
        return false;
    TreeObject* focus = navigate->focus();
    TreeObject* object = focus;
    while (object && object->parent)
        object = object->parent;
    int length = 0;
    // Goes on below the focus through each current child, so the entries under it are shown too,
    // without the highlight.
    for (; object; object = object->child) {
        if (object == focus)
            path.highlightStart = length;
        const int before = length;
        navigate->copyDescription(system, object, path.text + length, kTextSize - length);
        // Measured again instead of using the returned count, which can be 0 although text was
        // written.
        length = static_cast<int>(std::strlen(path.text));
        // The end is inclusive. In "Menu - Audio" with the focus on Audio, the start is 7 and the
        // length 12, so the end is 11.
        if (object == focus)
            path.highlightEnd = length - 1;
        if (length == kTextSize - 1)
            break;
        // An entry that wrote nothing gets no separator, which avoids two in a row.
        if (length > before && object->child && !append(path.text, length, kSeparator))
            break;
    }
    return true;
}

void NavigateViewNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    Path path;
    if (!buildPath(system, path))
        return;
    const float height = system.fontHeight(font);
    const char* text = path.text;
    float baseline = rectangle.position.y + height;
    for (int lineStart = 0; text[lineStart] != '\0';) {
        int lineEnd = lineStart;
        // The width must be known before the first glyph can be placed, so each line is walked
        // twice.
        float width = 0.0f;
        for (; text[lineEnd] != '\0' && text[lineEnd] != '\n'; ++lineEnd)
            if (text[lineEnd] != '\r')
                width += GlyphQuad::advance(system, static_cast<unsigned char>(text[lineEnd]), font);
        float pen = rectangle.position.x + 0.5f * (rectangle.size.x - width);
        float underlineStart = 0.0f, underlineEnd = 0.0f;
        bool underlined = false;
        for (int p = lineStart; p < lineEnd; ++p) {
            const int character = static_cast<unsigned char>(text[p]);
            if (character == '\r')
                continue;
            CharacterMetrics m;
            system.charMetrics(character, font, m);
            // The space before the glyph is added first, so the glyph and the underline start at
            // the same place.
            pen += m.before;
            const bool lit = p >= path.highlightStart && p <= path.highlightEnd;
            if (p == path.highlightStart) {
                underlineStart = pen;
                underlined = true;
            }
            // One glyph that can't be drawn ends the whole paint, including the underline and
            // later lines.
            if (!GlyphQuad::glyph(system, pipe, character, font, p, pen, baseline, rectangle.depth,
                    lit ? kYellow : kWhite, clip))
                return;
            pen += m.width + m.after;
            if (lit)
                underlineEnd = pen;
        }
        // An empty focus description ends one before its start, yet the next entry's text can
        // begin at that offset and set underlined; comparing the offsets prevents a stray bar.
        if (underlined && path.highlightStart < path.highlightEnd && underlineEnd != underlineStart)
            GlyphQuad::bar(system, pipe, underlineStart, rectangle.position.y + height + 1, underlineEnd,
                rectangle.position.y + height + 2, 0.0f, kYellow);
        baseline += height;
        // Steps over the newline, or stays on the terminator so that the outer loop ends. An empty
        // line still moves the baseline down.
        lineStart = text[lineEnd] == '\n' ? lineEnd + 1 : lineEnd;
    }
}

// Here the expected class is passed with the tree, unlike in the navigation actions.
bool NavigateViewNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) &&
           stream.streamTree(system, tree, "Navigate tree", NavigateTree::absoluteClass()) &&
           stream.streamFont(system, font, "Font");
}

void registerNavigateViewNodeClasses() { NavigateViewNode::absoluteClass(); }

}  // namespace quor::vyne
