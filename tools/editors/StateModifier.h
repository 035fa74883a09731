#pragma once
// The modifier interface of the two modifier-driven object editors: every pointer, button and key event goes to
// the editor's current modifier, which draws its own gizmo and changes the editor's selection list or the
// selected objects. The event records here are the ones both editors pass.
#include <list>
#include <optional>
#include <string>

namespace quor::tal2::world {
class IObject;
}
namespace quor::tal2::rend {
class IRenderView;
}
namespace quor::tal2::fx {
class IFont;
}

namespace quor::tal2::tool {

struct RandParameters;

// The keys held during a pointer or button event; bits combine.
enum Modifier : unsigned int {
    ModifierNone = 0,
    ModifierAlt = 1,
    ModifierCtrl = 2,
    ModifierShift = 4,
    // The box-selection key (V) is held.
    ModifierBoxKey = 8,
    // The left button has been held for 0.2 s or more: a drag.
    ModifierDrag = 16,
};

// The console word of a Modifier argument ("None", "Alt", "Ctrl", "Shift", case-sensitive); none for other words.
std::optional<Modifier> modifierFromWord(const std::string& word);

// The pointer in the editor's screen coordinates: x -1 at the left edge to +1 at the right, y +1 at the top to
// -1 at the bottom, unclamped.
struct MousePosArgument {
    float x = 0.0f;
    float y = 0.0f;
    unsigned int modifier = ModifierNone;
};

struct MouseButtonArgument {
    // True for the press, false for the release.
    bool pressed = false;
    unsigned int modifier = ModifierNone;
};

// The editor's selection: the first element is the one the gizmos sit at. Plain pointers, no references.
using SelectionList = std::list<world::IObject*>;

// The editors keep their modifiers until the program ends and never delete them, so there is no virtual
// destructor; destroy releases what create built.
class StateModifier {
public:
    // Builds the vertex blocks and ends with reset.
    virtual void create() = 0;
    virtual void destroy() = 0;
    // When the modifier becomes the current one.
    virtual void reset() = 0;
    virtual void render(SelectionList& selection, fx::IFont* font, rend::IRenderView* view) = 0;
    virtual void onMousePos(MousePosArgument pointer, SelectionList& selection, rend::IRenderView* view) = 0;
    virtual void onMouseLeft(MouseButtonArgument button, RandParameters& parameters, SelectionList& selection,
        rend::IRenderView* view) = 0;
    virtual void onMouseRight(MouseButtonArgument button, RandParameters& parameters, SelectionList& selection,
        rend::IRenderView* view) = 0;
    // Typed characters (0 to 255) and the console's codes above 1000.
    virtual void onKeyUp(unsigned int key, SelectionList& selection, rend::IRenderView* view) = 0;
    virtual void setSensitivity(float sensitivity) = 0;
    // The mode line's name ("Select", "Move", ...).
    virtual const char* name() = 0;
    virtual int hotKey() = 0;

protected:
    StateModifier() = default;
    ~StateModifier() = default;
};

}  // namespace quor::tal2::tool
