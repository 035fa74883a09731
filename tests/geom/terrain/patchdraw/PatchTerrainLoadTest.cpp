// The patch terrain's drawing half loaded: patch textures and shadow bits in the texture offset range,
// damaged shadow-bit records, the light of shadowed ground from the patch texture's blocks, and the cells,
// caches, textures and light samples.
#include "geom/terrain/patchdraw/PatchCellCache.h"
#include "tests/geom/terrain/patchdraw/PatchDrawFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {
namespace {

using quor::tal2::tool::ByteWriter;
using tarvos::test::DebugCapture;

class PatchTerrainLoadTest : public ::testing::Test, public tarvos::test::PatchDrawFixture {};

// One record of the shadow-bit file: its width, then per row its runs (length, shadowed).
std::string shadowRecord(unsigned int width, const std::vector<std::vector<std::pair<int, bool>>>& rows) {
    ByteWriter out;
    out.u32(width);
    if (width == 0)
        return out.bytes;
    out.u32(static_cast<std::uint32_t>(rows.size()));
    for (const auto& row : rows)
        out.u32(static_cast<std::uint32_t>(row.size() - 1));
    for (const auto& row : rows)
        for (auto [length, shadowed] : row)
            out.u16(static_cast<unsigned int>(length) | (shadowed ? 0x2000u : 0u));
    return out.bytes;
}

TEST_F(PatchTerrainLoadTest, PatchesGetTexturesAndShadowBitsInTheirOffsetRange) {
    // 4 x 4 patches, offsets 1: columns and rows 1 and 2 are textured, named 00 and 01; the file holds
    // their four records in row order.
    const std::string lit = shadowRecord(8, {{{8, false}}});
    const std::string stripes = shadowRecord(8, {{{3, false}, {5, true}}, {{8, true}}});
    engine.disk().add("levels/a/LightmapShadowBits.lsb", lit + stripes + lit + shadowRecord(0, {}));
    textures->missing.insert("levels/a/tx01x01");
    PatchTerrain* terrain = make(samples(256, [](int, int) { return 1; }), [](PatchTerrainTemplate& t) {
        t.worldSize = 1024;
        t.texBaseName = tarvos::test::gamePath("levels/a/tx");
        t.texOffsetX = t.texOffsetY = 1;
    });
    ASSERT_NE(terrain, nullptr);
    for (unsigned int z = 0; z < 4; ++z)
        for (unsigned int x = 0; x < 4; ++x) {
            Patch* patch = drawing(terrain).getPatch(x, z);
            EXPECT_EQ(patch->mOriginX, 64 * x);
            EXPECT_EQ(patch->mOriginZ, 64 * z);
            const bool textured = x >= 1 && x <= 2 && z >= 1 && z <= 2 && !(x == 2 && z == 2);
            EXPECT_EQ(patch->getTexture() != nullptr, textured) << x << "," << z;
        }
    for (const char* name : {"levels/a/tx00x00", "levels/a/tx01x00", "levels/a/tx00x01", "levels/a/tx01x01"})
        EXPECT_NE(std::find(textures->calls.begin(), textures->calls.end(), std::string("load ") + name),
            textures->calls.end())
            << name;
    Patch* striped = drawing(terrain).getPatch(2, 1);
    ASSERT_EQ(striped->getWidth(), 8u);
    ASSERT_EQ(striped->getRowCount(), 2u);
    for (int column = 0; column < 8; ++column) {
        const float u = (column + 0.5f) / 8;
        EXPECT_EQ(striped->getLightmapBit(u, 0.25f), column >= 3) << column;
        EXPECT_TRUE(striped->getLightmapBit(u, 0.75f));
    }
    EXPECT_EQ(drawing(terrain).getPatch(2, 2)->getWidth(), 0u);  // its record says it has none
}

TEST_F(PatchTerrainLoadTest, DamagedShadowBitRecordsAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"runs short of the width", shadowRecord(8, {{{3, false}, {4, true}}})},
        {"runs beyond the width", shadowRecord(8, {{{9, true}}})},
        {"more rows than bytes", ByteWriter().u32(8).u32(0x40000000).bytes},
        {"more runs than bytes", ByteWriter().u32(8).u32(1).u32(0xFFFFFFF0).u16(8).bytes},
        {"cut short", shadowRecord(8, {{{8, false}}, {{8, false}}}).substr(0, 14)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only patch (0, 0) is textured; a second record would follow for the next one.
        engine.disk().add("t/LightmapShadowBits.lsb", c.bytes + shadowRecord(8, {{{8, true}}}));
        DebugCapture capture;
        PatchTerrain* terrain = make(samples(128, [](int, int) { return 1; }), [](PatchTerrainTemplate& t) {
            t.worldSize = 512;
            t.texBaseName = tarvos::test::gamePath("t");
            t.texOffsetX = t.texOffsetY = 0;
        });
        ASSERT_NE(terrain, nullptr);
        EXPECT_EQ(capture.errors().size(), 1u);
        EXPECT_EQ(drawing(terrain).getPatch(0, 0)->getWidth(), 0u);
        EXPECT_EQ(drawing(terrain).getPatch(1, 0)->getWidth(), 0u);  // nothing after a damaged record is trusted
    }
}

