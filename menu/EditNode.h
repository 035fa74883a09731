#pragma once
// A one-line text field over a data's text: shown scrolled so the cursor stays in sight and, while editing
// (entered and left with Select, the focus locked meanwhile; a Select beside the field leaves it and goes on to what
// lies under the pointer), changed by typed characters, the cursor buttons, delete, backspace and the up and down
// buttons that step the character at the cursor, so a pad alone can enter a text. Every change is written straight
// back into the data.
#include <string>

#include "menu/Node.h"

namespace quor::vyne {

class Data;

class EditNode : public Node {
    VYNE_CLASS(EditNode)

public:
    static constexpr float kBlink = 0.4f;

    ~EditNode() override;

    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeatCount) override;
    bool onUnicodePress(System& system, Rectangle& rectangle, Mode& mode, int character, int inputIndex,
        int repeatCount) override;
    // The focus gone elsewhere, a press passed on is no longer awaited here.
    bool onLostFocus(System& system, Rectangle& rectangle, Mode& mode) override;
    // Hidden or gone while editing, the node leaves editing and gives its share of the focus lock back.
    bool onPreHide(System& system, Rectangle& rectangle, Mode& mode) override;
    bool onDestroy() override;
    bool onStream(System& system, Stream& stream) override;

    void scrollToCursor(System& system, Rectangle& rectangle);
    // Steps the character at (a space or '@' first appended at the end) down or up by one through the printable
    // range, wrapping between the space and 'z'; bytes from 128 on count as below the space.
    static void stepCharacter(std::string& text, std::size_t at, int delta);

    bool editing() const { return mEditing; }
    int cursor() const { return mCursor; }
    int scrollStart() const { return mScrollStart; }
    void setCursor(int cursor) { mCursor = cursor; }

    int font = 0;
    Data* textData = nullptr;
    int maxCharacters = -1;  // kept for the menu files; editing does not hold to it

private:
    std::string text(System& system);
    void write(System& system, const std::string& text);
    // Cursor and scroll start back into 0 ... the text's length, which may have changed from outside.
    int clampToText(System& system);
    void edit(System& system, int button);
    void leaveEditing();

    int mScrollStart = 0;
    int mCursor = 0;
    float mBlink = -kBlink;
    bool mEditing = false;
    System* mLocked = nullptr;  // the System whose focus lock entering editing raised
    // A press beside the box that ended the typing was passed on; should it come back here (nothing else under the
    // pointer took the focus), it starts no typing.
    bool mPassedOn = false;
};

void registerEditNodeClasses();

}  // namespace quor::vyne
