// The "Move" modes on fake objects seen from a fixed view: the gizmo's blocks and drawing, the picking of arrow
// heads and the centre sphere, the axis drag, the free move in the plane facing the camera or over a sloped
// terrain, the nudge keys, and the assembler's snap steps written to the template.
#include "tools/editors/PositionModifier.h"

#include "tests/fakes/FakeTerrain.h"
#include "tools/api/EditorMath.h"
#include "tests/support/ExpectNear.h"
#include "tests/tools/editors/ModifierWorld.h"
#include "tools/editors/Picking.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quor::tal2::tool {
namespace {

using tarvos::test::expectNear;
using world::IObject;

GizmoVertex vertexOf(rend::IVertexBlock* block, unsigned int v) {
    GizmoVertex vertex;
    std::memcpy(&vertex, static_cast<tarvos::test::FakeVertexBlock*>(block)->bytes.data() + v * 16, 16);
    return vertex;
}

class MoveWorld : public ModifierWorld {
protected:
    MoveWorld() {
        renderer->calls.clear();
        mover.create();
        first = make("thing", kAt);
        selection = {first};
    }
    ~MoveWorld() override { mover.destroy(); }

    // At depth 20: the gizmo's arrows reach 6 from it.
    const Vec3 kAt{100, 5, 120};
    PositionModifier mover;
    IObject* first = nullptr;
};

TEST_F(MoveWorld, TheGizmoIsSevenShapesInTheAxisColoursAndSevenInTheHighlight) {
    EXPECT_STREQ(mover.name(), "Move");
    EXPECT_EQ(mover.hotKey(), '2');
    ASSERT_EQ(renderer->vertexBlocks.size(), 14u);
    EXPECT_EQ(std::count(renderer->calls.begin(), renderer->calls.end(), "beginBlockCluster "), 2);
    const unsigned int counts[7] = {17, 17, 17, 768, 2, 2, 2};
    const unsigned int colours[7] = {kGizmoRed, kGizmoGreen, kGizmoBlue, kGizmoCyan, kGizmoRed, kGizmoGreen,
        kGizmoBlue};
    for (unsigned int b = 0; b < 14; ++b) {
        tarvos::test::FakeVertexBlock* block = renderer->vertexBlocks[b].get();
        ASSERT_EQ(block->count, counts[b % 7]) << b;
        EXPECT_EQ(block->format, 65u);
        for (unsigned int v = 0; v < block->count; ++v)
            EXPECT_EQ(vertexOf(block, v).colour, rend::Color32::fromArgb(b < 7 ? colours[b] : kGizmoHighlight))
                << b << " " << v;
    }
    // The X cone: tip at 1, a closed ring of radius 0.1 at 0.8.
    rend::IVertexBlock* cone = renderer->vertexBlocks[0].get();
    EXPECT_EQ(vertexOf(cone, 0).position, Vec3(1, 0, 0));
    for (unsigned int v = 1; v < 17; ++v) {
        const Vec3 p = vertexOf(cone, v).position;
        EXPECT_NEAR(p.x, 0.8f, 1e-6f);
        EXPECT_NEAR(std::hypot(p.y, p.z), 0.1f, 1e-6f);
    }
    expectNear(vertexOf(cone, 16).position, vertexOf(cone, 1).position);
    expectNear(vertexOf(renderer->vertexBlocks[5].get(), 1).position, Vec3(0, 1, 0));

    mover.destroy();
    for (const auto& block : renderer->vertexBlocks)
        EXPECT_EQ(block->referenceCount(), 1);  // the renderer's own only
    mover.destroy();                             // twice is harmless
}

TEST_F(MoveWorld, ItDrawsInTheGizmoFrameWithTheSelectedPartLit) {
    key(mover, 'y');
    const std::vector<Draw> draws = drawsOf(mover);
    ASSERT_EQ(draws.size(), 7u);
    const int primitives[7] = {6, 6, 6, 4, 2, 2, 2};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(draws[i].primitive, primitives[i]);
        const bool lit = i == 1 || i == 5;
        EXPECT_EQ(draws[i].block, renderer->vertexBlocks[i + (lit ? 7 : 0)].get()) << i;
        tarvos::test::expectMatrixNear(draws[i].world, gizmoMatrix(first, 6.0f), 1e-4f, "frame");
    }
    EXPECT_EQ(font->lines, std::vector<std::string>{"300,44 Stick To Ground : Disabled"});
    selection.clear();
    EXPECT_TRUE(drawsOf(mover).empty());
}

