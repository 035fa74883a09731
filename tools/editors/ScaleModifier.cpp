/*
 * Draws a box on each axis and one at the centre, finds the box the pointer segment passes and
 * scales the selection's geometry. A pick or a part key stores mScaleAxis and mSelectedPart and
 * sets mAxisDrag; drags then call scaleSelection with that axis, while nudge keys call it
 * directly. The change is worked out as a ratio on the first object and applied to the others.
 * mGroup decides whether their positions move as well.
 */
#include "tools/editors/ScaleModifier.h"

#include "geom/api/IGeometry.h"
#include "rend/api/IRenderView.h"
#include "tools/editors/EditorUtils.h"
#include "tools/editors/Picking.h"
#include "world/api/IObject.h"

#include <algorithm>

namespace quor::tal2::tool {

namespace {

constexpr float kBoxHalfSize = 0.1f;
// One step never shrinks a component below this ratio.
constexpr float kSmallestRatio = 0.05f;

// The centre of box i and the axis it scales along.
Vec3 boxCentre(int i) { return i < 3 ? unitAxis(i) : Vec3(0, 0, 0); }
// The centre box adds the same amount to all three components.
Vec3 boxAxis(int i) { return i < 3 ? unitAxis(i) : Vec3(1, 1, 1); }

}  // namespace

// Shapes 0 to 3 are the boxes and 4 to 6 the axis lines; render and getScaleAxis count on this
// order. The sizes are in gizmo units, so the X box spans 0.9 to 1.1 along X before scaling.
std::vector<GizmoShape> scaleShapes(const unsigned int colours[4]) {
    static constexpr float kCorners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, -1},
        {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}};
    // Each edge appears once. The order matters as well, because render draws the list as one fan
    // around its first vertex, corner 0.
    static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {0, 4}, {5, 1}, {7, 4}, {3, 0}, {7, 3}, {2, 6}, {5, 6},
        {2, 1}, {7, 6}, {5, 4}};
    std::vector<GizmoShape> shapes(7);
    for (int box = 0; box < 4; ++box) {
        const rend::Color32 colour = rend::Color32::fromArgb(colours[box]);
        for (const auto& edge : kEdges)
            for (const int corner : edge)
                shapes[box].push_back(
                    {Vec3(kCorners[corner][0], kCorners[corner][1], kCorners[corner][2]) * kBoxHalfSize +
                            boxCentre(box),
                        colour});
    }
    for (int i = 0; i < 3; ++i) {
        const rend::Color32 colour = rend::Color32::fromArgb(colours[i]);
        shapes[4 + i] = {{Vec3(0, 0, 0), colour}, {unitAxis(i), colour}};
    }
    return shapes;
}

void ScaleModifier::create() {
    buildBlocks(scaleShapes(kAxisColours), scaleShapes(kHighlightColours));
    reset();
}

void ScaleModifier::render(SelectionList& selection, fx::IFont*, rend::IRenderView* view) {
    if (selection.empty() || !view)
        return;
    world::IObject* first = selection.front();
    drawInFrame(gizmoMatrix(first, gizmoScale(first, view)), [&] {
        // A fan over the box's edge pairs covers its outline from every side: a solid box with culling off.
        for (int box = 0; box < 4; ++box)
            drawVertexBlock(block(std::size_t(box), mSelectedPart == box), rend::BP_TRIANGLEFAN);
        // An axis line lights up together with its box. With the centre box selected no line does.
        for (int i = 0; i < 3; ++i)
            drawVertexBlock(block(std::size_t(4 + i), mSelectedPart == i), rend::BP_LINELIST);
    });
}

void ScaleModifier::getScaleAxis(const Vec3& start, const Vec3& end, world::IObject* first,
    rend::IRenderView* view) {
    if (!first || !view)
        return;
    const float scale = gizmoScale(first, view);
    // The segment is divided by the scale below, so a gizmo of size zero cannot be picked.
    if (scale == 0.0f)
        return;
    Mat4 inverse;
    inverse.setFullInverse(first->getAbsoluteTransformation());
    Vec3 localStart, localEnd;
    inverse.transformVec(start, localStart);
    inverse.transformVec(end, localEnd);
    // Brings the segment into gizmo units, where the boxes sit at the unit axes. At scale 2, a
    // local point at (2, 0, 0) becomes (1, 0, 0), the centre of the X box.
    const Vec3 o = localStart / scale, d = (localEnd - localStart) / scale;
    // The loop goes on after a hit: looking straight down X, the segment passes box 0 and box 3,
    // and box 3 is kept. If no box is hit, the earlier axis stays.
    for (int box = 0; box < 4; ++box) {
        float t = 0.0f;
        if (rayCubeIntersection(o - boxCentre(box), d, kBoxHalfSize, t)) {
            mAxisDrag = true;
            mScaleAxis = boxAxis(box);
            mSelectedPart = box;
        }
    }
}

// The first object sets the ratio, so nothing happens when it has no scaleable geometry, even if
// others do. Pivot and ratio are computed before the loop, which changes the first object too.
void ScaleModifier::scaleSelection(const Vec3& axis, float amount, SelectionList& selection, bool group) {
    geom::IScaleable* firstScale = selection.empty() ? nullptr : scaleableGeometry(selection.front());
    if (!firstScale)
        return;
    const Vec3 pivot = selection.front()->getAbsolutePosition();
    const Vec3 scale = firstScale->getScale();
    const Vec3 grown = scale + axis * amount;
    Vec3 ratio;
    for (int i = 0; i < 3; ++i)
        // A zero component has no ratio: it stays as it is.
        ratio[i] = std::max(scale[i] == 0.0f ? 1.0f : grown[i] / scale[i], kSmallestRatio);
    for (world::IObject* object : selection) {
        geom::IScaleable* scaleable = scaleableGeometry(object);
        // Skipped objects keep their position in group mode too.
        if (!scaleable)
            continue;
        mEdit.setScale(object, componentWiseMult(scaleable->getScale(), ratio));
        // With the pivot at x = 10 and ratio 1.5, an object at x = 14 moves to 10 + 1.5 * 4 = 16.
        // The first object's offset is zero, so it stays.
        if (group)
            mEdit.setPosition(object, pivot + componentWiseMult(ratio, Vec3(object->getAbsolutePosition()) - pivot));
    }
}

// A part key only chooses the axis for later drags; a nudge key scales at once and needs no chosen
// box.
void ScaleModifier::onGizmoKey(unsigned int key, SelectionList& selection, rend::IRenderView*) {
    if (key == 'g' || key == 'G') {
        mGroup = !mGroup;
        return;
    }
    const int part = gizmoPartKey(key);
    Vec3 axis;
    float amount = 0.0f;
    if (part >= 0) {
        mScaleAxis = boxAxis(part);
        mSelectedPart = part;
        mAxisDrag = true;
    } else if (nudgeKey(key, mSensitivity, axis, amount)) {
        scaleSelection(axis, amount, selection, mGroup);
    }
}

}  // namespace quor::tal2::tool
