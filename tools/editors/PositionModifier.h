#pragma once
// The "Move" modes. PositionModifier (the object editor's) draws arrows along the first selected object's axes
// and a centre sphere: a right-button drag moves the selection along the picked axis, or freely in the plane
// facing the camera (or over the terrain); keys pick a part or nudge along the world axes.
// RelativePositionModifier (the assembler's) moves template parts along their parent's axes in snap steps and
// writes each step to the template.
#include "core/Vector.h"
#include "tools/editors/GizmoModifier.h"

#include <vector>

namespace quor::tal2::tool {

// Arrow cones of X, Y, Z (fans), the centre sphere (a triangle list) and the axis lines of X, Y, Z.
std::vector<GizmoShape> positionShapes(const unsigned int colours[4]);

class PositionModifierBase : public GizmoModifier {
public:
    void create() override;
    void reset() override;
    void render(SelectionList& selection, fx::IFont* font, rend::IRenderView* view) override;
    const char* name() override { return "Move"; }
    int hotKey() override { return '2'; }

    // Picks an arrow head (the first in X, Y, Z order) or the centre sphere, which wins over an arrow.
    void getPositionAxis(const Vec3& start, const Vec3& end, world::IObject* first, rend::IRenderView* view);
    virtual void moveSelection(const Vec3& axis, float amount, SelectionList& selection) = 0;
    virtual void freeMoveSelection(unsigned int modifier, SelectionList& selection, rend::IRenderView* view) = 0;

    bool freeDragArmed() const { return mFreeDrag; }
    const Vec3& moveAxis() const { return mMoveAxis; }

protected:
    // dragFactor: the amount per unit of horizontal pointer motion.
    explicit PositionModifierBase(float dragFactor) : mDragFactor(dragFactor) {}
    ~PositionModifierBase() = default;

    void onDrag(float motion, unsigned int modifier, SelectionList& selection, rend::IRenderView* view) override;
    void pickPart(const Vec3& start, const Vec3& end, world::IObject* first, rend::IRenderView* view) override;
    virtual void renderText(SelectionList& selection, fx::IFont& font) = 0;
    // The move axis for a picked arrow: i, and the inverse of the object's transformation.
    virtual Vec3 pickedAxis(int axis, const Mat4& inverse) const = 0;
    // The move axis's arrow in the world, which a drag follows on the screen: the move axis itself unless it is
    // the first selected object's own.
    virtual Vec3 worldArrow(const SelectionList&) const { return mMoveAxis; }
    void armAxis(int part, const Vec3& axis);
    void armCentre();

    static constexpr float kConeRadius = 0.1f;
    static constexpr float kConeLength = 0.2f;
    const float mDragFactor;
    bool mFreeDrag = false;
    Vec3 mMoveAxis;
};

class PositionModifier final : public PositionModifierBase {
public:
    PositionModifier() : PositionModifierBase(40.0f) {}
    void onGizmoKey(unsigned int key, SelectionList& selection, rend::IRenderView* view) override;
    // Every selected object along the world axis.
    void moveSelection(const Vec3& axis, float amount, SelectionList& selection) override;
    // The first object onto the pointer's line in the plane through it facing the camera, or onto the terrain
    // under the pointer, the others kept at their offsets.
    void freeMoveSelection(unsigned int modifier, SelectionList& selection, rend::IRenderView* view) override;

    bool stickToGround() const { return mStickToGround; }

private:
    void renderText(SelectionList& selection, fx::IFont& font) override;
    Vec3 pickedAxis(int axis, const Mat4& inverse) const override;

    bool mStickToGround = false;
};

class RelativePositionModifier final : public PositionModifierBase {
public:
    RelativePositionModifier() : PositionModifierBase(10.0f) {}
    void create() override;
    void onGizmoKey(unsigned int key, SelectionList& selection, rend::IRenderView* view) override;
    // One snap step per call with the sign of the amount (a drag the way the arrow points is positive), for every
    // selected part until the first that is no template part; each step is written to the parent template.
    void moveSelection(const Vec3& axis, float amount, SelectionList& selection) override;
    void freeMoveSelection(unsigned int, SelectionList&, rend::IRenderView*) override {}

    float snap() const { return mSnaps[std::size_t(mSnapIndex)]; }
    int snapIndex() const { return mSnapIndex; }

private:
    void renderText(SelectionList& selection, fx::IFont& font) override;
    // The position line of every selected part until the first that is no template part, as moveSelection.
    void partsPutBack(SelectionList& selection) override;
    Vec3 pickedAxis(int axis, const Mat4& inverse) const override;
    Vec3 worldArrow(const SelectionList& selection) const override;

    std::vector<float> mSnaps{0.005f, 0.01f, 0.05f, 0.1f, 0.2f, 0.5f};
    int mSnapIndex = 3;
};

}  // namespace quor::tal2::tool
