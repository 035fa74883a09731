/*
 * Runs the editor that works on the objects in mSelection: device input comes in, goes to the
 * current modifier, and the result is drawn over the view. Each frame updateInput turns mouse and
 * keyboard state into calls of addMousePos, the button handlers and the key handlers, which the
 * console commands can also call directly with a null view. The selection is shared by the
 * modifiers, the editor's own destroy, clone and randomise steps and the drawing. Its entries are
 * raw object pointers, so functions that use it for editing start with dropGoneObjects, and
 * handlers that may change it end with recordSelection.
 */
#include "tools/editors/ObjectEditor2.h"

#include "fx/api/IFont.h"
#include "geom/api/IGeometry.h"
#include "io/api/IInputDevice.h"
#include "tools/admin/PlayersObjects.h"
#include "tools/api/IToolHandler.h"
#include "tools/api/ToolHost.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/WritableTemplate.h"
#include "world/game/controlpoint/ControlPointTemplate.h"
#include "world/game/spawner/ObjectSpawner.h"
#include "world/game/spawner/ObjectSpawnerTemplate.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace quor::tal2::tool {

namespace {

constexpr float kHoldSeconds = 0.2f;
constexpr float kListTop = 40.0f;
constexpr float kLineStep = 12.0f;

// Whether ancestor is one of object's parents, grandparents and so on.
bool isAncestor(world::IObject* ancestor, world::IObject* object) {
    // The walk starts at the parent, so an object does not count as its own ancestor.
    for (world::ICompositeObject* parent = object->getParent(); parent; parent = parent->getParent())
        if (parent == ancestor)
            return true;
    return false;
}

// The lines of the facts, top to bottom from y 324 in steps of 20.
void drawFacts(fx::IFont& font, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        font.draw(8.0f, 324.0f + 20.0f * float(i), lines[i]);
}

}  // namespace

// The cast gives null for an empty slot and also for a slot that holds an editor of another class,
// so callers need a single null test.
ObjectEditor2Base* currentObjectEditor() { return dynamic_cast<ObjectEditor2Base*>(objectEditor2); }

ObjectEditor2Base::~ObjectEditor2Base() { releaseParts(objectEditor2); }

void ObjectEditor2Base::setActive(bool active) {
    mActive = active;
    objectEditor2 = active ? this : nullptr;
}

void ObjectEditor2Base::create() {
    mCameraMode = true;
    mInvertMouse = false;
    mLeftHeld = false;
    mLeftHoldTimer = 0.0f;
    resetPointer();
    mMouseSensitivity = 25.0f;
    mMouseSensitivityFast = 10.0f;
    mMouseSensitivitySlow = 100.0f;
    // The modifiers are members of the editor, so these pointers stay valid as long as the editor
    // itself.
    setModifiers({&mSelect, &mMove, &mRotate, &mScale, &mLink, &mDelete, &mCreate, &mReplace});
    createMouseVB();
    createDefaultVB();
}

// The result divides the motion, so a smaller value moves the pointer further: by default Ctrl's
// 10 is 2.5 times as fast as the plain 25, and Shift's 100 a quarter as fast. With both keys held,
// Ctrl is tested first and wins.
float ObjectEditor2Base::divisor(unsigned int modifier) const {
    if (modifier & ModifierCtrl)
        return mMouseSensitivityFast;
    if (modifier & ModifierShift)
        return mMouseSensitivitySlow;
    return mMouseSensitivity;
}

void ObjectEditor2Base::updateInput(float frameTime, io::GameInput& gameInput, io::PlayerInput& playerInput,
    rend::IRenderView* view) {
    // Cleared ahead of the early returns, so that a frame without input does not keep a pointer to
    // an object that may since have been destroyed. addMousePos sets it again in Select mode.
    mHoveredObject = nullptr;
    if (!mActive || !mCreated || !view)
        return;
    io::IKeyboardDevice* keyboard = keyboardDevice();
    if (!keyboard)
        return;
    // Must come before the next step, which dereferences the first selected object.
    dropGoneObjects();
    if (!mSelection.empty() && world::objectTemplateManager)
        world::objectTemplateManager->setActiveObjectTemplate(
            world::writableTemplate(mSelection.front()->getTemplate()));
    takeTypedKeys(view);
    unsigned int modifier = heldModifierBits(*keyboard);
    io::IAdvancedInputDevice* mouse = mouseDevice();
    // Typed keys were handled above, so they still work without a mouse; only the pointer and the
    // buttons need one.
    if (!mouse)
        return;
    if (mouse->buttonDown(io::InputDeviceButtons(1))) {
        if (mLeftHeld) {
            // The timer keeps falling below zero, so once the hold time has passed, every further
            // frame of the same press carries ModifierDrag.
            mLeftHoldTimer -= frameTime;
            if (mLeftHoldTimer <= 0.0f)
                modifier |= ModifierDrag;
        } else {
            mLeftHeld = true;
            mLeftHoldTimer = kHoldSeconds;
        }
    } else {
        // The modifier bits are built anew each frame, so the frame in which the button is
        // released no longer has ModifierDrag.
        mLeftHeld = false;
    }
    Vec2 motion = pointerMotion(frameTime, *mouse, divisor(modifier));
    if (mInvertMouse)
        motion.y = -motion.y;
    takeInput(gameInput, playerInput);
    // The position goes before the buttons, so a click acts at this frame's pointer position and
    // on the list line hovered now, not on last frame's.
    addMousePos(mPointer.x + motion.x, mPointer.y + motion.y, modifier, view);
    passButtons(*mouse, modifier, view);
}

