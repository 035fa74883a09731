// The ray tracer's scene over the modifier world's fake meshes: which objects become occluders, the quad tree's
// splits, the objects a view sees, the nearest ones, the ignore lists and the font.
#include "tests/tools/editors/ModifierWorld.h"
#include "tools/editors/BaseTracer.h"

namespace quor::tal2::tool {
namespace tracer_scene {

// Tests place things with make and then call gather, because the tracer works from its own records
// and tree and a newly made object is in neither until the next gather. The view and the object
// managers come from the base fixture.
class BaseTracerScene : public ModifierWorld {
protected:
    void gather() {
        BaseTracer::Object none;
        tracer.gatherObjects(none);
    }
    // The cast is unchecked, so this is only for objects whose geometry is one of the fakes.
    static tarvos::test::FakeGeometry& geometryOf(world::IObject* object) {
        return *static_cast<tarvos::test::FakeGeometry*>(object->getGeometry());
    }
    std::vector<BaseTracer::Object*> visible() {
        std::vector<BaseTracer::Object*> found;
        tracer.getVisibleObjects(view->getFrustum(), found);
        return found;
    }

    BaseTracer tracer;
};

TEST_F(BaseTracerScene, ALevelWithoutOccludersGivesAnEmptyRootAndNoAnswers) {
    gather();
    // The root exists even when nothing was gathered. The assertion has to stop the test here,
    // since the lines below dereference it.
    ASSERT_NE(tracer.getRoot(), nullptr);
    EXPECT_TRUE(tracer.getRoot()->items.empty());
    EXPECT_FALSE(tracer.getRoot()->children);
    EXPECT_TRUE(visible().empty());
}

TEST_F(BaseTracerScene, SeventeenObjectsInOneSpotSplitTheRootAndSixteenDoNot) {
    for (int count : {16, 17}) {
        SCOPED_TRACE(count);
        // One object is added per gather until the count is reached, so the second round adds a
        // single object to the sixteen. The loop ends only because each gather picks up the new
        // object.
        while (int(tracer.getObjects().size()) < count) {
            make("thing", Vec3(100, 5, 120));
            gather();
        }
        ASSERT_EQ(int(tracer.getObjects().size()), count);
        EXPECT_EQ(bool(tracer.getRoot()->children), count == 17);
        EXPECT_EQ(int(tracer.getRoot()->items.size()), count == 17 ? 0 : 16);
    }
    // A split that separates nothing is not split again: each child keeps all seventeen as a leaf.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(tracer.getRoot()->children[i].children) << i;
        EXPECT_EQ(tracer.getRoot()->children[i].items.size(), 17u) << i;
    }
    // The four leaves hold 4 x 17 = 68 entries between them, yet each object is reported once.
    EXPECT_EQ(visible().size(), 17u);
}

TEST_F(BaseTracerScene, AnObjectAcrossTheSplitLinesLiesInEveryChildButIsSeenOnce) {
    // Two groups of eight and the one in the middle make seventeen, just enough to split the root.
    // The middle object stands halfway between the groups, at x 100 and z 140, which is where the
    // split lines fall.
    for (int i = 0; i < 8; ++i) {
        make("thing", Vec3(94, 5, 130));
        make("thing", Vec3(106, 5, 150));
    }
    world::IObject* middle = make("thing", Vec3(100, 5, 140));
    gather();
    const BaseTracer::QuadNode& root = *tracer.getRoot();
    ASSERT_TRUE(root.children);
    for (int i = 0; i < 4; ++i) {
        const auto& items = root.children[i].items;
        // The nodes list the tracer's records, not the level's objects, so the match goes through
        // the record's object pointer.
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](auto* o) { return o->object == middle; })) << i;
    }
    const std::vector<BaseTracer::Object*> seen = visible();
    EXPECT_EQ(seen.size(), 17u);
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [&](auto* o) { return o->object == middle; }), 1);
}

