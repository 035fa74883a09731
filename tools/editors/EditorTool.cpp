/*
 * Runs the shared part of an editor: pointer, selection, current modifier and overlay drawing.
 * Mouse buttons and typed keys are passed to the current modifier together with the selection, and
 * a hot key changes which modifier that is. The selection holds plain pointers, so a parallel list
 * of ids tells which objects still live; gone ones are dropped before the list is used, and the
 * ids are recorded again after code that may have changed it. Vertex blocks are built in create
 * steps, drawn between a push and a pop of the render states, and released in releaseParts.
 */
#include "tools/editors/EditorTool.h"

#include "fx/api/IFont.h"
#include "geom/api/IGeometry.h"
#include "io/api/IInputDevice.h"
#include "io/api/IInputDeviceManager.h"
#include "io/console/InputHandler.h"
#include "platform/mac/D3D8Constants.h"
#include "platform/mac/D3D8Types.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/VideoMode.h"
#include "world/api/IObject.h"

#include <algorithm>

namespace quor::tal2::tool {

namespace {

// DirectInput scan codes of the held keys that make the modifier bits.
constexpr int kKeyV = 0x2F;
// The right Alt and Ctrl codes are the left ones plus 0x80, while the two Shift keys have
// unrelated codes; hence a pair for each.
constexpr int kKeyLeftAlt = 0x38, kKeyRightAlt = 0xB8;
constexpr int kKeyLeftCtrl = 0x1D, kKeyRightCtrl = 0x9D;
constexpr int kKeyLeftShift = 0x2A, kKeyRightShift = 0x36;

constexpr io::InputDeviceButtons kLeftButton = io::InputDeviceButtons(1);
constexpr io::InputDeviceButtons kRightButton = io::InputDeviceButtons(2);

bool held(const io::IKeyboardDevice& keyboard, int a, int b) {
    return keyboard.keyDown(io::InputDeviceKeys(a)) || keyboard.keyDown(io::InputDeviceKeys(b));
}

}  // namespace

// Two crossing lines as four points, to be drawn as a line list, where each pair of points is a
// line of its own.
GizmoShape pointerShape() {
    const rend::Color32 green = rend::Color32::fromArgb(kOverlayGreen);
    return {{Vec3(-1, 0, 0), green}, {Vec3(1, 0, 0), green}, {Vec3(0, -1, 0), green}, {Vec3(0, 1, 0), green}};
}

// Draws only the corners of a cube reaching from -1 to 1, with three short lines at each of 8
// corners, 48 points in all. boxTransformation stretches it to an object.
GizmoShape boxBracketShape(unsigned int colour) {
    const rend::Color32 argb = rend::Color32::fromArgb(colour);
    GizmoShape shape;
    for (int k = 0; k < 8; ++k) {
        // The three low bits of k choose the signs of x, y and z: k = 5 gives (1, -1, 1).
        const Vec3 corner(k & 1 ? 1.0f : -1.0f, k & 2 ? 1.0f : -1.0f, k & 4 ? 1.0f : -1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 end = corner;
            // Only one coordinate shrinks, so the line runs along a cube edge towards its middle,
            // covering 0.2 of the edge's length of 2.
            end[axis] *= 0.8f;
            shape.push_back({corner, argb});
            shape.push_back({end, argb});
        }
    }
    return shape;
}

// Maps the cube from -1 to 1 onto the object's box, so one vertex block serves objects of any
// size.
Mat4 boxTransformation(world::IObject* object) {
    const Mat4& placed = object->getAbsoluteTransformation();
    Mat4 box;
    if (geom::IGeometry* geometry = object->getGeometry()) {
        const LocalBoundingBox& bounds = geometry->getBoundingBox();
        // Half the extent is the scale and the middle is the offset. Bounds from 0 to 4 give 2 and
        // 2, so -1 lands on 0 and 1 on 4.
        const Vec3 half = (bounds.mMax - bounds.mMin) * 0.5f;
        const Vec3 centre = (bounds.mMax + bounds.mMin) * 0.5f;
        Mat4 local;
        local.set(Vec3(half.x, 0, 0), Vec3(0, half.y, 0), Vec3(0, 0, half.z), centre);
        // The fit to the local box is applied first and the object's placement second, so the
        // brackets turn and scale with the object.
        box.mult(local, placed);
        return box;
    }
    // Without geometry there is no local box, so the cube reaches one bounding radius along each
    // of the object's own axes from its position.
    const float radius = object->getBoundingRadius();
    box.set(placed.at(0) * radius, placed.at(1) * radius, placed.at(2) * radius, Vec3(object->getAbsolutePosition()));
    return box;
}

// Takes the oldest character from the console's key ring, or 0 when there is none. It removes what
// it reads, so the console will not find that character again.
unsigned int takeTypedCharacter() {
    using Ring = io::InputHandler;
    if (Ring::mNumConsoleKeys == 0 && Ring::mHead == Ring::mTail)
        return 0;
    // The head may stand one past the last slot after a read of slot 255. It wraps here: a head of
    // 256 reads slot 0 and becomes 1.
    const int index = Ring::mHead > 255 || Ring::mHead < 0 ? 0 : Ring::mHead;
    // Without the unsigned step a character above 127 could turn negative and then into a huge key
    // value.
    const auto character = static_cast<unsigned char>(Ring::mConsoleBuffer[index]);
    Ring::mHead = index + 1;
    // The count can be 0 while head and tail still differ, so it is held at 0 instead of going
    // negative.
    Ring::mNumConsoleKeys = std::max(0, Ring::mNumConsoleKeys - 1);
    return character;
}

unsigned int heldModifierBits(const io::IKeyboardDevice& keyboard) {
    unsigned int bits = ModifierNone;
    if (keyboard.keyDown(io::InputDeviceKeys(kKeyV)))
        bits |= ModifierBoxKey;
    if (held(keyboard, kKeyLeftAlt, kKeyRightAlt))
        bits |= ModifierAlt;
    if (held(keyboard, kKeyLeftCtrl, kKeyRightCtrl))
        bits |= ModifierCtrl;
    if (held(keyboard, kKeyLeftShift, kKeyRightShift))
        bits |= ModifierShift;
    return bits;
}

// One shape goes in and one block is expected back; front relies on that.
void EditorTool::createMouseVB() { mPointerBlock = buildVertexBlocks({pointerShape()}).front(); }

void EditorTool::createDefaultVB() {
    const std::vector<rend::IVertexBlock*> blocks =
        buildVertexBlocks({boxBracketShape(kBoxColour), boxBracketShape(kFirstBoxColour)});
    mBoxBlock = blocks[0];
    mFirstBoxBlock = blocks[1];
}

void EditorTool::renderDefault(world::IObject* object, rend::IRenderView*, bool first) {
    if (!object || !rend::renderStates)
        return;
    rend::renderStates->push();
    rend::renderStates->setTransform(D3DTS_WORLD, boxTransformation(object));
    drawVertexBlock(first ? mFirstBoxBlock : mBoxBlock, rend::BP_LINELIST);
    rend::renderStates->pop();
}

void EditorTool::renderMousePointer(rend::IRenderView* view) {
    if (!rend::renderStates)
        return;
    Mat4 at = Mat4::getIdentity();
    at.at(3) = get3DPos(mPointer.x, mPointer.y, view);
    rend::renderStates->push();
    // With an identity view, the point from get3DPos is taken as already relative to the camera,
    // so the cross does not move with the scene.
    rend::renderStates->setTransform(D3DTS_VIEW, Mat4::getIdentity());
    rend::renderStates->setTransform(D3DTS_WORLD, at);
    drawVertexBlock(mPointerBlock, rend::BP_LINELIST);
    rend::renderStates->pop();
}

void EditorTool::createOnce() {
    if (mCreated)
        return;
    // The flag is set only after create returns. As draw calls this before testing mActive, the
    // parts are built at the first draw even for an inactive tool.
    create();
    mCreated = true;
}

void EditorTool::draw(fx::IFont* font, rend::IRenderView* view) {
    createOnce();
    if (!mActive || !view || !font)
        return;
    dropGoneObjects();
    // Drawn before the overlay states are pushed, so it keeps the states of the scene.
    drawUnderlay();
    // The pop below must match a push that really happened, so the result is kept.
    const bool pushed = pushOverlayStates();
    const rend::Color32 fontColour = font->getColor();
    font->setColor(rend::Color32::fromArgb(kOverlayGreen));
    drawOverlay(*font, view);
    font->setColor(fontColour);
    if (pushed)
        rend::renderStates->pop();
    recordSelection();
}

SelectionList& EditorTool::selection() {
    // Callers get the live list itself. What they add to it has no recorded id until the next
    // recordSelection.
    dropGoneObjects();
    return mSelection;
}

void EditorTool::select(world::IObject* object) {
    if (!object)
        return;
    mSelection.push_back(object);
    recordSelection();
}

void EditorTool::releaseParts(ITool*& consoleSlot) {
    // The slot may hold another tool by now, so it is cleared only when it still names this one.
    if (consoleSlot == this)
        consoleSlot = nullptr;
    for (StateModifier* modifier : mModifiers)
        modifier->destroy();
    // Null blocks are skipped and released ones set to null, so a repeated call releases no block
    // twice.
    for (rend::IVertexBlock** block : {&mBoxBlock, &mFirstBoxBlock, &mPointerBlock})
        if (*block) {
            (*block)->release();
            *block = nullptr;
        }
}

void EditorTool::setModifiers(std::vector<StateModifier*> modifiers) {
    mModifiers = std::move(modifiers);
    for (StateModifier* modifier : mModifiers)
        modifier->create();
    // The list must hold at least one modifier, as front of an empty vector is undefined. The
    // first becomes the starting mode.
    mCurrentModifier = mModifiers.front();
}

void EditorTool::resetPointer() {
    mPointer = mPrevPointer = Vec2(0.0f, 0.0f);
    mHoveredObject = nullptr;
    mPointerPixel = {0, 0};
}

void EditorTool::placePointer(float x, float y) {
    mPrevPointer = mPointer;
    // The pointer lives in a square from -1 to 1 with y upwards, while pixels count down from the
    // top. In a 1024 by 768 mode (0, 0) becomes pixel (512, 384) and y = 1 becomes row 0. Without
    // a video mode the pixel is (0, 0).
    mPointer = Vec2(std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f));
    const rend::VIDEOMODE* mode = rend::renderer ? rend::renderer->getVideoMode() : nullptr;
    const int halfWidth = mode ? int(mode->width / 2) : 0;
    const int halfHeight = mode ? int(mode->height / 2) : 0;
    mPointerPixel = {int((1.0f + mPointer.x) * float(halfWidth)), int((1.0f - mPointer.y) * float(halfHeight))};
}

