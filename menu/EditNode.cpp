/*
 * Runs a one-line text box whose text lives in textData, not in the node. Each edit reads the
 * whole text, changes the copy and writes it back. Cursor and scroll start are clamped again
 * before use, since the data may have changed in between. Select starts and ends editing, which
 * holds a lock on the system; every way out goes through leaveEditing to release it. After an edit
 * the scroll start is adjusted so that painting, which begins there, shows the cursor.
 */
#include "menu/EditNode.h"

#include <algorithm>
#include <utility>

#include "menu/Button.h"
#include "menu/Data.h"
#include "menu/GlyphQuad.h"
#include "menu/Message.h"
#include "menu/PaintData.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(EditNode, Node, "quor::vyne::EditNode")

namespace {

const Color kWhite{1, 1, 1, 1};

}  // namespace

// A box destroyed while editing must not leave the system locked.
EditNode::~EditNode() { leaveEditing(); }

// Needs textData to be set, which the callers check. The extra character makes room for the
// terminator, which resize then drops.
std::string EditNode::text(System& system) {
    const int length = textData->stringLength(system);
    std::string out(static_cast<std::size_t>(length) + 1, '\0');
    textData->stringCopy(system, out.data(), length + 1);
    out.resize(static_cast<std::size_t>(length));
    return out;
}

void EditNode::write(System& system, const std::string& text) { textData->set(system, text.c_str()); }

// The cursor may equal the length: that is the place after the last character, where typing
// appends.
int EditNode::clampToText(System& system) {
    const int length = textData->stringLength(system);
    mCursor = std::clamp(mCursor, 0, length);
    mScrollStart = std::clamp(mScrollStart, 0, length);
    return length;
}

void EditNode::leaveEditing() {
    mEditing = false;
    // mLocked is set only while this box holds a lock, so repeated calls release it just once.
    if (mLocked)
        mLocked->decreaseLockCount();
    mLocked = nullptr;
}

bool EditNode::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!Node::onUpdate(system, mode, rectangle, seconds))
        return false;
    mBlink += seconds;
    // The time runs from -kBlink up to kBlink, and the cursor shows in the half from 0 upwards.
    if (mBlink >= kBlink)
        mBlink = -kBlink;
    return true;
}

void EditNode::stepCharacter(std::string& t, std::size_t at, int delta) {
    // At the end of the text a character is added first, chosen so the step lands on a useful one:
    // '@' goes forward to 'A', and a space goes back past 32 and wraps to 'z'.
    if (at == t.size())
        t.push_back(delta < 0 ? ' ' : '@');
    auto stepped = static_cast<signed char>(static_cast<unsigned char>(t[at]) + delta);
    if (delta < 0 && stepped < 32)
        stepped = 'z';
    else if (delta > 0 && stepped > 122)
        stepped = ' ';
    t[at] = static_cast<char>(stepped);
}

void EditNode::edit(System& system, int button) {
    const int length = clampToText(system);
    switch (button) {
    case Button::LEFTWARDS:
        if (mCursor > 0)
            --mCursor;
        break;
    case Button::RIGHTWARDS:
        if (mCursor < length)
            ++mCursor;
        break;
    case Button::UPWARDS:
    case Button::DOWNWARDS: {
        // The cursor stays put, so repeated presses keep turning the same character.
        std::string t = text(system);
        stepCharacter(t, static_cast<std::size_t>(mCursor), button == Button::UPWARDS ? -1 : 1);
        write(system, t);
        break;
    }
    case Button::DELETE:
        // Delete takes the character at the cursor and backspace the one before it: in "abc" with
        // the cursor at 1, delete leaves "ac", while backspace leaves "bc" and moves the cursor to
        // 0.
        if (mCursor < length) {
            std::string t = text(system);
            t.erase(static_cast<std::size_t>(mCursor), 1);
            write(system, t);
        }
        break;
    case Button::BACKSPACE:
        if (mCursor >= 1) {
            std::string t = text(system);
            t.erase(static_cast<std::size_t>(mCursor - 1), 1);
            write(system, t);
            --mCursor;
        }
        break;
    default:
        break;
    }
}

