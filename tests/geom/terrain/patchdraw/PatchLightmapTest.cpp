// The patch terrain's lightmaps: the blocks the ray tracer gets, the sample points it is handed, the
// traced lightmaps saved, and the merge into merged textures and shadow bits that the terrain reads back.
#include "core/Tal2Settings.h"
#include "geom/terrain/LightmapBlocks.h"
#include "geom/terrain/patchdraw/PatchTerrainLightSampling.h"
#include "tests/geom/terrain/patchdraw/PatchDrawFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

using tarvos::test::DebugCapture;
using tarvos::test::FakeImage;

// The renderer's memory texture class as the fake, made before the engine that registers it first.
struct FakeMemTextures {
    SmartPtr<tarvos::test::FakeMemTextureClass> memTextures{new tarvos::test::FakeMemTextureClass()};
};

// Bases are constructed in the order listed, so memTextures exists by the time its pointer goes to
// PatchDrawFixture; listed after it, the constructor would read a member not yet built.
// Destruction runs the other way, and the fake class outlives the fixture that was given it.
class PatchLightmapTest : private FakeMemTextures, public ::testing::Test, public tarvos::test::PatchDrawFixture {
protected:
    PatchLightmapTest() : PatchDrawFixture(memTextures.get()) {}

    // A flat terrain of side samples over worldSize units whose textures are "lm/t<column>x<row>".
    PatchTerrain* makeLit(int side, float worldSize, const std::function<void(PatchTerrainTemplate&)>& more = {}) {
        return makeDrawn(side, worldSize, 100, [&](PatchTerrainTemplate& t) {
            t.texBaseName = tarvos::test::gamePath("lm/t");
            // Runs after the base name is set, so a test can replace that name as well as add
            // settings.
            if (more)
                more(t);
        });
    }
    // The patch's lightmap file and colour texture (white) on the texture manager's disk.
    void lightmapFiles(const std::vector<unsigned char>& light, unsigned int side, unsigned int width,
        unsigned int height) {
        // The lightmap has one byte per texel and must hold side * side of them, while the colour
        // texture has three. White texels let a merged texture show the light's colour unchanged.
        textures->images["lm/t00x00_lgt.tga"] = FakeImage{rend::TF_P_8, side, side, light};
        textures->images["lm/t00x00.tga"] = FakeImage{rend::TF_RGB_888, width, height,
            std::vector<unsigned char>(std::size_t(width) * height * 3, 255)};
    }
    SmartPtr<PatchTerrainLightSampling> sampling(PatchTerrain* terrain) {
        // The cast is unchecked: it relies on begin() of a patch terrain giving this very type.
        SmartPtr<PatchTerrainLightSampling> made(static_cast<PatchTerrainLightSampling*>(terrain->begin()));
        return made;
    }
    // (column, row) of every block.
    static std::vector<std::pair<int, int>> blocks(PatchTerrainLightSampling& lit) {
        // Keeps the order of the lightmap list, so tests also pin down the order in which blocks
        // are numbered.
        std::vector<std::pair<int, int>> names;
        for (const auto& lightmap : lit.getLightmaps())
            names.emplace_back(lightmap.column, lightmap.row);
        return names;
    }
    // The runs of every row of the patch.
    static std::vector<std::vector<std::uint16_t>> bits(Patch& patch) {
        // A run holds its length in the low bits and 0x2000 when it is shadowed: 0x2006 is six
        // shadowed texels, and 2 is two lit ones. The result is a copy that does not change with
        // the patch.
        std::vector<std::vector<std::uint16_t>> rows;
        for (unsigned int r = 0; r < patch.getRowCount(); ++r) {
            rows.emplace_back();
            for (const RLEShadowBit& bit : patch.row(r))
                rows.back().push_back(bit.run);
        }
        return rows;
    }
};

