// The benchmark tool: its path saved as a script and read back through the console, fixed-step flights of
// a fake player's vehicle with the frame rate figures, and drawing with a recording renderer and font.
#include "tools/benchmark/ToolBenchmark.h"

#include "geom/api/IBSpline.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/IObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace quor::tal2::tool {
namespace {

using tarvos::test::expectNear;
using tarvos::test::kServerBuild;

// A square of 100 units: a closed path of four control points.
const std::vector<Vec3> kSquare = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};

// The running engine (in the game: the benchmark singleton and its commands) with a vehicle for a fake
// player to sit in.
class ToolBenchmarkTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (kServerBuild)
            GTEST_SKIP() << "the server has no benchmark";
        io::fileManager->setBaseSystem(mDisk);
        run({{"ObjectTemplate.create SimpleObject jeep", "jeep"}});
        mVehicle = mEngine.run("Object.create jeep") == "NoObject" ? nullptr : world::objectManager->getActiveObject();
        ASSERT_NE(mVehicle, nullptr);
        mPlayer.vehicle = mVehicle;
    }
    void run(const std::vector<tarvos::test::RunningEngine::Step>& steps) { mEngine.expectSteps(steps); }
    // A benchmark of the test's own over the points, driven by the fake player.
    SmartPtr<ToolBenchmark> benchmark(const std::vector<Vec3>& points) {
        SmartPtr<ToolBenchmark> made(new ToolBenchmark());
        for (const Vec3& point : points)
            made->addSplinePoint(point);
        made->setOperator(&mPlayer);
        return made;
    }

    tarvos::test::RunningEngine mEngine;
    SmartPtr<tarvos::test::StoringDisk> mDisk{new tarvos::test::StoringDisk()};
    tarvos::test::FakePlayer mPlayer{"pilot"};
    world::IObject* mVehicle = nullptr;
};

TEST_F(ToolBenchmarkTest, TheSavedPathReadsBackExactly) {
    run({
        {"toolBenchmark.save bench/none.con", ""},  // no points: no file
        {"toolBenchmark.addSplinePoint 0/0/0", ""},
        {"toolBenchmark.addSplinePoint 1234.5678/0.1/-3e-05", ""},
        {"toolBenchmark.addSplinePoint 100/16777216/100", ""},
        {"toolBenchmark.addSplinePoint 0/0/100.25", ""},
        {"toolBenchmark.save bench/path.con", ""},
        {"toolBenchmark.addSplinePoint 1/2", "Wrong argument 1: \"1/2\" does not read as Vec3!"},
        {"toolBenchmark.start", "Too few arguments, the min no of arguments is 1!"},
        {"toolBenchmark.setSpeed 1 2", "Too many arguments, the max no of arguments is 1!"},
        {"toolBenchmark.save ../path.con", "Wrong argument 1: \"../path.con\" does not read as GamePath!"},
    });
    EXPECT_FALSE(mDisk->has("bench/none.con"));
    EXPECT_EQ(mDisk->content("bench/path.con"),
        "toolBenchmark.setActive 1\n"
        "toolBenchmark.addSplinePoint 0/0/0\n"
        "toolBenchmark.addSplinePoint 1234.5677/0.1/-3e-05\n"
        "toolBenchmark.addSplinePoint 100/16777216/100\n"
        "toolBenchmark.addSplinePoint 0/0/100.25\n");

    // Run into a fresh benchmark, the script gives the same points bit for bit, and the path.
    auto* saved = static_cast<ToolBenchmark*>(toolBenchmark);
    SmartPtr<ToolBenchmark> fresh(new ToolBenchmark());
    tarvos::test::ScopedSlot<IToolBenchmark*> slot(toolBenchmark, fresh.get());
    run({{"run bench/path.con", ""}});
    EXPECT_TRUE(fresh->isActive());
    ASSERT_EQ(fresh->getPoints().size(), saved->getPoints().size());
    EXPECT_EQ(std::memcmp(fresh->getPoints().data(), saved->getPoints().data(), 4 * sizeof(Vec3)), 0);  // bit for bit
    ASSERT_NE(fresh->getSpline(), nullptr);
    EXPECT_EQ(fresh->getSpline()->getMaxParameter(), saved->getSpline()->getMaxParameter());
}

