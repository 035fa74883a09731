// Which objects near the camera hold the shadow slots, when their textures are made again, and the manager's
// settings, counters and end.
#include "tests/fx/shadow/client/ShadowFixture.h"
#include "tests/support/DebugCapture.h"

#include <algorithm>
#include <string>

namespace tarvos::test {

namespace {

class ShadowSlots : public ShadowFixture {
protected:
    // The ids come in slot order, so comparing two results also notices objects that merely
    // changed places.
    std::vector<unsigned int> owners() const {
        std::vector<unsigned int> ids;
        for (const fx::Shadow& shadow : shadows->getShadows())
            ids.push_back(shadow.mObjectId);
        return ids;
    }
    // Textures rendered since the renderer's calls were last cleared.
    long generated() const { return std::count(renderer->calls.begin(), renderer->calls.end(), "clearSurface 1 0"); }
};

TEST_F(ShadowSlots, TheFirstObjectsFoundTakeTheSlotsAndKeepThemWhileNothingMoves) {
    start(10);
    std::vector<CompositeObject*> objects;
    for (int i = 0; i < 12; ++i)
        objects.push_back(caster(Vec3(float(i), 0, 0)));
    frame();
    EXPECT_EQ(grid->queries, 1);
    expectNear(grid->queriedAt, Vec3(0, 10, -10));
    EXPECT_EQ(grid->queriedRadius, 50.0f);
    EXPECT_EQ(grid->queriedFlags, 0x2000082u);
    // Twelve casters compete for ten slots: 0 to 9 get one, while 10 and 11 go without.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(holds(objects[i]), i < 10) << "object " << i;
    EXPECT_EQ(slotOf(objects[0]).mIntensity, 255);
    EXPECT_EQ(shadows->getGenerationCount(), 10u);
    EXPECT_EQ(shadows->getApplyCount(), 10u);

    const std::vector<unsigned int> before = owners();
    renderer->calls.clear();
    frame();
    EXPECT_EQ(owners(), before);
    EXPECT_EQ(generated(), 0);
    // The count belongs to the last generation pass and is not a running total. A frame with
    // nothing to render leaves it at 10, while the cells are drawn again, 10 in each of the two
    // frames.
    EXPECT_EQ(shadows->getGenerationCount(), 10u);  // no generation pass cleared it
    EXPECT_EQ(shadows->getApplyCount(), 10u);
    EXPECT_EQ(terrain->cellDraws, 20);
}

TEST_F(ShadowSlots, AnObjectIsDrawnAgainOnlyWhenItMovedMoreThanAHairOrIsSkinned) {
    struct Case {
        float move;
        bool skinned;
        long generatedAgain;
    };
    // The threshold lies between 0.02 and 0.04 units. A skinned object is rendered again even when
    // it stands still, since its pose can change without its position.
    for (const Case& c : {Case{0.02f, false, 0}, Case{0.04f, false, 1}, Case{0.0f, true, 1}}) {
        start();
        CompositeObject* object = caster(Vec3(1, 0, 1));
        if (c.skinned)
            skin(geometryOf(object));
        frame();
        // Reading the count sets it back to 0. This drops the first frame's shadow, so the check
        // below counts the second frame alone.
        shadows->getApplyCount();
        renderer->calls.clear();
        object->setAbsolutePosition(Pos3(1 + c.move, 0, 1));
        frame();
        EXPECT_EQ(generated(), c.generatedAgain) << "moved " << c.move << (c.skinned ? ", skinned" : "");
        EXPECT_EQ(shadows->getApplyCount(), 1u);
        grid->near.clear();
    }
}

TEST_F(ShadowSlots, AnObjectHigherThanTenUnitsAboveTheGroundHoldsItsSlotWithoutAShadow) {
    struct Case {
        float height;
        unsigned int applied;
        int intensity;
    };
    // The ground lies at 5, so the cases fail if the height is taken from the object's y instead
    // of its distance to the terrain.
    terrain->height = [](float, float) { return 5.0f; };
    // The intensity falls evenly with height: 255 x (1 - 4 / 10) = 153, and 0 at 10. At exactly 10
    // the shadow is still rendered and applied, though invisible; just above it neither happens.
    // The -1 means that the intensity is not checked.
    for (const Case& c : {Case{4.0f, 1, 153}, Case{10.0f, 1, 0}, Case{10.001f, 0, -1}}) {
        start();
        renderer->calls.clear();
        CompositeObject* object = caster(Vec3(0, 5 + c.height, 0));
        frame();
        EXPECT_TRUE(holds(object)) << c.height;
        EXPECT_EQ(shadows->getApplyCount(), c.applied) << c.height;
        EXPECT_EQ(generated(), long(c.applied)) << c.height;
        if (c.intensity >= 0)
            EXPECT_EQ(slotOf(object).mIntensity, c.intensity) << c.height;
        grid->near.clear();
    }
}

TEST_F(ShadowSlots, ANewObjectTakesTheSlotUnusedLongestAndOfEqualAgesTheFirst) {
    start(2);
    CompositeObject* a = caster(Vec3(0, 0, 0));
    CompositeObject* b = caster(Vec3(2, 0, 0));
    CompositeObject* c = caster(Vec3(4, 0, 0));
    CompositeObject* d = caster(Vec3(6, 0, 0));
    // The slots lie in one contiguous array, so the distance from its first element is the index.
    // The object must hold a slot when this is called.
    const auto slotIndex = [&](IObject* object) { return &slotOf(object) - shadows->getShadows().data(); };
    // Replaces the grid's list, so that the casters made above are found only in the frames that
    // name them.
    grid->near = {a, b};
    frame();
    grid->near = {c};  // both slots last used in the same frame
    frame();
    EXPECT_FALSE(holds(a));
    EXPECT_EQ(slotIndex(c), 0);
    EXPECT_EQ(slotIndex(b), 1);
    // c is found again and renews slot 0, while b was last seen in the first frame. Slot 1 is now
    // the older one, so d takes it and c stays.
    frame();  // b's slot ages
    grid->near = {d};
    frame();
    EXPECT_FALSE(holds(b));
    EXPECT_EQ(slotIndex(d), 1);
    EXPECT_EQ(slotIndex(c), 0);
}

TEST_F(ShadowSlots, ASlotsViewFollowsTheRadiusOfTheObjectHoldingIt) {
    start(1);
    CompositeObject* small = caster(Vec3(0, 0, 0), 1.0f);
    const auto expectSized = [&](float radius, const char* when) {
        rend::IRenderView& view = *shadows->getShadows()[0].mView;
        // The slot works with the radius plus two percent. The depth range from r to 3r is as deep
        // as the object is wide, 2r: for radius 2 the view is 4.08 wide and reaches from 2.04 to
        // 6.12.
        const float r = 1.02f * radius;
        EXPECT_FLOAT_EQ(view.getOrthoWidth(), 2 * r) << when;
        EXPECT_FLOAT_EQ(view.getOrthoHeight(), 2 * r) << when;
        EXPECT_FLOAT_EQ(view.getNearPlane(), r) << when;
        EXPECT_FLOAT_EQ(view.getViewDistance(), 3 * r) << when;
    };
    frame();
    expectSized(1.0f, "taken");
    geometryOf(small)->radius = 2.0f;
    // Marks the bounding radius as out of date, so that the new value is picked up although the
    // object has not moved.
    small->updateFlags(OFBoundingRadiusDirty, 0);
    frame();
    expectSized(2.0f, "grown");
    frame();
    expectSized(2.0f, "unchanged");
}

TEST_F(ShadowSlots, AnObjectCastingOnlyASkeletonCollisionMeshFreesItsSlotEachFrame) {
    start();
    SmartPtr<FakeKindTemplate> skeleton(new FakeKindTemplate(geom::CID_SkeletonCollisionMeshTemplate));
    CompositeObject* object = caster(Vec3(0, 0, 0));
    geometryOf(object)->geometryTemplate = skeleton.get();
    // The second round shows that the object is turned away again in the next frame and does not
    // end up keeping a slot.
    for (int i = 0; i < 2; ++i) {
        frame();
        EXPECT_FALSE(holds(object));
        EXPECT_EQ(shadows->getApplyCount(), 0u);
        EXPECT_EQ(shadows->getGenerationCount(), 0u);
    }
    EXPECT_EQ(geometryOf(object)->draws, 0);
    EXPECT_EQ(terrain->cellDraws, 0);
}

TEST_F(ShadowSlots, ACasterWithNoTerrainCellUnderItFreesItsSlot) {
    start();
    terrain->addsCells = false;
    CompositeObject* object = caster(Vec3(0, 0, 0));
    frame();
    EXPECT_FALSE(holds(object));
    // The terrain is asked first; the slot is given up on its empty answer.
    EXPECT_EQ(terrain->cellQueries, 1);
    EXPECT_EQ(shadows->getApplyCount(), 0u);
}

TEST_F(ShadowSlots, ASlotWhoseTextureOrViewWasNotMadeTakesNoObject) {
    for (const bool refuseTexture : {true, false}) {
        renderer->refuseTextures = refuseTexture;
        // One thing is refused in each round: the texture in the first, the view in the second.
        ShadowViewClasses::refuse = !refuseTexture;
        start(2);
        // Both are made during start(), so the refusal ends here and the frame below runs under
        // normal conditions. The view's switch is static and would otherwise carry over into other
        // tests.
        ShadowViewClasses::refuse = renderer->refuseTextures = false;
        renderer->calls.clear();
        CompositeObject* object = caster(Vec3(0, 0, 0));
        frame();
        EXPECT_FALSE(holds(object)) << (refuseTexture ? "no texture" : "no view");
        EXPECT_EQ(terrain->cellDraws, 0);
        EXPECT_EQ(generated(), 0);
        grid->near.clear();
    }
}

TEST_F(ShadowSlots, NoObjectNearDrawsNothing) {
    start();
    // The object stays in the grid's list but no longer has the flag, so it is not found, and the
    // frame touches neither renderer, device nor terrain.
    caster(Vec3(0, 0, 0))->mFlags &= ~OFHasDynamicShadow;
    renderer->calls.clear();
    device.clearLog();
    frame();
    EXPECT_TRUE(renderer->calls.empty());
    EXPECT_TRUE(device.log().empty());
    EXPECT_EQ(terrain->cellQueries, 0);
    EXPECT_EQ(shadows->getApplyCount(), 0u);
}

TEST_F(ShadowSlots, CountersAndSettingsReadAsTheConsoleExpects) {
    start();
    caster(Vec3(0, 0, 0));
    frame();
    EXPECT_EQ(shadows->getApplyCount(), 1u);
    // Reading the apply count clears it, whereas the generation count can be read repeatedly.
    EXPECT_EQ(shadows->getApplyCount(), 0u);
    EXPECT_EQ(shadows->getGenerationCount(), 1u);
    EXPECT_EQ(shadows->getGenerationCount(), 1u);
    // Switching this off has no effect: the setting still reads true.
    shadows->setUseFFPShadowGen(false);
    EXPECT_TRUE(shadows->getUseFFPShadowGen());

    // The cull setting is kept and read back, and draws the same frame.
    const std::vector<std::string> plain = device.log();
    // Cleared before start(), so that the second log covers the manager's creation and one frame,
    // just as the first does.
    device.clearLog();
    start();
    EXPECT_EQ(shadows->getCullEpsilon(), 0.0f);
    shadows->setCullEpsilon(0.5f);
    EXPECT_EQ(shadows->getCullEpsilon(), 0.5f);
    frame();
    EXPECT_EQ(device.log(), plain);
}

TEST_F(ShadowSlots, DestroyingTheManagerWhileATextureIsStillHeldReportsTheCount) {
    start(2);
    // One extra reference to the second slot's texture. The manager lets go of its own, finds 1
    // left and reports it; the first slot's texture is freed without a message.
    SmartPtr<rend::ITexture2D> held = shadows->getShadows()[1].mTexture;
    DebugCapture capture;
    shadows.reset();
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"shadowTexture release error:1"});
}

}  // namespace

}  // namespace tarvos::test