void ObjectEditor2Base::addMousePos(float x, float y, unsigned int modifier, rend::IRenderView* view) {
    dropGoneObjects();
    placePointer(x, y);
    if (mCurrentModifier)
        mCurrentModifier->onMousePos({x, y, modifier}, mSelection, view);
    // The mode is recognised by its name: if the selection modifier returned another text, list
    // lines would no longer be highlighted or clickable.
    if (mCurrentModifier && std::string(mCurrentModifier->name()) == "Select")
        mHoveredObject = objectUnderPointer();
    recordSelection();
}

void ObjectEditor2Base::addMouseLeft(bool pressed, unsigned int modifier, rend::IRenderView* view) {
    dropGoneObjects();
    if (mCurrentModifier)
        mCurrentModifier->onMouseLeft({pressed, modifier}, mRandParameters, mSelection, view);
    // The hovered line is looked up again: the modifier may have destroyed its object.
    if (pressed && mHoveredObject && objectUnderPointer() == mHoveredObject) {
        // This runs after the modifier, so a click on a list line leaves just that object
        // selected, whatever the modifier made of the same click.
        mSelection.clear();
        mSelection.push_back(mHoveredObject);
    }
    recordSelection();
}

void ObjectEditor2Base::addMouseRight(bool pressed, unsigned int modifier, rend::IRenderView* view) {
    // Restarts the hold: if the left button is still down in the next frame, updateInput sets the
    // full 0.2 s again before dragging can resume.
    mLeftHeld = false;
    EditorTool::addMouseRight(pressed, modifier, view);
}

void ObjectEditor2Base::addKeyUp(unsigned int key, unsigned int modifier, rend::IRenderView* view) {
    EditorTool::addKeyUp(key, modifier, view);
    // The number 8 and the character '8' (code 56) are different keys: the first destroys the
    // selection, the second clones it.
    if (key == 8 || key == '.')
        destroySelection();
    else if (key == '0')
        randomizeSelection();
    else if (key == '8')
        cloneSelection();
    else if (key == 'r' || key == 'R')
        mRandParameters.randomize = !mRandParameters.randomize;
    recordSelection();
}

void ObjectEditor2Base::setToolSensitivity(float sensitivity) {
    // Only the current mode's modifier is changed; the others keep their own sensitivity, and
    // without a current mode the value is dropped.
    if (mCurrentModifier)
        mCurrentModifier->setSensitivity(sensitivity);
}

void ObjectEditor2Base::destroySelection() {
    dropGoneObjects();
    const std::vector<world::IObject*> entries(mSelection.begin(), mSelection.end());
    // The whole list is settled before anything is destroyed, because isAncestor follows parent
    // pointers that must still be alive. If a parent and its child are both selected, only the
    // parent can enter the list.
    std::vector<world::IObject*> doomed;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        bool skipped = false;
        for (std::size_t j = 0; j < entries.size() && !skipped; ++j)
            skipped = j != i && (entries[j] == entries[i] || isAncestor(entries[j], entries[i]));
        if (!skipped && !keepsWhatAPlayerIsIn(entries[i], "Delete"))
            doomed.push_back(entries[i]);
    }
    // Emptied before the destruction, so the selection holds no pointer to a dying object. Objects
    // held back because a player is in them leave the selection too.
    mSelection.clear();
    recordSelection();
    for (world::IObject* object : doomed)
        mEdit.destroy(object);
}

