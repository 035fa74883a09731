/*
 * Draws four rotation rings, finds the ring the pointer line passes closest to and turns the
 * selection about that ring's axis. The axis comes from getRotationAxis on a pick or from
 * onGizmoKey on a part key; both store mRotationAxis and mSelectedPart and set mAxisDrag, and
 * later drags then call rotateSelection with the stored axis. A nudge key calls rotateSelection
 * directly and leaves the stored axis alone. One modifier turns whole objects around the first
 * one. The other turns a single template part and keeps the template's rotation line in step with
 * it.
 */
#include "tools/editors/RotationModifier.h"

#include "core/MathScalar.h"
#include "fx/api/IFont.h"
#include "rend/api/IRenderView.h"
#include "tools/api/EditorMath.h"
#include "tools/editors/Picking.h"
#include "tools/editors/TemplatePart.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace quor::tal2::tool {

namespace {

// Five ring tolerance units of 0.1, in world units whatever the gizmo's size.
constexpr float kRingTolerance = 5.0f * 0.1f;
constexpr float kDegreesPerRadian = 57.2957763671875f;

// The camera's forward direction: column 2 of the view matrix.
Vec3 cameraForward(rend::IRenderView* view) {
    // The matrix maps row vectors, so a world direction's depth in view space is its dot product
    // with column 2; that column is therefore the forward direction in world space.
    const Mat4& viewMatrix = view->getViewMatrix();
    return Vec3(viewMatrix(0, 2), viewMatrix(1, 2), viewMatrix(2, 2));
}

}  // namespace

// The index of a ring is also its part number in render, getRotationAxis and onGizmoKey, so the
// order must match in all of them. Rings 0 to 2 lie in the YZ, ZX and XY planes. Ring 3 repeats
// the XY circle and faces the camera only through the matrix render draws it with.
std::vector<GizmoShape> orientationShapes(const unsigned int colours[4]) {
    static constexpr int kPlanes[4][2] = {{1, 2}, {2, 0}, {0, 1}, {0, 1}};
    std::vector<GizmoShape> shapes(4);
    for (int ring = 0; ring < 4; ++ring) {
        const rend::Color32 colour = rend::Color32::fromArgb(colours[ring]);
        const Vec3 u = unitAxis(kPlanes[ring][0]), v = unitAxis(kPlanes[ring][1]);
        // Divided by 63 so that the last vertex closes the circle.
        for (int j = 0; j < 64; ++j) {
            // j = 0 gives angle 0 and j = 63 gives the full turn, so 64 vertices make 63 segments.
            const float a = kGizmoTwoPi * float(j) / 63.0f;
            shapes[ring].push_back({u * std::cos(a) + v * std::sin(a), colour});
        }
    }
    return shapes;
}

// Takes row 0 as the part's side axis, row 1 as its up axis and row 2 as its forward axis. The
// identity gives (0, 0, 0).
Vec3 templateEulerAngles(const Mat4& t) {
    Vec3 b;
    b.cross(t.at(2), Vec3(0, 1, 0));
    b.normalize();
    // b is the horizontal direction square to row 2. For the identity it is (-1, 0, 0), its dot
    // product with row 0 is -1, acos gives 180 degrees and the roll comes out as 0. The clamp
    // keeps rounding errors such as 1.0000001 from turning acos into NaN.
    float roll = 180.0f - acos(std::clamp(t.at(0).dot(b), -1.0f, 1.0f)) * kDegreesPerRadian;
    // acos cannot tell the two directions of roll apart; the height of row 0 supplies the sign.
    if (t(0, 1) < 0.0f)
        roll = -roll;
    // A forward axis that points up gives a negative pitch: t(2, 1) = 0.5 becomes -30 degrees.
    const float pitch = -asin(t(2, 1)) * kDegreesPerRadian;
    // Row 2 nearly vertical: the yaw comes from row 1.
    const bool steep = abs(t(2, 1)) >= 0.95f;
    Vec3 v = steep ? Vec3(t(1, 0), 0, t(1, 2)) : Vec3(t(2, 0), 0, t(2, 2));
    v.normalize();
    // acos covers only 0 to 180 degrees, so the sign of v.x picks the half circle. For v = (-1, 0,
    // 0) it gives 90, which becomes 270 and is folded to -90 on return.
    float yaw = acos(v.z) * kDegreesPerRadian;
    if (steep && pitch < 0.0f)
        yaw += 180.0f;
    if (v.x < 0.0f)
        yaw = 360.0f - yaw;
    return Vec3(yaw > 180.0f ? yaw - 360.0f : yaw < -180.0f ? yaw + 360.0f : yaw, pitch, roll);
}

void OrientationModifierBase::create() {
    buildBlocks(orientationShapes(kAxisColours), orientationShapes(kHighlightColours));
    reset();
}

void OrientationModifierBase::render(SelectionList& selection, fx::IFont* font, rend::IRenderView* view) {
    if (selection.empty() || !view)
        return;
    world::IObject* first = selection.front();
    const float scale = gizmoScale(first, view);
    // Rings 0 to 2 follow the first object's axes, while ring 3 needs a frame of its own to face
    // the camera. Both frames use the same scale, because getRotationAxis tests all four rings
    // against one radius.
    drawInFrame(gizmoMatrix(first, scale), [&] {
        for (int ring = 0; ring < 3; ++ring)
            drawVertexBlock(block(std::size_t(ring), mSelectedPart == ring), rend::BP_LINESTRIP);
    });
    drawInFrame(cameraFacingMatrix(view, scale, first->getAbsolutePosition()),
        [&] { drawVertexBlock(block(3, mSelectedPart == 3), rend::BP_LINESTRIP); });
    if (font)
        renderText(selection, *font);
}

