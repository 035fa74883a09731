// The "Rotate" modes on fake objects seen from a fixed view: the rings' blocks and drawing, the ring picking with
// its fixed tolerance, the drag's angle, the orbit about the first object, the screen ring, the assembler's
// whole-degree steps written to the template, and the Euler angles those lines carry.
#include "tools/editors/RotationModifier.h"

#include "tests/support/ExpectNear.h"
#include "tools/api/EditorMath.h"
#include "tests/tools/editors/ModifierWorld.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

using tarvos::test::expectMatrixNear;
using tarvos::test::expectNear;
using world::IObject;

Mat4 placedAt(const Vec3& at) {
    Mat4 placed;
    placed.set(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), at);
    return placed;
}

Mat4 turnedBy(float degrees, const Vec3& axis, const Mat4& from = Mat4::getIdentity()) {
    Mat4 turn, result = from;
    setRotateAboutLine(turn, degrees, axis);
    result.rotMult(from, turn);
    return result;
}

class RotateWorld : public ModifierWorld {
protected:
    RotateWorld() {
        renderer->calls.clear();
        rotate.create();
        first = make("thing", kAt);
        selection = {first};
    }
    ~RotateWorld() override { rotate.destroy(); }

    const Vec3 kAt{100, 5, 120};  // depth 20: rings of radius 6
    OrientationModifier rotate;
    IObject* first = nullptr;
};

TEST_F(RotateWorld, TheRingsAreClosedCirclesOfSixtyFourVerticesInTwoSets) {
    EXPECT_STREQ(rotate.name(), "Rotate");
    EXPECT_EQ(rotate.hotKey(), '3');
    ASSERT_EQ(renderer->vertexBlocks.size(), 8u);
    const unsigned int colours[4] = {kGizmoRed, kGizmoGreen, kGizmoBlue, kGizmoCyan};
    const int flat[4] = {0, 1, 2, 2};  // the axis each ring lies across
    for (unsigned int b = 0; b < 8; ++b) {
        auto* block = renderer->vertexBlocks[b].get();
        ASSERT_EQ(block->count, 64u);
        GizmoVertex firstVertex, lastVertex;
        std::memcpy(&firstVertex, block->bytes.data(), 16);
        std::memcpy(&lastVertex, block->bytes.data() + 63 * 16, 16);
        expectNear(lastVertex.position, firstVertex.position, 1e-5f);
        for (unsigned int v = 0; v < 64; ++v) {
            GizmoVertex vertex;
            std::memcpy(&vertex, block->bytes.data() + v * 16, 16);
            EXPECT_NEAR(vertex.position.getMagnitude(), 1.0f, 1e-5f);
            EXPECT_EQ(vertex.position[flat[b % 4]], 0.0f);
            EXPECT_EQ(vertex.colour, rend::Color32::fromArgb(b < 4 ? colours[b] : kGizmoHighlight));
        }
    }
    rotate.destroy();
    for (const auto& block : renderer->vertexBlocks)
        EXPECT_EQ(block->referenceCount(), 1);
}

TEST_F(RotateWorld, ThreeRingsInTheGizmoFrameAndTheFourthFacingTheCamera) {
    key(rotate, 'c');
    const std::vector<Draw> draws = drawsOf(rotate);
    ASSERT_EQ(draws.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(draws[i].primitive, 3);
        EXPECT_EQ(draws[i].block, renderer->vertexBlocks[i + (i == 3 ? 4 : 0)].get());
    }
    expectMatrixNear(draws[0].world, gizmoMatrix(first, 6.0f), 1e-4f, "gizmo frame");
    // The camera looks along +z unturned: the facing frame is the plain scale at the object.
    Mat4 facing;
    facing.set(Vec3(6, 0, 0), Vec3(0, 6, 0), Vec3(0, 0, 6), kAt);
    expectMatrixNear(draws[3].world, facing, 1e-4f, "facing");
}

