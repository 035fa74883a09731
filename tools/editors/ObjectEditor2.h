#pragma once
// The tool "ObjectEditor": while active it takes over the mouse and the typed keys of the running game. The
// mouse moves the pointer, the keys choose one of eight modes (select, move, rotate, scale, link, delete,
// create, replace), and both go to that mode's modifier; the editor owns the selection the modifiers work on,
// deletes, clones and randomises it, and draws the list of selected objects, a corner box around each, facts of
// spawn-related templates, the modifier's gizmo, the pointer and a status line.
#include "core/RefCounted.h"
#include "tools/editors/ClickModifiers.h"
#include "tools/editors/EditorTool.h"
#include "tools/editors/PositionModifier.h"
#include "tools/editors/RotationModifier.h"
#include "tools/editors/ScaleModifier.h"
#include "tools/editors/SelectionModifier.h"

namespace quor::tal2::console {
class ConsoleTable;
}

namespace quor::tal2::tool {

inline constexpr unsigned int CID_ObjectEditor2 = 241001;

class ObjectEditor2Base : public EditorTool {
public:
    // The event types of the modifier interface, under the editor's name.
    using Modifier = tool::Modifier;
    using MousePosArgument = tool::MousePosArgument;
    using MouseButtonArgument = tool::MouseButtonArgument;
    using SelectionList = tool::SelectionList;

    unsigned int getClassID() override { return CID_ObjectEditor2; }
    void setOperator(world::IPlayer* player) override { mOperator = player; }
    // Also names this editor for the console's objectEditor commands, or no editor when switched off.
    void setActive(bool active) override;
    void updateInput(float frameTime, io::GameInput& gameInput, io::PlayerInput& playerInput,
        rend::IRenderView* view) override;

    void create() override;
    void addMousePos(float x, float y, unsigned int modifier, rend::IRenderView* view) override;
    void addMouseLeft(bool pressed, unsigned int modifier, rend::IRenderView* view) override;
    void addMouseRight(bool pressed, unsigned int modifier, rend::IRenderView* view) override;
    void addKeyUp(unsigned int key, unsigned int modifier, rend::IRenderView* view) override;
    void addKeyDown(unsigned int, unsigned int, rend::IRenderView*) {}
    void setLimits(float, float, float) {}
    void setToolSensitivity(float sensitivity);

    // Destroys the selected objects once each (an ancestor takes its descendants) and empties the selection.
    void destroySelection();
    // A new object of each selected one's template in its place and scale; the clones are not selected.
    void cloneSelection();
    void randomizeSelection();
    // The facts of the first selected object's template when it is a spawner, control point or spawn point.
    void renderSpawnPointInfo(fx::IFont* font);

    float mMouseSensitivity = 25.0f;
    float mMouseSensitivityFast = 10.0f;
    float mMouseSensitivitySlow = 100.0f;
    bool mInvertMouse = false;

protected:
    ObjectEditor2Base() = default;
    ~ObjectEditor2Base();

private:
    // The divisor of this frame's mouse motion: Ctrl's over Shift's over the plain one.
    float divisor(unsigned int modifier) const;
    // The spawn points' lines, under the overlay.
    void drawUnderlay() override;
    // The list of the selection with the box of each, the facts, the modifier's gizmo, the pointer, the mode.
    void drawOverlay(fx::IFont& font, rend::IRenderView* view) override;
    void drawSelectionList(fx::IFont& font, rend::IRenderView* view);

    SelectionModifier mSelect;
    PositionModifier mMove;
    OrientationModifier mRotate;
    ScaleModifier mScale;
    LinkModifier mLink;
    ExistenceModifier mDelete;
    CreationModifier mCreate;
    TemplateModifier mReplace;
    // The editor's own deletes, clones and randomisations.
    ObjectEdit mEdit;
    world::IPlayer* mOperator = nullptr;
    bool mLeftHeld = false;
    float mLeftHoldTimer = 0.0f;
};

// Made by the class registry (the module's standard factory, no outer object).
class ObjectEditor2 final : public RefCountedOn<ObjectEditor2Base, ITool> {};

// The editor the console's objectEditor commands address (the tool handler's slot as this class), or null.
ObjectEditor2Base* currentObjectEditor();

// The console object ObjectEditor (objectEditor), registered by the module.
const console::ConsoleTable& objectEditor2Commands();

}  // namespace quor::tal2::tool
