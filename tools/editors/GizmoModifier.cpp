/*
 * Turns pointer, button and key events into calls to the hooks of the concrete gizmo modes. A left
 * press picks a part of the first selected object's gizmo, and a right press opens an edit that
 * pointer motion then feeds through onDrag. The release commits that edit and Escape cancels it,
 * so the button state and the edit have to change together.
 */
#include "tools/editors/GizmoModifier.h"

#include "platform/mac/D3D8Types.h"
#include "rend/api/IRenderStates.h"
#include "tools/editors/Picking.h"

namespace quor::tal2::tool {

int gizmoPartKey(unsigned int key) {
    switch (key) {
    case 'x': case 'X': return 0;
    case 'y': case 'Y': return 1;
    case 'z': case 'Z': return 2;
    case 'c': case 'C': return 3;
    default: return -1;
    }
}

bool nudgeKey(unsigned int key, float sensitivity, Vec3& axis, float& amount) {
    if (key < 1013 || key > 1018)
        return false;
    static constexpr int kAxes[3] = {1, 0, 2};
    // Each pair of keys shares an axis, and the odd one of the pair goes backwards: 1016 gives
    // nudge 3, so axis entry 1, which is X, and minus the sensitivity.
    const unsigned int nudge = key - 1013;
    axis = unitAxis(kAxes[nudge / 2]);
    amount = nudge % 2 ? -sensitivity : sensitivity;
    return true;
}

void GizmoModifier::buildBlocks(const std::vector<GizmoShape>& normal, const std::vector<GizmoShape>& highlight) {
    mShapes = normal.size();
    mBlocks = buildVertexBlocks(normal);
    const std::vector<rend::IVertexBlock*> lit = buildVertexBlocks(highlight);
    mBlocks.insert(mBlocks.end(), lit.begin(), lit.end());
}

rend::IVertexBlock* GizmoModifier::block(std::size_t shape, bool lit) const {
    const std::size_t index = shape + (lit ? mShapes : 0);
    // An index out of range, as before the blocks are built, gives null, which drawVertexBlock
    // ignores.
    return index < mBlocks.size() ? mBlocks[index] : nullptr;
}

void GizmoModifier::resetGizmo() {
    if (mEdit.isOpen())
        mEdit.commit();
    mSelectedPart = -1;
    mAxisDrag = false;
    mLeftDown = false;
    mRightDown = false;
}

void GizmoModifier::onMousePos(MousePosArgument pointer, SelectionList& selection, rend::IRenderView* view) {
    mPreviousX = mX;
    mPreviousY = mY;
    mX = pointer.x;
    mY = pointer.y;
    // Motion to the right is negative: from 0.2 to 0.5 it is -0.3. The position is stored with the
    // button up too, so a drag starts without a jump.
    if (mRightDown)
        onDrag(mPreviousX - mX, pointer.modifier, selection, view);
}

// After Escape the edit is already closed, so the release that follows commits nothing.
void GizmoModifier::onMouseRight(MouseButtonArgument button, RandParameters&, SelectionList&, rend::IRenderView*) {
    mRightDown = button.pressed;
    if (button.pressed)
        mEdit.begin();
    else if (mEdit.isOpen())
        mEdit.commit();
}

void GizmoModifier::onKeyUp(unsigned int key, SelectionList& selection, rend::IRenderView* view) {
    if (key != kEscapeKey) {
        onGizmoKey(key, selection, view);
        return;
    }
    if (!mEdit.isOpen())
        return;
    // Asked before the cancel, which ends the edit the answer is about.
    const bool parts = mEdit.holdsParts();
    mEdit.cancel();
    // The button may still be held; clearing this stops further motion from dragging.
    mRightDown = false;
    if (parts)
        partsPutBack(selection);
}

void GizmoModifier::drawInFrame(const Mat4& world, const std::function<void()>& draw) {
    if (!rend::renderStates)
        return;
    rend::renderStates->push();
    rend::renderStates->setTransform(D3DTS_WORLD, world);
    draw();
    rend::renderStates->pop();
}

void GizmoModifier::onMouseLeft(MouseButtonArgument button, RandParameters&, SelectionList& selection,
    rend::IRenderView* view) {
    mLeftDown = button.pressed;
    Vec3 start, end;
    if (!button.pressed || selection.empty() || !pointerSegment(mX, mY, view, start, end))
        return;
    // Disarmed before the pick, so that pickPart can arm the drag again.
    mAxisDrag = false;
    pickPart(start, end, selection.front(), view);
}

}  // namespace quor::tal2::tool