TEST_F(ToolBenchmarkTest, AFixedStepFlightMovesTheVehicleAlongThePath) {
    SmartPtr<ToolBenchmark> tool = benchmark(kSquare);
    const geom::IBSpline& path = *tool->getSpline();
    const float length = path.getMaxParameter();
    ASSERT_GT(length, 200.0f);
    tool->setSpeed(5.0f);
    tool->start(false);

    // Each frame moves the vehicle to where the path was before the step, looking along it.
    for (int frame = 0; frame < 3; ++frame) {
        tool->update(0.02f);
        const float s = 5.0f * float(frame);
        const Mat4& placed = mVehicle->getAbsoluteTransformation();
        Vec3 forward = path.tangent(s, nullptr);
        forward.normalize();
        expectNear(placed.at(3), path.evaluate(s, nullptr), 1e-3f, "position");
        expectNear(placed.at(2), forward, 1e-4f, "forward");
        expectNear(placed.at(1), Vec3(0, 1, 0), 1e-4f, "up");  // the path lies flat
        Vec3 right;
        right.cross(Vec3(0, 1, 0), forward);
        expectNear(placed.at(0), right, 1e-4f, "right");
        EXPECT_EQ(placed(3, 3), 1.0f);
        EXPECT_EQ(tool->getDistance(), 5.0f * float(frame + 1));
    }
    // At 50 frames a second the run takes length / 5 frames, whatever the frame rate.
    int frames = 3;
    while (tool->isRunning() && frames < 10000) {
        tool->update(frames % 2 ? 0.02f : 0.01f);
        ++frames;
    }
    EXPECT_EQ(frames, int(length / 5.0f) + 1);
    EXPECT_EQ(tool->getBest(), 100.0f);
    EXPECT_EQ(tool->getWorst(), 50.0f);
    // The figures of the last frame stay on the status line.
    EXPECT_EQ(tool->statusText().substr(0, 15), "Tool Benchmark ");
    EXPECT_NE(tool->statusText().find("B=100.00 W=50.00"), std::string::npos);

    // By time: 100 units a second at speed 1.
    tool->setFPSDependentUpdate(false);
    tool->setSpeed(1.0f);
    tool->start(false);
    tool->update(0.5f);
    EXPECT_EQ(tool->getDistance(), 50.0f);
}

