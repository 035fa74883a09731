#pragma once
// The tool "ObjectAssembler": it edits how an object is put together from its part templates. It shows the
// part tree of the object being assembled (collapsible lines that select a part), lets the relative move and
// rotate modes shift and turn parts against their parents, keeps the names of the templates changed since the
// last reload, and reloads, saves and re-spawns the template being worked on (F5, F7, F9, F11; F8 hides the
// tree). Pointer, boxes and modifier interface are the object editor's.
#include "core/RefCounted.h"
#include "tools/editors/ClickModifiers.h"
#include "tools/editors/EditorTool.h"
#include "tools/editors/PositionModifier.h"
#include "tools/editors/RotationModifier.h"
#include "tools/editors/SelectionModifier.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tal2::world {
class ICompositeObject;
}

namespace quor::tal2::console {
class ConsoleTable;
}

namespace quor::tal2::tool {

inline constexpr unsigned int CID_ObjectAssembler = 341801;

class ObjectAssemblerBase : public EditorTool {
public:
    unsigned int getClassID() override { return CID_ObjectAssembler; }
    // Only the flag: the console's objectAssembler is the tool handler's to set.
    void setActive(bool active) override { mActive = active; }
    void updateInput(float frameTime, io::GameInput& gameInput, io::PlayerInput& playerInput,
        rend::IRenderView* view) override;

    void create() override;
    void addMousePos(float x, float y, unsigned int modifier, rend::IRenderView* view) override;
    void addMouseLeft(bool pressed, unsigned int modifier, rend::IRenderView* view) override;
    // The line of the node and, when expanded, of its children that are no emitters, from y on.
    void renderTemplateHierarchy(fx::IFont* font, world::ICompositeObject* node, unsigned int& y, unsigned int depth,
        unsigned int highlightedId);
    // Names the template as changed, once.
    void addModifiedTemplate(const std::string& name);

    const std::vector<std::string>& modifiedTemplates() const { return mModifiedTemplates; }
    bool physicsEnabled() const { return mPhysicsEnabled; }
    bool showHierarchy() const { return mShowHierarchy; }
    bool isExpanded(unsigned int id) const;

protected:
    ObjectAssemblerBase() = default;
    ~ObjectAssemblerBase();

private:
    // F5, F7, F8, F9 and F11 as released this frame.
    void functionKeys(const io::IKeyboardDevice& keyboard);
    // Makes the part's template active (the test mode's) or its root's, and lets go of an active template that
    // no object uses.
    void chooseActiveTemplate();
    // The part the tree is drawn for: the last selected, else the last object of the active template.
    world::IObject* assembledPart() const;
    // The tree of the part worked on, its box, the modifier's gizmo, the pointer and the status lines.
    void drawOverlay(fx::IFont& font, rend::IRenderView* view) override;
    void drawStatus(fx::IFont& font);

    SelectionModifier2 mSelect;
    RelativeRotationModifier mRotate;
    RelativePositionModifier mMove;
    TestModifier mTest;
    std::vector<std::string> mModifiedTemplates;
    std::map<unsigned int, bool> mExpanded;
    // The function keys by scan code, each as last seen.
    std::map<int, HeldEdge> mFunctionKeys;
    float mMouseSensitivity = 10.0f;
    bool mPhysicsEnabled = true;
    bool mShowHierarchy = true;
};

// Made by the class registry (the module's standard factory, no outer object).
class ObjectAssembler final : public RefCountedOn<ObjectAssemblerBase, ITool> {};

// The assembler the console's objectAssembler command addresses, or null.
ObjectAssemblerBase* currentObjectAssembler();

// The console object ObjectAssembler (objectAssembler), registered by the module.
const console::ConsoleTable& objectAssemblerCommands();

}  // namespace quor::tal2::tool
