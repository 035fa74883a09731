// Decals drawn in the game: one white triangle fan per mark on its owner's placement, emitters in the order
// they were made, marks removed once older than ten seconds (and only while drawing), emitters of owners that
// let go dropped, and the states around the drawing restored.
#include "fx/effects/DecalEmitter.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fx/EffectTemplateTest.h"
#include "tests/fx/effects/client/DrawNotingRenderer.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tarvos::test {
namespace {

// Owners get marks through their emitters, the fake clock sets the time, and the decal manager's
// draw sends the fans to a renderer that keeps their vertex bytes. The destructor's body deletes
// the objects before the members go, so the manager and the clock still exist while the emitters'
// owners are taken down.
class DecalDrawTest : public EffectTemplateTest {
protected:
    DecalDrawTest() {
        run("ObjectTemplate.create SimpleObject marked");
        run("ObjectTemplate.hasDecalEmitter 1");
    }
    ~DecalDrawTest() override { manager().deleteAllRegisteredObjects(); }

    // An object at the position with its emitter from the manager.
    SimpleObject* markedObject(const Vec3& position) {
        SimpleObject* object = makeSimpleObject(templates().getTemplate("marked"));
        Mat4 placed;
        placed.setIdentity();
        placed.at(3) = position;
        object->setAbsoluteTransformation(placed);
        return object;
    }
    // The component is dereferenced unchecked, so the object must come from a template with
    // hasDecalEmitter 1.
    static DecalEmitter& emitterOf(IObject* object) {
        return *static_cast<DecalEmitter*>(
            static_cast<IDecalEmitter*>(object->queryComponent(IID_IDecalEmitter, IID_IDecalEmitter)));
    }
    DecalManager& decals() { return static_cast<DecalManager&>(*mManager); }
    // The positions of a drawn fan's three corners.
    static std::vector<Vec3> corners(const DrawSeen& draw) {
        std::vector<Vec3> at;
        for (int i = 0; i < 3; ++i) {
            fx::DecalVertex v;
            std::memcpy(&v, draw.bytes.data() + i * sizeof(fx::DecalVertex), sizeof v);
            at.emplace_back(v.x, v.y, v.z);
        }
        return at;
    }

    FakeClock mClock;
    SmartPtr<IDecalManager> mManager{static_cast<IDecalManager*>(DecalManager::create(IID_IDecalManager, nullptr))};
    // The order of these members matters: the states take the device, the renderer takes the
    // states, and each slot follows the object it points to, so that it is destroyed before its
    // target.
    RecordingDevice mDevice;
    SmartPtr<FakeRenderStates> mStates{new FakeRenderStates(mDevice)};
    ScopedSlot<rend::IRenderStates*> mStatesSlot{rend::renderStates, mStates.get()};
    SmartPtr<DrawNotingRenderer> mRenderer{new DrawNotingRenderer(*mStates)};
    ScopedSlot<rend::IRenderer*> mRendererSlot{rend::renderer, mRenderer.get()};
};

TEST_F(DecalDrawTest, EachMarkIsOneWhiteFanOnItsOwnerInTheOrderTheEmittersWereMade) {
    SimpleObject* first = markedObject(Vec3(100, 0, 0));
    SimpleObject* second = markedObject(Vec3(0, 0, 200));
    // The second owner is marked first, so drawing in the order of the addDecal calls would show
    // as swapped draws.
    emitterOf(second).addDecal(Vec3(0, 0, 0), Vec3(1, 0, 0), 1);
    emitterOf(first).addDecal(Vec3(1, 2, 3), Vec3(1, 0, 0), 2);
    // Blending starts at 1 so that the 0 set for the drawing and the 1 given back can be told
    // apart. Clearing the log keeps this call out of the checks below.
    mDevice.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    mDevice.clearLog();
    decals().draw(nullptr);
    ASSERT_EQ(mRenderer->draws.size(), 2u);
    for (const DrawSeen& draw : mRenderer->draws) {
        EXPECT_EQ(draw.kind, 6);
        EXPECT_EQ(draw.count, 1u);
        EXPECT_EQ(draw.format, 0x441u);
        // A fan of one triangle has 1 + 2 = 3 vertices of 24 bytes, which makes 72. Bytes 12 to 15
        // of each are the colour, opaque white when all are 0xFF.
        ASSERT_EQ(draw.bytes.size(), 72u);
        for (int i = 0; i < 3; ++i)
            for (int b = 12; b < 16; ++b)
                EXPECT_EQ(draw.bytes[std::size_t(i * 24 + b)], 0xFF);
    }
    const std::vector<Vec3> firstCorners = corners(mRenderer->draws[0]);
    // The owner's place is already in the vertices: x is 100 + 1. This corner lies one above the
    // mark's point in y, 2 + 1 = 3, and one below it in z, 3 - 1 = 2.
    EXPECT_EQ(firstCorners[0].x, 101.0f);
    EXPECT_EQ(firstCorners[0].y, 3.0f);
    EXPECT_EQ(firstCorners[0].z, 2.0f);
    EXPECT_EQ(corners(mRenderer->draws[1])[2].z, 201.0f);
    EXPECT_FALSE(mDevice.log("SetRenderState ALPHABLENDENABLE 0").empty());
    EXPECT_FALSE(mDevice.log("SetTextureStageState 0 COLOROP").empty());
    EXPECT_EQ(mDevice.renderState(D3DRS_ALPHABLENDENABLE), 1u);  // given back
}

TEST_F(DecalDrawTest, AMarkIsDrawnUntilItIsOlderThanTenSecondsAndAgesOnlyWhileDrawn) {
    SimpleObject* object = markedObject(Vec3());
    mClock.now = 5.0;
    emitterOf(object).addDecal(Vec3(), Vec3(1, 0, 0), 0);
    mClock.now = 15.0;
    // Made at 5.0, the mark is exactly ten seconds old here, which does not yet count as older
    // than ten.
    decals().draw(nullptr);
    EXPECT_EQ(mRenderer->draws.size(), 1u);
    mClock.now = 100.0;
    // At 95 seconds old the mark is still listed until the next draw takes it out. The draw count
    // below stays at the 1 from before.
    EXPECT_EQ(emitterOf(object).getDecals().size(), 1u);
    decals().draw(nullptr);
    EXPECT_EQ(mRenderer->draws.size(), 1u);
    EXPECT_TRUE(emitterOf(object).getDecals().empty());
}

TEST_F(DecalDrawTest, AnEmitterWhoseOwnerWentIsDroppedAndOneWithoutAnOwnerDrawsNothing) {
    SimpleObject* gone = markedObject(Vec3());
    emitterOf(gone).addDecal(Vec3(), Vec3(1, 0, 0), 0);
    SmartPtr<IDecalEmitter> loose(mManager->createEmitter());
    loose->addDecal(Vec3(), Vec3(1, 0, 0), 0);
    ASSERT_EQ(decals().getEmitters().size(), 2u);
    gone->immediateDestroy();
    manager().deleteAllRegisteredObjects();
    decals().draw(nullptr);
    EXPECT_TRUE(mRenderer->draws.empty());
    // The loose emitter drew nothing either but stays listed: losing an owner drops an emitter,
    // never having had one does not.
    ASSERT_EQ(decals().getEmitters().size(), 1u);
    EXPECT_EQ(decals().getEmitters()[0].get(), loose.get());
}

}  // namespace
}  // namespace tarvos::test
