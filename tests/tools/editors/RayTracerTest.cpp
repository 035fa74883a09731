// The ray tracer over the modifier world: its settings and lights, the choice of blocks, the lit values of
// samples when no light shadows, the lamps, and its console object (the module's commands, the singleton).
#include "tests/fakes/FakeEngineHosts.h"
#include "tests/fakes/FakeLightSampling.h"
#include "tests/support/DebugCapture.h"
#include "tests/tools/editors/ModifierWorld.h"
#include "core/ClassManager.h"
#include "io/console/InputHandler.h"
#include "tools/api/ToolModules.h"
#include "tools/editors/RayTracer.h"

namespace quor::tal2::tool {
namespace tracer_light {

using tarvos::test::FakeLightSampling;

// Traces samples held by a fake light sampling and checks the values that come back, with shadows
// switched off so that nothing has to be drawn. The light fixture hangs the sampling on the
// geometry of an object named "traced"; a test queues blocks of samples, calls traceObject with
// that name and reads the batches recorded in sampling->updated. Those batches add up over several
// traces, so a test that traces again clears them and sets the block's handedOut back to 0. The
// remaining tests cover lamps made from object names, the time text, the module's registration and
// its console commands.
geom::LightSample sampleAt(const Vec3& position, const Vec3& normal) {
    geom::LightSample sample;
    sample.position = position;
    sample.normal = normal;
    sample.flag = 0;
    return sample;
}

class RayTracerLight : public ModifierWorld {
protected:
    RayTracerLight() {
        object = make("thing", Vec3(0, 0, 0));
        geometry().extraInterfaces[geom::IID_ILightSampleable2] =
            static_cast<geom::ILightSampleable2*>(sampling.get());
        object->setName("traced");
    }
    // The sampling is taken off the geometry here because the destructor body runs before the
    // sampling member is released; the object comes from the base fixture's world, which is torn
    // down later still.
    ~RayTracerLight() override { geometry().extraInterfaces.clear(); }
    tarvos::test::FakeGeometry& geometry() { return *static_cast<tarvos::test::FakeGeometry*>(object->getGeometry()); }
    // One light toward +y that casts no shadows: nothing is drawn.
    RayTraceLight& plainLight() {
        // The light just created becomes the active one, so the settings below reach it.
        tracer->createLight();
        RayTraceLight& light = *tracer->getActiveLight();
        light.setDirection(Vec3(0, 1, 0));
        light.selfShadowing = light.objectShadows = false;
        return light;
    }
    // Blocks are numbered from 0 in the order of these calls, and updatedBlocks reports those
    // numbers. Bounds left out shrink to the origin.
    void block(std::vector<geom::LightSample> samples, const Vec3& min = Vec3(0, 0, 0), const Vec3& max = Vec3(0, 0, 0)) {
        FakeLightSampling::Block added;
        added.samples = std::move(samples);
        added.bounds.mMin = min;
        added.bounds.mMax = max;
        sampling->blocks.push_back(added);
    }
    // Flattens the batches in the order they were given back and reads only the x of each colour.
    std::vector<float> tracedValues() {
        std::vector<float> values;
        for (const auto& batch : sampling->updated)
            for (const geom::LightSample& sample : batch)
                values.push_back(sample.colour.x);
        return values;
    }