bool EditNode::onButtonPress(System& system, Rectangle& rectangle, Mode&, int button, int inputIndex, int repeat) {
    if (inputIndex != 1)
        return false;
    if (button == Button::SELECT) {
        if (editing()) {
            leaveEditing();
            // A press beside the box ends the typing and goes on, once the focus has followed the pointer, to what
            // lies under it: one click presses a button there.
            const Coordinate2& at = system.pointerPosition();
            // The right and bottom edges count as outside: a box at x 10 with width 100 covers 10
            // up to, but not including, 110.
            mPassedOn = at.x < rectangle.position.x || at.y < rectangle.position.y ||
                        at.x >= rectangle.position.x + rectangle.size.x ||
                        at.y >= rectangle.position.y + rectangle.size.y;
            if (mPassedOn)
                system.postMessage(MESSAGE_BUTTON_PRESS, inputIndex, static_cast<float>(button),
                    static_cast<float>(repeat), 0);
            return false;
        }
        // The posted press may come back to this box if it still has the focus; it is swallowed
        // once here, or it would start editing again.
        if (std::exchange(mPassedOn, false))
            return false;
        mEditing = true;
        system.increaseLockCount();
        mLocked = &system;
    }
    if (!editing() || !textData)
        return false;
    // The select that starts editing also gets here; edit ignores it, but the cursor is brought
    // into view.
    edit(system, button);
    scrollToCursor(system, rectangle);
    return true;
}

bool EditNode::onLostFocus(System&, Rectangle&, Mode&) {
    // Once the focus has moved on, the next select here is a new one and must start editing.
    mPassedOn = false;
    return false;
}

bool EditNode::onUnicodePress(System& system, Rectangle& rectangle, Mode&, int character, int, int) {
    const auto byte = static_cast<char>(character & 0xff);
    // A zero byte would end the text at the cursor and lose the rest.
    if (!editing() || !textData || byte == '\0')
        return false;
    clampToText(system);
    std::string t = text(system);
    t.insert(static_cast<std::size_t>(mCursor), 1, byte);
    write(system, t);
    ++mCursor;
    // Clamps the cursor again, so a write that the data cut short cannot leave it beyond the text.
    scrollToCursor(system, rectangle);
    return true;
}

void EditNode::scrollToCursor(System& system, Rectangle& rectangle) {
    if (!textData)
        return;
    clampToText(system);
    if (mCursor <= mScrollStart) {
        mScrollStart = mCursor;
        return;
    }
    float left = rectangle.size.x;
    // Walks back from the cursor, using up the box width. With width 100, glyphs 30 wide, cursor 5
    // and start 0, the room left is 70, 40, 10, then -20 at index 1, so the start becomes 2. If
    // everything fits, the start stays.
    for (int i = mCursor - 1; i >= mScrollStart; --i) {
        left -= GlyphQuad::advance(system, textData->character(system, i) & 0xff, font);
        if (left <= 0.0f) {
            mScrollStart = i + 1;
            return;
        }
    }
}

void EditNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle*, EffectPipe& pipe) {
    if (!textData)
        return;
    clampToText(system);
    const float height = system.fontHeight(font);
    const float baseline = rectangle.position.y + height;
    const float right = rectangle.position.x + rectangle.size.x;
    const bool showCursor = mBlink >= 0.0f && editing();
    auto drawCursor = [&](float x, int index) {
        if (showCursor && index == mCursor)
            GlyphQuad::bar(system, pipe, x, rectangle.position.y, x + 2, rectangle.position.y + height, rectangle.depth,
                kWhite);
    };
    float pen = rectangle.position.x;
    int index = mScrollStart;
    // index is the place in the text, starting at the scroll position, while number counts the
    // glyphs drawn from 0.
    for (int number = 0;; ++index, ++number) {
        const int character = textData->character(system, index) & 0xff;
        if (character == 0 || pen >= right)
            break;
        drawCursor(pen, index);
        if (!GlyphQuad::glyph(system, pipe, character, font, number, pen, baseline, rectangle.depth, kWhite,
                &rectangle))
            return;
        pen += GlyphQuad::advance(system, character, font);
    }
    // The loop draws the cursor only in front of a glyph; this call covers a cursor after the last
    // one.
    drawCursor(pen, index);
}

// A hidden box must give up its lock, or the system would stay locked with no box in view.
bool EditNode::onPreHide(System&, Rectangle&, Mode&) {
    leaveEditing();
    return false;
}

bool EditNode::onDestroy() {
    leaveEditing();
    return Node::onDestroy();
}

bool EditNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamFont(system, font, "Font") &&
           stream.streamData(system, textData, "String", nullptr) &&
           stream.streamInt(maxCharacters, "Max characters(-1 = no limit)");
}

void registerEditNodeClasses() { EditNode::absoluteClass(); }

}  // namespace quor::vyne