TEST_F(PatchLightmapTest, BlocksFollowTheTextureOffsetsAndTheLightmapList) {
    // 8 patches per side.
    struct Case {
        const char* what;
        int offset;
        std::string list;
        std::vector<std::pair<int, int>> expected;
    };
    // Lists columns first to last, each with its rows, less the shift: square(2, 5, 2) gives (0,
    // 0), (0, 1) and so on up to (3, 3), 16 pairs.
    auto square = [](int first, int last, int shift) {
        std::vector<std::pair<int, int>> names;
        for (int i = first; i <= last; ++i)
            for (int j = first; j <= last; ++j)
                names.emplace_back(i - shift, j - shift);
        return names;
    };
    // A positive offset trims both ends: offset 2 keeps patches 2 to 5 of the 8 and names them 0
    // to 3, whereas offset -2 gives names 0 to 5. In the list each two bytes are a column and a
    // row; a last byte without a partner is dropped, and (7, 7) selects nothing because it is
    // outside 0 to 3.
    const Case cases[] = {
        {"offset 2", 2, "", square(2, 5, 2)},
        {"offset -2", -2, "", square(0, 5, 0)},
        {"one pair", 2, std::string("\x01\x02", 2), {{1, 2}}},
        {"an odd byte", 2, std::string("\x01\x02\x03", 3), {{1, 2}}},
        {"a pair outside", 2, std::string("\x07\x07", 2), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.disk().add("lm/lmList.dat", c.list);
        PatchTerrain* terrain = makeLit(512, 512, [&](PatchTerrainTemplate& t) { t.texOffsetX = t.texOffsetY = c.offset; });
        ASSERT_NE(terrain, nullptr);
        auto lit = sampling(terrain);
        ASSERT_TRUE(lit);
        EXPECT_EQ(blocks(*lit), c.expected);
        EXPECT_EQ(lit->getNumBlocks(), c.expected.size());
    }
}

TEST_F(PatchLightmapTest, LightmapSidesArePowersOfTwoOfTheShadowPrecision) {
    struct Case {
        float precision;
        unsigned int side;
    };
    // The side is the precision times the 64 units of the patch, brought down to a power of two:
    // 1.5 * 64 = 96 gives 64. 0.01 * 64 is below one texel and -3 is negative, yet both still give
    // a side of 1, so a block is never without samples.
    for (const Case& c : {Case{1.5f, 64}, Case{2, 128}, Case{1, 64}, Case{0.01f, 1}, Case{-3, 1}}) {
        PatchTerrain* terrain = makeLit(64, 64, [&](PatchTerrainTemplate& t) { t.shadowPrecision = c.precision; });
        ASSERT_NE(terrain, nullptr);
        auto lit = sampling(terrain);
        ASSERT_EQ(lit->getNumBlocks(), 1u);
        const LightSampleBlock block = lit->getBlock(0);
        EXPECT_EQ(block.sampleCount, c.side * c.side) << c.precision;
        // Precision changes only the number of samples; the block covers the same 64 units
        // throughout.
        EXPECT_EQ(block.bounds.mMax.x - block.bounds.mMin.x, 64.0f);
    }
    // Rounds down in spite of its name: 100 gives 64 though 128 is nearer. Zero gives 1.
    for (auto [value, power] : {std::pair(0u, 1u), std::pair(1u, 1u), std::pair(2u, 2u), std::pair(3u, 2u),
             std::pair(100u, 64u), std::pair(64u, 64u)})
        EXPECT_EQ(clampNearestPow2(value), power) << value;
}

TEST_F(PatchLightmapTest, SamplesStepTexelByTexelFromTheBlocksCorner) {
    PatchTerrain* terrain = makeLit(64, 64, [](PatchTerrainTemplate& t) { t.shadowPrecision = 1; });
    ASSERT_NE(terrain, nullptr);
    auto lit = sampling(terrain);
    LightSample samples[70];
    // Asking for no samples returns 0 and moves nothing on, as the next call still starts at the
    // corner.
    EXPECT_EQ(lit->getSamples(0, 0, samples), 0u);
    // A row has 64 texels at this precision, so 66 samples reach two texels into the second row.
    // Sample 64 is back at the first x with z one unit further.
    ASSERT_EQ(lit->getSamples(0, 66, samples), 66u);
    EXPECT_FLOAT_EQ(samples[0].position.x, 0.0078125f);
    EXPECT_FLOAT_EQ(samples[1].position.x, 1.0078125f);
    EXPECT_FLOAT_EQ(samples[0].position.z, 0.0078125f);
    EXPECT_FLOAT_EQ(samples[64].position.x, 0.0078125f);
    EXPECT_FLOAT_EQ(samples[64].position.z, 1.0078125f);
    // The height is taken at the sample's own position, and the normal points straight up because
    // the terrain is flat.
    EXPECT_FLOAT_EQ(samples[65].position.y, terrain->getHeight(samples[65].position.x, samples[65].position.z));
    EXPECT_EQ(samples[65].normal, Vec3(0, 1, 0));
}

TEST_F(PatchLightmapTest, TracedIntensitiesAreSavedWhenTheLastTexelComesBack) {
    struct Case {
        const char* base;
        const char* file;
    };
    // A base name with a folder is used as it is, while a bare "P" gets a folder of the same name
    // in front of it.
    for (const Case& c : {Case{"lm/t", "lm/t00x00_lgt.tga"}, Case{"P", "P/P00x00_lgt.tga"}}) {
        SCOPED_TRACE(c.base);
        PatchTerrain* terrain = makeLit(64, 64, [&](PatchTerrainTemplate& t) {
            t.shadowPrecision = 1.0f / 16;  // 4 x 4 texels
            t.texBaseName = tarvos::test::gamePath(c.base);
        });
        ASSERT_NE(terrain, nullptr);
        auto lit = sampling(terrain);
        const float traced[16] = {0, 0.5f, 0.999f, 1, 0.25f, 0.75f, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0.1f};
        LightSample samples[5];
        unsigned int done = 0, got = 0;
        // The 16 texels come in batches of 5, 5, 5 and 1, then 0 ends the loop.
        while ((got = lit->getSamples(0, 5, samples)) != 0) {
            // Checked before each batch is handed back, so it shows that no partial lightmap is
            // saved.
            EXPECT_TRUE(textures->saved.empty());
            for (unsigned int i = 0; i < got; ++i)
                samples[i].colour.x = traced[done + i];
            done += got;
            // Takes no argument: the results are read from the array given to the last getSamples,
            // which therefore has to stay in place until this call.
            lit->updateSamples();
        }
        EXPECT_EQ(done, 16u);
        ASSERT_EQ(textures->saved.count(c.file), 1u);
        // Intensities are multiplied by 255 and cut off, not rounded: 0.5 gives 127.5 and is
        // stored as 127, 0.1 gives 25.5 and is stored as 25.
        const std::vector<unsigned char> expected = {0, 127, 254, 255, 63, 191, 255, 255, 0, 0, 0, 0, 255, 255, 255, 25};
        EXPECT_EQ(textures->saved[c.file], expected);
        EXPECT_EQ(lit->getSamples(0, 5, samples), 0u);  // finished
        EXPECT_EQ(lit->getSamples(1, 5, samples), 0u);  // no such block
        EXPECT_EQ(lit->getSamples(0, 5, samples), 5u);  // asked again after another: traced anew
        // The next case again expects nothing saved before its last batch.
        textures->saved.clear();
    }
    textures->refuseSaves = true;
    // 64 / 64 makes a lightmap of a single texel, so one sample completes it and triggers the
    // refused save.
    PatchTerrain* terrain = makeLit(64, 64, [](PatchTerrainTemplate& t) { t.shadowPrecision = 1.0f / 64; });
    auto lit = sampling(terrain);
    LightSample sample;
    DebugCapture capture;
    ASSERT_EQ(lit->getSamples(0, 1, &sample), 1u);
    lit->updateSamples();
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("Error saving lightmap: lm/t00x00_lgt.tga"), std::string::npos);
}

