/*
 * Runs an edit box whose text lives in a menu variable, while mLine holds the focus, cursor and
 * blink. A press or character can arrive directly at onButtonPress or onUnicodePress, or wait as
 * pending until onUpdate replays it through the same two handlers. Each typed or pasted character
 * is tested against the filter, the length and the width before the whole new text is written
 * back. The box and its GwEditData point at each other, so each must unlink when it goes.
 */
#include "game/menu/widgets/GwEditNode.h"

#include "game/api/IClipboard.h"
#include "game/menu/widgets/GwButtonNode.h"
#include "game/menu/widgets/GwEditData.h"
#include "menu/Action.h"
#include "menu/Button.h"
#include "menu/Data.h"
#include "menu/GlyphQuad.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwEditNode, Node, "quor::vyne::GwEditNode")

GwEditNode::~GwEditNode() {
    if (editData)
        editData->unbind(this);
}

bool GwEditNode::bindEditData(System& system, Stream& stream) {
    GwEditData* before = editData;
    const bool ok = stream.streamTyped(system, editData, "Editbox data", GwEditData::absoluteClass());
    // The old data must forget this box, or it would go on sending it commands and call it when
    // destroyed. Streaming the same data again skips this but still makes the box its current one.
    if (before && before != editData)
        before->unbind(this);
    if (editData)
        editData->bind(this);
    return ok;
}

bool GwEditNode::streamFocus(Stream& stream) {
    bool focus = mLine.focus();
    const bool ok = stream.streamBool(focus, "Focus");
    mLine.setFocus(focus);
    return ok;
}

bool GwEditNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamFont(system, font, "Font") &&
           stream.streamData(system, text, "String", nullptr) &&
           stream.streamInt(maxCharacters, "Max characters(-1 = no limit)") &&
           stream.streamAction(system, selectAction, "Select action", nullptr) && bindEditData(system, stream) &&
           streamFocus(stream);
}

// The text variable must be set; clear() tests that before it calls here.
void GwEditNode::write(System& system, const std::string& newText) { text->set(system, newText.c_str()); }

void GwEditNode::clear(System& system) {
    if (!text)
        return;
    write(system, std::string());
    mLine.setCursor(0);
}

void GwEditNode::releaseFocus(System&) {
    if (mLine.focus())
        mLine.dropFocus();
}

// Editing needs the focus, so dropping it keeps a hidden box from taking further keys.
bool GwEditNode::onPostHide(System& system, Rectangle& rectangle, Mode& mode) {
    if (mLine.focus())
        mLine.dropFocus();
    return Node::onPostHide(system, rectangle, mode);
}

bool GwEditNode::onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) {
    if (!Node::onUpdate(system, mode, rectangle, seconds))
        return false;
    mLine.stepBlink(seconds, doubleInput ? 2 * EditLine::kBlink : EditLine::kBlink);
    // The slot is emptied before the handler runs, so that input queued during the call waits for
    // the next update and is not wiped. The replay passes input index 1, the only one
    // onButtonPress takes.
    const int kind = mPendingKind;
    mPendingKind = 0;
    if (kind == kPendingButton)
        onButtonPress(system, rectangle, mode, mPendingButton, 1, 1);
    else if (kind == kPendingCharacter)
        onUnicodePress(system, rectangle, mode, mPendingCharacter, 1, 1);
    return true;
}

bool GwEditNode::onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
    int repeat) {
    if (inputIndex != 1)
        return false;
    // Enter fires the action whether or not the box has the focus. Without an action it goes on as
    // an ordinary editing key.
    if (button == Button::ENTER && selectAction) {
        GwButtonNode::fire(system, rectangle, mode, selectAction);
        if (mLine.focus())
            mLine.dropFocus();
    }
    if (button == Button::SELECT) {
        const bool inside = EditLine::inside(system, rectangle);
        // The focus goes before the press is handed back: should the press reach this box again,
        // it is then unfocused and outside, and is simply refused.
        if (mLine.focus() && !inside) {
            mLine.dropFocus();
            leavingByPointer(system);
            EditLine::handBack(system, button, inputIndex, repeat);
            return false;
        }
        if (!mLine.focus()) {
            if (!inside)
                return false;
            // The same press goes on to edit(), which places the cursor where the pointer is.
            mLine.takeFocus(system);
        }
    }
    if (!mLine.focus() || !canEdit())
        return false;
    // Tab makes edit() return false, so nothing scrolls, yet the focused box still uses up the
    // press.
    if (edit(system, rectangle, button))
        scrollToCursor(system, rectangle);
    return true;
}

