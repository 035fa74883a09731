/*
 * Runs the part-tree tool frame by frame. updateInput drops objects that are gone, settles the
 * active template, handles the function keys and then moves the pointer and passes on the buttons;
 * drawOverlay shows the result. What ties these steps together is the selection, whose last entry
 * is the part worked on, and the expanded state kept by object id. The active template is not
 * stored here: it belongs to the template manager and is asked for anew, so it outlives a cleared
 * selection.
 */
#include "tools/editors/ObjectAssembler.h"

#include "fx/api/IFont.h"
#include "io/api/IInputDevice.h"
#include "rend/api/IRenderStates.h"
#include "tools/api/IToolHandler.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IEmitterTemplate.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/WritableTemplate.h"

#include <algorithm>

namespace quor::tal2::tool {

namespace {

// DirectInput scan codes of the function keys.
constexpr int kKeyF5 = 0x3F, kKeyF7 = 0x41, kKeyF8 = 0x42, kKeyF9 = 0x43, kKeyF11 = 0x57;
constexpr unsigned int kTreeTop = 58;
constexpr unsigned int kTreeStep = 12;
constexpr unsigned int kHighlightedLine = 0xFF00FF00;

world::IObjectTemplate* assembledTemplate() {
    return world::objectTemplateManager ? world::objectTemplateManager->getActiveObjectTemplate() : nullptr;
}

// chooseActiveTemplate passes null here to leave no template active.
void makeTemplateActive(const world::IObjectTemplate* objectTemplate) {
    if (world::objectTemplateManager)
        world::objectTemplateManager->setActiveObjectTemplate(world::writableTemplate(objectTemplate));
}

// Templates are compared by address, so an object of another template with equal contents does not
// count. Without an object manager the answer is that nothing uses it.
bool anyObjectUses(const world::IObjectTemplate* objectTemplate) {
    if (!world::objectManager)
        return false;
    const world::ObjectMap& objects = world::objectManager->getAllRegisteredObjects();
    return std::any_of(objects.begin(), objects.end(),
        [&](const auto& entry) { return entry.second && entry.second->getTemplate() == objectTemplate; });
}

// The top of the object's tree, the object itself when it is none.
world::IObject* rootOf(world::IObject* object) {
    world::ICompositeObject* composite = world::getCompositeObject(object);
    return composite ? getRoot(composite) : object;
}

}  // namespace

// Null when no assembler is named, and also when the named tool is of another class, which is why
// the cast is a checked one.
ObjectAssemblerBase* currentObjectAssembler() { return dynamic_cast<ObjectAssemblerBase*>(objectAssembler); }

ObjectAssemblerBase::~ObjectAssemblerBase() { releaseParts(objectAssembler); }

// Looks with find, not the map's index operator, so asking adds no entry; an id never toggled
// counts as collapsed.
bool ObjectAssemblerBase::isExpanded(unsigned int id) const {
    const auto found = mExpanded.find(id);
    return found != mExpanded.end() && found->second;
}

void ObjectAssemblerBase::create() {
    resetPointer();
    mMouseSensitivity = 10.0f;
    mPhysicsEnabled = true;
    mShowHierarchy = true;
    // The modifiers are members of the assembler, so the pointers handed over are good only while
    // it lives.
    setModifiers({&mSelect, &mRotate, &mMove, &mTest});
    createMouseVB();
    createDefaultVB();
}

void ObjectAssemblerBase::chooseActiveTemplate() {
    if (!mSelection.empty()) {
        world::IObject* part = mSelection.back();
        // With a wheel selected, the test mode makes the wheel's own template active, the other
        // modes that of the whole vehicle.
        makeTemplateActive(mCurrentModifier == &mTest ? part->getTemplate() : rootOf(part)->getTemplate());
    }
    const world::IObjectTemplate* active = assembledTemplate();
    // Test mode is left out, so there a template stays active even while no object is made from
    // it.
    if (active && mCurrentModifier != &mTest && !anyObjectUses(active))
        makeTemplateActive(nullptr);
}

void ObjectAssemblerBase::functionKeys(const io::IKeyboardDevice& keyboard) {
    // A key held at the last look and up now counts as released even if the device no longer
    // reports the edge. Each key has its own HeldEdge, made on first use as not held.
    const auto released = [&](int key) {
        const auto k = io::InputDeviceKeys(key);
        return mFunctionKeys[key].look(keyboard.keyDown(k), keyboard.keyPressed(k), keyboard.keyReleased(k)).released;
    };
    if (released(kKeyF5)) {
        // A reload can destroy the selected objects, so the selection is emptied first. The
        // template to reload comes from the manager and is not lost by this.
        mSelection.clear();
        quickReload(assembledTemplate(), true);
        mModifiedTemplates.clear();
    }
    // The key is asked first so that its held state is updated in every mode; behind the other
    // tests it would go stale, and an old release could show up later.
    if (released(kKeyF7) && assembledTemplate() && mCurrentModifier != &mTest)
        runEditorLine("ObjectTemplate.saveInSeparateFile 1");
    if (released(kKeyF8))
        mShowHierarchy = !mShowHierarchy;
    if (released(kKeyF9))
        saveActiveTemplateToTemporaryFile();
    if (released(kKeyF11)) {
        mSelection.clear();
        mModifiedTemplates.clear();
        // Without keep-in-place the vehicles drop to the ground with their physics off.
        mPhysicsEnabled = !mPhysicsEnabled;
        // The value just toggled is also the keep-positions argument: switching physics off
        // reloads with false, switching it on with true.
        quickReload(assembledTemplate(), mPhysicsEnabled);
    }
}

void ObjectAssemblerBase::updateInput(float frameTime, io::GameInput& gameInput, io::PlayerInput& playerInput,
    rend::IRenderView* view) {
    // Cleared before the early returns, so a hover from the last frame does not survive a frame
    // without view or devices.
    mHoveredObject = nullptr;
    createOnce();
    if (!mActive || !view)
        return;
    io::IKeyboardDevice* keyboard = keyboardDevice();
    io::IAdvancedInputDevice* mouse = mouseDevice();
    if (!keyboard || !mouse)
        return;
    // Must come before chooseActiveTemplate, which calls the last selected object without a
    // further test.
    dropGoneObjects();
    chooseActiveTemplate();
    takeTypedKeys(view);
    // No hold bit here: the assembler's select mode does not drag a rectangle.
    const unsigned int modifier = heldModifierBits(*keyboard);
    functionKeys(*keyboard);
    // The function keys may have emptied the selection, so it is recorded before the pointer acts
    // on it.
    recordSelection();
    const Vec2 motion = pointerMotion(frameTime, *mouse, mMouseSensitivity);
    takeInput(gameInput, playerInput);
    // The device gives a motion, addMousePos takes a position, so the two are added here. It runs
    // before the buttons so that a click meets this frame's hover.
    addMousePos(mPointer.x + motion.x, mPointer.y + motion.y, modifier, view);
    if (!mCameraMode)
        passButtons(*mouse, modifier, view);
}

void ObjectAssemblerBase::addMousePos(float x, float y, unsigned int modifier, rend::IRenderView* view) {
    dropGoneObjects();
    placePointer(x, y);
    // Hovering over tree lines works in these two modes only. In the others updateInput has left
    // the hover null, so a click over the tree goes to the modifier.
    const std::string mode = mCurrentModifier ? mCurrentModifier->name() : "";
    if (mode == "Select" || mode == "Test")
        mHoveredObject = objectUnderPointer();
    if (mCurrentModifier)
        mCurrentModifier->onMousePos({x, y, modifier}, mSelection, view);
    recordSelection();
}

void ObjectAssemblerBase::addMouseLeft(bool pressed, unsigned int modifier, rend::IRenderView* view) {
    dropGoneObjects();
    // The tree line is looked up again: its part may have gone since the pointer moved.
    world::IObject* hovered = mHoveredObject ? objectUnderPointer() : nullptr;
    if (!hovered) {
        if (mCurrentModifier)
            mCurrentModifier->onMouseLeft({pressed, modifier}, mRandParameters, mSelection, view);
    } else {
        // Only the press toggles. The release selects the line once more but leaves it as the
        // press set it; toggling on both would undo each click.
        if (pressed)
            mExpanded[hovered->mId] = !isExpanded(hovered->mId);
        mSelection.clear();
        mSelection.push_back(hovered);
    }
    recordSelection();
}

void ObjectAssemblerBase::addModifiedTemplate(const std::string& name) {
    if (std::find(mModifiedTemplates.begin(), mModifiedTemplates.end(), name) == mModifiedTemplates.end())
        mModifiedTemplates.push_back(name);
}

world::IObject* ObjectAssemblerBase::assembledPart() const {
    if (!mSelection.empty())
        return mSelection.back();
    const world::IObjectTemplate* active = assembledTemplate();
    if (!active || !world::objectManager)
        return nullptr;
    // Walked from the back, so among several objects of the template the last in map order is
    // taken. With none, the overlay has no tree.
    const world::ObjectMap& objects = world::objectManager->getAllObjectsFromGrid();
    for (auto entry = objects.rbegin(); entry != objects.rend(); ++entry)
        if (entry->second && entry->second->getTemplate() == active)
            return entry->second;
    return nullptr;
}

void ObjectAssemblerBase::drawOverlay(fx::IFont& font, rend::IRenderView* view) {
    world::IObject* part = assembledPart();
    world::ICompositeObject* composite = part ? world::getCompositeObject(part) : nullptr;
    if (composite && mShowHierarchy) {
        // Opens every ancestor on each draw, so the line of the part worked on can be seen. A
        // clicked ancestor can still be collapsed, because the click selects it and the walk then
        // starts above it.
        for (world::ICompositeObject* parent = composite->getParent(); parent; parent = parent->getParent())
            mExpanded[parent->mId] = true;
        mClickableAreas.clear();
        unsigned int y = kTreeTop;
        renderTemplateHierarchy(&font, getRoot(composite), y, 0, part->mId);
    }
    renderDefault(part, view, true);
    if (mCurrentModifier)
        mCurrentModifier->render(mSelection, &font, view);
    if (!mCameraMode)
        renderMousePointer(view);
    drawStatus(font);
}

void ObjectAssemblerBase::drawStatus(fx::IFont& font) {
    const world::IObjectTemplate* active = assembledTemplate();
    font.draw(8.0f, 24.0f, std::string("Edit mode: ") + (mCurrentModifier ? mCurrentModifier->name() : ""));
    font.draw(8.0f, 38.0f, "Active Template: " + (active ? active->getName() : std::string("None")));
    font.draw(258.0f, 24.0f, std::string("Physics: ") + (mPhysicsEnabled ? "Enabled" : "Disabled"));
    // Shows the lowest bit of the template's flags, and stays blank when no template is active.
    font.draw(258.0f, 38.0f,
        std::string("SaveInSeperateFile: ") + (active ? (active->getFlags() & 1 ? "ON" : "OFF") : ""));
}

// Draws depth first. y is shared by the whole recursion while depth is passed by value: an
// expanded root at 58 with two collapsed children puts them at 70 and 82, both indented by 5, and
// leaves y at 94.
void ObjectAssemblerBase::renderTemplateHierarchy(fx::IFont* font, world::ICompositeObject* node, unsigned int& y,
    unsigned int depth, unsigned int highlightedId) {
    if (!font || !node)
        return;
    // The highlight wins over the hover colour when a line is both.
    const unsigned int colour = node->mId == highlightedId                    ? kHighlightedLine
                                : mHoveredObject && mHoveredObject == node ? kListHoverColour
                                                                           : kListLineColour;
    font->setColor(rend::Color32::fromArgb(colour));
    const bool expanded = isExpanded(node->mId);
    std::string text = node->getChild() ? (expanded ? "-" : "+") : "";
    if (node->getTemplate())
        text += node->getTemplate()->getName();
    addListLine(*font, node, 5.0f * float(depth), float(y), text);
    y += kTreeStep;
    // A child without a template is still listed; a skipped emitter takes everything below it
    // along.
    if (expanded)
        for (world::ICompositeObject* child = node->getChild(); child; child = child->getSibling())
            if (!child->getTemplate() || child->getTemplate()->getClassID() != world::CID_EmitterTemplate)
                renderTemplateHierarchy(font, child, y, depth + 1, highlightedId);
    // Set back after the children, so text drawn next does not take on a line's colour.
    font->setColor(rend::Color32::fromArgb(kOverlayGreen));
}

}  // namespace quor::tal2::tool