TEST_F(ToolBenchmarkTest, FrameRateFiguresAndTheirGuards) {
    SmartPtr<ToolBenchmark> tool = benchmark(kSquare);
    tool->start(true);
    struct Frame {
        float frameTime;
        float average, best, worst;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Frame frames[] = {
        {0.02f, 50, 50, 50},       // the first sample is all three
        {0.04f, 37.5f, 50, 25},    // the average moves halfway
        {0.01f, 68.75f, 100, 25},
        {0.0f, 68.75f, 100, 25},   // no time, no sample
        {-0.01f, 68.75f, 100, 25},
        {nan, 68.75f, 100, 25},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.frameTime);
        tool->update(f.frameTime);
        EXPECT_EQ(tool->getAverage(), f.average);
        EXPECT_EQ(tool->getBest(), f.best);
        EXPECT_EQ(tool->getWorst(), f.worst);
    }
    EXPECT_EQ(tool->getDistance(), 6.0f);  // per frame: every step moves
    tool->setSpeed(nan);
    tool->update(0.02f);
    EXPECT_EQ(tool->getDistance(), 7.0f);

    // Looping starts again at the end with fresh figures.
    tool->setSpeed(1000.0f);
    tool->update(0.02f);
    EXPECT_TRUE(tool->isRunning());
    EXPECT_EQ(tool->getDistance(), 0.0f);
    EXPECT_EQ(tool->getAverage(), 0.0f);

    // A path of no length shows 0 per cent; no operator or no path moves nothing.
    SmartPtr<ToolBenchmark> point = benchmark({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
    point->start(false);
    EXPECT_EQ(point->statusText(), "Tool Benchmark 0.00% FPS A=0.00 B=-999999.00 W=999999.00");
    SmartPtr<ToolBenchmark> idle = benchmark({{1, 2, 3}});
    idle->start(true);
    EXPECT_FALSE(idle->isRunning());
    EXPECT_EQ(idle->statusText(), "Tool Benchmark");
    tool->setOperator(nullptr);
    tool->update(0.02f);
    EXPECT_EQ(tool->getDistance(), 0.0f);
}

// The status line and the path's line block: made, filled and unlocked once, then only drawn.
TEST_F(ToolBenchmarkTest, DrawingFillsThePathOnceAndNeverDrawsAnUnfilledBlock) {
    SmartPtr<tarvos::test::FakeRenderer> renderer(new tarvos::test::FakeRenderer());
    tarvos::test::ScopedSlot<rend::IRenderer*> rendererSlot(rend::renderer, renderer.get());
    tarvos::test::FakeFont font;
    renderer->viewport[0] = 10;
    renderer->viewport[1] = 20;
    SmartPtr<ToolBenchmark> tool(new ToolBenchmark());
    tool->draw(&font, nullptr);
    EXPECT_TRUE(font.lines.empty());  // inactive
    tool->setActive(true);
    tool->draw(&font, nullptr);
    EXPECT_EQ(font.lines, std::vector<std::string>{"60,468 Tool Benchmark"});
    EXPECT_TRUE(renderer->calls.empty());

    for (const Vec3& point : kSquare)
        tool->addSplinePoint(point);
    tool->showSpline(true);
    renderer->refuseBlocks = true;
    tool->draw(&font, nullptr);
    renderer->refuseBlocks = false;
    renderer->refuseLocks = true;
    tool->draw(&font, nullptr);  // not filled: not drawn
    ASSERT_EQ(renderer->vertexBlocks.size(), 1u);
    tarvos::test::FakeVertexBlock& block = *renderer->vertexBlocks[0];
    block.refuseLock = renderer->refuseLocks = false;
    tool->draw(&font, nullptr);
    tool->draw(&font, nullptr);
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"beginBlockCluster ", "createVertexBlock 1 65 2000",
                                   "endBlockCluster", "beginBlockCluster ", "createVertexBlock 1 65 2000",
                                   "endBlockCluster", "setVertexBlock 0", "drawBlock 2 0 0", "setVertexBlock 0",
                                   "drawBlock 2 0 0"}));
    EXPECT_EQ(renderer->boundBlock, &block);
    EXPECT_EQ(block.locks, 2);
    EXPECT_EQ(block.unlocks, 1);
    EXPECT_EQ(block.unlocksWithoutLock, 0);
    EXPECT_EQ(font.lines.size(), 5u);

    // 1,000 segments from the origin, each from the previous sample to the next, in the path's colour.
    const auto vertex = [&](int i) {
        float xyz[3];
        std::memcpy(xyz, block.bytes.data() + 16 * i, 12);
        return Vec3(xyz[0], xyz[1], xyz[2]);
    };
    const geom::IBSpline& path = *tool->getSpline();
    const float step = path.getMaxParameter() / 1000.0f;
    expectNear(vertex(0), Vec3(0, 0, 0), 0.0f);
    expectNear(vertex(1), path.evaluate(0.0f, nullptr), 1e-3f);
    expectNear(vertex(2), vertex(1), 0.0f);
    expectNear(vertex(1999), path.evaluate(999 * step, nullptr), 1e-2f);
    std::uint32_t colour = 0;
    std::memcpy(&colour, block.bytes.data() + 12, 4);
    EXPECT_EQ(colour, 0xFFu);

    // A new point builds the path and its line again.
    tool->addSplinePoint({50, 50, 50});
    tool->draw(&font, nullptr);
    EXPECT_EQ(renderer->vertexBlocks.size(), 2u);
    EXPECT_EQ(renderer->calls.back(), "drawBlock 2 0 0");
    // Without a renderer nothing is drawn.
    rendererSlot.set(nullptr);
    tool->draw(&font, nullptr);
    EXPECT_EQ(font.lines.size(), 6u);
}

TEST(ToolBenchmarkInTheServer, DoesNotExist) {
    tarvos::test::RunningEngine engine;
    EXPECT_EQ(toolBenchmark != nullptr, !kServerBuild);
    EXPECT_EQ(engine.run("toolBenchmark.stop"), kServerBuild ? "Unknown object or method!" : "");
}

}  // namespace
}  // namespace quor::tal2::tool
