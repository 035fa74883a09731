/*
 * Builds, draws and drives the move gizmo. A pick or a key arms one arrow or the centre sphere,
 * and a later drag turns the pointer's motion into moveSelection along mMoveAxis or into
 * freeMoveSelection. The shared base does the drawing, picking and arming; the two subclasses
 * decide which frame mMoveAxis is in and how positions are written. Shape indexes, part numbers
 * and the highlighted part share one numbering: 0 to 2 for the arrows, 3 for the centre. Picking
 * repeats the drawn sizes in the first object's space, so geometry and hit tests must change
 * together.
 */
#include "tools/editors/PositionModifier.h"

#include "fx/api/IFont.h"
#include "rend/api/IRenderView.h"
#include "tools/api/EditorMath.h"
#include "tools/editors/Picking.h"
#include "tools/editors/TemplatePart.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObject.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace quor::tal2::tool {

namespace {

constexpr float kPi = kGizmoTwoPi / 2.0f;
// The ground probe of a free move over the terrain: the pointer's reach, then each object's drop.
constexpr float kGroundReach = 500.0f;
// Also sets the depth: the ray is twice this long, so an object at height 20 is probed from 1020
// down to -980.
constexpr float kDropFrom = 1000.0f;

// Reads each object's own absolute position, so the selection keeps its layout, and writes through
// the edit instead of the object.
void moveBy(ObjectEdit& edit, SelectionList& selection, const Vec3& offset) {
    for (world::IObject* object : selection)
        edit.setPosition(object, Vec3(object->getAbsolutePosition()) + offset);
}

}  // namespace

// Shapes 0 to 2 are the cones, 3 the sphere and 4 to 6 the lines; render picks its primitive type
// by these indexes. All are in unit size, with the arrow tips at 1.
std::vector<GizmoShape> positionShapes(const unsigned int colours[4]) {
    // The same numbers as kConeRadius and kConeLength, which the picking uses; changing one pair
    // alone makes the heads react where they are not drawn.
    constexpr float radius = 0.1f, length = 0.2f;
    std::vector<GizmoShape> shapes(7);
    for (int i = 0; i < 3; ++i) {
        const rend::Color32 colour = rend::Color32::fromArgb(colours[i]);
        const Vec3 axis = unitAxis(i), u = unitAxis((i + 1) % 3), v = unitAxis((i + 2) % 3);
        // The apex comes first, as the triangle fan turns around it; the ring that follows lies at
        // 0.8 along the axis.
        shapes[i].push_back({axis, colour});
        // Divided by 15 so that the last ring vertex repeats the first and closes the fan.
        for (int j = 0; j < 16; ++j) {
            const float a = kGizmoTwoPi * float(j) / 15.0f;
            shapes[i].push_back({axis * (1.0f - length) + (u * std::cos(a) + v * std::sin(a)) * radius, colour});
        }
        shapes[4 + i] = {{Vec3(0, 0, 0), colour}, {axis, colour}};
    }
    const rend::Color32 centre = rend::Color32::fromArgb(colours[3]);
    // A point on the sphere from polar angles: band 0 is the +Z pole, band 7 the -Z pole, and
    // segment 15 comes round to segment 0.
    auto point = [&](int band, int segment) {
        const float theta = kPi * float(band) / 7.0f, phi = kGizmoTwoPi * float(segment) / 15.0f;
        return GizmoVertex{Vec3(std::cos(phi) * std::sin(theta), std::sin(phi) * std::sin(theta), std::cos(theta)) *
                               radius,
            centre};
    };
    // Two triangles per cell, six vertices each, since the sphere is drawn as a plain list without
    // indexes.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 16; ++j)
            shapes[3].insert(shapes[3].end(), {point(i, j), point(i + 1, j + 1), point(i + 1, j), point(i, j),
                                                  point(i, j + 1), point(i + 1, j + 1)});
    return shapes;
}

// Both sets have the same geometry and differ only in colour, so highlighting a part is a choice
// of block.
void PositionModifierBase::create() {
    buildBlocks(positionShapes(kAxisColours), positionShapes(kHighlightColours));
    reset();
}

void PositionModifierBase::reset() {
    resetGizmo();
    mFreeDrag = false;
}

