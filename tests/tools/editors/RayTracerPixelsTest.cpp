// The ray tracer's shadow cells through the Direct3D 8 renderer on the emulated device (software OpenGL, no
// display): an upward-facing sample at the origin under a light straight above, with and without a box 5 units up
// between them.
#include "tests/fakes/FakeLightSampling.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/tools/editors/ModifierWorld.h"
#include "tools/editors/RayTracer.h"

namespace quor::tal2::tool {
namespace tracer_pixels {

using tarvos::test::FakeLightSampling;

class RayTracerPixels : public ModifierWorld {
protected:
    RayTracerPixels() {
        traced = make("thing", Vec3(0, 0, 0));
        traced->setName("traced");
        geometryOf(traced).extraInterfaces[geom::IID_ILightSampleable2] =
            static_cast<geom::ILightSampleable2*>(sampling.get());
        geom::LightSample up;
        up.position = Vec3(0, 0, 0);
        up.normal = Vec3(0, 1, 0);
        up.flag = 0;
        sampling->blocks.push_back({{up}, {}, 0});
        tracer->init();
        tracer->setAmbientIntensity(0.2f);
        tracer->createLight();
        tracer->getActiveLight()->setDirection(Vec3(0, 1, 0));
        tracer->getActiveLight()->selfShadowing = false;
    }
    ~RayTracerPixels() override {
        geometryOf(traced).extraInterfaces.clear();
        tracer.reset();
    }
    static tarvos::test::FakeGeometry& geometryOf(world::IObject* object) {
        return *static_cast<tarvos::test::FakeGeometry*>(object->getGeometry());
    }
    // A box 4 units wide from 5 to 7 units above the sample.
    void boxAbove() {
        world::IObject* box = make("thing", Vec3(0, 5, 0));
        box->setComponent(geom::IID_IGeometry, this->box->asBase());
    }
    // The value the trace gave the sample.
    float trace() {
        sampling->blocks[0].handedOut = 0;
        sampling->updated.clear();
        EXPECT_TRUE(tracer->traceObject("traced"));
        return sampling->updated.empty() || sampling->updated[0].empty() ? -1.0f : sampling->updated[0][0].colour.x;
    }

    tarvos::test::HeadlessRenderer headless;
    SmartPtr<RayTracer> tracer{new RayTracer()};
    SmartPtr<FakeLightSampling> sampling{new FakeLightSampling()};
    SmartPtr<tarvos::test::FakeBoxGeometry> box{new tarvos::test::FakeBoxGeometry(Vec3(2, 2, 2))};
    world::IObject* traced = nullptr;
};

TEST_F(RayTracerPixels, AnOpenSkyLightsTheSampleAndABoxAboveShadowsIt) {
    if (!headless.started())
        GTEST_SKIP() << "no emulated device";
    ASSERT_NE(tracer->getTargetTexture(), nullptr);
    EXPECT_FLOAT_EQ(trace(), 1.0f) << "a white cell: no shadow";
    boxAbove();
    tracer->freeQuadTree();
    EXPECT_NEAR(trace(), 0.2f, 0.01f) << "a black cell: the ambient value alone";
    EXPECT_GT(box->draws, 0);
}

TEST_F(RayTracerPixels, APureShadowLightDarkensTheAmbientToHalfAndAShadowlessLightNever) {
    if (!headless.started())
        GTEST_SKIP() << "no emulated device";
    boxAbove();
    tracer->setAmbientIntensity(0.8f);
    tracer->getActiveLight()->intensity = 0.0f;
    EXPECT_NEAR(trace(), 0.4f, 0.01f);
    // A light whose shadows are off draws no cell and lights in full.
    tracer->setAmbientIntensity(0.2f);
    tracer->getActiveLight()->intensity = 1.0f;
    tracer->getActiveLight()->shadowIntensity = 0.0f;
    const int before = box->draws;
    EXPECT_FLOAT_EQ(trace(), 1.0f);
    EXPECT_EQ(box->draws, before);
}

}  // namespace tracer_pixels
}  // namespace quor::tal2::tool
