#pragma once
// The scale mode of the object editor: boxes at the ends of the first selected object's axes and at its centre;
// a right-button drag scales the geometry of every selected object along the picked axis or uniformly, by the
// ratio the first object's scale changes. In group mode the positions scale about the first object as well.
#include "core/Vector.h"
#include "tools/editors/GizmoModifier.h"

#include <vector>

namespace quor::tal2::tool {

// Boxes at X, Y, Z and the centre (24 vertices: twelve edges as pairs) and the axis lines of X, Y, Z.
std::vector<GizmoShape> scaleShapes(const unsigned int colours[4]);

class ScaleModifier final : public GizmoModifier {
public:
    void create() override;
    void reset() override { resetGizmo(); }
    void render(SelectionList& selection, fx::IFont* font, rend::IRenderView* view) override;
    void onGizmoKey(unsigned int key, SelectionList& selection, rend::IRenderView* view) override;
    const char* name() override { return mGroup ? "Scale (group)" : "Scale (individual)"; }
    int hotKey() override { return '4'; }

    // Of the boxes the segment passes, the last in the order X, Y, Z, centre.
    void getScaleAxis(const Vec3& start, const Vec3& end, world::IObject* first, rend::IRenderView* view);
    void scaleSelection(const Vec3& axis, float amount, SelectionList& selection, bool group);

    const Vec3& scaleAxis() const { return mScaleAxis; }
    bool group() const { return mGroup; }

private:
    void onDrag(float motion, unsigned int, SelectionList& selection, rend::IRenderView*) override {
        if (mAxisDrag)
            scaleSelection(mScaleAxis, 10.0f * mSensitivity * motion, selection, mGroup);
    }
    void pickPart(const Vec3& start, const Vec3& end, world::IObject* first, rend::IRenderView* view) override {
        getScaleAxis(start, end, first, view);
    }

    Vec3 mScaleAxis;
    bool mGroup = true;
};

}  // namespace quor::tal2::tool
