#pragma once
// Picture buttons: a plain one that shows another picture under the pointer and fires its action on Select;
// select buttons, a radio group over one clicked-index variable whose chosen member shows its clicked
// picture; and navigation buttons, whose group also shares a mouse-over index, where a mouse-over button
// draws the highlight over its plain partner. The pointer counts only inside the streamed "Width" x "Height"
// at the rectangle's top left, edges excluded, while the picture covers the whole rectangle.
#include "menu/Node.h"

namespace quor::vyne {

class Action;
class Data;

class GwButtonNode : public Node {
    VYNE_CLASS(GwButtonNode)

public:
    bool onStream(System& system, Stream& stream) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    // True: a plain button uses up every press.
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeat) override;

    int picture = 0;
    int mouseOverPicture = 0;
    int shownPicture = 0;
    Action* action = nullptr;
    float width = 20.0f;
    float height = 20.0f;

    // A button-press event with all other values 0; nothing without an action.
    static void fire(System& system, Rectangle& rectangle, Mode& mode, Action* action);

protected:
    static bool inside(System& system, const Rectangle& rectangle, float width, float height);
    static void paintShown(System& system, EffectPipe& pipe, int picture, Rectangle& rectangle, Rectangle* clip);
};

// What the group buttons keep of their own; the base button's fields stay unused.
struct GwGroupButton {
    int picture = 0;
    int mouseOverPicture = 0;
    int clickedPicture = 0;
    int shownPicture = 0;
    Action* action = nullptr;
    float width = 20.0f;
    float height = 20.0f;
    int index = 0;
    Data* currentClickedIndex = nullptr;
    bool hovered = false;

    // True when the clicked index (truncated) names this button.
    bool clicked(System& system) const;
    // Select inside: the clicked index becomes this button's and the action fires, unless it was already.
    void select(System& system, Rectangle& rectangle, Mode& mode) const;
};

class GwSelectButtonNode : public GwButtonNode {
    VYNE_CLASS(GwSelectButtonNode)

public:
    bool onStream(System& system, Stream& stream) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    // True for every press, of any button.
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeat) override;

    GwGroupButton own;
};

class GwNavigationButtonNode : public GwButtonNode {
    VYNE_CLASS(GwNavigationButtonNode)

public:
    static constexpr int kNormal = 0, kHidden = 1, kHighlighted = 2, kClicked = 3;

    bool onStream(System& system, Stream& stream) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;
    // False for all but Select, which is used up.
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeat) override;

    int state() const { return mState; }

    GwGroupButton own;
    bool mouseOverButton = false;
    Data* currentMouseOverIndex = nullptr;
    Data* mouseOverActive = nullptr;

private:
    int mState = kNormal;
    bool mWasOver = false;
};

}  // namespace quor::vyne
