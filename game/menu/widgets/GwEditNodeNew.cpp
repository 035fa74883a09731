/*
 * Takes and drops focus to match a shared index variable and edits the text at the cursor. When
 * the variable names this box, onUpdate moves the pointer onto it and posts a Select press, which
 * comes back through onButtonPress to take focus and reach edit. There the cursor goes to the end,
 * and the next onUpdate is asked to bring the pointer back. A real click works the other way
 * round: it takes focus and writes the index, so that the other boxes let go. An index of 0 names
 * no box.
 */
#include "game/menu/widgets/GwEditNodeNew.h"

#include "menu/Button.h"
#include "menu/Data.h"
#include "menu/EditNode.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwEditNodeNew, Node, "quor::vyne::GwEditNodeNew")

bool GwEditNodeNew::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamFont(system, font, "Font") &&
           stream.streamData(system, text, "String", nullptr) &&
           stream.streamInt(maxCharacters, "Max characters(-1 = no limit)") && stream.streamInt(index, "Index") &&
           stream.streamInt(maxIndex, "Max index") && stream.streamData(system, currentIndex, "Current index", nullptr);
}

bool GwEditNodeNew::onPostHide(System& system, Rectangle& rectangle, Mode& mode) {
    mLine.giveBackLock();
    return Node::onPostHide(system, rectangle, mode);
}

void GwEditNodeNew::movePointer(System& system, float x, float y) {
    // The menu's pointer, and through its hook the system's.
    system.pointerMove(x, y);
}

void GwEditNodeNew::takeFocusByIndex(System& system, const Rectangle& rectangle) {
    // Posted again each update until it lands: a press posted before the box's Mode has seen the pointer over it
    // reaches no node. The pointer to go back to is the one from before the first.
    if (!mTakingFocusByIndex) {
        mSavedX = system.pointerPosition().x;
        mSavedY = system.pointerPosition().y;
        mTakingFocusByIndex = true;
    }
    movePointer(system, rectangle.position.x + rectangle.size.x / 2, rectangle.position.y + rectangle.size.y / 2);
    system.buttonPress(Button::SELECT, 0, 1);
}

bool GwEditNodeNew::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!Node::onUpdate(system, mode, rectangle, seconds))
        return false;
    mLine.stepBlink(seconds, EditLine::kBlink);
    // Waits until a variable is linked, then clears it once, so a value left in it gives no box
    // focus at the start.
    if (mFirstUpdate && currentIndex) {
        mFirstUpdate = false;
        currentIndex->set(system, 0.0f);
    }
    if (index != 0 && currentIndex && currentIndex->value(system) != 0.0f) {
        const bool named = truncatedNumber(currentIndex->value(system)) == index;
        if (named && !mLine.focus())
            takeFocusByIndex(system, rectangle);
        else if (!named) {
            // Another box was named before the posted press landed. Without this, a later real
            // click would put the cursor at the end and not at the pointer.
            mTakingFocusByIndex = false;
            if (mLine.focus())
                mLine.dropFocus();
        }
    }
    if (mRestorePointer) {
        mRestorePointer = false;
        movePointer(system, mSavedX, mSavedY);
    }
    return true;
}

bool GwEditNodeNew::onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
    int repeat) {
    if (inputIndex != 1)
        return false;
    const bool navigated = index != 0 && currentIndex;
    if (button == Button::SELECT && mLine.focus()) {
        // A click inside comes back as a fresh press that focuses the box again at the pointer.
        mLine.dropFocus();
        EditLine::handBack(system, button, inputIndex, repeat);
        // Left at this box's index, the variable would make the next onUpdate take focus again.
        if (navigated)
            currentIndex->set(system, 0.0f);
        return false;
    }
    // No return here: with focus taken, the same press goes on to edit, which places the cursor.
    if (button == Button::SELECT && EditLine::inside(system, rectangle)) {
        mLine.takeFocus(system);
        if (navigated)
            currentIndex->set(system, float(index));
    }
    if (button == Button::TAB && navigated && maxIndex != 0) {
        // Works without focus too. With maxIndex 3, an index of 0 goes to 1, 2 goes to 3, and 3
        // wraps to 1, since 0 would name no box.
        const long long next = truncatedNumber(currentIndex->value(system)) + 1LL;  // past the int range too
        currentIndex->set(system, float(next > maxIndex ? 1 : next));
        return true;
    }
    if (!mLine.focus() || !text)
        return false;
    edit(system, rectangle, button);
    scrollToCursor(system, rectangle);
    return true;
}

void GwEditNodeNew::edit(System& system, Rectangle& rectangle, int button) {
    const int length = mLine.clampToText(text->stringLength(system));
    if (button == Button::SELECT) {
        mLine.placeCursor(system, text, font, rectangle);
        // A press posted by index lands at the box's centre, which says nothing about where to
        // type, so the end of the text replaces the position just placed.
        if (mTakingFocusByIndex) {
            mTakingFocusByIndex = false;
            mLine.setCursor(length);
            mRestorePointer = true;
        }
    } else if (button == Button::END) {
        mLine.setCursor(length);  // after the last character
    } else if (button == Button::UPWARDS || button == Button::DOWNWARDS) {
        std::string t = editText(system, text);
        EditNode::stepCharacter(t, std::size_t(mLine.cursor()), button == Button::UPWARDS ? -1 : 1);
        text->set(system, t.c_str());
    } else {
        mLine.editCommon(system, text, button, length);
    }
}

bool GwEditNodeNew::onUnicodePress(System& system, Rectangle& rectangle, Mode&, int character, int, int) {
    const auto byte = static_cast<char>(character & 0xff);
    if (!mLine.focus() || !text || byte == '\r' || byte == '\0')
        return false;
    std::string t = editText(system, text);
    // With a limit of 8, a text of 8 characters gives 9 > 8 and the key is refused.
    if (maxCharacters > 0 && int(t.size()) + 1 > maxCharacters)
        return false;
    // std::string::insert throws when the position is past the end, so the cursor is clamped
    // first.
    mLine.clampToText(int(t.size()));
    t.insert(std::size_t(mLine.cursor()), 1, byte);
    text->set(system, t.c_str());
    mLine.setCursor(mLine.cursor() + 1);
    scrollToCursor(system, rectangle);
    return true;
}

void GwEditNodeNew::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle*, EffectPipe& pipe) {
    if (text)
        mLine.paint(system, text, font, rectangle, pipe, {});
}

}  // namespace quor::vyne
