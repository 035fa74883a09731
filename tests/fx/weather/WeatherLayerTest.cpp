// A weather layer through the WPart commands: its construction values, the particles and the vertex block it
// makes, its colour, sizes and textures, and the counts and radii it refuses.
#include "tests/fx/weather/WeatherFixture.h"

#include <cmath>
#include <limits>

namespace tarvos::test {
namespace {

// Adds one pushed layer to the weather fixture, so WPart has a target from the first line of a
// test.
class WeatherLayerTest : public WeatherTest {
protected:
    // The base class is complete by now, with its stack in the slot and its commands bound, so the
    // line can run here. Without this push, top() would have no layer to return.
    WeatherLayerTest() { run("Weather.initWeather"); }

    void expectReads(std::initializer_list<std::pair<const char*, const char*>> reads) {
        for (const auto& [line, expected] : reads)
            EXPECT_EQ(run(line), expected) << line;
    }
    // The largest magnitude of a component (0 x, 1 y, 2 z) over the particles' positions or speeds.
    float largest(int axis, bool speeds = false) {
        // Starting from zero means that an empty layer gives 0, and taking absolute values lets
        // one upper bound cover both directions.
        float most = 0.0f;
        for (const auto& particle : top().particles())
            most = std::max(most, std::fabs((speeds ? particle->speed : particle->position)[axis]));
        return most;
    }
};

// Texture indices run from 0 to 7: index 7 reads as an empty name, index 8 as an error text.
TEST_F(WeatherLayerTest, ANewLayerReadsItsConstructionValues) {
    expectReads({{"WPart.type", "0"}, {"WPart.radius", "0"}, {"WPart.partSize", "0/0"}, {"WPart.speed", "0/-5/0"},
        {"WPart.scale", "1/1/1"}, {"WPart.numParticles", "0"}, {"WPart.active", "0"}, {"WPart.random", "1"},
        {"WPart.acceleration", "1"}, {"WPart.fadeInValue", "1e-08"}, {"WPart.pointSpriteMinSize", "1"},
        {"WPart.pointSpriteMaxSize", "64"}, {"WPart.centerAroundObject", "camera"}, {"WPart.color", "1/1/1/1"},
        {"WPart.fadeZ", "0"}, {"WPart.displacement", "0/0/0"}, {"WPart.getTexture 7", ""},
        {"WPart.getTexture 8", "Wrong index!"}});
    // The vertex block comes with the particles, so a layer that has none holds no block.
    EXPECT_EQ(top().getVertexBlock(), nullptr);
}

TEST_F(WeatherLayerTest, RainMakesFourVerticesAParticleAndSnowOne) {
    // Type 2 is tried from type 0 and again from type 1. It prints nothing and changes nothing, so
    // the layer stays at 1, rain.
    runAll({"WPart.type 2", "WPart.type 1", "WPart.type 2"});
    EXPECT_EQ(run("WPart.type"), "1");
    run("WPart.numParticles 10");
    ASSERT_EQ(top().particles().size(), 10u);
    for (const auto& particle : top().particles())
        EXPECT_NE(dynamic_cast<quor::tal2::fx::RainParticle*>(particle.get()), nullptr);
    ASSERT_NE(block(), nullptr);
    // Ten rain particles of four vertices make 40. The stride checked below is also 40, but in
    // bytes, and equals the count by chance.
    EXPECT_EQ(block()->count, 40u);
    EXPECT_EQ(block()->format, 0x4841u);
    EXPECT_EQ(block()->blockFormat, 2u);
    EXPECT_EQ(block()->getVertexStride(), 40u);
    EXPECT_EQ(top().getVertexStride(), 40);
    // This is the whole log since the fixture was built, so pushing the layer and setting its type
    // reserved nothing. The format is logged in decimal: 18497 is 0x4841.
    EXPECT_EQ(renderer->calls,
        (std::vector<std::string>{"beginBlockCluster ", "createVertexBlock 2 18497 40", "endBlockCluster"}));

    // The count is 10 as before, yet the particles must be made anew, since their class and the
    // block's size and format depend on the type.
    runAll({"WPart.type 0", "WPart.numParticles 10"});
    ASSERT_EQ(top().particles().size(), 10u);
    EXPECT_NE(dynamic_cast<quor::tal2::fx::SnowParticle*>(top().particles()[0].get()), nullptr);
    EXPECT_EQ(block()->count, 10u);
    EXPECT_EQ(block()->format, 0x241u);
    EXPECT_EQ(top().getVertexCount(), 10);
    EXPECT_EQ(top().getVertexStride(), 20);
    // No line here has set the layer active, and a new one reads 0: making particles turned it on.
    // Going back to zero particles below frees the block but does not turn the layer off.
    EXPECT_EQ(run("WPart.active"), "1");

    run("WPart.numParticles 0");
    EXPECT_TRUE(top().particles().empty());
    EXPECT_EQ(top().getVertexBlock(), nullptr);
    EXPECT_EQ(top().getVertexCount(), 0);
    EXPECT_EQ(run("WPart.active"), "1");
}

TEST_F(WeatherLayerTest, ARefusedBlockLeavesTheParticles) {
    renderer->refuseBlocks = true;
    run("WPart.numParticles 4");
    EXPECT_EQ(top().particles().size(), 4u);
    EXPECT_EQ(top().getVertexBlock(), nullptr);
    // The cluster that was begun is ended even when the block in it is refused.
    EXPECT_EQ(renderer->calls.back(), "endBlockCluster");
}

TEST_F(WeatherLayerTest, PositionsFillTheScaledSphere) {
    run("WPart.numParticles 100");
    // The particles were made at radius 0, so the spread found below shows that setting the radius
    // places existing particles again.
    run("WPart.radius 50");
    ASSERT_EQ(top().particles().size(), 100u);
    for (const auto& particle : top().particles())
        EXPECT_LE(particle->position.getMagnitude(), 50.0f);
    EXPECT_GT(largest(0), 0.0f);

    runAll({"WPart.numParticles 400", "WPart.radius 10", "WPart.scale 2/1/1"});
    ASSERT_EQ(top().particles().size(), 400u);
    // With the x scale of 2 the limit is 10 * 2 = 20. Passing 10 takes one particle of the 400
    // with an unscaled x beyond 5, which is why the count is large.
    EXPECT_GT(largest(0), 10.0f);
    EXPECT_LE(largest(0), 20.0f);
    EXPECT_LE(largest(1), 10.0f);
    EXPECT_LE(largest(2), 10.0f);
}

TEST_F(WeatherLayerTest, SpeedsFollowTheKindAndTheRandomAmplitude) {
    // The amplitude comes before the count because a particle gets its speed when it is made.
    runAll({"WPart.random 0", "WPart.numParticles 5"});
    EXPECT_EQ(largest(0, true) + largest(1, true) + largest(2, true), 0.0f);

    runAll({"WPart.random 3", "WPart.numParticles 200"});  // snow
    // Starting at zero, this goes below it only if some snow particle has a negative vertical
    // speed. Rain, further down, stays between 0 and the amplitude.
    float lowest = 0.0f;
    for (const auto& particle : top().particles())
        lowest = std::min(lowest, particle->speed.y);
    EXPECT_LT(lowest, 0.0f);
    EXPECT_LE(largest(1, true), 3.0f);

    runAll({"WPart.type 1", "WPart.numParticles 200"});
    for (const auto& particle : top().particles()) {
        EXPECT_GE(particle->speed.y, 0.0f);
        EXPECT_LE(particle->speed.y, 3.0f);
    }
}

TEST_F(WeatherLayerTest, TheColourIsClampedAndPackedRedFirst) {
    struct Case {
        const char* colour;
        std::uint8_t red, green, blue, alpha;
        const char* read;
    };
    // A component is clamped to 0..1, multiplied by 255 and cut off, not rounded: 0.5 gives 127.5,
    // stored as 127 (0x7F) and read back as 127/255 = 0.498039. In the second case 1.5 and 2
    // become 1, and -1 becomes 0. Pure red shows a swap of red and blue.
    const Case cases[] = {
        {"1/0.5/0.25/1", 0xFF, 0x7F, 0x3F, 0xFF, "1/0.498039/0.247059/1"},
        {"1.5/-1/0.25/2", 0xFF, 0x00, 0x3F, 0xFF, "1/0/0.247059/1"},
        {"1/0/0/1", 0xFF, 0x00, 0x00, 0xFF, "1/0/0/1"},
    };
    for (const Case& c : cases) {
        run(std::string("WPart.color ") + c.colour);
        EXPECT_EQ(top().getPackedColor(), quor::tal2::rend::Color32(c.red, c.green, c.blue, c.alpha)) << c.colour;
        EXPECT_EQ(run("WPart.color"), c.read) << c.colour;
    }
}

TEST_F(WeatherLayerTest, SettingsAreStoredWithinTheirRanges) {
    runAll({"WPart.pointSpriteMinSize 0.5", "WPart.pointSpriteMaxSize 65"});
    expectReads({{"WPart.pointSpriteMinSize", "1"}, {"WPart.pointSpriteMaxSize", "64"}});
    // The two sprite sizes are not compared with each other: a minimum of 64 is stored next to a
    // maximum of 2.
    runAll({"WPart.pointSpriteMinSize 64", "WPart.pointSpriteMaxSize 2", "WPart.fadeInValue 4",
        "WPart.centerAroundObject \"my tank\"", "WPart.partSize 2/3", "WPart.speed 1/2/3"});
    expectReads({{"WPart.pointSpriteMinSize", "64"}, {"WPart.pointSpriteMaxSize", "2"}, {"WPart.fadeInValue", "4"},
        {"WPart.centerAroundObject", "my tank"}, {"WPart.partSize", "2/3"}, {"WPart.speed", "1/2/3"}});
}

TEST_F(WeatherLayerTest, ATextureLoadsOncePerNameInAnyCase) {
    run("WPart.setTexture 0 snow");
    run("WPart.setTexture 0 Snow");
    run("WPart.setTexture 8 snow");
    // Three commands lead to one load: "Snow" matches the name already in the slot, and index 8 is
    // past the last slot.
    EXPECT_EQ(textures->calls, std::vector<std::string>{"load texture/snow"});
    EXPECT_EQ(run("WPart.getTexture 0"), "snow");
    ASSERT_NE(top().getLoadedTexture(0), nullptr);

    // When a load fails, both the name and the texture loaded before must survive, so that the two
    // still match.
    textures->absent.insert("texture/gone");
    run("WPart.setTexture 0 gone");  // no texture at all: the slot stays
    EXPECT_EQ(run("WPart.getTexture 0"), "snow");
    EXPECT_EQ(static_cast<FakeTexture*>(top().getLoadedTexture(0))->name, "texture/snow");
}

TEST_F(WeatherLayerTest, CloseFreesTheParticlesAndDeactivates) {
    runAll({"WPart.numParticles 6", "WPart.removeAll"});
    expectReads({{"WPart.numParticles", "0"}, {"WPart.active", "1"}});
    // The count is set again because removeAll has just emptied the layer. Unlike removeAll, close
    // also turns the layer off.
    runAll({"WPart.numParticles 6", "WPart.close"});
    expectReads({{"WPart.numParticles", "0"}, {"WPart.active", "0"}});
    EXPECT_TRUE(top().particles().empty());
    EXPECT_EQ(top().getVertexBlock(), nullptr);
}

// A negative radius never ends the loop that draws a position, and four vertices a rain particle overflow
// the block's size for huge counts.
TEST_F(WeatherLayerTest, RadiiAndCountsOutOfRangeAreRefused) {
    // These two values must still be there at the end, which shows that a refused value is not
    // stored in part.
    runAll({"WPart.radius 5", "WPart.numParticles 3"});
    DebugCapture capture;
    for (const char* line : {"WPart.radius -1", "WPart.radius -0.001", "WPart.numParticles -1",
             "WPart.numParticles 70000", "WPart.numParticles 65537"}) {
        // Clearing before the command ties exactly one error to it; the console itself prints
        // nothing for a refusal.
        capture.clear();
        EXPECT_EQ(run(line), "") << line;
        EXPECT_EQ(capture.errors().size(), 1u) << line;
    }
    // The console reads no infinite number; code can hand one over.
    EXPECT_NE(run("WPart.radius nan"), "");
    // A NaN compares false with any number, so a plain test for a radius below zero would let it
    // pass. The setter has to catch it itself, because here the console's own number check is not
    // in the way.
    for (float radius : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        capture.clear();
        top().setRadius(radius);
        EXPECT_EQ(capture.errors().size(), 1u) << radius;
    }
    expectReads({{"WPart.radius", "5"}, {"WPart.numParticles", "3"}});
    EXPECT_EQ(top().particles().size(), 3u);
    // The limit itself is accepted and 65537 is not. For rain, 65536 particles would mean 262144
    // vertices.
    run("WPart.numParticles 65536");
    EXPECT_EQ(top().particles().size(), 65536u);
}

}  // namespace
}  // namespace tarvos::test