TEST_F(MoveWorld, ARightwardDragMovesTheWayTheXArrowPointsOnTheScreenAndOnlyWithTheRightButton) {
    mover.setSensitivity(0.5f);
    key(mover, 'x');
    EXPECT_TRUE(mover.axisDragArmed());
    move(mover, Vec2(0.1f, 0));
    move(mover, Vec2(0.3f, 0));  // no right button: nothing moves
    expectNear(first->getAbsolutePosition(), kAt);
    rightDrag(mover, 0.1f, 0.3f);
    expectNear(first->getAbsolutePosition(), kAt + Vec3(4, 0, 0));  // 40 x 0.5 x (0.3 - 0.1)
}

// A drag follows the picked arrow as the screen shows it, from either side: seen from behind (looking along -z) the
// X arrow points left, so a rightward drag moves towards -X; the Y arrow points up, so an upward drag moves up; the Z
// arrow points at the camera, and then a rightward drag counts as the arrow's way.
TEST_F(MoveWorld, ADragAlongAnArrowMovesTheWayTheArrowPointsOnTheScreenWhateverTheCamerasSide) {
    struct Case {
        const char* name;
        Vec3 eye, direction;
        unsigned int axis;
        Vec2 from, to;
        Vec3 moved;
    };
    const Case cases[] = {
        {"X from the front, rightward", Vec3(100, 5, 100), Vec3(0, 0, 1), 'x', Vec2(0, 0), Vec2(0.1f, 0), Vec3(4, 0, 0)},
        {"X from behind, rightward", Vec3(100, 5, 140), Vec3(0, 0, -1), 'x', Vec2(0, 0), Vec2(0.1f, 0),
            Vec3(-4, 0, 0)},
        {"X from behind, leftward", Vec3(100, 5, 140), Vec3(0, 0, -1), 'x', Vec2(0, 0), Vec2(-0.1f, 0),
            Vec3(4, 0, 0)},
        {"Y, upward", Vec3(100, 5, 140), Vec3(0, 0, -1), 'y', Vec2(0, 0), Vec2(0, 0.1f), Vec3(0, 4, 0)},
        {"Y, sideways", Vec3(100, 5, 100), Vec3(0, 0, 1), 'y', Vec2(0, 0), Vec2(0.1f, 0), Vec3(0, 0, 0)},
        {"Z at the camera, rightward", Vec3(100, 5, 100), Vec3(0, 0, 1), 'z', Vec2(0, 0), Vec2(0.1f, 0),
            Vec3(0, 0, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first->setAbsolutePosition(kAt);
        view->look(c.eye, c.direction);
        key(mover, c.axis);
        move(mover, c.from);
        right(mover, true);
        move(mover, c.to);
        right(mover, false);
        expectNear(first->getAbsolutePosition(), kAt + c.moved, 1e-3f);
    }
}

TEST_F(MoveWorld, TheFirstArrowHitWinsAndTheCentreSphereWinsOverAnArrow) {
    // A line through the X head (5.5 along x) and the Y head, the Y head nearer its start.
    const Vec3 xHead = kAt + Vec3(5.5f, 0, 0), yHead = kAt + Vec3(0, 5.5f, 0);
    mover.getPositionAxis(yHead + (yHead - xHead), yHead, first, view.get());
    EXPECT_EQ(mover.selectedPart(), 0);
    EXPECT_TRUE(mover.axisDragArmed());
    expectNear(mover.moveAxis(), Vec3(1, 0, 0));
    // Along the X axis through the centre sphere and the X head.
    mover.reset();
    mover.getPositionAxis(kAt + Vec3(-20, 0.01f, 0), kAt + Vec3(-10, 0.01f, 0), first, view.get());
    EXPECT_EQ(mover.selectedPart(), 3);
    EXPECT_TRUE(mover.freeDragArmed());
    EXPECT_FALSE(mover.axisDragArmed());
    // Through the pointer, as a press picks.
    mover.reset();
    click(mover, pointerAt(kAt + Vec3(0, 0, 0) + Vec3(0, 5.6f, 0)));
    EXPECT_EQ(mover.selectedPart(), 1);
}

TEST_F(MoveWorld, APressOnNothingDisarmsBothDragsAndKeepsTheLitPart) {
    key(mover, 'z');
    key(mover, 'c');
    key(mover, 'x');
    ASSERT_TRUE(mover.axisDragArmed() && mover.freeDragArmed());
    click(mover, Vec2(-0.9f, 0.9f));
    EXPECT_FALSE(mover.axisDragArmed());
    EXPECT_FALSE(mover.freeDragArmed());
    EXPECT_EQ(mover.selectedPart(), 0);
    EXPECT_EQ(drawsOf(mover)[0].block, renderer->vertexBlocks[7].get());
}

TEST_F(MoveWorld, AfterAnAxisKeyAndCTheDragMovesAlongTheAxisThenFreely) {
    IObject* second = make("thing", kAt + Vec3(2, 1, 3));
    selection.push_back(second);
    key(mover, 'z');
    key(mover, 'c');
    rightDrag(mover, 0.0f, 0.1f, 0.2f);
    // Along z by 40 x 0.1 first (the Z arrow points away from the camera, of no length on the screen: a rightward
    // drag counts as its way); then the free move in the plane facing the camera through the moved object.
    const Vec3 at = first->getAbsolutePosition();
    EXPECT_NEAR(at.z, 124.0f, 1e-3f);
    const Vec2 onScreen = pointerAt(at);
    EXPECT_NEAR(onScreen.x, 0.1f, 1e-4f);
    EXPECT_NEAR(onScreen.y, 0.2f, 1e-4f);
    expectNear(Vec3(second->getAbsolutePosition()) - at, Vec3(2, 1, 3), 1e-3f);
}

TEST_F(MoveWorld, TheNudgeKeysMoveAlongTheWorldAxesOfATurnedObject) {
    Mat4 turned;
    setRotateYDeg(turned, 90.0f);
    turned.at(3) = kAt;
    first->setAbsoluteTransformation(turned);
    mover.setSensitivity(2.0f);
    const struct {
        unsigned int key;
        Vec3 by;
    } cases[] = {{1013, Vec3(0, 2, 0)}, {1014, Vec3(0, -2, 0)}, {1015, Vec3(2, 0, 0)}, {1016, Vec3(-2, 0, 0)},
        {1017, Vec3(0, 0, 2)}, {1018, Vec3(0, 0, -2)}, {1019, Vec3(0, 0, 0)}, {'q', Vec3(0, 0, 0)}};
    for (const auto& c : cases) {
        const Vec3 before = first->getAbsolutePosition();
        key(mover, c.key);
        expectNear(Vec3(first->getAbsolutePosition()) - before, c.by, 1e-4f, std::to_string(c.key));
    }
}

TEST_F(MoveWorld, StuckToTheGroundEveryObjectShiftsAndDropsOntoTheSlope) {
    // y = 0.5 x - 55 (y = -5 below the camera), ending at x = 115.
    SmartPtr<tarvos::test::FakeTerrain> terrain(new tarvos::test::FakeTerrain());
    SmartPtr<tarvos::test::FakeSlopeCollider> slope(new tarvos::test::FakeSlopeCollider(-55, 0.5f, 115));
    terrain->collider = slope.get();
    tarvos::test::ScopedSlot<geom::ITerrain*> slot{geom::terrainBase, terrain.get()};
    IObject* beside = make("thing", kAt + Vec3(4, 0, 0));
    IObject* beyond = make("thing", kAt + Vec3(30, 0, 0));
    selection = {first, beside, beyond};
    key(mover, 'v');
    key(mover, 'c');
    EXPECT_TRUE(mover.stickToGround());
    rightDrag(mover, 0.0f, 0.0f, -0.5f);
    Vec3 start, end, ground;
    ASSERT_TRUE(pointerSegment(0.0f, -0.5f, view.get(), start, end));
    ASSERT_TRUE(getTerrainCollision(start, segmentDirection(start, end) * 500.0f, ground));
    const Vec3 delta = ground - kAt;
    expectNear(first->getAbsolutePosition(), ground, 1e-3f);
    const Vec3 shifted = kAt + Vec3(4, 0, 0) + delta;
    expectNear(beside->getAbsolutePosition(), Vec3(shifted.x, slope->heightAt(shifted.x), shifted.z), 1e-3f);
    expectNear(beyond->getAbsolutePosition(), kAt + Vec3(30, 0, 0) + delta, 1e-3f);  // no ground below
    // Pointing above the horizon the ray meets no ground within 500: nothing moves.
    rightDrag(mover, 0.0f, 0.0f, 0.5f);
    expectNear(first->getAbsolutePosition(), ground, 1e-3f);
}

TEST_F(MoveWorld, WithoutAViewNothingIsPickedMovedFreelyOrDrawnButKeysAndTheAxisDragWork) {
    key(mover, 'x', false);
    move(mover, pointerAt(kAt), 0, false);
    left(mover, true, 0, false);  // would hit the centre sphere
    left(mover, false, 0, false);
    EXPECT_TRUE(mover.axisDragArmed());
    EXPECT_FALSE(mover.freeDragArmed());
    EXPECT_TRUE(drawsOf(mover, false).empty());
    EXPECT_TRUE(font->lines.empty());
    rightDrag(mover, 0.0f, 0.1f, 0.0f, false);  // rightward: the arrow's way, without a view to show it
    expectNear(first->getAbsolutePosition(), kAt + Vec3(4, 0, 0));
    key(mover, 'c', false);
    rightDrag(mover, 0.0f, 0.0f, 0.0f, false);  // the free move needs the view
    expectNear(first->getAbsolutePosition(), kAt + Vec3(4, 0, 0));
    key(mover, 1013, false);
    expectNear(first->getAbsolutePosition(), kAt + Vec3(4, 1, 0));
}

// ---- the assembler's

class RelativeMoveWorld : public TemplatePartWorld {
protected:
    RelativeMoveWorld() {
        relative.create();
        selection = {front};
    }
    ~RelativeMoveWorld() override { relative.destroy(); }
    RelativePositionModifier relative;
};

TEST_F(RelativeMoveWorld, EachStepMovesBySnapAndWritesThePartsLineInShortestForm) {
    key(relative, 'x');
    expectNear(relative.moveAxis(), Vec3(1, 0, 0));
    front->setRelativePosition(Vec3(1234.467f, 0, 4));
    rightDrag(relative, 0.0f, 0.5f);  // rightward: +snap, one step whatever the distance
    EXPECT_EQ(front->getRelativePosition().x, 1234.467f + 0.1f);
    // Read back from the line: 1234.567, not the six digits' 1234.57.
    EXPECT_EQ(member(1).at(3).x, roundVec3(Vec3(1234.467f + 0.1f, 0, 0), 0.001f).x);
    EXPECT_EQ(member(1).at(3).x, 1234.567f);
    EXPECT_EQ(member(0).at(3).x, 8.0f);
    EXPECT_EQ(modifiedTemplates(), std::vector<std::string>{"tank"});
    EXPECT_EQ(engine.console().getAccess(), io::EndUserAccess);  // the full access lasted for the lines only
    EXPECT_EQ(world::objectTemplateManager->getActiveObjectTemplate()->getName(), "tank");

    key(relative, 'o');  // -snap
    EXPECT_EQ(front->getRelativePosition().x, (1234.467f + 0.1f) - 0.1f);
    key(relative, 'l');
    key(relative, 'z');
    rightDrag(relative, 0.5f, 0.0f);  // leftward: -snap along z
    expectNear(front->getRelativePosition(), Vec3(1234.567f, 0, 3.9f), 1e-3f);
    EXPECT_EQ(modifiedTemplates().size(), 4u);
}

TEST_F(RelativeMoveWorld, TheStepStopsAtTheFirstObjectThatIsNoTemplatePart) {
    IObject* loose = make("thing", Vec3(90, 5, 130));
    selection = {side, loose, front};
    key(relative, 'y');
    key(relative, 'l');
    expectNear(side->getRelativePosition(), Vec3(8, 0.1f, 0));
    expectNear(front->getRelativePosition(), Vec3(0, 0, 4));  // after the loose one: untouched
    EXPECT_EQ(member(0).at(3).y, 0.1f);
    EXPECT_EQ(modifiedTemplates().size(), 1u);
}

TEST_F(RelativeMoveWorld, SnapKeysStopAtTheEndsAndTheTextShowsCoordsAndSnap) {
    EXPECT_EQ(relative.snapIndex(), 3);
    for (int i = 0; i < 4; ++i)
        key(relative, '+');
    EXPECT_EQ(relative.snapIndex(), 5);
    for (int i = 0; i < 8; ++i)
        key(relative, '-');
    EXPECT_EQ(relative.snapIndex(), 0);
    EXPECT_FLOAT_EQ(relative.snap(), 0.005f);
    key(relative, 'v');  // no stick-to-ground key here
    key(relative, 1013);  // nor nudges
    expectNear(front->getRelativePosition(), Vec3(0, 0, 4));
    front->setRelativePosition(Vec3(1.23456f, 0, 4));
    drawsOf(relative);
    EXPECT_EQ(font->lines, (std::vector<std::string>{"300,404 coords: 1.235/0/4", "300,424 snap: 0.005"}));
    selection.clear();
    key(relative, '+');  // ignored with nothing selected
    EXPECT_EQ(relative.snapIndex(), 0);
}

}  // namespace
}  // namespace quor::tal2::tool
