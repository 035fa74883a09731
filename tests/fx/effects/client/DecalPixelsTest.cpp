// Decals through the Direct3D 8 renderer on the emulated device: a mark is an opaque white triangle on its
// owner's placement over the frame (stage 0 selects the texture, and with none bound that is white), where its
// corners are in the world also through a camera's perspective (the device negates the z of a caller's own
// vertices, which the decals' world matrix turns back).
#include "fx/effects/DecalEmitter.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fx/EffectTemplateTest.h"
#include "tests/support/HeadlessRenderer.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

const Pixel kClear{0x20, 0x40, 0x60, 0xFF};
const Pixel kWhite{0xFF, 0xFF, 0xFF, 0xFF};

class DecalPixelsTest : public EffectTemplateTest {
protected:
    ~DecalPixelsTest() override { manager().deleteAllRegisteredObjects(); }

    // A marked object at the position with one mark at the point, facing along the normal.
    void markAt(const Vec3& position, const Vec3& point, const Vec3& normal) {
        run("ObjectTemplate.create SimpleObject marked");
        run("ObjectTemplate.hasDecalEmitter 1");
        SimpleObject* owner = makeSimpleObject(templates().getTemplate("marked"));
        Mat4 placed;
        placed.setIdentity();
        placed.at(3) = position;
        owner->setAbsoluteTransformation(placed);
        static_cast<IDecalEmitter*>(owner->queryComponent(IID_IDecalEmitter, IID_IDecalEmitter))
            ->addDecal(point, normal, 0);
    }
    // One frame of the decals, unlit, through the view and projection given.
    void drawFrame(const Mat4& view, const Mat4& projection) {
        mHeadless.beginFrame(0x204060FF);
        rend::IRenderStates& states = *rend::renderStates;
        states.push();
        states.setRenderState(D3DRS_LIGHTING, FALSE);
        states.setTransform(D3DTS_VIEW, view);
        states.setTransform(D3DTS_PROJECTION, projection);
        mManager->draw(nullptr);
        states.pop();
        mHeadless.endFrame();
    }

    FakeClock mClock;
    HeadlessRenderer mHeadless;
    SmartPtr<IDecalManager> mManager{static_cast<IDecalManager*>(DecalManager::create(IID_IDecalManager, nullptr))};
};

TEST_F(DecalPixelsTest, AMarkIsAWhiteTriangleOnItsOwner) {
    if (!mHeadless.started())
        GTEST_SKIP() << "no emulated device";
    // Facing the viewer: corners (-1, 1), (1, 1) and (1, -1) of the frame before the owner's move.
    markAt(Vec3(-1.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 0.5f), Vec3(0.0f, 0.0f, -1.0f));
    // Frame coordinates are the view's: no projection.
    drawFrame(Mat4::getIdentity(), Mat4::getIdentity());
    EXPECT_EQ(mHeadless.pixel(160, 60), kWhite);
    EXPECT_EQ(mHeadless.pixel(480, 60), kClear);   // left of the moved mark
    EXPECT_EQ(mHeadless.pixel(160, 420), kClear);  // below its diagonal
}

// A wall's mark 65 m before a camera 13 m above it, as the game shows one: the upper right half of the square
// around the point it was made at, on the screen where that lies, and nothing mirrored behind the camera.
TEST_F(DecalPixelsTest, AMarkSeenThroughAPerspectiveCameraIsWhereItsCornersAreInTheWorld) {
    if (!mHeadless.started())
        GTEST_SKIP() << "no emulated device";
    markAt(Vec3(512.0f, 30.0f, 496.0f), Vec3(0.0f, 2.0f, -0.3f), Vec3(0.0f, 0.0f, -1.0f));
    Mat4 view = Mat4::getIdentity();
    view.at(3) = Vec3(-512.0f, -45.0f, -430.0f);
    // 90 degrees across the frame's width (4:3), from 0.2 m to 600 m.
    const float near = 0.2f, far = 600.0f, q = far / (far - near);
    const Mat4 projection(Mat4::Row(1.0f, 0, 0, 0), Mat4::Row(0, 4.0f / 3.0f, 0, 0), Mat4::Row(0, 0, q, 1.0f),
        Mat4::Row(0, 0, -q * near, 0));
    drawFrame(view, projection);
    // The point (512, 32, 495.7) is 65.7 m ahead and 13 m down: at (320, 240 + 240 * 13 * 4/3 / 65.7), and the mark
    // reaches a metre (4.9 pixels at that depth) to either side.
    const int x = 320, y = 240 + int(240.0f * 13.0f * (4.0f / 3.0f) / 65.7f);
    EXPECT_EQ(mHeadless.pixel(x + 3, y - 3), kWhite);  // up and right of the point
    EXPECT_EQ(mHeadless.pixel(x - 3, y + 3), kClear);  // below its diagonal
    EXPECT_EQ(mHeadless.pixel(x + 12, y - 3), kClear); // right of its edge
}

}  // namespace
}  // namespace tarvos::test