TEST_F(PatchTerrainLoadTest, ShadowedGroundTakesItsLightFromTheTexturesBlock) {
    // One DXT1 block of white (c0 = 0xFFFF, c1 = 0, all indexes 0) and one of c0 = 0, c1 = 0xF800 (red)
    // with every index 3: (c0 + 2 c1) / 3 = 165 red.
    const unsigned char white[8] = {0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
    const unsigned char red[8] = {0, 0, 0x00, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_NEAR(PatchTerrainDrawing::blockIntensity(white), 0.3f * 248 + 0.59f * 252 + 0.11f * 248, 1e-3f);
    EXPECT_NEAR(PatchTerrainDrawing::blockIntensity(red), 0.3f * 165, 1e-3f);

    // Patch (0, 0) of a one-patch terrain: a 8 x 8 texture of 2 x 2 blocks, white on the left, red on
    // the right; its shadow bits shadow the right half.
    engine.disk().add("t/LightmapShadowBits.lsb", shadowRecord(2, {{{1, false}, {1, true}}}));
    SmartPtr<tarvos::test::FakeTexture> texture(new tarvos::test::FakeTexture("t00x00", 8, 8, rend::TF_S3TC1));
    for (const unsigned char* block : {white, red, white, red})
        texture->level0.insert(texture->level0.end(), block, block + 8);
    textures->textures["t00x00"] = texture;
    PatchTerrain* terrain = make(samples(64, [](int, int) { return 256; }), [](PatchTerrainTemplate& t) {
        t.worldSize = 256;
        t.yScale = 256;  // the ground at 256
        t.texBaseName = tarvos::test::gamePath("t");
        t.texOffsetX = t.texOffsetY = 0;
    });
    ASSERT_NE(terrain, nullptr);
    struct Case {
        Vec3 position;
        float intensity;
    };
    const Case cases[] = {
        {Vec3(50, 260, 100), 255},          // lit by the shadow bits
        {Vec3(200, 260, 100), 0.3f * 165},  // shadowed: the red block
        {Vec3(200, 256 + 16, 100), 255},    // above the sampling cull height (15)
        {Vec3(-1, 260, 100), 255},          // outside the terrain
        {Vec3(200, 260, 300), 255},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(terrain->getIntensity(c.position), c.intensity, 1e-3f) << c.position.x << "," << c.position.y;
    // A texture that will not lock is tried a few times, then the ground counts as lit.
    texture->refuseLocks = 1000;
    texture->locks = 0;
    EXPECT_EQ(terrain->getIntensity(Vec3(200, 260, 100)), 255);
    EXPECT_EQ(texture->locks, 3);
    // Without the compressed format the renderer takes, all is lit.
    texture->refuseLocks = 0;
    renderer->nativeFormats.clear();
    EXPECT_EQ(terrain->getIntensity(Vec3(200, 260, 100)), 255);
}

TEST_F(PatchTerrainLoadTest, TheDrawingHalfLoadsCellsCachesTexturesAndSamples) {
    PatchTerrain* terrain = makeFlat(128, 512);
    ASSERT_NE(terrain, nullptr);
    EXPECT_NE(drawing(terrain).getPatch(0, 0), nullptr);
    EXPECT_NE(drawing(terrain).getGeometry(0x0100), nullptr);
    ILightSampling2* sampling = terrain->begin();
    ASSERT_NE(sampling, nullptr);
    EXPECT_TRUE(terrain->end(sampling));
    // A cell's bounds: flat at 100 raw units.
    PatchCell* cell = drawing(terrain).getCell(1, 2);
    EXPECT_FLOAT_EQ(cell->mTop, 100 * 0.6f / 256);
    EXPECT_EQ(cell->mBox.getMin().x, 64);
    EXPECT_EQ(cell->mBox.getMax().z, 3 * 64);
    EXPECT_EQ(cell->mCenter.x, 96);
    EXPECT_FLOAT_EQ(cell->mRadius, std::sqrt(2.0f) * 32);
    EXPECT_EQ(drawing(terrain).getCache(0)->getBlockCount(), 64u);
    EXPECT_EQ(terrain->getTextureLodFactor(), 1900);
    // The detail texture loads without skipped mipmaps; the default texture comes from the level.
    const std::vector<std::string> expected{"setSkipMipmapsTemp 0", "load detailmap.tga",
        "setSkipMipmapsTemp 4294967295"};
    EXPECT_TRUE(std::search(textures->calls.begin(), textures->calls.end(), expected.begin(), expected.end()) !=
                textures->calls.end());
    EXPECT_EQ(textures->calls.back(), "load Levels/Test/Textures/terrainDefault");
    EXPECT_NE(drawing(terrain).getDefaultTexture(), nullptr);
}

}  // namespace
}  // namespace quor::tal2::geom
