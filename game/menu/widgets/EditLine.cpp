/*
 * Edits, scrolls and paints one line of text that lives in a Data variable, not in the box. Key
 * presses and pointer clicks move mCursor, scrollToCursor then moves mFirstVisible to follow it,
 * and paint starts from that character. Since the text can change elsewhere, scrolling and
 * painting first clamp both positions to its current length. The focus lock is counted in the
 * System, so a box raises it at most once and lowers it only if it did.
 */
#include "game/menu/widgets/EditLine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "menu/Button.h"
#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/System.h"

namespace quor::vyne {

namespace {

const Color kWhite{1, 1, 1, 1};

// Half a display pixel and more rounds up.
float snap(float v) { return std::floor(v) + (std::fmod(v, 1.0f) >= 0.5f ? 1.0f : 0.0f); }

// The mask keeps a byte above 127 from becoming a negative glyph index where char is signed: -28
// becomes 228.
float advanceAt(System& system, Data* text, int index, int font) {
    return GlyphQuad::advance(system, text->character(system, index) & 0xff, font);
}

}  // namespace

std::string editText(System& system, Data* text) {
    const int length = text->stringLength(system);
    // The extra byte is room for the terminator in the copy; the last resize cuts it off again.
    std::string out(std::size_t(length) + 1, '\0');
    text->stringCopy(system, out.data(), length + 1);
    out.resize(std::size_t(length));
    return out;
}

int truncatedNumber(float value) {
    if (std::isnan(value))
        return 0;
    // Converting a float outside the int range is undefined, so the limits are tested first.
    // 2147483520 is the largest float below 2^31, and from there on the result is INT_MAX.
    if (value >= 2147483520.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return int(value);
}

int textNumber(const std::string& text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    long long n = 0;
    // Holding n at 2^31 on each step keeps a long run of digits from overflowing. That limit still
    // lets "-2147483648" through exactly, while the positive side is clamped to 2147483647.
    // "-12ab" gives -12.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        n = std::min<long long>(n * 10 + (text[i] - '0'), 1LL << 31);
    return int(std::clamp<long long>(negative ? -n : n, INT_MIN, INT_MAX));
}

void EditLine::takeFocus(System& system) {
    mFocus = true;
    if (!mLocked) {
        system.increaseLockCount();
        mLocked = &system;
    }
}

// The remembered System lets the destructor call this without a parameter, and clearing it makes a
// second call harmless to the count.
void EditLine::giveBackLock() {
    if (mLocked)
        mLocked->decreaseLockCount();
    mLocked = nullptr;
}

void EditLine::stepBlink(float seconds, float period) {
    mBlink += seconds;
    if (mBlink >= period)
        mBlink = -period;
}

int EditLine::clampToText(int length) {
    mCursor = std::clamp(mCursor, 0, length);
    mFirstVisible = std::clamp(mFirstVisible, 0, length);
    return length;
}

bool EditLine::inside(System& system, const Rectangle& r) {
    const Coordinate2& p = system.pointerPosition();
    return r.position.x < p.x && p.x < r.position.x + r.size.x && r.position.y < p.y && p.y < r.position.y + r.size.y;
}

void EditLine::handBack(System& system, int button, int inputIndex, int repeat) {
    system.buttonPress(button, inputIndex, repeat);
}

// length must be the text's current length, as it bounds the cursor and the erase positions. With
// "abc" and the cursor at 2, Backspace leaves "ac" and cursor 1, while Delete leaves "ab" and
// cursor 2. mFirstVisible is not touched here.
bool EditLine::editCommon(System& system, Data* text, int button, int length) {
    const int at = mCursor;
    switch (button) {
    case Button::LEFTWARDS:
        mCursor = at > 0 ? at - 1 : 0;
        return true;
    case Button::RIGHTWARDS:
        mCursor = at < length ? at + 1 : length;
        return true;
    case Button::HOME:
        mCursor = 0;
        return true;
    case Button::DELETE:
        if (at < length)
            text->set(system, editText(system, text).erase(std::size_t(at), 1).c_str());
        return true;
    case Button::BACKSPACE:
        if (at > 0) {
            text->set(system, editText(system, text).erase(std::size_t(at - 1), 1).c_str());
            mCursor = at - 1;
        }
        return true;
    default:
        return false;
    }
}

void EditLine::placeCursor(System& system, Data* text, int font, const Rectangle& rectangle) {
    const float d = std::fabs(rectangle.position.x - system.pointerPosition().x);
    const int length = text->stringLength(system);
    float running = rectangle.size.x;
    mCursor = length;
    for (int i = 0; i < length; ++i) {
        running -= advanceAt(system, text, i, font);
        // This is the same as asking whether the widths so far add up to at least d. With advances
        // of 10 and d at 25, the sums 10, 20 and 30 stop at index 2. If no sum reaches d, the
        // cursor stays at the end.
        if (running <= rectangle.size.x - d) {
            mCursor = i;
            break;
        }
    }
    scrollToCursor(system, text, font, rectangle);
}

void EditLine::scrollToCursor(System& system, Data* text, int font, const Rectangle& rectangle) {
    if (!text)
        return;
    clampToText(text->stringLength(system));
    if (mCursor <= mFirstVisible) {
        mFirstVisible = mCursor;
        return;
    }
    // Walks back from the cursor until the width is used up. With a width of 100, advances of 30
    // and the cursor at 5, left goes 70, 40, 10, -20, so character 1 no longer fits and the line
    // starts at 2.
    float left = rectangle.size.x;
    for (int i = mCursor - 1; i >= mFirstVisible; --i) {
        left -= advanceAt(system, text, i, font);
        if (left <= 0.0f) {
            mFirstVisible = i + 1;
            return;
        }
    }
}

void EditLine::paint(System& system, Data* text, int font, Rectangle& rectangle, EffectPipe& pipe,
    const PaintStyle& style) {
    clampToText(text->stringLength(system));
    const float height = system.fontHeight(font);
    const float baseline = rectangle.position.y + height;
    const float right = rectangle.position.x + rectangle.size.x;
    const char* fontName = system.fontName(font);
    // A ratio of 1 turns the pixel snapping below off, so it applies only to ".dif" fonts in boxes
    // that ask for it.
    const float s = style.snapToPixels && fontName && std::strstr(fontName, ".dif") ? system.fontRatio(font) : 1.0f;
    const bool cursorShown = mBlink >= 0.0f && mFocus;
    bool cursorDrawn = false;
    auto drawCursor = [&](float at) {
        GlyphQuad::bar(system, pipe, at, rectangle.position.y, at + 2, rectangle.position.y + height, rectangle.depth,
            kWhite);
        cursorDrawn = true;
    };
    float x = rectangle.position.x;
    int i = mFirstVisible;
    for (int number = 0;; ++i, ++number) {
        const int c = text->character(system, i) & 0xff;
        if (c == 0)
            break;
        if (c == '\r' && style.stopAtReturn) {
            if (cursorShown && !cursorDrawn)
                drawCursor(x);
            return;
        }
        CharacterMetrics m;
        system.charMetrics(c, font, m);
        float top = baseline - m.ascent;
        if (s != 1.0f) {
            // At a ratio of 2, x = 10.3 becomes 20.6, snaps to 21 and comes back as 10.5, a whole
            // display pixel.
            x = snap(x * s) / s;
            top = (snap(baseline * s) - m.ascent) / s;
        }
        if (x >= right)
            break;
        if (!style.hideCharacters) {
            PaintData quad = GlyphQuad::quad(x, top, x + m.width, top + m.height, rectangle.depth, kWhite, &rectangle);
            if (!pipe.charPaint(system, c, font, number, quad))
                return;
        }
        if (i == mCursor && cursorShown)
            drawCursor(x);
        x += m.before + m.width + m.after;
    }
    // The loop draws the cursor only at a character, so a cursor behind the last one, or in an
    // empty text, is drawn here.
    if (i == mCursor && cursorShown && !cursorDrawn)
        drawCursor(x);
}

}  // namespace quor::vyne
