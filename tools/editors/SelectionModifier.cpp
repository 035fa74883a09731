/*
 * Turns pointer and left-button events into a selection, either by a click along the pointer
 * segment or by a rectangle dragged on the screen. onMousePos keeps the anchor and corner up to
 * date, onMouseLeft acts on them, and render outlines the rectangle while mBoxActive is set.
 * Because the buttons carry no position, a click uses the anchor, which follows the pointer until
 * a rectangle starts. mWholeObjects decides whether a hit part stands for its root object.
 */
#include "tools/editors/SelectionModifier.h"

#include "platform/mac/D3D8Types.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "tools/editors/EditorUtils.h"
#include "tools/editors/GizmoBlocks.h"
#include "tools/editors/Picking.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectManager.h"

#include <algorithm>

namespace quor::tal2::tool {

namespace {

// Objects this near the eye are never box-selected; objects up to this far outside a side still are.
constexpr float kBoxNearest = 2.0f;
constexpr float kBoxMargin = 2.0f;
constexpr unsigned int kBoxOrange = 0xFFFF8000;

}  // namespace

void SelectionModifierBase::create() {
    createSelectionBoxVB();
    reset();
}

void SelectionModifierBase::destroy() {
    // Clearing the pointer after the release lets destroy run twice without releasing the block
    // twice.
    if (mBoxBlock)
        mBoxBlock->release();
    mBoxBlock = nullptr;
}

void SelectionModifierBase::reset() { mBoxActive = false; }

void SelectionModifierBase::createSelectionBoxVB() {
    const rend::Color32 orange = rend::Color32::fromArgb(kBoxOrange);
    // A square from -1 to 1 with its first corner repeated to close the line strip; render
    // stretches it to the rectangle.
    const GizmoShape outline = {{Vec3(1, 1, 0), orange}, {Vec3(-1, 1, 0), orange}, {Vec3(-1, -1, 0), orange},
        {Vec3(1, -1, 0), orange}, {Vec3(1, 1, 0), orange}};
    mBoxBlock = buildVertexBlocks({outline}).front();
}

void SelectionModifierBase::render(SelectionList&, fx::IFont*, rend::IRenderView* view) {
    if (!mBoxActive || !view || !rend::renderStates)
        return;
    // These points are in view space, which is why the view transform is set to identity below.
    const Vec3 p0 = get3DPos(mAnchorX, mAnchorY, view);
    const Vec3 p1 = get3DPos(mCornerX, mCornerY, view);
    Mat4 world;
    // The square is 2 wide, so it is scaled by half the extent and moved to the midpoint. Corners
    // at x = -1 and x = 3 give a factor of 2 and a centre of 1, which spans -1 to 3 again.
    world.set(Vec3(std::abs(p0.x - p1.x) / 2.0f, 0, 0), Vec3(0, std::abs(p0.y - p1.y) / 2.0f, 0), Vec3(0, 0, 1),
        (p0 + p1) * 0.5f);
    rend::renderStates->push();
    rend::renderStates->setTransform(D3DTS_VIEW, Mat4::getIdentity());
    rend::renderStates->setTransform(D3DTS_WORLD, world);
    drawVertexBlock(mBoxBlock, rend::BP_LINESTRIP);
    // Restores the view and world transforms that were replaced for the outline.
    rend::renderStates->pop();
}

// Once active, the rectangle stays active even if a later event lacks the drag bit; the left
// button's release, a right-button event or reset ends it.
void SelectionModifierBase::onMousePos(MousePosArgument pointer, SelectionList&, rend::IRenderView*) {
    if (pointer.modifier & ModifierDrag)
        mBoxActive = true;
    // The rectangle keeps the place where it started.
    if (!mBoxActive) {
        mAnchorX = pointer.x;
        mAnchorY = pointer.y;
    }
    mCornerX = pointer.x;
    mCornerY = pointer.y;
}

// A click selects on the press, not on the release. A drag without the box key therefore first
// selects what lies under its start, and the release then replaces that with the rectangle's
// contents.
void SelectionModifierBase::onMouseLeft(MouseButtonArgument button, RandParameters&, SelectionList& selection,
    rend::IRenderView* view) {
    if (!button.pressed) {
        if (mBoxActive)
            getBoxSelection(selection, view);
        mBoxActive = false;
        return;
    }
    if (button.modifier & ModifierBoxKey) {
        mBoxActive = true;
        return;
    }
    Vec3 start, end;
    if (pointerSegment(mAnchorX, mAnchorY, view, start, end))
        updateSelection(start, end, button.modifier, selection, view);
}

void SelectionModifierBase::onMouseRight(MouseButtonArgument, RandParameters&, SelectionList&, rend::IRenderView*) {
    mBoxActive = false;
}

void SelectionModifierBase::updateSelection(const Vec3& start, const Vec3& end, unsigned int modifier,
    SelectionList& selection, rend::IRenderView* view) {
    world::IObject* hit = rayObjectIntersection2(start, end, view);
    const bool ctrl = (modifier & ModifierCtrl) != 0;
    if (!hit) {
        // A miss with Ctrl held keeps the selection, so a stray click does not lose a collected
        // set.
        if (!ctrl)
            selection.clear();
        return;
    }
    // Done before the toggle, so that Ctrl-clicking any part of a selected object finds its root
    // in the list and removes it.
    if (world::ICompositeObject* composite = mWholeObjects ? world::getCompositeObject(hit) : nullptr)
        hit = getRoot(composite);
    if (ctrl) {
        // The change in size tells whether the object was in the list.
        const std::size_t before = selection.size();
        selection.remove(hit);
        if (selection.size() != before)
            return;
        // The added object goes to the front, so the gizmos move to it.
        selection.push_front(hit);
    } else {
        selection.clear();
        selection.push_back(hit);
    }
    // Reached only after an object was added; removing one returns earlier and leaves the active
    // object as it was.
    if (mWholeObjects && selection.size() == 1 && world::objectManager)
        world::objectManager->setActiveObject(selection.front());
}

// Replaces the selection whether or not Ctrl is held, and does not change the active object.
// Without a view or an object manager the old selection stays.
void SelectionModifierBase::getBoxSelection(SelectionList& selection, rend::IRenderView* view) {
    if (!view || !world::objectManager)
        return;
    // The drag may run in any direction; sorting the coordinates makes p0 the bottom left corner
    // and p1 the top right.
    const float left = std::min(mAnchorX, mCornerX), right = std::max(mAnchorX, mCornerX);
    const float bottom = std::min(mAnchorY, mCornerY), top = std::max(mAnchorY, mCornerY);
    Mat4 viewToWorld;
    viewToWorld.setFullInverse(view->getViewMatrix());
    const Vec3 eye = viewToWorld.at(3);
    Vec3 p0, p1;
    viewToWorld.transformVec(get3DPos(left, bottom, view), p0);
    viewToWorld.transformVec(get3DPos(right, top, view), p1);
    // The bottom, left, top and right sides of the pyramid from the eye through the rectangle, facing in.
    Vec3 sides[4];
    for (int k = 0; k < 4; ++k) {
        const Vec3 through = (k < 2 ? p0 : p1) - eye;
        // Each side plane contains the ray through a corner and the camera's right axis (bottom,
        // top) or up axis (left, right). With p0 at (-1, -1, 1) from the eye, the bottom normal is
        // (0, 1, 1), which points up into the pyramid. The left and top products point outward and
        // are negated.
        sides[k].cross(through, viewToWorld.at(k % 2 == 0 ? 0 : 1));
        if (k == 1 || k == 2)
            sides[k] = sides[k] * -1.0f;
        // With unit length, the dot product below is a distance in world units that can be
        // compared with the margin.
        sides[k].normalize();
    }

    selection.clear();
    world::ObjectVector candidates;
    world::objectManager->getObjectsFromGrid(view->getFrustum(), candidates, nullptr, false, 0.0f);
    // Only whole-object mode also considers objects from the no-collision grid.
    if (mWholeObjects) {
        world::ObjectVector loose;
        world::objectManager->getNoCollisionObjectsFromGrid(view->getFrustum(), loose, nullptr, false, 0.0f);
        candidates.insert(candidates.end(), loose.begin(), loose.end());
    }
    for (world::IObject* candidate : candidates) {
        // Only the object's position is tested, not its extent. With the bottom normal above, a
        // position at (0, -3, 1) from the eye gives about -1.4 and passes, while (0, -5, 1) gives
        // about -2.8 and fails.
        const Vec3 fromEye = Vec3(candidate->getAbsolutePosition()) - eye;
        if (candidate->getParent() || fromEye.getMagnitude() <= kBoxNearest)
            continue;
        if (std::all_of(std::begin(sides), std::end(sides),
                [&](const Vec3& side) { return side.dot(fromEye) >= -kBoxMargin; }))
            selection.push_back(candidate);
    }
}

}  // namespace quor::tal2::tool
