// .samples files to handed-out samples, traced light to the filtered lightmap image.
#include "core/ClassManager.h"
#include "geom/mesh/StandardMeshLightSampling.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"
#include "tests/support/RunningEngine.h"

#include <gmock/gmock.h>

#include <cstring>

namespace tarvos::test {
namespace {

using namespace quor::tal2;

// Writes the word low byte first whatever the machine's own order: 4 becomes 04 00 00 00. The
// argument must have exactly the type of one overload; a plain int literal converts to both
// equally well and does not compile.
void put(std::string& bytes, std::uint32_t word) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(word >> (8 * i)));
}
void put(std::string& bytes, float value) {
    // The bit pattern is copied, not the value converted: 1.0f goes out as the word 0x3F800000,
    // not as 1.
    std::uint32_t word;
    std::memcpy(&word, &value, 4);
    put(bytes, word);
}

// A samples file of width x height whose records are covered (at (x + 1, 0, y + 1)) where covered says.
std::string samplesFile(std::uint32_t width, std::uint32_t height, const std::vector<bool>& covered) {
    std::string bytes;
    put(bytes, width);
    put(bytes, height);
    // The number of records comes from covered, so a sound file needs covered.size() == width *
    // height. A record is six floats, 24 bytes, after the 8-byte header: 2 x 2 makes 104 bytes.
    for (std::size_t i = 0; i < covered.size(); ++i) {
        // The + 1 keeps a covered record away from (0, 0, 0), the position an uncovered one has.
        // In a file 5 wide, record 6 stands at (2, 0, 2).
        const float x = covered[i] ? float(i % width + 1) : 0.0f, z = covered[i] ? float(i / width + 1) : 0.0f;
        for (float v : {x, 0.0f, z, 0.0f, 1.0f, 0.0f})
            put(bytes, v);
    }
    return bytes;
}

class LightSamplingTest : public ::testing::Test {
protected:
    // Puts the bytes where init looks for them and gives null when init refuses them, so a test
    // can check the pointer alone.
    SmartPtr<geom::StandardMeshLightSampling> sampling(const std::string& bytes) {
        engine.disk().add("StandardMesh/hut.samples", bytes);
        SmartPtr<geom::StandardMeshLightSampling> made(new geom::StandardMeshLightSampling());
        return made->init(tarvos::test::gamePath("StandardMesh/hut"), "lit/hut.tga")
                   ? made
                   : SmartPtr<geom::StandardMeshLightSampling>();
    }

    // The memory texture class of the renderer as the fake, for saveTGA.
    SmartPtr<FakeMemTextureClass> memTextures{new FakeMemTextureClass()};
    // Declared after memTextures, whose pointer it takes, and therefore destroyed before it.
    RunningEngine engine{memTextures.get()};
    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    ScopedSlot<rend::ITextureManager*> textureSlot{rend::textureManager, textures.get()};
};

TEST_F(LightSamplingTest, TracedTexelGrowsThreeTexelsInsideTheBorder) {
    std::vector<bool> covered(16, false);
    covered[1 * 4 + 1] = true;
    auto made = sampling(samplesFile(4, 4, covered));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getBlock(0).sampleCount, 1u);
    geom::LightSample samples[4];
    ASSERT_EQ(made->getSamples(0, 4, samples), 1u);
    EXPECT_EQ(samples[0].position, Vec3(2, 0, 2));
    samples[0].colour = Vec3(1.0f, 0, 0);
    made->updateSamples();
    // The image is looked up once the last reference is gone, so a write made by the destructor
    // counts too.
    made.reset();
    ASSERT_EQ(textures->saved.count("lit/hut.tga"), 1u);
    const std::vector<unsigned char>& image = textures->saved["lit/hut.tga"];
    // Texel 5 holds the traced 255. The inner texels 6, 9 and 10 are zero and have it as their one
    // lit neighbour, so their mean is 255 as well; border texels that touch it stay 0.
    const std::vector<unsigned char> expected{0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0};
    EXPECT_EQ(image, expected);
}

