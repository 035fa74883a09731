#pragma once
// What the game's edit boxes share: the first character shown, the cursor, the cursor's blink and the focus,
// with the share of the menu's focus lock the box took itself; and the walks along the text that place the
// cursor by the pointer, keep it in sight and paint the line.
#include <string>

#include "menu/PaintData.h"

namespace quor::vyne {

class Data;
class System;
struct EffectPipe;

// The data's text as bytes.
std::string editText(System& system, Data* text);
// A value truncated towards 0 into the int range; 0 for NaN.
int truncatedNumber(float value);
// The text's leading decimal number (a sign, then digits), held to the int range; 0 without digits.
int textNumber(const std::string& text);

class EditLine {
public:
    static constexpr float kBlink = 0.4f;

    struct PaintStyle {
        bool snapToPixels = false;    // ".dif" fonts: pens on whole display pixels
        bool stopAtReturn = false;    // a carriage return ends the line
        bool hideCharacters = false;  // the cursor alone
    };

    EditLine() = default;
    EditLine(const EditLine&) = delete;
    EditLine& operator=(const EditLine&) = delete;
    // A box that goes away holding the lock gives it back.
    ~EditLine() { giveBackLock(); }

    bool focus() const { return mFocus; }
    // The flag alone: focus given this way ("Focus", setLocked) takes no lock.
    void setFocus(bool focus) { mFocus = focus; }
    // Focus, and the lock unless this box holds it already.
    void takeFocus(System& system);
    // No focus, and the lock back when this box took it: focus the box was given took none.
    void dropFocus() {
        mFocus = false;
        giveBackLock();
    }
    void giveBackLock();
    bool holdsLock() const { return mLocked != nullptr; }

    int cursor() const { return mCursor; }
    void setCursor(int cursor) { mCursor = cursor; }
    int firstVisible() const { return mFirstVisible; }
    float blink() const { return mBlink; }
    // The timer back to -period once it reaches period: shown for period seconds, hidden as long.
    void stepBlink(float seconds, float period);

    // Cursor and first visible character into 0 ... the text's length, which may have changed from outside;
    // the length.
    int clampToText(int length);
    // Leftwards, Rightwards, Home, Delete and Backspace, the same in every box (End is not); false for other
    // buttons.
    bool editCommon(System& system, Data* text, int button, int length);
    // Select: at the first character whose running width from the left edge reaches the pointer.
    void placeCursor(System& system, Data* text, int font, const Rectangle& rectangle);
    void scrollToCursor(System& system, Data* text, int font, const Rectangle& rectangle);
    void paint(System& system, Data* text, int font, Rectangle& rectangle, EffectPipe& pipe, const PaintStyle& style);

    // Strictly inside on all four sides.
    static bool inside(System& system, const Rectangle& rectangle);
    // The press goes back to the menu system, for the node under the pointer.
    static void handBack(System& system, int button, int inputIndex, int repeat);

private:
    int mFirstVisible = 0;
    int mCursor = 0;
    float mBlink = -kBlink;
    bool mFocus = false;
    System* mLocked = nullptr;  // the System whose focus lock this box raised
};

}  // namespace quor::vyne
