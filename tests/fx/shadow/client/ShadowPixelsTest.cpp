// Shadows through the Direct3D 8 renderer on the emulated device: a 2 x 8 x 2 box standing on the flat terrain
// of colour (200, 100, 50), seen from 10 units straight above. The box itself is not drawn: what shows is its
// shadow, blended into the terrain by the shadow colour.
#include "tests/fx/shadow/client/FlatGroundFrame.h"
#include "tests/fx/shadow/client/ShadowFixture.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/SceneFrame.h"

#include <gtest/gtest.h>

namespace tarvos::test {

namespace {

constexpr float kBoxHeight = 8.0f;
const Pixel kGround{200, 100, 50, 255};
const Pixel kBlack{0, 0, 0, 255};

class ShadowPixels : public ShadowWorld {
protected:
    ShadowPixels() {
        camera.reset(static_cast<rend::IRenderView*>(
            classManager->createInstance(rend::CID_RenderView, rend::IID_IRenderView, nullptr)));
        camera->setNearPlane(1.0f);
        camera->setViewDistance(100.0f);
        camera->setAspect(float(HeadlessRenderer::kHeight) / float(HeadlessRenderer::kWidth));
        Mat4 above;  // looking down, x to the right, z up the frame
        above.set(Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, -1, 0), Vec3(0, 10, 0));
        camera->setTransformation(above);
        start();
        caster(Vec3(0, 0, 0), new FakeBoxGeometry(Vec3(1, kBoxHeight, 1)));
    }
    // The slots' textures go while the renderer that made them is there.
    ~ShadowPixels() override { shadows.reset(); }

    // One frame with the box's shadow from the light in the colour.
    void drawFrame(const Vec3& light, const Vec4& colour) {
        shadows->setShadowColor(colour);
        headless.beginFrame(0x204060FF);
        SceneFrame scene;
        scene.camera = camera.get();
        scene.terrainPass = flatTerrainPass(*terrain);
        scene.terrain = terrain.get();
        scene.shadows = shadows.get();
        scene.sunDirection = light;
        scene.draw();
        headless.endFrame();
    }
    // The frame's pixel over the ground point (x, 0, z).
    Pixel ground(float x, float z) { return pixelOver(headless, *camera, Vec3(x, 0, z)); }
    // Red, green and blue within 2 (the blend leaves the frame's alpha as it likes).
    static void expectPixel(const Pixel& got, const Pixel& expected, const char* where) {
        EXPECT_TRUE(nearPixel(Pixel{got[0], got[1], got[2], 255}, expected))
            << where << ": " << got[0] << " " << got[1] << " " << got[2];
    }

    HeadlessRenderer headless;
    SmartPtr<rend::IRenderView> camera;
};

TEST_F(ShadowPixels, ALightFromAboveDarkensTheGroundUnderTheBoxByTheShadowColour) {
    if (!headless.started())
        GTEST_SKIP() << "no emulated device";
    struct Case {
        Vec4 colour;
        Pixel under;
    };
    for (const Case& c : {Case{Vec4(1, 1, 1, 1), kBlack}, Case{Vec4(1, 0.5f, 0.25f, 0.5f), Pixel{100, 50, 25, 255}},
             Case{Vec4(0, 0, 0, 0), kGround}}) {
        drawFrame(Vec3(0, 1, 0), c.colour);
        expectPixel(ground(0, 0), c.under, "under the box");
        expectPixel(ground(3, 0), kGround, "3 units beside it");
    }
    EXPECT_EQ(shadows->getGenerationCount(), 1u);  // the box stood still: made in the first frame only
}

TEST_F(ShadowPixels, ASlantedLightCastsTheShadowAwayFromTheSun) {
    if (!headless.started())
        GTEST_SKIP() << "no emulated device";
    const Vec3 light(0.3f, 0.954f, 0);
    drawFrame(light, Vec4(1, 1, 1, 1));
    // The box's top edge on its -x side falls this far out; the whole box lies inside the slot's depth range
    // (its top is nearer the slot's eye than 2R - 8 y, beyond the near plane at R).
    const float far = -1.0f - kBoxHeight * light.x / light.y;
    const float halfway = (-1.0f + far) / 2;
    expectPixel(ground(halfway, 0), kBlack, "halfway out on the -x side");
    expectPixel(ground(-halfway, 0), kGround, "its mirror beyond the +x side");
}

}  // namespace

}  // namespace tarvos::test