void ObjectEditor2Base::cloneSelection() {
    dropGoneObjects();
    for (world::IObject* original : mSelection) {
        world::IObjectTemplate* objectTemplate = world::writableTemplate(original->getTemplate());
        // An original whose template cannot be written to, or whose template creates nothing, is
        // passed over and the rest are still cloned.
        world::IObject* copy = objectTemplate ? objectTemplate->createObject() : nullptr;
        if (!copy)
            continue;
        geom::IScaleable* from = scaleableGeometry(original);
        // The scale is copied only when both objects have scaleable geometry; otherwise the copy
        // keeps the scale it was created with.
        if (geom::IScaleable* to = from ? scaleableGeometry(copy) : nullptr)
            to->setScale(from->getScale());
        // The absolute transformation puts the copy of a child object where the child stands in
        // the world, not at its offset from the parent.
        mEdit.create(copy, original->getAbsoluteTransformation());
    }
}

void ObjectEditor2Base::randomizeSelection() {
    dropGoneObjects();
    // Uses the same parameters that the console commands set and that addMouseLeft hands to the
    // modifiers.
    for (world::IObject* object : mSelection)
        randObject(mEdit, object, mRandParameters);
}

void ObjectEditor2Base::drawUnderlay() {
    if (toolHost)
        toolHost->renderSpawnPointLines();
}

void ObjectEditor2Base::drawOverlay(fx::IFont& font, rend::IRenderView* view) {
    drawSelectionList(font, view);
    renderSpawnPointInfo(&font);
    if (mCurrentModifier)
        mCurrentModifier->render(mSelection, &font, view);
    renderMousePointer(view);
    font.draw(8.0f, 24.0f, std::string("Edit mode: ") + (mCurrentModifier ? mCurrentModifier->name() : ""));
    font.draw(300.0f, 24.0f, std::string("Randomize: ") + (mRandParameters.randomize ? "on" : "off"));
}

void ObjectEditor2Base::drawSelectionList(fx::IFont& font, rend::IRenderView* view) {
    // Rebuilt on each draw, so that lines no longer in the list leave no clickable area behind.
    mClickableAreas.clear();
    float y = kListTop;
    bool first = true;
    // The list's lines in one draw: many selected objects would cost a draw call each.
    font.beginBatch();
    for (world::IObject* object : mSelection) {
        const bool hovered = mHoveredObject == object;
        font.setColor(rend::Color32::fromArgb(hovered ? kListHoverColour : kListLineColour));
        // An object without a template still takes a line, with empty text, so positions follow
        // the selection order: the third object is at y 40 + 2 * 12 = 64.
        addListLine(font, object, 0.0f, y, object->getTemplate() ? object->getTemplate()->getName() : "");
        renderDefault(object, view, first);
        first = false;
        y += kLineStep;
    }
    font.endBatch();
}

void ObjectEditor2Base::renderSpawnPointInfo(fx::IFont* font) {
    if (!font || mSelection.empty())
        return;
    world::IObject* object = mSelection.front();
    const world::IObjectTemplate* objectTemplate = object->getTemplate();
    if (!objectTemplate)
        return;
    const std::string name = objectTemplate->getName();
    int group = 0;
    unsigned int spawnId = 0;
    // The class id is compared first, so the dynamic_cast is tried only on templates that claim to
    // be of that class. The kinds are tested in turn and at most one block of facts is drawn.
    if (const auto* spawner = objectTemplate->getClassID() == world::CID_ObjectSpawnerTemplate
                                  ? dynamic_cast<const world::ObjectSpawnerTemplate*>(objectTemplate)
                                  : nullptr) {
        // The spawner id is the object's own; the team is the template's.
        const auto* placed = dynamic_cast<world::ObjectSpawner*>(object);
        drawFacts(*font, {"ObjectSpawner: " + name, "Team: " + std::to_string(spawner->spawnerSettings().team),
                             "OSId: " + std::to_string(placed ? placed->getOSId() : -1)});
    } else if (const auto* point = objectTemplate->getClassID() == world::CID_ControlPointTemplate
                                       ? dynamic_cast<const world::ControlPointTemplate*>(objectTemplate)
                                       : nullptr) {
        const world::ControlPointSettings& settings = point->controlPointSettings();
        drawFacts(*font, {"ControlPoint: " + name, "Team: " + std::to_string(settings.team),
                             "ObjectSpawnerId: " + std::to_string(settings.objectSpawnerId),
                             "SpawnGroupId: " + std::to_string(settings.spawnGroupId)});
    } else if (toolHost && toolHost->getSpawnPointIds(objectTemplate, group, spawnId)) {
        // group and spawnId are filled by getSpawnPointIds and shown only when it returns true.
        drawFacts(*font, {"SpawnPoint: " + name, "Group: " + std::to_string(group),
                             "SpawnId: " + std::to_string(spawnId)});
    }
}

}  // namespace quor::tal2::tool