// The gizmo stands on the first selected object only, and its scale comes from gizmoScale, as in
// getPositionAxis; the two must agree for a click to land on what is drawn.
void PositionModifierBase::render(SelectionList& selection, fx::IFont* font, rend::IRenderView* view) {
    if (selection.empty() || !view)
        return;
    world::IObject* first = selection.front();
    drawInFrame(gizmoMatrix(first, gizmoScale(first, view)), [&] {
        for (int i = 0; i < 3; ++i)
            drawVertexBlock(block(std::size_t(i), mSelectedPart == i), rend::BP_TRIANGLEFAN);
        drawVertexBlock(block(3, mSelectedPart == 3), rend::BP_TRIANGLELIST);
        // An axis line is highlighted together with its cone: block 4 + i follows part i.
        for (int i = 0; i < 3; ++i)
            drawVertexBlock(block(std::size_t(4 + i), mSelectedPart == i), rend::BP_LINELIST);
        if (font)
            renderText(selection, *font);
    });
}

namespace {

// The pointer's motion (dx, dy) measured along the axis's arrow as the screen shows it, so that a drag the way the
// arrow points moves the selection that way, from whatever side the camera looks. The screen's directions come
// from the far ends of the pointer's segments at the screen's edges. Without a view, or for an arrow that points
// at the camera (of no length on the screen), the arrow counts as pointing to the right.
float motionAlongArrow(const Vec3& axis, float dx, float dy, rend::IRenderView* view) {
    // eye is overwritten by every call and not used; only the far ends matter.
    Vec3 eye, left, right, bottom, top;
    if (!pointerSegment(-1, 0, view, eye, left) || !pointerSegment(1, 0, view, eye, right) ||
        !pointerSegment(0, -1, view, eye, bottom) || !pointerSegment(0, 1, view, eye, top))
        return dx;
    const Vec3 across = right - left, up = top - bottom;
    const float acrossSquared = across.dot(across), upSquared = up.dot(up);
    // Written as negated comparisons so that a NaN also takes the fallback; the divisions below
    // need both lengths above zero.
    if (!(acrossSquared > 0.0f) || !(upSquared > 0.0f))
        return dx;
    // The axis's direction in the pointer's units.
    const float sx = axis.dot(across) / acrossSquared, sy = axis.dot(up) / upSquared;
    const float length = std::sqrt(sx * sx + sy * sy);
    if (!(length > 1e-4f))
        return dx;
    // Dividing by the length leaves only the arrow's screen direction, so a foreshortened arrow
    // drags as fast as a full one. With sx 0.03, sy 0.04 and a motion of (0.1, 0) the result is
    // 0.1 * 0.03 / 0.05 = 0.06.
    return (dx * sx + dy * sy) / length;
}

}  // namespace

// The motion passed in is ignored; an axis drag measures its own from the current and previous
// pointer positions, along the arrow as seen in the world.
void PositionModifierBase::onDrag(float, unsigned int modifier, SelectionList& selection, rend::IRenderView* view) {
    if (mAxisDrag) {
        const float along = motionAlongArrow(worldArrow(selection), mX - mPreviousX, mY - mPreviousY, view);
        // For a factor of 40 and a sensitivity of 1, 0.05 along the arrow gives an amount of 2.
        // The relative modifier uses only its sign.
        moveSelection(mMoveAxis, mDragFactor * mSensitivity * along, selection);
    }
    if (mFreeDrag)
        freeMoveSelection(modifier, selection, view);
}

void PositionModifierBase::pickPart(const Vec3& start, const Vec3& end, world::IObject* first,
    rend::IRenderView* view) {
    // Cleared first, so that a pick that misses the sphere does not leave an earlier free drag
    // armed.
    mFreeDrag = false;
    getPositionAxis(start, end, first, view);
}