TEST_F(BaseTracerScene, OnlyLivingStaticObjectsWithAGeometryNearTheOriginQualify) {
    struct Case {
        const char* what;
        Vec3 at;
        // The flags to set and to clear for the case. Swapping the two masks afterwards undoes it.
        unsigned int set, clear;
        bool qualifies;
    };
    // The distance limit is inclusive: an object exactly 10000 away is taken, and one half a unit
    // further is not.
    const Case cases[] = {
        {"10000 from the origin", Vec3(10000, 0, 0), 0, 0, true},
        {"beyond 10000", Vec3(10000.5f, 0, 0), 0, 0, false},
        {"dynamic", Vec3(100, 5, 120), world::OFIsDynamic, 0, false},
        {"not alive", Vec3(100, 5, 120), 0, world::OFIsAlive, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world::IObject* object = make("thing", c.at);
        object->updateFlags(c.set, c.clear);
        BaseTracer::Object converted;
        EXPECT_EQ(BaseTracer::convertObject(object, converted), c.qualifies);
        std::vector<BaseTracer::Object> list;
        BaseTracer::addObjects(object, list);
        EXPECT_EQ(list.size(), c.qualifies ? 1u : 0u);
        // The flags go back to what make gave, so no object stays dynamic or dead after its case.
        object->updateFlags(c.clear, c.set);
    }
    // The parts of a tree whose root is dynamic are left out; a part of a static tree is in.
    world::IObject* tank = make("tank", Vec3(100, 5, 130));
    ASSERT_NE(tank->getChild(), nullptr);
    std::vector<BaseTracer::Object> parts;
    // The call starts at the part and not at the tank, so the verdict has to come from looking up
    // at the root of its tree. Below, only the tank's own flag changes.
    BaseTracer::addObjects(tank->getChild(), parts);
    EXPECT_EQ(parts.size(), 1u);
    tank->updateFlags(world::OFIsDynamic, 0);
    // Without this the part found above would still be in the list and the check for emptiness
    // would fail.
    parts.clear();
    BaseTracer::addObjects(tank->getChild(), parts);
    EXPECT_TRUE(parts.empty());
}

TEST_F(BaseTracerScene, TheRecordTakesTheBoxIntoTheWorldAndCapsItsRadius) {
    world::IObject* object = make("thing", Vec3(100, 5, 120));
    LocalBoundingBox& box = geometryOf(object).box;
    box.mMin = Vec3(0, 0, 0);
    box.mMax = Vec3(2, 4, 6);
    BaseTracer::Object converted;
    ASSERT_TRUE(BaseTracer::convertObject(object, converted));
    EXPECT_EQ(converted.centre, Vec3(101, 7, 123));
    // This is the length of the far corner (2, 4, 6), about 7.48, and not half the diagonal, 3.74,
    // which a sphere about the centre would need.
    EXPECT_FLOAT_EQ(converted.radius, std::sqrt(4.0f + 16 + 36));
    EXPECT_EQ(converted.box.getMin(), Vec3(100, 5, 120));
    EXPECT_EQ(converted.box.getMax(), Vec3(102, 9, 126));
    box.mRadius = 30000.0f;
    // With the radii marked as up to date the 30000 is used as it stands. Worked out again from
    // the corners it would be 7.48 and never reach the cap.
    box.mRadiiStale = false;
    ASSERT_TRUE(BaseTracer::convertObject(object, converted));
    EXPECT_EQ(converted.radius, 20000.0f);
}

TEST_F(BaseTracerScene, TheNearestComeFirstByTheirSpheresAndEqualKeysKeepTheirOrder) {
    BaseTracer::Object a, b, c, d;
    // The key is the squared distance less the squared radius, and not below 0: for a it is 100 -
    // 1 = 99, for b 9 - 16 gives 0. In order that is b 0, c 0, d 25, a 99, so asking for three
    // drops a from the list itself.
    a.position = Vec3(10, 0, 0), a.radius = 1;   // 99
    b.position = Vec3(3, 0, 0), b.radius = 4;    // inside: 0
    c.position = Vec3(0, 0, 2), c.radius = 3;    // inside: 0, after b
    d.position = Vec3(5, 0, 0), d.radius = 0;    // 25
    std::vector<BaseTracer::Object*> list{&a, &b, &c, &d};
    BaseTracer::getNearestObjects(list, Vec3(0, 0, 0), 3);
    EXPECT_EQ(list, (std::vector<BaseTracer::Object*>{&b, &c, &d}));
}

TEST_F(BaseTracerScene, IgnoredNamesCompareWithoutCaseAndAreNeverRemoved) {
    tracer.addIgnoreObject("Track");
    tracer.addIgnoreObjectTemplate("demo_Crate");
    EXPECT_TRUE(tracer.isIgnoredObject("TRACK"));
    EXPECT_TRUE(tracer.isIgnoredTemplate("DEMO_crate"));
    // Removing answers false and leaves the entry in place, even when the name matches one that
    // was added.
    EXPECT_FALSE(tracer.removeIgnoreObject("track"));
    EXPECT_FALSE(tracer.removeIgnoreObjectTemplate("demo_crate"));
    EXPECT_TRUE(tracer.isIgnoredObject("track"));
    EXPECT_TRUE(tracer.isIgnoredTemplate("demo_crate"));
}

TEST_F(BaseTracerScene, TheTreeIsNoLongerCurrentOnceAnObjectOfItIsGone) {
    world::IObject* object = make("thing", Vec3(100, 5, 120));
    make("thing", Vec3(104, 5, 120));
    // Before the first gather there is no tree to be current, although the level already has
    // objects.
    EXPECT_FALSE(tracer.treeIsCurrent());
    gather();
    EXPECT_TRUE(tracer.treeIsCurrent());
    // The second thing stays alive, so losing one object out of several is enough to make the tree
    // stale.
    object->immediateDestroy();
    EXPECT_FALSE(tracer.treeIsCurrent());
}

TEST_F(BaseTracerScene, TheFontIsHeldWithOneReference) {
    SmartPtr<tarvos::test::FakeFont> other(new tarvos::test::FakeFont());
    const int before = font->referenceCount();
    tracer.setFont(font.get());
    EXPECT_EQ(font->referenceCount(), before + 1);
    EXPECT_EQ(tracer.getFont(), font.get());
    // Taking another font gives back the reference to the first one, so its count returns to where
    // it started.
    tracer.setFont(other.get());
    EXPECT_EQ(font->referenceCount(), before);
    tracer.setFont(nullptr);
    EXPECT_EQ(tracer.getFont(), nullptr);
}

}  // namespace tracer_scene
}  // namespace quor::tal2::tool