TEST_F(LightSamplingTest, SamplesAreHandedOutInChunksAndLightIsTruncated) {
    std::vector<bool> covered(20, true);
    // Fifteen covered records remain: 1 to 6 and 8 to 11 fill the first chunk of ten, 14 to 18
    // make the second.
    for (int i : {0, 7, 12, 13, 19})
        covered[i] = false;
    auto made = sampling(samplesFile(5, 4, covered));
    ASSERT_TRUE(made);
    geom::LightSample samples[10];
    EXPECT_EQ(made->getSamples(0, 0, samples), 0u);
    ASSERT_EQ(made->getSamples(0, 10, samples), 10u);
    EXPECT_EQ(samples[0].position, Vec3(2, 0, 1)) << "the uncovered first record is skipped";
    // 0.999 * 255 is 254.7, which is stored as 254; rounding would give 255.
    for (auto& sample : samples)
        sample.colour = Vec3(0.999f, 0, 0);
    // No array is passed: the colours are taken from the one given to getSamples, which must still
    // exist here.
    made->updateSamples();
    ASSERT_EQ(made->getSamples(0, 10, samples), 5u);
    // The fifth sample of the second chunk is record 18; 0.5 * 255 = 127.5 is stored as 127.
    samples[4].colour = Vec3(0.5f, 0, 0);
    made->updateSamples();
    EXPECT_EQ(made->getSamples(0, 10, samples), 0u);
    const auto& light = made->getIntensities();
    EXPECT_EQ(light[1], 254);
    EXPECT_EQ(light[7], 0) << "uncovered";
    EXPECT_EQ(light[8], 254) << "the record after the skipped one";
    EXPECT_EQ(light[18], 127);
}

// A header whose texels the file does not hold is refused before anything is allocated: the 9-byte files
// asked for 2^61 records (their size wrapped to 0) or 4.3 GB.
TEST_F(LightSamplingTest, FilesThatDoNotHoldTheirTexelsAreRefused) {
    const auto header = [](std::uint32_t width, std::uint32_t height, const std::string& rest) {
        std::string bytes;
        put(bytes, width);
        put(bytes, height);
        return bytes + rest;
    };
    std::string cutShort = samplesFile(2, 2, {true, true, true, true});
    cutShort.pop_back();
    // At 24 bytes a record, 2^31 * 2^30 records need 3 * 2^64 bytes, which is 0 in 64 bits, and
    // 178956970 records need 4294967280 bytes.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no header", "\x04\0\0"},
        {"a size that wraps", header(0x80000000u, 0x40000000u, "x")},
        {"4.3 GB of records", header(178956970u, 1, "x")},
        {"more records than a file can hold", header(60000, 60000, "")},
        {"the last record cut short", cutShort},
    };
    for (const auto& c : cases) {
        // A new capture for each file, so that the single error counted below belongs to this one.
        DebugCapture capture;
        EXPECT_FALSE(sampling(c.bytes)) << c.what;
        EXPECT_EQ(capture.errors().size(), 1u) << c.what;
    }
    // No texels need no records: the 8 header bytes are a whole file.
    EXPECT_TRUE(sampling(header(0, 7, "")));
    EXPECT_FALSE(SmartPtr<geom::StandardMeshLightSampling>(new geom::StandardMeshLightSampling())
                     ->init(tarvos::test::gamePath("none"), "x"));
}

TEST(LightmapFilter, OnlyInnerZeroTexelsTakeTheMeanOfTheirLitNeighbours) {
    unsigned char image[] = {9, 0, 0, 0, 0, 0, 30, 0, 0, 60, 0, 0, 0, 0, 0, 0};
    unsigned char scratch[16];
    geom::filterTexture(image, scratch, 4, 4);
    // Texel 5 becomes (9 + 30 + 60) / 3 = 33, diagonals included and zeros left out of the count.
    // Texel 10 becomes (30 + 60) / 2 = 45: it does not see the new 33, so the means come from the
    // image as it was.
    const unsigned char expected[] = {9, 0, 0, 0, 0, 33, 30, 0, 0, 60, 45, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<unsigned char>(image, image + 16), std::vector<unsigned char>(expected, expected + 16));
}

}  // namespace
}  // namespace tarvos::test