TEST_F(RotateWorld, ADragTurnsBy360TimesSensitivityTimesThePointersLeftwardMotion) {
    const struct {
        float from, to, sensitivity, degrees;
    } cases[] = {{-1.0f, 1.0f, 0.125f, -90.0f}, {0.5f, 0.25f, 1.0f, 90.0f}, {0.0f, 0.5f, 0.25f, -45.0f}};
    for (const auto& c : cases) {
        first->setAbsoluteTransformation(placedAt(kAt));
        rotate.setSensitivity(c.sensitivity);
        key(rotate, 'y');
        rightDrag(rotate, c.from, c.to);
        expectMatrixNear(first->getAbsoluteTransformation(),
            turnedBy(c.degrees, Vec3(0, 1, 0), placedAt(kAt)), 1e-4f,
            std::to_string(c.degrees));
    }
    // From the left edge to the right at sensitivity 1: -720, whole turns.
    rotate.setSensitivity(1.0f);
    const Mat4 before = first->getAbsoluteTransformation();
    rightDrag(rotate, -1.0f, 1.0f);
    expectMatrixNear(first->getAbsoluteTransformation(), turnedBy(-720.0f, Vec3(0, 1, 0), before), 1e-4f, "-720");
}

TEST_F(RotateWorld, APressPicksTheRingCutNearestItsCircleWithinHalfAUnitNearOrFar) {
    for (const float depth : {20.0f, 200.0f}) {
        const Vec3 at(100, 5, 100 + depth);
        first->setAbsolutePosition(at);
        const float radius = 0.3f * depth;
        SCOPED_TRACE(depth);
        // A line along x above the object cuts only the plane across x (ring 0): 0.3 off the ring, then 0.6.
        rotate.reset();
        rotate.getRotationAxis(at + Vec3(-50, radius + 0.3f, 0), at + Vec3(50, radius + 0.3f, 0), first, view.get());
        EXPECT_EQ(rotate.selectedPart(), 0);
        EXPECT_TRUE(rotate.axisDragArmed());
        rotate.reset();
        rotate.getRotationAxis(at + Vec3(-50, radius + 0.6f, 0), at + Vec3(50, radius + 0.6f, 0), first, view.get());
        EXPECT_EQ(rotate.selectedPart(), -1);
        EXPECT_FALSE(rotate.axisDragArmed());
        // Across x and z at once: the nearer cut wins (z: 0.08 off; x: 0.33 off), and the other way round.
        rotate.getRotationAxis(at + Vec3(0, radius, 2), at + Vec3(1, radius, 4), first, view.get());
        EXPECT_EQ(rotate.selectedPart(), 2);  // before the screen ring in the same plane
        rotate.getRotationAxis(at + Vec3(2, radius, 0), at + Vec3(4, radius, 1), first, view.get());
        EXPECT_EQ(rotate.selectedPart(), 0);
        expectNear(rotate.rotationAxis(), Vec3(1, 0, 0));
    }
}

TEST_F(RotateWorld, TheOthersOrbitTheFirstWhichOnlyTurns) {
    IObject* second = make("thing", kAt + Vec3(5, 0, 0));
    selection.push_back(second);
    key(rotate, 1013);  // +1 degree about world Y, then 89 more
    rotate.rotateSelection(Vec3(0, 1, 0), 89.0f, selection);
    expectNear(first->getAbsolutePosition(), kAt, 1e-4f);
    const Mat4 quarter = turnedBy(90.0f, Vec3(0, 1, 0));
    Vec3 offset;
    quarter.rotateVec(Vec3(5, 0, 0), offset);
    expectNear(second->getAbsolutePosition(), kAt + offset, 1e-3f);
    for (IObject* object : {first, second})
        for (int row = 0; row < 3; ++row)
            expectNear(object->getAbsoluteTransformation().at(row), quarter.at(row), 1e-4f);
}

TEST_F(RotateWorld, CArmsTheScreenRingAndTurnsNothingUntilADrag) {
    const Mat4 before = first->getAbsoluteTransformation();
    key(rotate, 'C');
    EXPECT_EQ(rotate.selectedPart(), 3);
    EXPECT_TRUE(rotate.axisDragArmed());
    expectNear(rotate.rotationAxis(), Vec3(0, 0, 1));
    expectMatrixNear(first->getAbsoluteTransformation(), before, 0.0f, "unturned");
    rotate.setSensitivity(0.25f);
    rightDrag(rotate, 0.0f, 0.5f);
    expectMatrixNear(first->getAbsoluteTransformation(), turnedBy(-45.0f, Vec3(0, 0, 1), before), 1e-4f, "turned");
}