world::IObject* EditorTool::objectUnderPointer() const {
    const float px = float(mPointerPixel.first), py = float(mPointerPixel.second);
    // Searched backwards, so where areas overlap the one added last wins. If its id no longer
    // resolves to the stored object the answer is null, and areas beneath are not tried.
    for (auto area = mClickableAreas.rbegin(); area != mClickableAreas.rend(); ++area)
        if (area->x0 <= px && px <= area->x1 && area->y0 <= py && py <= area->y1)
            return liveObject(area->id) == area->object ? area->object : nullptr;
    return nullptr;
}

void EditorTool::dropGoneObjects() {
    // A stored pointer may be dangling, so it is only compared as an address; whether the object
    // lives is asked through the id recorded earlier.
    mSelection.remove_if([&](world::IObject* object) {
        const auto known = std::find_if(mSelectionIds.begin(), mSelectionIds.end(),
            [&](const auto& entry) { return entry.first == object; });
        // An entry not yet recorded was just added, by a modifier or by select, and lives.
        return known != mSelectionIds.end() && liveObject(known->second) != object;
    });
    recordSelection();
}

void EditorTool::recordSelection() {
    std::vector<std::pair<world::IObject*, unsigned int>> ids;
    ids.reserve(mSelection.size());
    for (world::IObject* object : mSelection) {
        const auto known = std::find_if(mSelectionIds.begin(), mSelectionIds.end(),
            [&](const auto& entry) { return entry.first == object; });
        // A known id is reused without reading through the pointer, which may have died since.
        // Only a newly added object is asked for its id, so it must be alive when this runs.
        ids.emplace_back(object, known != mSelectionIds.end() ? known->second : object->mId);
    }
    mSelectionIds = std::move(ids);
}