// Intersects the pointer's line with three cones and a sphere in the first object's space, where
// the arrows lie along the coordinate axes. A miss arms nothing.
void PositionModifierBase::getPositionAxis(const Vec3& start, const Vec3& end, world::IObject* first,
    rend::IRenderView* view) {
    if (!first || !view)
        return;
    Mat4 inverse;
    inverse.setFullInverse(first->getAbsoluteTransformation());
    // The arrows' tips lie at R along the axes.
    const float tip = gizmoScale(first, view);
    Vec3 o, e;
    inverse.transformVec(start, o);
    inverse.transformVec(end, e);
    const Vec3 d = e - o;
    // The squared slope of the cone, (0.1 / 0.2)² = 0.25: at a distance h below the tip the cone's
    // radius is h / 2.
    const float k2 = (kConeRadius / kConeLength) * (kConeRadius / kConeLength);
    int hitAxis = -1;
    // The double cone around axis i with its apex at the tip; the first axis whose head is cut wins.
    for (int i = 0; i < 3 && hitAxis < 0; ++i) {
        const int j1 = (i + 1) % 3, j2 = (i + 2) % 3;
        // Measured from the apex, which turns the cone into r² = k2 * h²; putting the line o + t *
        // d into it gives a * t² + b * t + c = 0.
        const float oi = o[i] - tip;
        const float a = d[j1] * d[j1] + d[j2] * d[j2] - k2 * d[i] * d[i];
        const float b = 2.0f * (o[j1] * d[j1] + o[j2] * d[j2] - k2 * oi * d[i]);
        const float c = o[j1] * o[j1] + o[j2] * o[j2] - k2 * oi * oi;
        // The quadratic has no t² term here and the divisions by a below would fail, so this axis
        // is passed over.
        if (a == 0.0f)
            continue;
        const float discriminant = b * b / (4.0f * a * a) - c / a;
        if (!(discriminant >= 0.0f))
            continue;
        const float root = std::sqrt(discriminant);
        for (const float t : {-b / (2.0f * a) + root, -b / (2.0f * a) - root}) {
            const float along = o[i] + t * d[i];
            // The equation describes an endless double cone; this keeps the drawn head. With a tip
            // at 5 only 4 to 5 counts, which drops the mirrored cone beyond the tip and the
            // widening part below the base.
            if (along > (1.0f - kConeLength) * tip && along < tip) {
                hitAxis = i;
                break;
            }
        }
    }
    // Stored before the sphere is tested, so mMoveAxis changes even when the centre wins.
    if (hitAxis >= 0)
        mMoveAxis = pickedAxis(hitAxis, inverse);
    float t = 0.0f;
    // The object's origin is the sphere's centre, so o serves directly as the offset.
    if (raySphereIntersection(o, d, kConeRadius * tip, t))
        armCentre();
    else if (hitAxis >= 0)
        armAxis(hitAxis, mMoveAxis);
}

void PositionModifierBase::armAxis(int part, const Vec3& axis) {
    mMoveAxis = axis;
    mSelectedPart = part;
    mAxisDrag = true;
}

void PositionModifierBase::armCentre() {
    mSelectedPart = 3;
    mFreeDrag = true;
}

// ---- the object editor's

void PositionModifier::onGizmoKey(unsigned int key, SelectionList& selection, rend::IRenderView*) {
    if (selection.empty())
        return;
    // Part keys are tested first, so a key that names a part never reaches the toggle or the
    // nudging.
    const int part = gizmoPartKey(key);
    Vec3 axis;
    float amount = 0.0f;
    if (part >= 0 && part < 3)
        armAxis(part, selection.front()->getAbsoluteTransformation().at(part));
    else if (part == 3)
        armCentre();
    else if (key == 'v' || key == 'V')
        mStickToGround = !mStickToGround;
    else if (nudgeKey(key, mSensitivity, axis, amount))
        moveSelection(axis, amount, selection);
}

Vec3 PositionModifier::pickedAxis(int axis, const Mat4& inverse) const {
    // Column i of the inverse. Vectors are rows here, so for a pure rotation the inverse is the
    // transpose and this equals row i of the transformation, the axis the part keys arm.
    return Vec3(inverse(0, axis), inverse(1, axis), inverse(2, axis));
}

void PositionModifier::moveSelection(const Vec3& axis, float amount, SelectionList& selection) {
    moveBy(mEdit, selection, axis * amount);
}

void PositionModifier::freeMoveSelection(unsigned int, SelectionList& selection, rend::IRenderView* view) {
    Vec3 start, pointer;
    // A null view makes pointerSegment fail, which also guards the use of view further down.
    if (selection.empty() || !pointerSegment(mX, mY, view, start, pointer))
        return;
    const Vec3 first = selection.front()->getAbsolutePosition();
    if (mStickToGround) {
        Vec3 ground;
        if (!getTerrainCollision(start, segmentDirection(start, pointer) * kGroundReach, ground))
            return;
        const Vec3 delta = ground - first;
        // Each object is shifted with the first and then dropped by itself, so horizontal offsets
        // stay while heights follow the terrain. Where the probe finds no ground the shifted
        // position stands.
        for (world::IObject* object : selection) {
            Vec3 p = Vec3(object->getAbsolutePosition()) + delta;
            Vec3 dropped;
            if (getTerrainCollision(p + Vec3(0, kDropFrom, 0), Vec3(0, -2.0f * kDropFrom, 0), dropped))
                p = dropped;
            mEdit.setPosition(object, p);
        }
        return;
    }
    Mat4 viewToWorld;
    viewToWorld.setFullInverse(view->getViewMatrix());
    // Row 2 of the inverted view matrix is the camera's depth axis in the world, the normal of the
    // drag plane.
    const Vec3 normal = viewToWorld.at(2);
    const float divisor = normal.dot(pointer - start);
    // A pointer line along the plane cuts it nowhere: nothing moves.
    if (divisor == 0.0f)
        return;
    // Solves normal · (start + t * (pointer - start)) = normal · first. With the normal along Z,
    // start at z 0, pointer at 10 and the object at 50, t is 5; values past 1 are usual, as the
    // segment is short.
    const float t = -(normal.dot(start) - normal.dot(first)) / divisor;
    moveBy(mEdit, selection, start * (1.0f - t) + pointer * t - first);
}

