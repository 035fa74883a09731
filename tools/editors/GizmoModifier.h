#pragma once
// The state the gizmo modifiers (move, rotate, scale) share: the pointer and where it was before, the buttons,
// the sensitivity, the selected gizmo part and whether an axis drag is armed, and the gizmo's two block sets
// (the axis colours, then the same shapes all in the highlight colour), and the edit of the drag: a right press
// begins it, the release commits it, Escape cancels it.
#include "tools/editors/GizmoBlocks.h"
#include "tools/editors/ObjectEdit.h"
#include "tools/editors/StateModifier.h"

#include <functional>

namespace quor::tal2::tool {

class GizmoModifier : public StateModifier {
public:
    void destroy() override { releaseVertexBlocks(mBlocks); }
    // Stores the pointer; while the right button is down, the horizontal motion drives the armed drag.
    void onMousePos(MousePosArgument pointer, SelectionList& selection, rend::IRenderView* view) override;
    // A press with a selection and a view disarms the drags and picks a part of the first object's gizmo.
    void onMouseLeft(MouseButtonArgument button, RandParameters& parameters, SelectionList& selection,
        rend::IRenderView* view) override;
    // A press begins the drag's edit, a release commits it.
    void onMouseRight(MouseButtonArgument button, RandParameters&, SelectionList&, rend::IRenderView*) override;
    // Escape cancels the drag: the objects go back to where the press found them, and the pointer drives nothing
    // until the next press. Other keys go to onGizmoKey; what they change is an edit of its own, or part of the
    // open drag's.
    void onKeyUp(unsigned int key, SelectionList& selection, rend::IRenderView* view) final;
    void setSensitivity(float sensitivity) override { mSensitivity = sensitivity; }

    // -1 none, 0 to 2 an axis, 3 the centre part.
    int selectedPart() const { return mSelectedPart; }
    bool axisDragArmed() const { return mAxisDrag; }

protected:
    GizmoModifier() = default;
    ~GizmoModifier() = default;

    // The shapes in the axis colours, then in the highlight colour, each set in a cluster of its own.
    void buildBlocks(const std::vector<GizmoShape>& normal, const std::vector<GizmoShape>& highlight);
    // Shape i's block, from the highlight set when lit.
    rend::IVertexBlock* block(std::size_t shape, bool lit) const;
    // Part -1, the axis drag disarmed, both buttons up; an open drag's edit is committed.
    void resetGizmo();
    // Draws in a render-state level of its own with the world transform given; nothing without render states.
    static void drawInFrame(const Mat4& world, const std::function<void()>& draw);
    // The pointer moved by motion (previous x - current x) with the right button down.
    virtual void onDrag(float motion, unsigned int modifier, SelectionList& selection, rend::IRenderView* view) = 0;
    // A left press along the segment, the drags disarmed.
    virtual void pickPart(const Vec3& start, const Vec3& end, world::IObject* first, rend::IRenderView* view) = 0;
    // A typed key other than Escape.
    virtual void onGizmoKey(unsigned int key, SelectionList& selection, rend::IRenderView* view) = 0;
    // After Escape put template parts back: the assembler's modes write their template lines again. The object
    // editor's modes move no template part, so by default there is nothing to write.
    virtual void partsPutBack(SelectionList&) {}

    std::vector<rend::IVertexBlock*> mBlocks;
    std::size_t mShapes = 0;
    int mSelectedPart = -1;
    bool mAxisDrag = false;
    float mX = 0.0f, mY = 0.0f;
    float mPreviousX = 0.0f, mPreviousY = 0.0f;
    float mSensitivity = 1.0f;
    bool mLeftDown = false;
    bool mRightDown = false;
    // Every change the modifier makes to the objects goes through it.
    ObjectEdit mEdit;
};

// The typed character of the Escape key.
inline constexpr unsigned int kEscapeKey = 27;

inline constexpr float kGizmoTwoPi = 6.28318530717958647692f;

inline Vec3 unitAxis(int i) { return Vec3(i == 0 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 2 ? 1.0f : 0.0f); }
// The gizmo part a key arms: 'x', 'y', 'z' (either case) 0 to 2, 'c' 3; -1 for other keys.
int gizmoPartKey(unsigned int key);
// The console's nudge keys 1013 to 1018: along +Y, -Y, +X, -X, +Z, -Z of the world by the sensitivity. False
// for other keys.
bool nudgeKey(unsigned int key, float sensitivity, Vec3& axis, float& amount);

// The four colours of a set: the axis colours or the highlight four times.
inline constexpr unsigned int kAxisColours[4] = {kGizmoRed, kGizmoGreen, kGizmoBlue, kGizmoCyan};
inline constexpr unsigned int kHighlightColours[4] = {kGizmoHighlight, kGizmoHighlight, kGizmoHighlight,
    kGizmoHighlight};

}  // namespace quor::tal2::tool
