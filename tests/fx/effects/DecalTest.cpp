// Decal emitters and their manager in both programs: the factory and the current manager's slot, the
// interfaces an emitter answers, the corners a mark gets from its normal, a full emitter recycling its first
// slot, and a simple object that asks for an emitter getting one from the manager.
#include "fx/effects/DecalEmitter.h"
#include "tests/support/ExpectNear.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fx/EffectTemplateTest.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

// Checks decal emitters against a DecalManager made through its own factory, with a fake clock
// supplying the time. Making the manager also fills the global decalManager slot, so the fixture
// keeps it in mManager and tests compare the slot with it. Emitters come from that manager through
// emitter() or, in the last test, through a simple object whose template asks for one. Marks go in
// with addDecal and are read back with getDecals.
class DecalTest : public EffectTemplateTest {
protected:
    DecalTest() : mManager(static_cast<IDecalManager*>(DecalManager::create(IID_IDecalManager, nullptr))) {}
    // This body runs before the members are destroyed, so objects a test leaves behind go while
    // mHeld and mManager are still in place.
    ~DecalTest() override { manager().deleteAllRegisteredObjects(); }

    // An emitter the test holds.
    DecalEmitter& emitter() {
        // The vector may move its smart pointers as it grows, but the emitters stay where they
        // are, so a reference returned earlier remains valid.
        mHeld.emplace_back(mManager->createEmitter());
        return *static_cast<DecalEmitter*>(mHeld.back().get());
    }
    static Vec3 at(const fx::DecalVertex& v) { return Vec3(v.x, v.y, v.z); }

    FakeClock mClock;
    SmartPtr<IDecalManager> mManager;
    std::vector<SmartPtr<IDecalEmitter>> mHeld;
};

TEST_F(DecalTest, TheFactoryMakesTheCurrentManagerAndRefusesAggregation) {
    EXPECT_EQ(decalManager, mManager.get());
    // A non-null outer object is refused with null although the interface asked for is the right
    // one; the next create fails for its interface instead.
    SmartPtr<IDecalManager> outer(static_cast<IDecalManager*>(DecalManager::create(IID_IDecalManager, mManager.get())));
    EXPECT_EQ(outer.get(), nullptr);
    EXPECT_EQ(DecalManager::create(IID_IDecalEmitter, nullptr), nullptr);
    EXPECT_EQ(decalManager, mManager.get());  // the refused one cleared nothing of the current one
    EXPECT_EQ(mManager->queryInterface(1), mManager.get());
    EXPECT_EQ(mManager->queryInterface(12345), nullptr);
    mManager.reset();
    EXPECT_EQ(decalManager, nullptr);
}

TEST_F(DecalTest, AnEmittersComponentPartSetsTheSameOwner) {
    DecalEmitter& e = emitter();
    auto* component = static_cast<IObjectComponent*>(e.queryInterface(IID_IObjectComponent));
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(e.queryInterface(IID_IDecalEmitter), static_cast<IDecalEmitter*>(&e));
    EXPECT_EQ(e.queryInterface(1), static_cast<IDecalEmitter*>(&e));
    EXPECT_EQ(e.queryInterface(IID_IDecalManager), nullptr);
    run("ObjectTemplate.create SimpleObject crate");
    IObject* crate = templates().getTemplate("crate")->createObject();
    component->setObject(crate);
    EXPECT_EQ(e.getObject(), crate);
    crate->release();
}

TEST_F(DecalTest, AMarksCornersComeFromItsNormalUnscaled) {
    struct Case {
        Vec3 normal;
        Vec3 corners[4];
    };
    const Vec3 p(10.0f, 20.0f, 30.0f);
    // The corners fit two edge vectors, side = up x normal and top = normal x side, neither of
    // them normalised. For (0, 0, 2) side is (2, 0, 0) and top is (0, 4, 0), so the first corner
    // is p + (2, 4, 0): doubling the normal doubles one edge and quadruples the other. For (0, 1,
    // 0) both products are zero and the four corners fall on p.
    const Case cases[] = {
        {Vec3(0, 1, 0), {p, p, p, p}},
        {Vec3(1, 0, 0), {p + Vec3(0, 1, -1), p + Vec3(0, 1, 1), p + Vec3(0, -1, 1), p + Vec3(0, 1, 1)}},
        {Vec3(0, 0, 2), {p + Vec3(2, 4, 0), p + Vec3(-2, 4, 0), p + Vec3(-2, -4, 0), p + Vec3(-2, 4, 0)}},
    };
    const float uv[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    DecalEmitter& e = emitter();
    mClock.now = 3.5;
    for (const Case& c : cases) {
        e.addDecal(p, c.normal, 7);
        const Decal& decal = e.getDecals().back();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            expectNear(at(decal.corners[i]), c.corners[i]);
            EXPECT_EQ(decal.corners[i].u, uv[i][0]);
            EXPECT_EQ(decal.corners[i].v, uv[i][1]);
            EXPECT_EQ(decal.corners[i].colour, rend::Color32(255, 255, 255, 255));
        }
        EXPECT_EQ(decal.kind, 7);
        EXPECT_EQ(decal.time, 3.5f);
    }
}

TEST_F(DecalTest, AFullEmitterWritesOverItsFirstSlotWhichStaysFirst) {
    DecalEmitter& e = emitter();
    for (int i = 0; i < 128; ++i)
        e.addDecal(Vec3(float(i), 0, 0), Vec3(1, 0, 0), i);
    e.addDecal(Vec3(500, 0, 0), Vec3(1, 0, 0), 128);
    ASSERT_EQ(e.getDecals().size(), 128u);
    EXPECT_EQ(e.getDecals().front().kind, 128);
    // A second mark past the limit lands in slot 0 again, not in slot 1: kind 128 gives way to 129
    // while slots 1 to 127 keep kinds 1 to 127.
    e.addDecal(Vec3(600, 0, 0), Vec3(1, 0, 0), 129);
    EXPECT_EQ(e.getDecals().front().kind, 129);
    EXPECT_EQ(e.getDecals().front().corners[0].x, 600.0f);
    for (int i = 1; i < 128; ++i)
        EXPECT_EQ(e.getDecals()[std::size_t(i)].kind, i);
}

TEST_F(DecalTest, ASimpleObjectThatAsksForAnEmitterGetsOneOwnedByIt) {
    run("ObjectTemplate.create SimpleObject marked");
    run("ObjectTemplate.hasDecalEmitter 1");
    SimpleObject* object = makeSimpleObject(templates().getTemplate("marked"));
    auto& manager = static_cast<DecalManager&>(*mManager);
    ASSERT_EQ(manager.getEmitters().size(), 1u);
    EXPECT_EQ(object->queryComponent(IID_IDecalEmitter, IID_IDecalEmitter),
        static_cast<IDecalEmitter*>(manager.getEmitters()[0].get()));
    EXPECT_EQ(manager.getEmitters()[0]->getObject(), object);
}

}  // namespace
}  // namespace tarvos::test