bool GwEditNode::edit(System& system, Rectangle& rectangle, int button) {
    // The variable can change behind the box's back, so the cursor is brought within the text
    // before any key acts on it.
    const int length = mLine.clampToText(text->stringLength(system));
    if (button == Button::TAB)
        return false;
    if (button == Button::SELECT)
        mLine.placeCursor(system, text, font, rectangle);
    else if (button == Button::END)
        mLine.setCursor(length > 0 ? length - 1 : 0);  // on the last character, not after it
    else if (mLine.editCommon(system, text, button, length) &&
             (button == Button::DELETE || button == Button::BACKSPACE))
        textEdited(system);
    return true;
}

// False keeps character 22 itself out of the text, even when the paste succeeds.
bool GwEditNode::accepts(System& system, Rectangle& rectangle, Mode& mode, int character, int inputIndex) {
    if (character != 22)
        return true;
    // Control-V; a control-V among the pasted bytes pastes nothing more.
    if (!mPasting)
        paste(system, rectangle, mode, inputIndex);
    return false;
}

void GwEditNode::paste(System& system, Rectangle& rectangle, Mode& mode, int inputIndex) {
    const std::string pasted = gw::clipboard ? gw::clipboard->getClipboard() : std::string();
    if (pasted.empty())
        return;
    // Pasted bytes come once each; with doubleInput on, every second one would be dropped.
    const bool doubled = doubleInput;
    doubleInput = false;
    mPasting = true;
    // Each byte meets the same tests as typing: with a limit of 5 and "abc" in the box, pasting
    // "defg" leaves "abcde". The cast matters for bytes above 127, which could otherwise be
    // negative and be refused.
    for (const char byte : pasted)
        onUnicodePress(system, rectangle, mode, static_cast<unsigned char>(byte), inputIndex, 1);
    mPasting = false;
    doubleInput = doubled;
}

bool GwEditNode::fits(System& system, const Rectangle& rectangle, const std::string& newText) {
    if (!widthLimit)
        return true;
    float left = rectangle.size.x;
    for (const char c : newText) {
        // The text must end short of the right edge: in a width of 100 with advances of 10, nine
        // characters fit and the tenth, which leaves exactly 0, does not.
        left -= GlyphQuad::advance(system, static_cast<unsigned char>(c), font);
        if (left <= 0.0f)
            return false;
    }
    return true;
}

bool GwEditNode::onUnicodePress(System& system, Rectangle& rectangle, Mode& mode, int character, int inputIndex, int) {
    // A zero byte would end the text at the cursor.
    if (!mLine.focus() || !canEdit() || character == '\r' || character == 27 || character > 255 || character <= 0)
        return false;
    if (!accepts(system, rectangle, mode, character, inputIndex))
        return false;
    // For input that delivers each character twice: "aabb" becomes "ab". The phase flips before
    // the length and width tests, so the twin of a refused character is dropped as well.
    if (doubleInput && mDoubleInputPhase) {
        mDoubleInputPhase = false;
        return false;
    }
    mDoubleInputPhase = !mDoubleInputPhase;
    std::string newText = editText(system, text);
    // A limit of 0 or less means none. With a limit of 5, a fifth character goes in and a sixth is
    // refused.
    if (maxCharacters > 0 && int(newText.size()) + 1 > maxCharacters)
        return false;
    const std::size_t before = newText.size();
    // std::string::insert throws when the position lies past the end, so the cursor is clamped
    // first.
    mLine.clampToText(int(before));
    newText.insert(std::size_t(mLine.cursor()), 1, char(character));
    if (!fits(system, rectangle, newText))
        return false;
    write(system, newText);
    textEdited(system);
    // The length is read back after textEdited, and the cursor moves on only if the text really
    // differs in length from before.
    if (text->stringLength(system) != int(before)) {
        mLine.setCursor(mLine.cursor() + 1);
        scrollToCursor(system, rectangle);
    }
    return true;
}

EditLine::PaintStyle GwEditNode::paintStyle() const {
    EditLine::PaintStyle style;
    style.snapToPixels = true;
    style.stopAtReturn = true;
    // Without edit data the characters are shown, since the flag that hides them lives there.
    style.hideCharacters = editData && editData->notPainting();
    return style;
}

void GwEditNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle*, EffectPipe& pipe) {
    if (text)
        mLine.paint(system, text, font, rectangle, pipe, paintStyle());
}

}  // namespace quor::vyne