TEST_F(RotateWorld, WithoutAViewNothingIsPickedOrDrawnButKeysAndTheAxisDragWork) {
    const Mat4 before = first->getAbsoluteTransformation();
    move(rotate, pointerAt(kAt + Vec3(6, 0, 0)), 0, false);
    left(rotate, true, 0, false);
    EXPECT_EQ(rotate.selectedPart(), -1);
    key(rotate, 'c', false);  // the camera's axis needs the view
    EXPECT_FALSE(rotate.axisDragArmed());
    EXPECT_TRUE(drawsOf(rotate, false).empty());
    key(rotate, 'z', false);
    rotate.setSensitivity(0.25f);
    rightDrag(rotate, 0.0f, 0.5f, 0.0f, false);
    expectMatrixNear(first->getAbsoluteTransformation(), turnedBy(-45.0f, Vec3(0, 0, 1), before), 1e-4f, "turned");
}

TEST(TemplateEulerAngles, FollowTheTemplatesRotationLine) {
    const float s = 0.96f, c = 0.28f;
    const struct {
        const char* what;
        Mat4 transformation;
        Vec3 angles;
    } cases[] = {
        {"identity", Mat4(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)), Vec3(0, 0, 0)},
        {"yaw 90", Mat4(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0)), Vec3(90, 0, 0)},
        {"pitch 30", Mat4(Vec3(1, 0, 0), Vec3(0, 0.8660254f, 0.5f), Vec3(0, -0.5f, 0.8660254f)), Vec3(0, 30, 0)},
        // Row 2 nearly vertical with a negative pitch: the yaw from row 1 (180), plus 180.
        {"steep", Mat4(Vec3(1, 0, 0), Vec3(0, c, -s), Vec3(0, s, c)), Vec3(0, -73.739795f, 0)},
    };
    for (const auto& one : cases)
        // acos near -1 costs float precision: a few hundredths of a degree.
        expectNear(templateEulerAngles(one.transformation), one.angles, 0.05f, one.what);
}

// ---- the assembler's

class RelativeRotateWorld : public TemplatePartWorld {
protected:
    RelativeRotateWorld() {
        relative.create();
        selection = {front};
    }
    ~RelativeRotateWorld() override { relative.destroy(); }
    RelativeRotationModifier relative;
};

TEST_F(RelativeRotateWorld, StepsTurnByWholeDegreesAndAlwaysWriteBothLines) {
    const struct {
        float degrees;
        float whole;
    } cases[] = {{2.7f, 2}, {-2.7f, -2}, {0.9f, 0}, {-0.9f, 0}, {-1.0f, 0}};
    std::size_t lines = 0;
    for (const auto& c : cases) {
        const Mat4 before = front->getRelativeTransformation();
        relative.rotateSelection(Vec3(0, 1, 0), c.degrees, selection);
        const Mat4 expected = turnedBy(c.whole, Vec3(0, 1, 0), before);
        expectMatrixNear(front->getRelativeTransformation(), expected, 1e-5f, std::to_string(c.degrees));
        EXPECT_EQ(modifiedTemplates().size(), ++lines);
        // The rotation line put the member at the same angles.
        expectNear(getRotation(member(1)), roundVec3(templateEulerAngles(expected), 0.001f), 1e-3f);
    }
    EXPECT_EQ(modifiedTemplates().back(), "tank");
    expectNear(Vec3(front->getRelativePosition()), Vec3(0, 0, 4));
    // Only the first selected part turns; a loose object first turns nothing.
    selection = {make("thing", Vec3(90, 5, 130)), front};
    const Mat4 before = front->getRelativeTransformation();
    relative.rotateSelection(Vec3(0, 1, 0), 30.0f, selection);
    expectMatrixNear(front->getRelativeTransformation(), before, 0.0f, "untouched");
    EXPECT_EQ(modifiedTemplates().size(), lines);
}

TEST_F(RelativeRotateWorld, TheTextShowsThePartsAngles) {
    relative.rotateSelection(Vec3(0, 1, 0), 90.0f, selection);
    drawsOf(relative);
    ASSERT_EQ(font->lines.size(), 1u);
    EXPECT_EQ(font->lines[0], "300,404 coords: 90/0/0");
}

}  // namespace
}  // namespace quor::tal2::tool
