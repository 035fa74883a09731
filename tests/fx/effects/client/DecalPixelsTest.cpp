// Decals through the Direct3D 8 renderer on the emulated device: a mark is an opaque white triangle on its
// owner's placement over the frame (stage 0 selects the texture, and with none bound that is white).
#include "fx/effects/DecalEmitter.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fx/EffectTemplateTest.h"
#include "tests/support/HeadlessRenderer.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

class DecalPixelsTest : public EffectTemplateTest {
protected:
    ~DecalPixelsTest() override { manager().deleteAllRegisteredObjects(); }

    FakeClock mClock;
    HeadlessRenderer mHeadless;
    SmartPtr<IDecalManager> mManager{static_cast<IDecalManager*>(DecalManager::create(IID_IDecalManager, nullptr))};
};

TEST_F(DecalPixelsTest, AMarkIsAWhiteTriangleOnItsOwner) {
    if (!mHeadless.started())
        GTEST_SKIP() << "no emulated device";
    run("ObjectTemplate.create SimpleObject marked");
    run("ObjectTemplate.hasDecalEmitter 1");
    SimpleObject* owner = makeSimpleObject(templates().getTemplate("marked"));
    Mat4 placed;
    placed.setIdentity();
    placed.at(3) = Vec3(-1.0f, 0.0f, 0.0f);
    owner->setAbsoluteTransformation(placed);
    // Facing away from the viewer: corners (-1, 1), (1, 1) and (1, -1) of the frame before the owner's move.
    static_cast<IDecalEmitter*>(owner->queryComponent(IID_IDecalEmitter, IID_IDecalEmitter))
        ->addDecal(Vec3(0.0f, 0.0f, 0.5f), Vec3(0.0f, 0.0f, -1.0f), 0);

    const Pixel clear{0x20, 0x40, 0x60, 0xFF};
    mHeadless.beginFrame(0x204060FF);
    rend::IRenderStates& states = *rend::renderStates;
    states.push();
    states.setRenderState(D3DRS_LIGHTING, FALSE);
    // Frame coordinates are the view's: no projection.
    Mat4 identity;
    identity.setIdentity();
    states.setTransform(D3DTS_PROJECTION, identity);
    mManager->draw(nullptr);
    states.pop();
    mHeadless.endFrame();
    EXPECT_EQ(mHeadless.pixel(160, 60), (Pixel{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(mHeadless.pixel(480, 60), clear);   // left of the moved mark
    EXPECT_EQ(mHeadless.pixel(160, 420), clear);  // below its diagonal
}

}  // namespace
}  // namespace tarvos::test
