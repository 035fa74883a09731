// The patch terrain module's commands in the running engine: the GeometryTemplate settings of the
// active terrain template and its script lines, and the Terrain settings of the current terrain.
#include "core/ClassManager.h"
#include "geom/api/IGeometry.h"
#include "geom/terrain/TerrainBase.h"
#include "tests/geom/terrain/patch/PatchTerrainFixture.h"
#include "tests/support/BuildVariant.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quor::tal2::geom {
namespace {

using tarvos::test::kServerBuild;

// Sends script lines to a running engine and compares the text they return. A test first creates a
// template or a terrain, then writes settings and reads them back with further lines, so the order
// of the lines matters: a later line sees what the earlier ones stored. GoogleTest builds a new
// fixture for each test, and with it a new engine member, so a test has to set up the template or
// terrain that its lines address.
class PatchTerrainCommandsTest : public ::testing::Test, public tarvos::test::PatchTerrainFixture {
protected:
    std::string run(const std::string& line) { return engine.run(line); }
    // Runs every line of the text; the results that are not empty.
    std::string runLines(const std::string& text) {
        // getline splits at the newlines and yields no extra line after a final one, so a script
        // ending in a newline runs exactly its own lines.
        std::istringstream lines(text);
        std::string line, printed;
        while (std::getline(lines, line))
            if (std::string result = run(line); !result.empty())
                printed += result + "\n";
        return printed;
    }
    struct Step {
        const char* line;
        const char* printed;
    };
    // The steps share one engine and run in order. A mismatch does not stop the rest, so one wrong
    // setter can also fail the getters after it; the failing line is named in the message.
    void expectSteps(const std::vector<Step>& steps) {
        for (const Step& step : steps)
            EXPECT_EQ(run(step.line), step.printed) << step.line;
    }
};

TEST_F(PatchTerrainCommandsTest, TemplateSettingsNeedAnActiveTerrainTemplate) {
    ASSERT_TRUE(engine.started());
    unsigned int classId = 0;
    EXPECT_TRUE(classManager->getClassID("quor.tal2.geom.GeometryTemplate.PatchTerrain", classId));
    EXPECT_EQ(classId, CID_PatchTerrainTemplate);
    // The first step has to precede the create line, because it expects the refusal given while no
    // template is active. The getWorldSize step shows that the object name also works with a small
    // first letter and the property with a get prefix. Reading yScale gives six significant
    // digits, so 1234.5678 prints as 1234.57.
    expectSteps({
        {"GeometryTemplate.file", "Unknown object or method!"},
        {"GeometryTemplate.create PatchTerrain Terrain", "Terrain"},
        {"GeometryTemplate.name", "Terrain"},
        {"GeometryTemplate.file", ""},
        {"GeometryTemplate.materialSize", "256"},
        {"geometryTemplate.getWorldSize", "4096"},
        {"GeometryTemplate.lodDistance 100", ""},
        {"GeometryTemplate.lodDistance", "335"},  // never below 335
        {"GeometryTemplate.lodDistance 800", ""},
        {"GeometryTemplate.lodDistance", "800"},
        {"GeometryTemplate.waveHeight 2.5", ""},
        {"GeometryTemplate.waveHeight", "2.5"},  // stored
        {"GeometryTemplate.yScale 1234.5678", ""},
        {"GeometryTemplate.yScale", "1234.57"},  // results read back as the float they are
        {"GeometryTemplate.waterTexScale", "0.004/0.012/0.01"},
        {"GeometryTemplate.mergeLightmaps 1", "Too few arguments, the min no of arguments is 2!"},
        {"GeometryTemplate.mergeLightmaps 1 2", ""},
        {"GeometryTemplate.name x", "Property is only readable!"},
    });
    // A value that does not read as its type refuses the line and changes nothing.
    EXPECT_NE(run("GeometryTemplate.worldSize 12abc"), "");
    // Two numbers are given where the setting has three parts. The check asks for some message,
    // not for its wording.
    EXPECT_NE(run("GeometryTemplate.waterTexScale 1/2"), "");
    // Reading the old values back rules out a partial write: had the leading digits of 12abc been
    // taken, worldSize would now be 12.
    expectSteps({{"GeometryTemplate.worldSize", "4096"}, {"GeometryTemplate.waterTexScale", "0.004/0.012/0.01"}});
}

TEST_F(PatchTerrainCommandsTest, ANewTemplateWritesItsSeventeenLines) {
    ASSERT_EQ(run("GeometryTemplate.create PatchTerrain Terrain"), "Terrain");
    // The whole text is compared, so the order of the lines and the number format count as well as
    // the values. shadowPrecision, cullBackFaces and lodDistance have no line here although they
    // can be set.
    EXPECT_EQ(run("GeometryTemplate.printScript"),
        "GeometryTemplate.create PatchTerrain Terrain\n"
        "GeometryTemplate.file \"\"\n"
        "GeometryTemplate.materialMap materialmap\n"
        "GeometryTemplate.materialSize 256\n"
        "GeometryTemplate.texBaseName gw\n"
        "GeometryTemplate.detailTexName detailmap.tga\n"
        "GeometryTemplate.detailTexScale 0.5\n"
        "GeometryTemplate.texOffsetX 4\n"
        "GeometryTemplate.texOffsetY 4\n"
        "GeometryTemplate.targetTriCount 5000\n"
        "GeometryTemplate.worldSize 4096\n"
        "GeometryTemplate.yScale 0.6\n"
        "GeometryTemplate.waterLevel 70\n"
        "GeometryTemplate.waveHeight 0\n"
        "GeometryTemplate.waterTexName Texture/Water\n"
        "GeometryTemplate.waterTexScale 0.004/0.012/0.01\n"
        "GeometryTemplate.seaFloorLevel 5\n");
}

TEST_F(PatchTerrainCommandsTest, EverySettingReadsBackFromTheTemplatesLines) {
    // One awkward value per setting: names with blanks, emptied strings, floats six digits cannot carry,
    // the settings the seventeen lines leave out.
    struct Setting {
        const char* command;
        const char* value;
    };
    // 4096.0005 and 3.0000002 would shrink to 4096 and 3 if the script wrote six digits.
    // lodDistance stays above its lower limit of 335, so it is stored as given and not raised.
    const Setting settings[] = {{"file", "\"levels/my level/hm\""}, {"materialMap", "\"\""},
        {"materialSize", "-3"}, {"texBaseName", "\"a b/tx\""}, {"detailTexName", "d.tga"},
        {"detailTexScale", "0.123456789"}, {"texOffsetX", "-2"}, {"texOffsetY", "7"}, {"targetTriCount", "0"},
        {"worldSize", "4096.0005"}, {"yScale", "1e-07"}, {"waterLevel", "-12.5"}, {"waveHeight", "3.0000002"},
        {"waterTexName", "\"\""}, {"waterTexScale", "1/2.5/0"}, {"seaFloorLevel", "1234.5678"},
        {"shadowPrecision", "0.333333343"}, {"cullBackFaces", "0"}, {"lodDistance", "800.25"}};
    ASSERT_EQ(run("GeometryTemplate.create PatchTerrain \"big land\""), "big land");
    // A refused setting ends the test here; otherwise its default would be compared with itself
    // below and pass unnoticed.
    for (const Setting& s : settings)
        ASSERT_EQ(run(std::string("GeometryTemplate.") + s.command + " " + s.value), "") << s.command;
    // Holds the text each setting prints, not the text it was given, since the two can differ:
    // seaFloorLevel is given as 1234.5678 but results print with six digits.
    std::vector<std::string> before;
    for (const Setting& s : settings)
        before.push_back(run(std::string("GeometryTemplate.") + s.command));
    const std::string script = run("GeometryTemplate.printScript");
    // This line and the cullBackFaces line do not occur in a new template's script, so settings
    // changed from their defaults have to add lines of their own.
    EXPECT_NE(script.find("GeometryTemplate.lodDistance 800.25\n"), std::string::npos);
    EXPECT_NE(script.find("GeometryTemplate.cullBackFaces 0\n"), std::string::npos);
    // The float nearest to 1234.5678 is about 1234.56775, which eight digits write as 1234.5677.
    // That text reads back as the same float, while the six digits of a getter would not.
    EXPECT_NE(script.find("GeometryTemplate.seaFloorLevel 1234.5677\n"), std::string::npos);

    // Removes the template set above, so that the values read afterwards have to come from the
    // replayed script.
    run("GeometryTemplate.deleteAll");
    EXPECT_EQ(runLines(script), "big land\n");  // only the create line prints
    for (std::size_t i = 0; i < std::size(settings); ++i)
        EXPECT_EQ(run(std::string("GeometryTemplate.") + settings[i].command), before[i]) << settings[i].command;
    // The getters' six digits could hide a small loss. Printing the script again compares the
    // longer numbers too, so a float that changed on the way would show.
    EXPECT_EQ(run("GeometryTemplate.printScript"), script);
}

TEST_F(PatchTerrainCommandsTest, TerrainSettingsActOnTheCurrentTerrain) {
    EXPECT_EQ(run("Terrain.shadowAmbient"), "Unknown object or method!");  // before any terrain
    // Null does not leave the engine without a terrain: a null terrain object takes the place, so
    // the Terrain lines now find something to act on.
    setTerrainBase(nullptr);
    expectSteps({
        {"Terrain.shadowAmbient", "0/0/0"},  // the null terrain's
        {"Terrain.shadowAmbient 1/2/3", ""},
        {"Terrain.shadowAmbient", "0/0/0"},  // which keeps nothing
    });
    // Making a terrain also makes it the current one, so the same lines now reach it and the
    // written ambient value is kept.
    ASSERT_NE(makeFlat(64, 256), nullptr);
    expectSteps({
        {"Terrain.shadowAmbient", "10/10/10"},
        {"Terrain.shadowAmbient 1/2/3", ""},
        {"Terrain.shadowAmbient", "1/2/3"},
        {"Terrain.shadowStaticObjectsCullBox", "5/5/5"},
        {"Terrain.shadowBorderFadeTime", "0.5"},
        {"Terrain.shadowSamplingCullY 20", ""},
        {"Terrain.shadowSamplingCullY", "20"},
        {"Terrain.debugRLEenabled 1", ""},
        {"Terrain.debugRLEenabled", "1"},
        {"Terrain.textureLodFactor", "1900"},
    });
}

// The Water commands are the drawing's (PatchWaterCommandsTest): the server has none.
TEST_F(PatchTerrainCommandsTest, TheServerHasNoWaterCommands) {
    if (!kServerBuild)
        GTEST_SKIP() << "the game's build draws water";
    // A terrain has to exist first, because the Terrain object gives this same message before
    // there is one; the refusal below then cannot be put down to a lacking terrain.
    ASSERT_NE(makeFlat(64, 256), nullptr);
    EXPECT_EQ(run("Water.deepColor"), "Unknown object or method!");
}

}  // namespace
}  // namespace quor::tal2::geom
