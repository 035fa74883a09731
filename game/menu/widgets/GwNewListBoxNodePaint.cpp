// The list box's painting: background and frame, rows of cells (row backgrounds, the active row, pictures,
// texts cut to their column, plain, outlined or chat-outlined and cached), the scroll bar and the tool tip.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/System.h"
#include "menu/engine/QuadOutputCache.h"

namespace quor::vyne {

namespace {

// Goes into depthTest of the chat glyph and, because moved() copies the whole quad, of its eight
// outline copies too.
constexpr int kLess = 2;

// Depth and picture stay 0 for plain fills; the cell pictures in paintRows are the one use that
// passes both.
void solid(System& system, EffectPipe& pipe, float left, float top, float right, float bottom, const Color& colour,
    Rectangle* clip, float depth = 0, int picture = 0) {
    PaintData data = GlyphQuad::quad(left, top, right, bottom, depth, colour, clip);
    pipe.picturePaint(system, picture, data);
}

float advance(const CharacterMetrics& m) { return m.before + m.width + m.after; }

// The whole number below v + 1 from a fraction of one half up, else the whole number below v.
float snap(float v) { return std::floor(v + 0.5f); }

// The outline's seven shadow copies and the chat outline's eight, in their order.
constexpr float kOutline[7][2] = {{0, -1}, {-1, 0}, {2, 0}, {1, -1}, {1, 1}, {0, 1}, {1, 2}};
// These eight are the full ring of neighbours one step away, and paintText scales them by the
// screen width. The seven above are added unscaled and reach two units to the right and down.
constexpr float kChatOutline[8][2] = {{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};

// Works on a copy, so each shadow starts from the same unmoved glyph and offsets never add up.
// Blend, alpha and depth settings come along; the colour replaces that of every vertex.
PaintData moved(const PaintData& data, float dx, float dy, float dz, const Color& colour) {
    PaintData copy = data;
    for (Vertex& v : copy.vertices) {
        v.x += dx, v.y += dy, v.z += dz;
        v.color = colour;
    }
    return copy;
}

}  // namespace

void GwNewListBoxNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    const Box b = box(rectangle);
    const float rh = rowHeight;
    // The background ends a fixed 12 units above the bottom while the frame ends rowHeight above
    // it, so the two edges meet at the default row height of 12.
    solid(system, pipe, b.x, b.y, b.x + b.w, b.y + b.h - 12, backgroundColor, clip);
    if (border) {
        solid(system, pipe, b.x, b.y + rh, b.x + b.w, b.y + rh + 2, frameColor, clip);
        solid(system, pipe, b.x + b.w - 2, b.y + rh + 2, b.x + b.w, b.y + b.h - rh, frameColor, clip);
        solid(system, pipe, b.x, b.y + b.h - rh - 2, b.x + b.w - 2, b.y + b.h - rh, frameColor, clip);
        solid(system, pipe, b.x, b.y + rh + 2, b.x + 2, b.y + b.h - rh, frameColor, clip);
    }
    // A list without data still shows its background and frame.
    if (!mData)
        return;
    // paintRows counts this up again from zero. The scroll bar and the scroll request below need
    // the finished count, so both must come after it.
    mVisibleRows = 0;
    mRowCount = mData->indexCount(system);
    paintRows(system, b, clip, pipe);
    if (tal2::menu::QuadOutputCache* cache = mData->textCache())
        cache->render();
    if (mData->showScrollBar)
        paintScrollBar(system, b, clip, pipe);
    if (mToolTipShown && showToolTip)
        paintToolTip(system, b, clip, pipe);
    // Waits until the rows are painted because the last valid index depends on how many fitted;
    // the new index shows from the next paint. With 50 rows and 12 visible, a request for 40
    // becomes 38; with 5 rows and 8 visible, the outer max turns -3 into 0.
    if (mApplyScrollRequest) {
        mApplyScrollRequest = false;
        mScrollIndex = std::max(std::min(mData->requestedScrollIndex(), mRowCount - mVisibleRows), 0);
    }
}

// Reads the column last given to setCurrentColumn, so the caller must set it first. The character
// that crosses the limit is still counted: with a limit of 50 and advances of 20, the sums 20, 40
// and 60 give a length of 3.
int GwNewListBoxNode::keptLength(System& system, int row) {
    const float limit = mData->getColWidth() - 10;
    float width = 0;
    int length = 0;
    for (int character; (character = mData->character(system, row, length)) != 0;) {
        CharacterMetrics m;
        system.charMetrics(character, font, m);
        width += advance(m);
        ++length;
        if (width > limit)
            break;
    }
    return length;
}

void GwNewListBoxNode::paintRows(System& system, const Box& b, Rectangle* clip, EffectPipe& pipe) {
    const float rh = rowHeight;
    const int active = mData->focusIndex();
    const int rows = std::max(std::min(mRowCount, mData->maximumRows), 0);
    // Row backgrounds are painted by the first column that gets to a row; without this mark each
    // further column would paint them again over the texts already there.
    std::vector<bool> reached(static_cast<std::size_t>(rows), false);
    tal2::menu::QuadOutputCache* cache = mData->textCache();
    // Kept across cells: where there is no cell, the colour of the last one found applies, or
    // white before the first.
    Color colour{1, 1, 1, 1};
    for (int c = 0; c < mData->columnCount(); ++c) {
        // Leaves one row free above the list. With b.y 0 and rows of 12 the first baseline is 24
        // and its highlight runs from 14 to 26, starting right under the frame's top strip (12 to
        // 14).
        float baseline = b.y + 2 * rh;
        for (int r = mScrollIndex; r < mScrollIndex + rows; ++r) {
            if (!reached[static_cast<std::size_t>(r - mScrollIndex)]) {
                reached[static_cast<std::size_t>(r - mScrollIndex)] = true;
                if (mData->hasBackground(r)) {
                    GwListBoxData::Background g;
                    mData->getBackgroundInfo(r, &g.red, &g.green, &g.blue, &g.alpha, &g.xOffset, &g.yOffset, &g.height,
                        &g.widthExtension);
                    solid(system, pipe, b.x + g.xOffset, baseline + g.yOffset, b.x + g.xOffset + b.w + g.widthExtension,
                        baseline + g.yOffset + g.height, {g.red, g.green, g.blue, g.alpha}, clip);
                }
            }
            mData->setCurrentColumn(c);
            // Skipping leaves the baseline as it is, so once one row is too low the rest of the
            // column is skipped as well. With a height of 100 and rows of 12 the limit is 88:
            // baselines 24 to 84 pass, which makes six rows.
            if (baseline > b.y + b.h - rh || !mData->isVisible(c))
                continue;
            GwListBoxData::CellData* cell = mData->cell(c, r);
            if (cell)
                colour = cell->color;
            const int length = keptLength(system, r);
            // Tied to column 0 so that it is painted once per row and before the row's texts. The
            // right edge stays clear of the scroll bar: with the default sizes it ends 16 units
            // before the node's edge, the bar starts 8 before it.
            if (r == active && c == 0 && selectable)
                solid(system, pipe, b.x + 2, baseline - rh + 2, b.x + b.w - scrollBarWidth - 2 * scrollBarOffset - 4,
                    baseline + 2, selectColor, clip);
            if (mData->isPicture(c, r)) {
                if (const int picture = mData->getPicture(c, r)) {
                    const float left = b.x + 10 + cell->pictureXoffset, top = baseline - cell->pictureYoffset;
                    solid(system, pipe, left, top, left + cell->pictureWidth, top + cell->pictureHeight, colour, clip,
                        b.z, picture);
                }
            } else {
                const bool cachedColumn = mData->getChatOutline() && c == 1 && cell;
                // The text was captured in an earlier paint and comes from the cache's render. The
                // continue bypasses the step at the loop's end, so the baseline has to move here.
                if (cachedColumn && cell->cacheBlock != -1) {
                    baseline += rh;
                    continue;
                }
                // Without a cache the block stays -1 and the text is painted directly each time.
                const bool capturing = cachedColumn && cache;
                if (capturing)
                    cache->beginCapture();
                paintText(system, b, c, r, length, baseline, colour, clip, pipe);
                if (capturing)
                    cell->cacheBlock = cache->endCapture();
            }
            // Counted in one column only, or a row would count once per column.
            if (c == 0)
                ++mVisibleRows;
            baseline += rh;
        }
    }
}

void GwNewListBoxNode::paintText(System& system, const Box& b, int column, int row, int length, float baseline,
    const Color& colour, Rectangle* clip, EffectPipe& pipe) {
    const char* fontFile = system.fontName(font);
    const float scale = fontFile && std::strstr(fontFile, ".dif") ? system.fontRatio(font) : 1.0f;
    // The outline step shrinks as the screen widens: 1 at a width of 800, 0.5 at 1600.
    const float s = 800.0f / static_cast<float>(mData->screenWidth);
    const bool chat = mData->getChatOutline();
    // Takes the text's alpha so that the outline fades together with the text.
    const Color shadow{0, 0, 0, colour.alpha};
    float pen = b.x + 10 + static_cast<float>(mData->getColData(column)->x);
    for (int i = 0; i < length; ++i) {
        const int character = mData->character(system, row, i);
        CharacterMetrics m;
        system.charMetrics(character, font, m);
        pen += m.before;
        float gx = pen, gy = baseline - m.ascent;
        // Rounds to whole steps of the font's ratio: with a scale of 2 a pen at 10.3 becomes 20.6,
        // then 21, then 10.5. The pen keeps the rounded value, so later glyphs follow from it. The
        // baseline is rounded before the ascent is taken off, which keeps all glyphs on one line.
        if (scale != 1.0f) {
            pen = gx = snap(pen * scale) / scale;
            gy = snap(baseline * scale) / scale - m.ascent;
        }
        const PaintData glyph = GlyphQuad::quad(gx, gy, gx + m.width, gy + m.height, b.z, colour, clip);
        if (mData->getOutline())
            for (const auto& o : kOutline) {
                PaintData copy = moved(glyph, o[0], o[1], 0, shadow);
                pipe.charPaint(system, character, font, i, copy);
            }
        PaintData data = glyph;
        // The glyph goes first and its shadows after it, shifted in z, so the depth test decides
        // where they overlap. The plain outline above relies on paint order instead, with its
        // shadows before the glyph.
        if (chat) {
            data.blend = false;
            data.alphaTest = mData->alphaTestFunc;
            data.alphaReference = 0;
            data.depthTest = kLess;
            pipe.charPaint(system, character, font, i, data);
            for (const auto& o : kChatOutline) {
                PaintData copy = moved(data, o[0] * s, o[1] * s, -0.001f, shadow);
                pipe.charPaint(system, character, font, i, copy);
            }
        } else {
            data.sourceBlend = mData->getSourceFunc();
            data.destinationBlend = mData->getDestFunc();
            data.alphaTest = mData->alphaTestFunc;
            data.alphaReference = mData->alphaReference;
            pipe.charPaint(system, character, font, i, data);
        }
        pen += m.width + m.after + (chat ? s : 0.0f);
    }
}

void GwNewListBoxNode::paintScrollBar(System& system, const Box& b, Rectangle* clip, EffectPipe& pipe) {
    const float rh = rowHeight;
    // Also keeps the division by mRowCount - mVisibleRows from being one by zero. With a height of
    // 200, rows of 12 and 10 of 40 rows visible, the thumb is 151 x 10 / 40 = 37.75 high; at the
    // last index, 30, it starts at b.y + 135.25 and ends at b.y + 173.
    if (mRowCount > mVisibleRows) {
        mThumbHeight =
            std::max(4.0f, (b.h - 25 - 2 * rh) * static_cast<float>(mVisibleRows) / static_cast<float>(mRowCount));
        mThumbY = b.y + 25 +
                  (static_cast<float>(mScrollIndex) / static_cast<float>(mRowCount - mVisibleRows)) *
                      (b.h - mThumbHeight - 52);
    } else if (mVisibleRows > 0) {
        mThumbHeight = b.h - 25 - (1.5f * rh + 5);
        mThumbY = b.y + 25;
    } else {
        return;
    }
    solid(system, pipe, b.x + b.w - (scrollBarWidth + scrollBarOffset), mThumbY, b.x + b.w - scrollBarOffset,
        mThumbY + mThumbHeight, {1, 1, 1, 1}, clip);
}

void GwNewListBoxNode::paintToolTip(System& system, const Box& b, Rectangle* clip, EffectPipe& pipe) {
    if (mData->isPicture(mToolTipColumn, mToolTipRow))
        return;
    // The characters and the column width below are those of the current column, which paintRows
    // left at the last one it went through.
    mData->setCurrentColumn(mToolTipColumn);
    std::vector<int> text;
    float width = 0;
    for (int character; (character = mData->character(system, mToolTipRow, static_cast<int>(text.size()))) != 0;) {
        CharacterMetrics m;
        system.charMetrics(character, font, m);
        width += advance(m);
        text.push_back(character);
    }
    // The same limit as in keptLength, but measured over the whole text; a text exactly as wide as
    // the limit gets no tip.
    if (!(width > mData->getColWidth() - 10))
        return;
    const float px = system.pointerPosition().x, py = system.pointerPosition().y, rh = rowHeight;
    // The black box shows around the grey one as an edge, 1 unit wide at the left, top and right
    // and 2 at the bottom.
    solid(system, pipe, px - 1, py + 19, px + width + 4, py + 20 + rh, {0, 0, 0, 1}, clip);
    solid(system, pipe, px, py + 20, px + width + 3, py + 18 + rh, {0.8f, 0.8f, 0.8f, 1}, clip);
    float pen = px + 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        CharacterMetrics m;
        system.charMetrics(text[i], font, m);
        pen += m.before;
        const float top = py + 20 + rh - 4 - m.ascent;
        PaintData data = GlyphQuad::quad(pen, top, pen + m.width, top + m.height, b.z, {0.2f, 0.2f, 0.2f, 1}, clip);
        pipe.charPaint(system, text[i], font, static_cast<int>(i), data);
        pen += m.width + m.after;
    }
}

}  // namespace quor::vyne
