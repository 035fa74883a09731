#pragma once
// A text box whose focus follows a current-index variable that several boxes share, so that Tab and a pad move
// between them: the box the index names takes focus as a click at its centre would, the others let go. Upwards
// and Downwards step the character at the cursor through the printable range, so a pad alone can spell a name.
#include "game/menu/widgets/EditLine.h"
#include "menu/Node.h"

namespace quor::vyne {

class Data;

class GwEditNodeNew : public Node {
    VYNE_CLASS(GwEditNodeNew)

public:
    bool onStream(System& system, Stream& stream) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeat) override;
    bool onUnicodePress(System& system, Rectangle& rectangle, Mode& mode, int character, int inputIndex,
        int repeat) override;
    // Hidden, the box keeps its focus but gives its lock back: the menu would refuse every focus change.
    bool onPostHide(System& system, Rectangle& rectangle, Mode& mode) override;

    void scrollToCursor(System& system, Rectangle& rectangle) { mLine.scrollToCursor(system, text, font, rectangle); }

    bool focus() const { return mLine.focus(); }
    bool holdsLock() const { return mLine.holdsLock(); }
    int cursor() const { return mLine.cursor(); }

    Data* text = nullptr;
    int font = 0;
    int maxCharacters = -1;  // 0 or less: no limit
    int index = 0;           // 0: not navigated by index
    int maxIndex = 0;
    Data* currentIndex = nullptr;

private:
    // Step 5 of a press: the focused box's editing buttons.
    void edit(System& system, Rectangle& rectangle, int button);
    // The pointer to the box's centre and a Select press posted, as a click there.
    void takeFocusByIndex(System& system, const Rectangle& rectangle);
    void movePointer(System& system, float x, float y);

    EditLine mLine;
    bool mFirstUpdate = true;
    bool mTakingFocusByIndex = false;
    float mSavedX = 0.0f;
    float mSavedY = 0.0f;
    bool mRestorePointer = false;
};

}  // namespace quor::vyne