TEST_F(PatchLightmapTest, TheMergeWritesMergedTexturesAndShadowBitsThatReloadIdentically) {
    // A 4 x 4 lightmap over an 8 x 8 white texture; without a palette file red ramps with the lightmap.
    const std::vector<unsigned char> light = {0, 50, 100, 150, 200, 250, 0, 255, 10, 10, 10, 10, 255, 0, 255, 0};
    lightmapFiles(light, 4, 8, 8);
    PatchTerrain* terrain = makeLit(64, 64);
    ASSERT_NE(terrain, nullptr);
    // The limit is about 0.141. Weighted by the same 0.3, a red of 100 comes to about 0.118 and is
    // shadowed, and one of 150 to about 0.176 and is lit.
    terrain->getPatchTemplate()->mergeLightmaps(1, 0.3f * 120 / 255);

    const std::vector<unsigned char>& merged = textures->saved["lm/Merged/t00x00.tga"];
    ASSERT_EQ(merged.size(), 192u);
    for (unsigned int y = 0; y < 8; ++y)
        for (unsigned int x = 0; x < 8; ++x) {
            const unsigned char* texel = &merged[(y * 8 + x) * 3];
            // Each lightmap texel covers 2 x 2 texture texels: (3, 2) reads light[1 * 4 + 1] =
            // 250. Green and blue stay 0 because the ramp is purely red.
            EXPECT_EQ(texel[0], light[(y / 2) * 4 + x / 2]) << x << "," << y;
            EXPECT_EQ(texel[1] + texel[2], 0);
        }
    // Shadowed up to lightmap value 120: row 0 (values 0, 50, 100, 150) is 6 shadowed, 2 lit texels.
    Patch& patch = *drawing(terrain).getPatch(0, 0);
    ASSERT_EQ(patch.getRowCount(), 8u);
    EXPECT_EQ(bits(patch)[0], (std::vector<std::uint16_t>{0x2006, 2}));
    // Texture row 6 lies in lightmap row 3, whose values 255, 0, 255, 0 become two texels each,
    // alternately lit and shadowed.
    EXPECT_EQ(bits(patch)[6], (std::vector<std::uint16_t>{2, 0x2002, 2, 0x2002}));
    ASSERT_TRUE(engine.disk().has("lm/LightmapShadowBits.lsb"));

    const auto before = bits(patch);
    PatchTerrain* reloaded = makeLit(64, 64);
    ASSERT_NE(reloaded, nullptr);
    // No merge is run for the second terrain, so its rows can only come from the saved file.
    EXPECT_EQ(bits(*drawing(reloaded).getPatch(0, 0)), before);
}