// Changes nothing when no ring is close enough, so an earlier axis and highlight survive a miss.
void OrientationModifierBase::getRotationAxis(const Vec3& start, const Vec3& end, world::IObject* first,
    rend::IRenderView* view) {
    if (!first || !view)
        return;
    const Vec3 centre = first->getAbsolutePosition();
    const float radius = gizmoScale(first, view);
    const Mat4& m = first->getAbsoluteTransformation();
    const Vec3 normals[4] = {m.at(0), m.at(1), m.at(2), cameraForward(view)};
    const Vec3 along = end - start;
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int k = 0; k < 4; ++k) {
        const float divisor = normals[k].dot(along);
        // A plane the pointer line does not cut lies infinitely far: it never wins.
        if (divisor == 0.0f)
            continue;
        // Parameter of the point where the line meets the ring's plane. With the normal along Z,
        // the centre at z = 0, start at z = 10 and end at z = -10, the divisor is -20 and t is
        // 0.5. t is not limited to 0..1, so the whole line counts and not just the segment.
        const float t = -(normals[k].dot(start) - normals[k].dot(centre)) / divisor;
        // How far the hit point lies from the circle itself, inside or outside: at radius 2, hits
        // 1.7 and 2.3 from the centre both give 0.3.
        const float distance = std::abs((start + along * t - centre).getMagnitude() - radius);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    // Written as a negated comparison so that a NaN would be rejected too.
    if (best < 0 || !(bestDistance <= kRingTolerance))
        return;
    mRotationAxis = normals[best];
    mSelectedPart = best;
    mAxisDrag = true;
}

void OrientationModifierBase::onGizmoKey(unsigned int key, SelectionList& selection, rend::IRenderView* view) {
    if (selection.empty())
        return;
    const Mat4& m = selection.front()->getAbsoluteTransformation();
    int part = gizmoPartKey(key);
    if (part == 3 && !view)
        part = -1;  // the camera's axis needs the view
    Vec3 axis;
    float amount = 0.0f;
    if (part >= 0) {
        // The axis is stored in world space, as rotateSelection expects it.
        mRotationAxis = part < 3 ? m.at(part) : cameraForward(view);
        mSelectedPart = part;
        mAxisDrag = true;
    } else if (nudgeKey(key, mSensitivity, axis, amount)) {
        rotateSelection(axis, amount, selection);
    }
}

// Expresses each position in the first object's frame and maps it back through the turned frame.
// The first object's local position is zero, so it stays in place, while an object 5 units away
// stays 5 units away.
void OrientationModifier::rotateSelection(const Vec3& axis, float degrees, SelectionList& selection) {
    if (selection.empty())
        return;
    const Mat4 pivot = selection.front()->getAbsoluteTransformation();
    Mat4 toPivot;
    toPivot.setFullInverse(pivot);
    Mat4 turn;
    // Starts as a copy of the pivot frame, so an angle of zero maps every object back to where it
    // was. Both frames are finished before the loop, which rewrites the first object's own
    // transformation.
    Mat4 turned = pivot;
    if (degrees != 0.0f) {
        setRotateAboutLine(turn, degrees, axis);
        turned.rotMult(pivot, turn);
    }
    for (world::IObject* object : selection) {
        Vec3 local, position;
        toPivot.transformVec(Vec3(object->getAbsolutePosition()), local);
        turned.transformVec(local, position);
        Mat4 transformation = object->getAbsoluteTransformation();
        if (degrees != 0.0f)
            transformation.rotMult(transformation, turn);
        // Set after the rotation, so the orbited position is the one that is kept.
        transformation.at(3) = position;
        mEdit.setTransformation(object, transformation);
    }
}

void RelativeRotationModifier::rotateSelection(const Vec3& axis, float degrees, SelectionList& selection) {
    if (selection.empty())
        return;
    const std::optional<TemplatePart> part = templatePartOf(selection.front());
    if (!part)
        return;
    Mat4 transformation = part->part->getRelativeTransformation();
    // Whole degrees: floor + 0.5 cut toward zero, so -1 < angle < 1 and -1 itself turn nothing.
    const int whole = static_cast<int>(std::floor(degrees) + 0.5f);
    if (whole != 0) {
        Mat4 turn;
        setRotateAboutLine(turn, float(whole), axis);
        transformation.rotMult(transformation, turn);
    }
    // The line carries the part's index but not its template; templatePartOf has just made the
    // parent's template the active one.
    runPartLine("ObjectTemplate.setRotation", templateEulerAngles(transformation), part->index);
    mEdit.setPartTransformation(part->part, transformation);
    runModifiedTemplate(*part);
}

// Turns nothing itself: it reads the transformation the part has now and sends the matching line,
// so the template agrees with the part again.
void RelativeRotationModifier::partsPutBack(SelectionList& selection) {
    const std::optional<TemplatePart> part = selection.empty() ? std::nullopt : templatePartOf(selection.front());
    if (!part)
        return;
    runPartLine("ObjectTemplate.setRotation", templateEulerAngles(part->part->getRelativeTransformation()), part->index);
    runModifiedTemplate(*part);
}

// Relies on render having returned early for an empty selection, since front() needs an element.
// For an object that is not composite the text is empty.
void RelativeRotationModifier::renderText(SelectionList& selection, fx::IFont& font) {
    std::ostringstream coords;
    if (world::ICompositeObject* part = world::getCompositeObject(selection.front())) {
        const Vec3 angles = roundVec3(templateEulerAngles(part->getRelativeTransformation()), 0.001f);
        coords << "coords: " << angles.x << '/' << angles.y << '/' << angles.z;
    }
    font.draw(300, 404, coords.str());
}

}  // namespace quor::tal2::tool
