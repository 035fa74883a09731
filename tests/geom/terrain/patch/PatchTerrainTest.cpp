// The patch terrain loaded from its template's files: sizes, the queries, materials, shadow bits and
// light, collision, and what the server build leaves out.
#include "geom/terrain/TerrainBase.h"
#include "geom/terrain/patch/PatchCellCache.h"
#include "tests/geom/terrain/patch/PatchTerrainFixture.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GamePaths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor::tal2::geom {
namespace {

using tarvos::test::ByteWriter;
using tarvos::test::DebugCapture;
using tarvos::test::kServerBuild;

class PatchTerrainTest : public ::testing::Test, public tarvos::test::PatchTerrainFixture {};

TEST_F(PatchTerrainTest, SizesFollowTheMapAndTheWorldSize) {
    struct Case {
        int side;
        float worldSize;
        float xzScale;
        unsigned int cells, patches;
    };
    const Case cases[] = {{64, 256, 4, 4, 1}, {128, 1000, 7, 8, 2}, {1024, 4000, 3, 64, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        PatchTerrain* terrain = makeFlat(c.side, c.worldSize);
        ASSERT_NE(terrain, nullptr);
        EXPECT_EQ(terrainBase, static_cast<ITerrain*>(terrain));
        EXPECT_EQ(terrain->getXZScale(), c.xzScale);
        EXPECT_EQ(terrain->getSizeX(), std::trunc(c.worldSize));
        EXPECT_EQ(terrain->getCellsPerSide(), c.cells);
        EXPECT_EQ(terrain->getPatchesPerSide(), c.patches);
        EXPECT_EQ(terrain->getRadius(), c.worldSize / 2);
        EXPECT_FLOAT_EQ(terrain->getBoundingBox().getMax().y, 65535 * 0.6f / 256);
    }
}

TEST_F(PatchTerrainTest, HeightsAndNormalsFollowTheCellTriangles) {
    // 0, 100, 200, 300 at (0,0), (1,0), (0,1), (1,1); 256 x (x + z) elsewhere; yScale 256 makes a raw unit
    // one world unit, worldSize 128 one sample two units.
    auto height = [](int x, int z) {
        if (x <= 1 && z <= 1)
            return 100 * x + 200 * z;
        return 256 * (x + z) % 65536;
    };
    PatchTerrain* terrain = make(samples(64, height), [](PatchTerrainTemplate& t) {
        t.worldSize = 128;
        t.yScale = 256;
    });
    ASSERT_NE(terrain, nullptr);
    struct Case {
        float x, z, height;
    };
    const Case cases[] = {
        {2, 0, 100},           // on a sample: its value
        {2, 2, 300},
        {0, 0, 5},             // a sample of 0 gives the sea floor
        {1, 1, 150},           // the middle of quad (0, 0) lies on its diagonal
        {0.5f, 1.5f, 175},     // even quad, fx <= fz: 200 + fx (300 - 200) + (1 - fz)(0 - 200)
        {1.5f, 0.5f, 125},     // even quad, fx > fz: 100 + (1 - fx)(0 - 100) + fz (300 - 100)
        {-1, 0, -50},          // half a sample left: fraction -0.5 of quad (0, 0), not the last sample
        {128 + 2, 128, 100},   // the map repeats
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(terrain->getHeight(c.x, c.z), c.height) << c.x << "," << c.z;

    Vec3 normal;
    // Quad (2, 2) rises by 256 per sample along x and z: a step of 2 world units climbs 256.
    terrain->getNormal(5, 5.5f, normal);
    Vec3 expected(-2 * 256, 4, -2 * 256);
    expected.normalize();
    EXPECT_NEAR(normal.x, expected.x, 1e-6f);
    EXPECT_NEAR(normal.y, expected.y, 1e-6f);
    EXPECT_NEAR(normal.z, expected.z, 1e-6f);
    EXPECT_FLOAT_EQ(terrain->getHeightAndNormal(5, 5.5f, normal), 256 * 5.25f);
    EXPECT_NEAR(terrain->getSlope(5, 5.5f), std::acos(expected.y), 1e-5f);
    EXPECT_FLOAT_EQ(terrain->getAltitude(Pos3(2, 130, 0)), 30);
    // Smooth normals blend the corners' normals; on an even slope they are the same.
    terrain->setSmoothNormals(true);
    Vec3 smooth;
    terrain->getHeightAndNormal(9, 9, smooth);
    EXPECT_NEAR(smooth.x, expected.x, 1e-5f);
    EXPECT_NEAR(smooth.y, expected.y, 1e-5f);
}

TEST_F(PatchTerrainTest, MaterialsComeFromTheLowFourBitsOfTheMaterialMap) {
    // A 4 x 4 map: entry (x, z) = 0xA0 + 4 z + x, only its low bits count.
    std::string map;
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x)
            map += static_cast<char>(0xA0 + 4 * z + x);
    engine.disk().add("maps/ground.raw", map);
    PatchTerrain* terrain = make(samples(64, [](int, int) { return 1; }), [](PatchTerrainTemplate& t) {
        t.worldSize = 256;
        t.materialMap = tarvos::test::gamePath("maps/ground");
        t.materialSize = 4;
    });
    ASSERT_NE(terrain, nullptr);
    struct Case {
        float x, z;
        int material;
    };
    const Case cases[] = {{10, 10, 0}, {70, 10, 1}, {200, 10, 3}, {10, 130, 8}, {255, 255, 15},
        {256, 256, 14},              // the far edge is looked up, the index clamped to the last byte
        {256.5f, 10, 0}, {-0.5f, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(terrain->getMaterial(c.x, c.z), c.material) << c.x << "," << c.z;
}

TEST_F(PatchTerrainTest, SettingsItCannotUseFailInit) {
    struct Case {
        const char* what;
        int side;
        std::function<void(PatchTerrainTemplate&)> settings;
        std::string materialFile;
        bool reported;
    };
    const Case cases[] = {
        {"no height map file", 64, [](PatchTerrainTemplate& t) { t.file = tarvos::test::gamePath("maps/none"); }, "",
            true},
        {"a world smaller than the map", 64, [](PatchTerrainTemplate& t) { t.worldSize = 63; }, "", true},
        {"a material size of 0", 64, [](PatchTerrainTemplate& t) { t.materialSize = 0; }, "", true},
        {"a map under 64 samples", 32, {}, "", true},
        {"an odd material size", 64, [](PatchTerrainTemplate& t) { t.materialSize = 3; }, "123456789", false},
        {"a material file of another size", 64, [](PatchTerrainTemplate& t) { t.materialSize = 4; }, "1234", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.materialFile.empty())
            engine.disk().add("materialmap.raw", c.materialFile);
        DebugCapture capture;
        PatchTerrain* terrain = make(samples(c.side, [](int, int) { return 1; }), [&](PatchTerrainTemplate& t) {
            t.worldSize = 256;
            if (c.settings)
                c.settings(t);
        });
        EXPECT_EQ(terrain, nullptr);
        EXPECT_EQ(capture.errors().empty(), !c.reported);
        EXPECT_EQ(lastPatchTerrain, nullptr);
        EXPECT_NE(terrainBase, nullptr);  // the null terrain stands in
        EXPECT_EQ(terrainBase->getHeight(1, 1), 10.0f);
    }
}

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

TEST_F(PatchTerrainTest, PatchesGetTexturesAndShadowBitsInTheirOffsetRange) {
    if (kServerBuild)
        GTEST_SKIP() << "the server makes no patches";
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
            Patch* patch = terrain->getPatch(x, z);
            EXPECT_EQ(patch->mOriginX, 64 * x);
            EXPECT_EQ(patch->mOriginZ, 64 * z);
            const bool textured = x >= 1 && x <= 2 && z >= 1 && z <= 2 && !(x == 2 && z == 2);
            EXPECT_EQ(patch->getTexture() != nullptr, textured) << x << "," << z;
        }
    for (const char* name : {"levels/a/tx00x00", "levels/a/tx01x00", "levels/a/tx00x01", "levels/a/tx01x01"})
        EXPECT_NE(std::find(textures->calls.begin(), textures->calls.end(), std::string("load ") + name),
            textures->calls.end())
            << name;
    Patch* striped = terrain->getPatch(2, 1);
    ASSERT_EQ(striped->getWidth(), 8u);
    ASSERT_EQ(striped->getRowCount(), 2u);
    for (int column = 0; column < 8; ++column) {
        const float u = (column + 0.5f) / 8;
        EXPECT_EQ(striped->getLightmapBit(u, 0.25f), column >= 3) << column;
        EXPECT_TRUE(striped->getLightmapBit(u, 0.75f));
    }
    EXPECT_EQ(terrain->getPatch(2, 2)->getWidth(), 0u);  // its record says it has none
}

TEST_F(PatchTerrainTest, DamagedShadowBitRecordsAreRefused) {
    if (kServerBuild)
        GTEST_SKIP() << "the server reads no shadow bits";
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
        EXPECT_EQ(terrain->getPatch(0, 0)->getWidth(), 0u);
        EXPECT_EQ(terrain->getPatch(1, 0)->getWidth(), 0u);  // nothing after a damaged record is trusted
    }
}

TEST_F(PatchTerrainTest, ShadowedGroundTakesItsLightFromTheTexturesBlock) {
    // One DXT1 block of white (c0 = 0xFFFF, c1 = 0, all indexes 0) and one of c0 = 0, c1 = 0xF800 (red)
    // with every index 3: (c0 + 2 c1) / 3 = 165 red.
    const unsigned char white[8] = {0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
    const unsigned char red[8] = {0, 0, 0x00, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_NEAR(PatchTerrain::blockIntensity(white), 0.3f * 248 + 0.59f * 252 + 0.11f * 248, 1e-3f);
    EXPECT_NEAR(PatchTerrain::blockIntensity(red), 0.3f * 165, 1e-3f);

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
        {Vec3(50, 260, 100), 255},           // lit by the shadow bits
        {Vec3(200, 260, 100), 0.3f * 165},   // shadowed: the red block
        {Vec3(200, 256 + 16, 100), 255},     // above the sampling cull height (15)
        {Vec3(-1, 260, 100), 255},           // outside the terrain
        {Vec3(200, 260, 300), 255},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(terrain->getIntensity(c.position), kServerBuild ? 255 : c.intensity, 1e-3f)
            << c.position.x << "," << c.position.y;
    if (kServerBuild)
        return;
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

TEST_F(PatchTerrainTest, AMovingPointHitsTheGround) {
    PatchTerrain* terrain = makeFlat(64, 256, 256 * 10);  // flat at 6 (0.6 / 256 per unit)
    ASSERT_NE(terrain, nullptr);
    const float ground = 2560 * 0.6f / 256;
    Vec3 normal(7, 7, 7), point(7, 7, 7);
    float facing = 0, depth = 0, distance = 0;
    Mat4 identity;
    identity.setIdentity();
    // Above the ground all the way: no hit, nothing written.
    EXPECT_FALSE(terrain->getDistanceToGeometry(false, identity, Vec3(20, 50, 20), Vec3(1, -10, 0), normal, point,
        facing, depth, distance, nullptr));
    EXPECT_EQ(point, Vec3(7, 7, 7));
    EXPECT_EQ(normal, Vec3(7, 7, 7));
    // Down through it.
    EXPECT_TRUE(terrain->getDistanceToGeometry(false, identity, Vec3(20, 50, 20), Vec3(0, -50, 0), normal, point,
        facing, depth, distance, nullptr));
    EXPECT_NEAR(point.y, ground, 1e-3f);
    EXPECT_NEAR(point.x, 20, 1e-3f);
    EXPECT_EQ(normal, Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(facing, -50);
    EXPECT_NEAR(depth, -ground, 1e-3f);
    EXPECT_EQ(distance, depth);
}

TEST_F(PatchTerrainTest, TheTerrainIsTheCurrentTerrainUntilReplaced) {
    PatchTerrain* first = makeFlat(64, 256);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(lastPatchTerrain, first);
    EXPECT_EQ(first->queryInterface(IID_IRenderable), static_cast<IGeometry*>(first));
    EXPECT_EQ(first->getTemplate(), static_cast<IGeometryTemplate*>(terrainTemplate.get()));
    EXPECT_EQ(first->getWaterLevel(0, 0), 70);  // the template's
    first->setWaterLevel(12);
    EXPECT_EQ(first->getWaterPatches()->getWaterLevel(), 12);
    // Another terrain replaces it; this one stays alive while its geometry is held, and going later it
    // leaves the new current terrain in place.
    SmartPtr<IGeometry> kept = geometry;
    PatchTerrain* second = makeFlat(64, 512);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(terrainBase, static_cast<ITerrain*>(second));
    EXPECT_EQ(lastPatchTerrain, second);
    kept = SmartPtr<IGeometry>();
    EXPECT_EQ(terrainBase, static_cast<ITerrain*>(second));
    // Once the current terrain is replaced and let go, no template names it any more.
    geometry = SmartPtr<IGeometry>();
    setTerrainBase(nullptr);
    EXPECT_EQ(lastPatchTerrain, nullptr);
    terrainTemplate->mergeLightmaps(1, 0);  // nothing to merge, nothing happens
}

TEST_F(PatchTerrainTest, TheServerMakesNoCellsPatchesOrCaches) {
    PatchTerrain* terrain = makeFlat(128, 512);
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->getCell(0, 0) == nullptr, kServerBuild);
    EXPECT_EQ(terrain->getPatch(0, 0) == nullptr, kServerBuild);
    EXPECT_EQ(terrain->getCache(0) == nullptr, kServerBuild);
    EXPECT_EQ(terrain->getGeometry(0x0100) == nullptr, kServerBuild);
    ILightSampling2* sampling = terrain->begin();
    EXPECT_EQ(sampling == nullptr, kServerBuild);
    if (sampling)
        terrain->end(sampling);
    if (kServerBuild)
        return;
    // A cell's bounds: flat at 100 raw units.
    PatchCell* cell = terrain->getCell(1, 2);
    EXPECT_FLOAT_EQ(cell->mTop, 100 * 0.6f / 256);
    EXPECT_EQ(cell->mBox.getMin().x, 64);
    EXPECT_EQ(cell->mBox.getMax().z, 3 * 64);
    EXPECT_EQ(cell->mCenter.x, 96);
    EXPECT_FLOAT_EQ(cell->mRadius, std::sqrt(2.0f) * 32);
    EXPECT_EQ(terrain->getCache(0)->getBlockCount(), 64u);
    EXPECT_EQ(terrain->getTextureLodFactor(), 1900);
    // The detail texture loads without skipped mipmaps; the default texture comes from the level.
    const std::vector<std::string> expected{"setSkipMipmapsTemp 0", "load detailmap.tga",
        "setSkipMipmapsTemp 4294967295"};
    EXPECT_TRUE(std::search(textures->calls.begin(), textures->calls.end(), expected.begin(), expected.end()) !=
                textures->calls.end());
    EXPECT_EQ(textures->calls.back(), "load Levels/Test/Textures/terrainDefault");
    EXPECT_NE(terrain->getDefaultTexture(), nullptr);
}

}  // namespace
}  // namespace quor::tal2::geom