TEST_F(PatchLightmapTest, ThePaletteComesFromTheLevelsPalOrActFile) {
    // The .pal contents are a 24-byte header and 256 entries of four bytes, 1048 in all; the .act
    // ones are 256 entries of three bytes, 768. Their reds differ, so entry 1 tells which file was
    // used: 254 for .pal, 128 for .act.
    std::string pal(24, 'h'), act;
    for (int k = 0; k < 256; ++k) {
        pal += {char(255 - k), char(k), char(7), char(128)};
        act += {char(128), char(k), char(9)};
    }
    struct Case {
        const char* what;
        std::string pal, act;
        float red1, fourth;
        std::size_t errors;
    };
    // The .pal file is tried first, then the .act file, then the red ramp, where entry 1 is 1 /
    // 255. A file that is one byte short (1047) is reported once and passed over, while a missing
    // one is no error. Only .pal carries a fourth value; otherwise it is 1.
    const Case cases[] = {
        {"pal", pal, act, 254.0f / 255, 128.0f / 255, 0},
        {"short pal, act", pal.substr(0, 1047), act, 128.0f / 255, 1, 1},
        {"act", "", act, 128.0f / 255, 1, 0},
        {"short act", "", act.substr(0, 700), 1.0f / 255, 1, 1},
        {"none", "", "", 1.0f / 255, 1, 0},
    };
    int level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new level folder for each case keeps it from finding the palette files of the case
        // before.
        game->levelPath = "Levels/L" + std::to_string(++level) + "/";
        if (!c.pal.empty())
            engine.disk().add(game->levelPath + "Textures/TerrainPalette.pal", c.pal);
        if (!c.act.empty())
            engine.disk().add(game->levelPath + "Textures/TerrainPalette.act", c.act);
        PatchTerrain* terrain = makeLit(64, 64);
        ASSERT_NE(terrain, nullptr);
        DebugCapture capture;
        SmartPtr<PatchTerrainLightSampling>(new PatchTerrainLightSampling(drawing(terrain)))->mergeLightmaps(1, 0);
        EXPECT_EQ(capture.errors().size(), c.errors);
        EXPECT_FLOAT_EQ(palette[1].red, c.red1);
        EXPECT_FLOAT_EQ(palette[1].fourth, c.fourth);
    }
}