void PositionModifier::renderText(SelectionList&, fx::IFont& font) {
    font.draw(300, 44, std::string("Stick To Ground : ") + (mStickToGround ? "Enabled" : "Disabled"));
}

// ---- the assembler's

void RelativePositionModifier::create() {
    // Each create goes back to a snap of 0.1, whereas reset keeps the chosen step.
    mSnapIndex = 3;
    PositionModifierBase::create();
}

void RelativePositionModifier::onGizmoKey(unsigned int key, SelectionList& selection, rend::IRenderView*) {
    if (selection.empty())
        return;
    // The armed axis is a plain unit axis, because moveSelection adds it to the position relative
    // to the parent. '+' and '-' stop at the ends of the snap list, which keeps snap() in range.
    const int part = gizmoPartKey(key);
    if (part >= 0 && part < 3)
        armAxis(part, unitAxis(part));
    else if (part == 3)
        armCentre();
    else if (key == '+')
        mSnapIndex = std::min(mSnapIndex + 1, int(mSnaps.size()) - 1);
    else if (key == '-')
        mSnapIndex = std::max(mSnapIndex - 1, 0);
    else if ((key == 'o' || key == 'l') && mAxisDrag)
        moveSelection(mMoveAxis, key == 'o' ? -1.0f : 1.0f, selection);  // 'o' steps by -snap, 'l' by +snap
}

Vec3 RelativePositionModifier::pickedAxis(int axis, const Mat4&) const { return unitAxis(axis); }

Vec3 RelativePositionModifier::worldArrow(const SelectionList& selection) const {
    if (selection.empty())
        return mMoveAxis;
    const Mat4& placed = selection.front()->getAbsoluteTransformation();
    // Weights the object's axes by mMoveAxis: for (0, 1, 0) this is row 1, its Y axis in the
    // world.
    return placed.at(0) * mMoveAxis.x + placed.at(1) * mMoveAxis.y + placed.at(2) * mMoveAxis.z;
}

// The size of the amount does not count: at a snap of 0.1, amounts of 0.3 and 3 both move by 0.1.
// An amount of 0 moves nothing but still writes the lines.
void RelativePositionModifier::moveSelection(const Vec3& axis, float amount, SelectionList& selection) {
    // A drag the way the arrow points (amount > 0) moves by +snap.
    const float step = amount > 0.0f ? snap() : amount < 0.0f ? -snap() : 0.0f;
    for (world::IObject* object : selection) {
        const std::optional<TemplatePart> part = templatePartOf(object);
        if (!part)
            return;
        // Starts from a copy of the whole transformation so that the rotation survives; only the
        // position row is replaced.
        Mat4 moved = part->part->getRelativeTransformation();
        moved.at(3) = part->part->getRelativePosition() + axis * step;
        mEdit.setPartTransformation(part->part, moved);
        // Must follow the edit, since the line takes the position back from the part, and precede
        // runModifiedTemplate for the same part.
        runPartLine("ObjectTemplate.setPosition", part->part->getRelativePosition(), part->index);
        runModifiedTemplate(*part);
    }
}

// Moves nothing; it writes the positions the parts have now, so that the template agrees with them
// again.
void RelativePositionModifier::partsPutBack(SelectionList& selection) {
    for (world::IObject* object : selection) {
        const std::optional<TemplatePart> part = templatePartOf(object);
        if (!part)
            return;
        runPartLine("ObjectTemplate.setPosition", part->part->getRelativePosition(), part->index);
        runModifiedTemplate(*part);
    }
}

// Relies on render having returned for an empty selection, as front() needs an object. Coordinates
// are shown to thousandths, so 1.23456 reads 1.235.
void RelativePositionModifier::renderText(SelectionList& selection, fx::IFont& font) {
    std::ostringstream coords;
    if (world::ICompositeObject* part = world::getCompositeObject(selection.front())) {
        const Vec3 at = roundVec3(part->getRelativePosition(), 0.001f);
        coords << "coords: " << at.x << '/' << at.y << '/' << at.z;
    }
    font.draw(300, 404, coords.str());
    std::ostringstream step;
    step << "snap: " << snap();
    font.draw(300, 424, step.str());
}

}  // namespace quor::tal2::tool
