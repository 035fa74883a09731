#pragma once
// The "Rotate" modes. OrientationModifier (the object editor's) draws rings about the first selected object's
// axes and one facing the camera: a right-button drag turns the selection about the picked ring's axis, each
// object about its own origin while orbiting the first. RelativeRotationModifier (the assembler's) turns the
// first selected template part by whole degrees and writes its angles to the template.
#include "core/Vector.h"
#include "tools/editors/GizmoModifier.h"

#include <vector>

namespace quor::tal2::tool {

// Rings about X, Y, Z and the camera-facing one: 64 vertices each, the last repeating the first.
std::vector<GizmoShape> orientationShapes(const unsigned int colours[4]);
// (yaw, pitch, roll) in degrees of a template part's transformation, as the template's rotation line takes them.
Vec3 templateEulerAngles(const Mat4& transformation);

class OrientationModifierBase : public GizmoModifier {
public:
    void create() override;
    void reset() override { resetGizmo(); }
    void render(SelectionList& selection, fx::IFont* font, rend::IRenderView* view) override;
    void onGizmoKey(unsigned int key, SelectionList& selection, rend::IRenderView* view) override;
    const char* name() override { return "Rotate"; }
    int hotKey() override { return '3'; }

    // The ring whose plane the segment's line cuts nearest to the ring, when within the tolerance.
    void getRotationAxis(const Vec3& start, const Vec3& end, world::IObject* first, rend::IRenderView* view);
    virtual void rotateSelection(const Vec3& axis, float degrees, SelectionList& selection) = 0;

    const Vec3& rotationAxis() const { return mRotationAxis; }

protected:
    OrientationModifierBase() = default;
    ~OrientationModifierBase() = default;

    void onDrag(float motion, unsigned int, SelectionList& selection, rend::IRenderView*) override {
        if (mAxisDrag)
            rotateSelection(mRotationAxis, 360.0f * mSensitivity * motion, selection);
    }
    void pickPart(const Vec3& start, const Vec3& end, world::IObject* first, rend::IRenderView* view) override {
        getRotationAxis(start, end, first, view);
    }
    virtual void renderText(SelectionList&, fx::IFont&) {}

    Vec3 mRotationAxis;
};

class OrientationModifier final : public OrientationModifierBase {
public:
    // Every selected object turns about the world axis through its origin and orbits the first one's position.
    void rotateSelection(const Vec3& axis, float degrees, SelectionList& selection) override;
};

class RelativeRotationModifier final : public OrientationModifierBase {
public:
    // The first selected part by the whole degrees of the angle, written to its parent template.
    void rotateSelection(const Vec3& axis, float degrees, SelectionList& selection) override;

private:
    void renderText(SelectionList& selection, fx::IFont& font) override;
    // The first selected part's rotation line.
    void partsPutBack(SelectionList& selection) override;
};

}  // namespace quor::tal2::tool