void EditorTool::takeTypedKeys(rend::IRenderView* view) {
    for (;;) {
        const unsigned int key = takeTypedCharacter();
        // The closing 0 is passed on too, so addKeyUp runs at least once per call, even with no
        // key typed.
        addKeyUp(key, ModifierNone, view);
        if (key == ' ') {
            mCameraMode = !mCameraMode;
            // Both positions are centred together, so the jump does not look like pointer
            // movement.
            mPointer = mPrevPointer = Vec2(0.0f, 0.0f);
        }
        if (key == 0)
            return;
    }
}

void EditorTool::addMouseRight(bool pressed, unsigned int modifier, rend::IRenderView* view) {
    // The modifier receives raw pointers, so dead ones must go first; the recording afterwards
    // covers what it added or removed.
    dropGoneObjects();
    if (mCurrentModifier)
        mCurrentModifier->onMouseRight({pressed, modifier}, mRandParameters, mSelection, view);
    recordSelection();
}

void EditorTool::addKeyUp(unsigned int key, unsigned int, rend::IRenderView* view) {
    dropGoneObjects();
    // The current mode sees the key before any change, including the hot key that ends it.
    if (mCurrentModifier)
        mCurrentModifier->onKeyUp(key, mSelection, view);
    for (StateModifier* modifier : mModifiers)
        if (static_cast<unsigned int>(modifier->hotKey()) == key) {
            // The mode left ends what it was doing: a drag's edit is committed there, not left open.
            if (mCurrentModifier && mCurrentModifier != modifier)
                mCurrentModifier->reset();
            mCurrentModifier = modifier;
            // A change resets the old mode and then the new; pressing the current mode's own key
            // simply restarts it.
            modifier->reset();
        }
    recordSelection();
}

