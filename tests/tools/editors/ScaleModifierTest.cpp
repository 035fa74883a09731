// The scale mode on fake scaleable geometries seen from a fixed view: its boxes, the ratio taken from the first
// object's scale, its floor, group and individual mode, the box picking and the keys.
#include "tools/editors/ScaleModifier.h"

#include "geom/api/IGeometry.h"
#include "tests/support/ExpectNear.h"
#include "tests/tools/editors/ModifierWorld.h"

#include <gtest/gtest.h>

namespace quor::tal2::tool {
namespace {

using tarvos::test::expectNear;
using world::IObject;

class ScaleWorld : public ModifierWorld {
protected:
    ScaleWorld() {
        renderer->calls.clear();
        scale.create();
        first = make("box", kAt);
        selection = {first};
    }
    ~ScaleWorld() override { scale.destroy(); }

    static geom::IScaleable& scaleOf(IObject* object) { return *scaleableGeometry(object); }

    const Vec3 kAt{100, 5, 120};  // depth 20: the boxes sit 6 from it
    ScaleModifier scale;
    IObject* first = nullptr;
};

TEST_F(ScaleWorld, TheBoxesAreTwelveEdgesInTheirPairOrderAndTheAxisLines) {
    EXPECT_STREQ(scale.name(), "Scale (group)");
    EXPECT_EQ(scale.hotKey(), '4');
    ASSERT_EQ(renderer->vertexBlocks.size(), 14u);
    const float h = 0.1f;
    // The pairs 0-1, 2-3, 0-4 of the corners (-1, -1, -1), (1, -1, -1), (1, -1, 1), (-1, -1, 1), (-1, 1, -1) ...
    const Vec3 expected[6] = {Vec3(-h, -h, -h), Vec3(h, -h, -h), Vec3(h, -h, h), Vec3(-h, -h, h), Vec3(-h, -h, -h),
        Vec3(-h, h, -h)};
    const Vec3 centres[4] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(0, 0, 0)};
    for (unsigned int b = 0; b < 14; ++b) {
        auto* block = renderer->vertexBlocks[b].get();
        ASSERT_EQ(block->count, b % 7 < 4 ? 24u : 2u) << b;
        if (b % 7 >= 4)
            continue;
        for (unsigned int v = 0; v < 6; ++v) {
            GizmoVertex vertex;
            std::memcpy(&vertex, block->bytes.data() + v * 16, 16);
            expectNear(vertex.position, expected[v] + centres[b % 7], 1e-6f, std::to_string(b));
            EXPECT_EQ(vertex.colour, rend::Color32::fromArgb(b >= 7 ? kGizmoHighlight : b == 3 ? kGizmoCyan
                                                                                       : b == 0 ? kGizmoRed
                                                                                       : b == 1 ? kGizmoGreen
                                                                                                : kGizmoBlue));
        }
    }
    key(scale, 'c');
    const std::vector<Draw> draws = drawsOf(scale);
    ASSERT_EQ(draws.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(draws[i].primitive, i < 4 ? 6 : 2);
        EXPECT_EQ(draws[i].block, renderer->vertexBlocks[i + (i == 3 ? 7 : 0)].get());
    }
    scale.destroy();
    for (const auto& block : renderer->vertexBlocks)
        EXPECT_EQ(block->referenceCount(), 1);
}

TEST_F(ScaleWorld, EveryObjectScalesByTheRatioOfTheFirstObjectsScale) {
    IObject* second = make("box", kAt + Vec3(2, 2, 2));
    selection.push_back(second);
    scaleOf(first).setScale(Vec3(1, 2, 4));
    key(scale, 'c');
    scale.setSensitivity(0.5f);
    rightDrag(scale, 0.2f, 0.0f);  // 10 x 0.5 x 0.2 = 1 on every component: not proportional
    expectNear(scaleOf(first).getScale(), Vec3(2, 3, 5), 1e-5f);
    expectNear(scaleOf(second).getScale(), Vec3(2, 1.5f, 1.25f), 1e-5f);
    // Group mode: the positions scale about the first object, per world component.
    expectNear(second->getAbsolutePosition(), kAt + Vec3(4, 3, 2.5f), 1e-4f);
    // However far the pointer goes, one step shrinks to no less than 0.05.
    scale.scaleSelection(Vec3(1, 0, 0), -1000.0f, selection, true);
    EXPECT_NEAR(scaleOf(first).getScale().x, 0.1f, 1e-6f);
    EXPECT_NEAR(scaleOf(second).getScale().x, 0.1f, 1e-6f);
}

TEST_F(ScaleWorld, InIndividualModeThePositionsStayAndObjectsWithoutScaleAreSkipped) {
    IObject* second = make("box", kAt + Vec3(2, 0, 0));
    IObject* plain = make("thing", kAt + Vec3(-2, 0, 0));
    selection = {first, plain, second};
    key(scale, 'g');
    EXPECT_STREQ(scale.name(), "Scale (individual)");
    key(scale, 1015);  // +X by the sensitivity
    expectNear(scaleOf(second).getScale(), Vec3(2, 1, 1));
    expectNear(second->getAbsolutePosition(), kAt + Vec3(2, 0, 0));
    key(scale, 'G');
    key(scale, 1016);  // -X: back to (1, 1, 1), in group mode
    expectNear(scaleOf(second).getScale(), Vec3(1, 1, 1));
    expectNear(second->getAbsolutePosition(), kAt + Vec3(1, 0, 0));
    expectNear(plain->getAbsolutePosition(), kAt + Vec3(-2, 0, 0));  // no scaleable geometry: left alone
    // Nothing scales when the first object cannot.
    selection = {plain, second};
    key(scale, 1015);
    expectNear(scaleOf(second).getScale(), Vec3(1, 1, 1));
}

TEST_F(ScaleWorld, AZeroComponentOfTheFirstScaleStaysAndEverythingStaysFinite) {
    scaleOf(first).setScale(Vec3(0, 1, 2));
    scale.scaleSelection(Vec3(1, 1, 1), 1.0f, selection, true);
    const Vec3 result = scaleOf(first).getScale();
    expectNear(result, Vec3(0, 2, 3));
    EXPECT_TRUE(std::isfinite(first->getAbsolutePosition().x));
}

TEST_F(ScaleWorld, OfTheBoxesOnTheSegmentTheCentreComesLast) {
    // Along the X axis through the X box and the centre box.
    scale.getScaleAxis(kAt + Vec3(20, 0.01f, 0.02f), kAt + Vec3(10, 0.01f, 0.02f), first, view.get());
    EXPECT_EQ(scale.selectedPart(), 3);
    expectNear(scale.scaleAxis(), Vec3(1, 1, 1));
    // Through the Y box only, with the pointer.
    click(scale, pointerAt(kAt + Vec3(0, 6, 0)));
    EXPECT_EQ(scale.selectedPart(), 1);
    EXPECT_TRUE(scale.axisDragArmed());
    click(scale, Vec2(-0.9f, 0.9f));  // nothing: disarmed, the part kept
    EXPECT_FALSE(scale.axisDragArmed());
    EXPECT_EQ(scale.selectedPart(), 1);
}

TEST_F(ScaleWorld, KeysArmAPartEvenWithNothingSelected) {
    selection.clear();
    const struct {
        unsigned int key;
        int part;
        Vec3 axis;
    } cases[] = {{'x', 0, Vec3(1, 0, 0)}, {'Y', 1, Vec3(0, 1, 0)}, {'z', 2, Vec3(0, 0, 1)}, {'c', 3, Vec3(1, 1, 1)}};
    for (const auto& c : cases) {
        scale.reset();
        key(scale, c.key);
        EXPECT_EQ(scale.selectedPart(), c.part);
        EXPECT_TRUE(scale.axisDragArmed());
        expectNear(scale.scaleAxis(), c.axis);
    }
    EXPECT_TRUE(drawsOf(scale).empty());
    rightDrag(scale, 0.0f, -0.5f);  // nothing to scale, and no fault
}

TEST_F(ScaleWorld, WithoutAViewNothingIsPickedOrDrawnButTheAxisDragWorks) {
    move(scale, pointerAt(kAt + Vec3(0, 6, 0)), 0, false);
    left(scale, true, 0, false);
    EXPECT_EQ(scale.selectedPart(), -1);
    EXPECT_TRUE(drawsOf(scale, false).empty());
    key(scale, 'x', false);
    rightDrag(scale, 0.1f, 0.0f, 0.0f, false);
    expectNear(scaleOf(first).getScale(), Vec3(2, 1, 1));
}

}  // namespace
}  // namespace quor::tal2::tool
