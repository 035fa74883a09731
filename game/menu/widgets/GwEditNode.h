#pragma once
// One-line text boxes over a data's text: a Select press inside gives focus (and takes the menu's focus lock),
// typed characters go in at the cursor, the cursor buttons, Delete and Backspace edit, Enter fires the select
// action and leaves, a Select press outside leaves and goes on to the node under the pointer. The game reaches
// a box through its edit data. The numeric box takes digits only and keeps its text and a number variable in
// step, within an optional minimum and maximum.
#include <string>

#include "game/menu/widgets/EditLine.h"
#include "menu/Node.h"

namespace quor::vyne {

class Action;
class Data;
class GwEditData;

class GwEditNode : public Node {
    VYNE_CLASS(GwEditNode)

public:
    ~GwEditNode() override;

    bool onStream(System& system, Stream& stream) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeat) override;
    bool onUnicodePress(System& system, Rectangle& rectangle, Mode& mode, int character, int inputIndex,
        int repeat) override;
    // Hidden with focus, the box leaves it.
    bool onPostHide(System& system, Rectangle& rectangle, Mode& mode) override;

    // Handled by the next update.
    void setButton(int button) { mPendingButton = button, mPendingKind = kPendingButton; }
    void setUnicode(int character) { mPendingCharacter = character, mPendingKind = kPendingCharacter; }
    void clear(System& system);
    void releaseFocus(System& system);
    void scrollToCursor(System& system, Rectangle& rectangle) { mLine.scrollToCursor(system, text, font, rectangle); }

    bool focus() const { return mLine.focus(); }
    // The flag alone, as the game opens and closes its chat line: no lock is taken or given back.
    void setFocusFlag(bool focus) { mLine.setFocus(focus); }
    bool holdsLock() const { return mLine.holdsLock(); }
    int cursor() const { return mLine.cursor(); }
    int firstVisible() const { return mLine.firstVisible(); }
    float blink() const { return mLine.blink(); }
    // Unlinks the data, which is going away.
    void forgetEditData() { editData = nullptr; }

    GwEditData* editData = nullptr;
    Data* text = nullptr;
    Action* selectAction = nullptr;
    int font = 0;
    int maxCharacters = -1;  // 0 or less: no limit
    bool doubleInput = false;
    bool widthLimit = false;

protected:
    // Binds the node to the edit data just streamed.
    bool bindEditData(System& system, Stream& stream);
    bool streamFocus(Stream& stream);

    // Where the numeric box differs.
    virtual bool canEdit() const { return text != nullptr; }
    // A Select press outside is about to leave the box.
    virtual void leavingByPointer(System&) {}
    // Whether a typed character may go on to be inserted; the text box pastes on control-V here.
    virtual bool accepts(System& system, Rectangle& rectangle, Mode& mode, int character, int inputIndex);
    virtual bool fits(System& system, const Rectangle& rectangle, const std::string& newText);
    // After typing, Delete or Backspace changed what the text may say.
    virtual void textEdited(System&) {}
    virtual EditLine::PaintStyle paintStyle() const;
    void write(System& system, const std::string& newText);

    EditLine mLine;

private:
    static constexpr int kPendingButton = 1, kPendingCharacter = 2;

    // Step 5 of a press: the focused box's editing buttons; false for Tab, which is used up at once.
    bool edit(System& system, Rectangle& rectangle, int button);
    void paste(System& system, Rectangle& rectangle, Mode& mode, int inputIndex);

    int mPendingButton = 0;
    int mPendingCharacter = 0;
    int mPendingKind = 0;
    bool mDoubleInputPhase = false;
    bool mPasting = false;
};

class GwEditNodeInt : public GwEditNode {
    VYNE_CLASS(GwEditNodeInt)

public:
    GwEditNodeInt() { maxCharacters = 4; }

    bool onStream(System& system, Stream& stream) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;

    Data* number = nullptr;
    int minimum = -1;  // -1: no limit
    int maximum = -1;

protected:
    bool canEdit() const override { return text && number; }
    void leavingByPointer(System& system) override;
    bool accepts(System& system, Rectangle& rectangle, Mode& mode, int character, int inputIndex) override;
    bool fits(System&, const Rectangle&, const std::string&) override { return true; }
    void textEdited(System& system) override;
    EditLine::PaintStyle paintStyle() const override { return {}; }

private:
    // The text's number; an empty text counts as the minimum, or 0 without one.
    int textValue(System& system);
    void showNumber(System& system, int value);

    bool mFirstUpdate = true;
    float mLastNumber = 0.0f;
};

}  // namespace quor::vyne