Vec2 EditorTool::pointerMotion(float frameTime, const io::IAdvancedInputDevice& mouse, float divisor) const {
    if (mCameraMode)
        return Vec2(0.0f, 0.0f);
    // Motion scales with frame time, so speed does not depend on the frame rate. The y axis is
    // negated because the pointer's y grows upwards: time 0.02, divisor 2 and axis values (10, 10)
    // give (0.1, -0.1).
    const float scale = frameTime / divisor;
    return Vec2(scale * mouse.readAxis(io::InputDeviceAxes(0), false), -scale * mouse.readAxis(io::InputDeviceAxes(1), false));
}

void EditorTool::takeInput(io::GameInput& gameInput, io::PlayerInput& playerInput) const {
    if (mCameraMode)
        return;
    // Outside camera mode the mouse and keys drive the editor, so they are cleared before the game
    // can act on them.
    gameInput.clearAllInput();
    playerInput.clearAllInput();
}

void EditorTool::passButtons(const io::IAdvancedInputDevice& mouse, unsigned int modifier, rend::IRenderView* view) {
    const auto look = [&mouse](HeldEdge& edge, io::InputDeviceButtons button) {
        return edge.look(mouse.buttonDown(button), mouse.buttonPressed(button), mouse.buttonReleased(button));
    };
    const HeldEdge::Edges left = look(mLeftButton, kLeftButton);
    const HeldEdge::Edges right = look(mRightButton, kRightButton);
    // When both edges arrive in one frame the press is passed before the release, so a modifier
    // can begin and end its action in order.
    if (left.pressed)
        addMouseLeft(true, modifier, view);
    if (left.released)
        addMouseLeft(false, modifier, view);
    if (right.pressed)
        addMouseRight(true, modifier, view);
    if (right.released)
        addMouseRight(false, modifier, view);
}

bool EditorTool::lineShows(fx::IFont& font, float y) {
    const rend::VIDEOMODE* mode = rend::renderer ? rend::renderer->getVideoMode() : nullptr;
    // With no known screen height nothing can be ruled out, so the line counts as showing.
    if (!mode || mode->height == 0)
        return true;
    const float bottom = y + float(font.getHeight()) * font.getScale().y;
    // A negative font scale puts bottom above y, hence the min and max. At height 768 a line from
    // 760 to 772 still shows, while one starting at 768 does not.
    return std::min(y, bottom) < float(mode->height) && std::max(y, bottom) > 0.0f;
}

void EditorTool::addListLine(fx::IFont& font, world::IObject* object, float indent, float y, const std::string& text) {
    // A long list runs past the screen's bottom: what lies there cannot show, so no glyph of it is sent.
    if (lineShows(font, y))
        font.draw(8.0f + indent, y, text);
    // The area is added even when the text was not drawn. It is 110 by 10 whatever the text's
    // length, and the id lets objectUnderPointer notice that the object has gone.
    mClickableAreas.push_back({8.0f + indent, y, 118.0f + indent, y + 10.0f, object, object ? object->mId : 0});
}

io::IKeyboardDevice* EditorTool::keyboardDevice() {
    io::IInputDevice* device = io::inputDeviceManager ? io::inputDeviceManager->getInputDevice(io::IDFKeyboard) : nullptr;
    return device ? static_cast<io::IKeyboardDevice*>(device->queryInterface(io::IID_IKeyboardDevice)) : nullptr;
}

io::IAdvancedInputDevice* EditorTool::mouseDevice() {
    io::IInputDevice* device = io::inputDeviceManager ? io::inputDeviceManager->getInputDevice(io::IDFMouse) : nullptr;
    return device ? static_cast<io::IAdvancedInputDevice*>(device->queryInterface(io::IID_IAdvancedInputDevice))
                  : nullptr;
}

bool EditorTool::pushOverlayStates() {
    if (!rend::renderStates)
        return false;
    // Pushes one level that the caller must pop when true is returned. Culling and the depth test
    // go off so that shapes show from either side and over the scene, and disabling the first
    // texture stage leaves the vertex colours.
    rend::renderStates->push();
    rend::renderStates->setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    rend::renderStates->setRenderState(D3DRS_ZENABLE, 0);
    rend::renderStates->setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_DISABLE);
    rend::renderStates->setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    rend::renderStates->setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    return true;
}

}  // namespace quor::tal2::tool
