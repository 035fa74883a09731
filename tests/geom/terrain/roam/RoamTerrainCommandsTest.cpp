// The ROAM terrain template through the console: created by type word, its settings, its script lines
// (the three lines, then every setting that differs from a new template's) reading back to the same
// template, and the Terrain commands on the current terrain's template.
#include "core/ClassManager.h"
#include "core/IPersist.h"
#include "geom/base/GeometryAccessors.h"
#include "tests/geom/terrain/roam/RoamTerrainFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quor::tal2::geom {
namespace {

// Each test drives the template through console text. The commands name no template: they act on
// the active one, which GeometryTemplate.create sets, so a create line has to run before any
// setting is written or read.
class RoamTerrainCommandsTest : public ::testing::Test, public tarvos::test::RoamTerrainFixture {
protected:
    std::string run(const std::string& line) { return engine.run(line); }
    // Replays a script one line at a time, in order, because the create line must come before the
    // settings that apply to it. Replies are dropped, so a rejected line shows up only in what the
    // caller reads back afterwards.
    void runLines(const std::string& text) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            run(line);
    }
    std::string script() { return run("GeometryTemplate.printScript"); }
};

TEST_F(RoamTerrainCommandsTest, ANewTemplateWritesThreeLines) {
    unsigned int classId = 0;
    EXPECT_TRUE(classManager->getClassID("quor.tal2.geom.GeometryTemplate.RoamTerrain", classId));
    EXPECT_EQ(classId, CID_RoamTerrainTemplate);
    // Each step pairs a command with its expected reply, and the steps share one template, so
    // order matters. World size drops the fraction (1000.7 reads back as 1000), and
    // shadowPrecision still reads 0 after being given 3. The closing worldSize 4096 replaces the
    // 1000; otherwise the script below would gain a worldSize line.
    engine.expectSteps({
        {"GeometryTemplate.create RoamTerrain t1", "t1"},
        {"GeometryTemplate.worldSize 1000.7", ""},
        {"GeometryTemplate.worldSize", "1000"},
        {"GeometryTemplate.targetTriCount", "5000"},
        {"GeometryTemplate.texBaseName", "gw"},
        {"GeometryTemplate.materialMap", "material.map"},
        {"GeometryTemplate.texOffsetX", "0"},
        {"GeometryTemplate.waterTexName", ""},
        {"GeometryTemplate.shadowPrecision 3", ""},
        {"GeometryTemplate.shadowPrecision", "0"},
        {"GeometryTemplate.file hm.raw", ""},
        {"GeometryTemplate.worldSize 4096", ""},
    });
    ITerrainTemplate* active = queryActiveGeometryTemplate<ITerrainTemplate>();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->queryInterface(IID_IPersist), static_cast<IBase*>(active));
    EXPECT_NE(active->queryInterface(world::IID_IConsoleSaveable), nullptr);
    // The file and triangle count lines are written even when unchanged: targetTriCount is still
    // at its initial 5000 here.
    EXPECT_EQ(script(),
        "GeometryTemplate.create RoamTerrain t1\n"
        "GeometryTemplate.file hm.raw\n"
        "GeometryTemplate.targetTriCount 5000\n");
}

TEST_F(RoamTerrainCommandsTest, EverySettingReadsBackFromTheTemplatesLines) {
    struct Setting {
        const char* command;
        const char* value;
    };
    // The values stress the text form: spaces that need quotes, an empty string, negative numbers,
    // a float with eight significant digits, an exponent and a three-part vector.
    const Setting settings[] = {{"file", "\"levels/my map/hm\""}, {"targetTriCount", "123"},
        {"materialMap", "m.raw"}, {"materialSize", "-7"}, {"texBaseName", "\"a b\""}, {"detailTexName", "\"\""},
        {"detailTexScale", "1234.5677"}, {"texOffsetX", "-2"}, {"texOffsetY", "9"}, {"worldSize", "-300"},
        {"yScale", "1e-08"}, {"waterLevel", "-0.1"}, {"waveHeight", "2.5"}, {"waterTexName", "w"},
        {"waterTexScale", "1/2.5/-3"}, {"seaFloorLevel", "0.30000001"}};
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.command);
        ASSERT_EQ(run("GeometryTemplate.create RoamTerrain \"t 2\""), "t 2");
        run(std::string("GeometryTemplate.") + setting.command + " " + setting.value);
        // Taken from the console's reply rather than from setting.value, since the reply need not
        // be spelled like the input, for instance in its quotes.
        const std::string before = run(std::string("GeometryTemplate.") + setting.command);
        const std::string lines = script();
        // With the old template gone, the values read below can come only from the replayed lines.
        run("GeometryTemplate.deleteAll");
        runLines(lines);
        EXPECT_EQ(run("GeometryTemplate.name"), "t 2");
        EXPECT_EQ(run(std::string("GeometryTemplate.") + setting.command), before);
        // Comparing whole scripts also catches a replay that disturbs some other setting.
        EXPECT_EQ(script(), lines);
        run("GeometryTemplate.deleteAll");
    }
}

TEST_F(RoamTerrainCommandsTest, TerrainCommandsActOnTheCurrentTerrainsTemplate) {
    // Without a current terrain the Terrain commands have no object to act on, so this must run
    // before makeFlat.
    engine.expectSteps({{"Terrain.waterTexScale", "Unknown object or method!"}});
    RoamTerrain* terrain = makeFlat(64, 512);
    ASSERT_NE(terrain, nullptr);
    engine.expectSteps({
        {"Terrain.waterTexScale 1/2/3", ""},
        {"Terrain.waterTexScale", "1/2/3"},
        {"Terrain.detailTexScale 0.25", ""},
        {"Terrain.detailTexName d.tga", ""},
        {"Terrain.detailTexName", "d.tga"},
    });
    // 0.25 is exact in binary, so the float can be compared without a tolerance.
    EXPECT_EQ(terrainTemplate->getDetailTexScale(), 0.25f);
    // The water takes the scale at its next draw.
    EXPECT_EQ(terrain->getWater().getTexScale(), Vec3(0.004f, 0.012f, 0.01f));
    terrain->draw(view.get(), nullptr);
    EXPECT_EQ(terrain->getWater().getTexScale(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace quor::tal2::geom