    SmartPtr<RayTracer> tracer{new RayTracer()};
    SmartPtr<FakeLightSampling> sampling{new FakeLightSampling()};
    world::IObject* object = nullptr;
};

// The first normal points along the light, so 0.2 + 1 is cut to 1; the second is at right angles
// to it, gets no light and stays at 0.2.
TEST_F(RayTracerLight, WithoutShadowsASampleIsTheAmbientPlusItsLitShare) {
    tracer->setAmbientIntensity(0.2f);
    plainLight();
    block({sampleAt(Vec3(0, 0, 0), Vec3(0, 1, 0)), sampleAt(Vec3(1, 0, 0), Vec3(1, 0, 0))});
    ASSERT_TRUE(tracer->traceObject("traced"));
    EXPECT_EQ(tracedValues(), (std::vector<float>{1.0f, 0.2f}));
    EXPECT_EQ(sampling->begins, 1);
    EXPECT_EQ(sampling->ends, 1);
    // Softness 1 widens the lit side: (0 + 1) / 2 of the light beside the ambient.
    sampling->updated.clear();
    // Without this the block counts as already handed out and the second trace would get no
    // samples from it.
    sampling->blocks[0].handedOut = 0;
    tracer->getActiveLight()->softness = 1.0f;
    ASSERT_TRUE(tracer->traceObject("traced"));
    EXPECT_FLOAT_EQ(tracedValues()[1], 0.7f);
}

TEST_F(RayTracerLight, SamplesBeyondTheCameraRadiusKeepTheAmbientAndTheBatchIsOnlyGivenBack) {
    tracer->setAmbientIntensity(0.3f);
    tracer->setShadowsNearCamera(0.0f);
    plainLight();
    // The sample faces the light, so lighting it would give 1; a result of 0.3 shows that the
    // light was left out.
    block({sampleAt(Vec3(5, 0, 0), Vec3(0, 1, 0))});
    ASSERT_TRUE(tracer->traceObject("traced"));
    ASSERT_EQ(sampling->updated.size(), 1u);
    EXPECT_FLOAT_EQ(sampling->updated[0][0].colour.x, 0.3f);
    // sampleAt sets the flag to 0, so the 1 was set during the trace even though no light was
    // added.
    EXPECT_EQ(sampling->updated[0][0].flag, 1);
}

TEST_F(RayTracerLight, TheStartLightmapAndTheNearestBlockChooseWhatIsTraced) {
    plainLight();
    block({sampleAt(Vec3(0, 0, 0), Vec3(0, 1, 0))}, Vec3(-10, 0, -10), Vec3(0, 0, 0));
    block({sampleAt(Vec3(0, 0, 0), Vec3(0, 1, 0))}, Vec3(0, 0, 0), Vec3(10, 0, 10));
    tracer->setStartLightmap(0);
    ASSERT_TRUE(tracer->traceObject("traced"));
    EXPECT_TRUE(sampling->updated.empty()) << "start lightmap 0 traces nothing";
    tracer->setStartLightmap(2);
    ASSERT_TRUE(tracer->traceObject("traced"));
    // The start lightmap counts from 1 while blocks count from 0: here 2 traces the block at index
    // 1 alone.
    EXPECT_EQ(sampling->updatedBlocks, std::vector<unsigned int>{1});
    // The block of the point in x and z, y not tested; none holding it gives block 0.
    EXPECT_EQ(RayTracer::getNearestBlock(Vec3(5, 99, 5), sampling.get()), 1u);
    // This point really lies in block 0, while the next one gets the same 0 only as the fallback,
    // so a caller can't tell the two apart by the result.
    EXPECT_EQ(RayTracer::getNearestBlock(Vec3(-5, -99, -5), sampling.get()), 0u);
    EXPECT_EQ(RayTracer::getNearestBlock(Vec3(50, 0, 50), sampling.get()), 0u);
}

// A key typed while the window's messages are handled between two batches ends the trace after the batch that
// follows; a trace started with keys already waiting runs through.
TEST_F(RayTracerLight, AKeyTypedDuringTheTraceStopsItAfterTheRunningBatch) {
    using io::InputHandler;
    tarvos::test::CallLog log;
    tarvos::test::FakeEngineHosts hosts{log};
    int pumps = 0;
    hosts.onWinMessages = [&pumps] {
        // The second call falls between the first and second batches. The count runs on past 2 in
        // the later trace, so no further key is typed.
        if (++pumps == 2) {
            InputHandler::mConsoleBuffer[InputHandler::mTail++] = 'x';
            ++InputHandler::mNumConsoleKeys;
        }
    };
    plainLight();
    // Cells of 256 pixels: four samples a batch.
    tracer->setBlockSize(256);
    // Twelve samples at four a batch make three batches: two updates mean a stopped trace, three a
    // complete one.
    block(std::vector<geom::LightSample>(12, sampleAt(Vec3(0, 0, 0), Vec3(0, 1, 0))));
    ASSERT_TRUE(tracer->traceObject("traced"));
    EXPECT_EQ(sampling->updated.size(), 2u) << "the batch after the key runs, then the trace stops";
    // A trace that is cut short still closes the sampling it began.
    EXPECT_EQ(sampling->ends, 1);
    // The key stays typed: the next trace counts from it and traces every batch.
    sampling->updated.clear();
    sampling->blocks[0].handedOut = 0;
    ASSERT_TRUE(tracer->traceObject("traced"));
    EXPECT_EQ(sampling->updated.size(), 3u);
    // The key buffer is static and outlives this test, so it is emptied for the tests that follow.
    InputHandler::mHead = InputHandler::mTail = InputHandler::mNumConsoleKeys = 0;
}

TEST_F(RayTracerLight, AnObjectWithoutAnActiveSamplingOrAnUnknownNameIsNotTraced) {
    plainLight();
    EXPECT_FALSE(tracer->traceObject("nobody"));
    sampling->active = false;
    EXPECT_FALSE(tracer->traceObject("traced"));
    // Both refusals come before the sampling is begun, so there is nothing to end.
    EXPECT_EQ(sampling->begins, 0);
}

TEST_F(RayTracerLight, LampObjectsBecomeLightsThatGoWithTheTrace) {
    // The template's name carries the lamp's settings: radius:20 and fov:10 are read back from it
    // below.
    engine.run("ObjectTemplate.create SimpleObject lamp:3_radius:20_fov:10_intensity:1");
    engine.run("ObjectTemplate.geometry mesh");
    // This name has its prefix in capitals and lacks the last two fields; it still makes a light,
    // but an error is logged.
    engine.run("ObjectTemplate.create SimpleObject LAMP:7_radius:5");
    engine.run("ObjectTemplate.geometry mesh");
    tarvos::test::DebugCapture capture;
    world::IObject* lamp = make("lamp:3_radius:20_fov:10_intensity:1", Vec3(4, 5, 6));
    world::IObject* short_ = make("LAMP:7_radius:5", Vec3(1, 2, 3));
    std::vector<world::IObject*> lamps;
    tracer->gatherLights(lamp, lamps);
    ASSERT_EQ(tracer->lights().size(), 1u);
    // This reference is used only before the second gatherLights call, which adds to the same
    // list.
    const RayTraceLight& light = tracer->lights()[0];
    EXPECT_TRUE(light.lamp);
    EXPECT_EQ(light.position, Vec3(4, 5, 6));
    EXPECT_EQ(light.radius, 20.0f);
    EXPECT_EQ(light.fov, 10.0f);
    EXPECT_EQ(light.viewDistance, 20.0f);
    EXPECT_EQ(lamps, std::vector<world::IObject*>{lamp});
    EXPECT_TRUE(capture.errors().empty());
    tracer->gatherLights(short_, lamps);
    ASSERT_EQ(tracer->lights().size(), 2u);
    EXPECT_EQ(tracer->lights()[1].radius, 5.0f);
    EXPECT_EQ(tracer->lights()[1].fov, 10.0f) << "the default of a field not read";
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("lamp light format error: LAMP:7_radius:5"), std::string::npos);
}

TEST_F(RayTracerLight, ALampLightsWithinItsRadiusOnly) {
    engine.run("ObjectTemplate.create SimpleObject lamp:1_radius:10_fov:10_intensity:1");
    engine.run("ObjectTemplate.geometry mesh");
    world::IObject* lamp = make("lamp:1_radius:10_fov:10_intensity:1", Vec3(0, 5, 0));
    std::vector<world::IObject*> lamps;
    tracer->gatherLights(lamp, lamps);
    // With no offset the first sample is exactly 5 from the lamp, which the exact comparison with
    // 0.75 relies on.
    tracer->setSampleOffset(0.0f);
    RayTraceLight& light = tracer->lights()[0];
    light.selfShadowing = light.objectShadows = false;
    // The second sample is about 20.6 from the lamp, the root of 20^2 + 5^2, and so beyond the
    // radius of 10.
    block({sampleAt(Vec3(0, 0, 0), Vec3(0, 1, 0)), sampleAt(Vec3(20, 0, 0), Vec3(0, 1, 0))});
    ASSERT_TRUE(tracer->traceObject("traced"));
    // 1 - (5 / 10)^2 = 0.75 straight below it; nothing 20 m away.
    EXPECT_EQ(tracedValues(), (std::vector<float>{0.75f, 0.0f}));
}

TEST(RayTracerWords, TheTimeLeftReadsInSecondsAndMinutes) {
    EXPECT_EQ(RayTracer::getTime(59), "59sec");
    // 61 splits into 1 * 60 + 1; below 60 the minutes are left out altogether.
    EXPECT_EQ(RayTracer::getTime(61), "1min 1sec");
    EXPECT_EQ(RayTracer::getTime(0), "0sec");
    EXPECT_EQ(clamp(2.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(clamp(-2.0f, 0.0f, 1.0f), 0.0f);
}

// The module's commands on the tracer in the singleton's slot, as the game's module table runs them.
class RayTracerCommands : public ModifierWorld {
protected:
    RayTracerCommands() { module->init(); }
    ~RayTracerCommands() override { module->close(); }
    std::string run(const std::string& line) { return engine.run(line); }

    SmartPtr<RayTracer> tracer{new RayTracer()};
    // Declared after the tracer and so destroyed before it: the slot is finished with the raw
    // pointer while the tracer still exists.
    tarvos::test::ScopedSlot<IRayTracer*> slot{rayTracer, tracer.get()};
    SmartPtr<IModule> module{newRayTracerModule()};
};

// The class and the singleton the registry makes from the module.
TEST(RayTracerModule, OffersTheTracersClassAndItsSingleton) {
    SmartPtr<IClassManager> classes(new ClassManager());
    SmartPtr<IModule> module(newRayTracerModule());
    classes->registerServer(module);
    SmartPtr<IBase> made(classes->createInstance("quor.tal2.tool.RayTracer", IID_IRayTracer, nullptr));
    ASSERT_NE(made.get(), nullptr);
    // The instance was asked for as IRayTracer, so the pointer is first taken back to that
    // interface and only then tested for the concrete class.
    EXPECT_NE(dynamic_cast<RayTracer*>(static_cast<IRayTracer*>(made.get())), nullptr);
    EXPECT_EQ(classes->createInstance(CID_RayTracer, IID_IRayTracer, made.get()), nullptr);  // no aggregation
    std::vector<SingletonRegInfo> singletons;
    module->getSingletonList(singletons);
    ASSERT_EQ(singletons.size(), 1u);
    EXPECT_EQ(singletons[0].name, "RayTracer");
    // The registration must point at the global rayTracer itself, the same variable the command
    // fixture fills by hand.
    EXPECT_EQ(singletons[0].slot.address(), &rayTracer);
    EXPECT_EQ(singletons[0].iid, IID_IRayTracer);
    EXPECT_EQ(singletons[0].classId, CID_RayTracer);
}

TEST_F(RayTracerCommands, TheSingletonTakesItsSettingsAndLightsFromTheConsole) {
    // Without a light the light rows do not run.
    EXPECT_EQ(run("RayTracer.light.intensity 3"), "Unknown object or method!");
    run("RayTracer.light.create");
    // The direction is stored at unit length: 0/2/0 is divided by its length 2 and reads back as
    // 0/1/0.
    run("RayTracer.light.direction 0/2/0");
    EXPECT_EQ(run("RayTracer.light.direction"), "0/1/0");
    run("RayTracer.light.intensity 0.5");
    EXPECT_EQ(run("RayTracer.light.intensity"), "0.5");
    run("RayTracer.ambientIntensity 0.25");
    EXPECT_EQ(run("RayTracer.ambientIntensity"), "0.25");
    // A cell of 0 or above 512 pixels is refused and the size stays.
    run("RayTracer.blockSize 32");
    run("RayTracer.blockSize 0");
    run("RayTracer.blockSize 513");
    EXPECT_EQ(run("RayTracer.blockSize"), "32");
    // A false result reaches the console as "0".
    EXPECT_EQ(run("RayTracer.traceObject nobody"), "0");
    EXPECT_EQ(run("RayTracer.removeIgnoreObject x"), "0");
}

}  // namespace tracer_light
}  // namespace quor::tal2::tool