TEST_F(PatchLightmapTest, TexturesTooNarrowOrTooTallForTheirLightmapAreHandledInside) {
    // A 4 x 4 lightmap: a 2-wide colour texture cannot be stepped through it; a 4 x 8 one repeats its last
    // lightmap row below row 3.
    const std::vector<unsigned char> light = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 9, 9};
    lightmapFiles(light, 4, 2, 2);
    PatchTerrain* terrain = makeLit(64, 64);
    ASSERT_NE(terrain, nullptr);
    {
        DebugCapture capture;
        terrain->getPatchTemplate()->mergeLightmaps(1, 0);
        ASSERT_EQ(capture.errors().size(), 1u);
        EXPECT_NE(capture.errors()[0].find("texture and lightmap doesn't have the correct sizes: 2 != 4"),
            std::string::npos);
        // The mismatch is reported once and leaves neither a merged texture nor shadow rows
        // behind.
        EXPECT_EQ(textures->saved.count("lm/Merged/t00x00.tga"), 0u);
        EXPECT_EQ(drawing(terrain).getPatch(0, 0)->getRowCount(), 0u);
    }
    // The same terrain is merged again with new files, so the failed attempt must not spoil the
    // patch for a later one.
    lightmapFiles(light, 4, 4, 8);
    terrain->getPatchTemplate()->mergeLightmaps(1, 0);
    const std::vector<unsigned char>& merged = textures->saved["lm/Merged/t00x00.tga"];
    ASSERT_EQ(merged.size(), 96u);
    // A row is 4 texels of 3 bytes, so y * 12 is the red of its first texel. Texture and lightmap
    // are equally wide, making the step 1: row 5 would read lightmap row 5 and is held at row 3,
    // which has the 9s.
    for (unsigned int y = 0; y < 8; ++y)
        EXPECT_EQ(merged[y * 12], y >= 3 ? 9 : 0) << y;
}

TEST_F(PatchLightmapTest, ATextureThatStaysLockedSkipsItsPatch) {
    lightmapFiles(std::vector<unsigned char>(16, 0), 4, 4, 4);
    PatchTerrain* terrain = makeLit(64, 64);
    ASSERT_NE(terrain, nullptr);
    struct Case {
        int refused;
        bool merged;
    };
    // A refused lock is tried again, but not without end: 3 refusals are overcome, 1000 are not.
    // The failing case has to come first, because a successful merge leaves a saved texture and
    // shadow rows that would break its expectations.
    for (const Case& c : {Case{1000, false}, Case{3, true}}) {
        SCOPED_TRACE(c.refused);
        tarvos::test::FakeMemTexture::refuseLocksOfNew = c.refused;
        DebugCapture capture;
        SmartPtr<PatchTerrainLightSampling>(new PatchTerrainLightSampling(drawing(terrain)))->mergeLightmaps(1, 0);
        // This count is static, so left standing it would reach the textures of later tests.
        tarvos::test::FakeMemTexture::refuseLocksOfNew = 0;
        EXPECT_EQ(capture.errors().size(), c.merged ? 0u : 1u);
        EXPECT_EQ(textures->saved.count("lm/Merged/t00x00.tga"), c.merged ? 1u : 0u);
        // One row of shadow bits for each of the texture's 4 rows.
        EXPECT_EQ(drawing(terrain).getPatch(0, 0)->getRowCount(), c.merged ? 4u : 0u);
    }
}

TEST_F(PatchLightmapTest, ShadowBitsThatCannotBeSavedStopTheMerge) {
    lightmapFiles(std::vector<unsigned char>(16, 0), 4, 4, 4);
    PatchTerrain* terrain = makeLit(64, 64);
    ASSERT_NE(terrain, nullptr);
    PatchTerrainLightSampling* merge = new PatchTerrainLightSampling(drawing(terrain));
    SmartPtr<PatchTerrainLightSampling> held(merge);
    // Set once the terrain is made, so that the limit hits the writes of the merge.
    engine.disk().writeLimit = 3;
    DebugCapture capture;
    EXPECT_FALSE(merge->mergeLightmaps(1, 0));
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("cannot write the shadow bits of lm/t00x00"), std::string::npos);
}

}  // namespace
}  // namespace quor::tal2::geom
