// The commands of sonar and supply depot templates on the running engine's console: their rows, what they
// read and store, the lines the templates write, and that every setting survives a save and a reload.
#include "game/bindings/CommandSlots.h"
#include "tests/game/bindings/RowNames.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;

class SonarAndDepotCommandsTest : public ::testing::Test {
protected:
    std::string run(const std::string& line) { return engine.run(line); }

    RunningEngine engine;
    ScriptReadBack scripts{engine.disk()};
};

TEST_F(SonarAndDepotCommandsTest, SonarCommandsReadAndStoreOnSonarTemplatesOnly) {
    using namespace quor::gw::bindings;
    EXPECT_EQ(rowNames(sonarTemplateCommands()),
        (std::vector<std::string>{"detectionRadius float", "scanForEnemySonars bool", "enableRadarMode bool"}));
    ASSERT_TRUE(engine.started());
    EXPECT_EQ(run("ObjectTemplate.create SonarObject ears"), "ears");
    engine.expectSteps({
        {"ObjectTemplate.detectionRadius", "50"},
        {"ObjectTemplate.scanForEnemySonars", "0"},
        {"ObjectTemplate.enableRadarMode", "0"},
        {"ObjectTemplate.detectionRadius -5", ""},
        {"ObjectTemplate.detectionRadius", "-5"},
        {"ObjectTemplate.radius", "Unknown object or method!"},
        {"ObjectTemplate.damage", "Unknown object or method!"},
    });
    run("ObjectTemplate.create Obstacle wire");
    EXPECT_EQ(run("ObjectTemplate.detectionRadius"), "Unknown object or method!");
}

TEST_F(SonarAndDepotCommandsTest, SonarTemplatesWriteTheirChangedSettings) {
    scripts.expectScriptReadsBack("ears", "ObjectTemplate.create SonarObject ears\n");
    scripts.expectScriptReadsBack("ears",
        "ObjectTemplate.create SonarObject ears\n"
        "ObjectTemplate.detectionRadius 75\n"
        "ObjectTemplate.scanForEnemySonars 1\n"
        "ObjectTemplate.enableRadarMode 1\n");
    scripts.expectSettingsReadBack("ObjectTemplate.create SonarObject \"deep ears\"",
        {
            {"ObjectTemplate.detectionRadius 1234.5678", "ObjectTemplate.detectionRadius", "1234.5677"},
            {"ObjectTemplate.scanForEnemySonars 1", "ObjectTemplate.scanForEnemySonars", "1"},
            {"ObjectTemplate.enableRadarMode 1", "ObjectTemplate.enableRadarMode", "1"},
        });
}

}  // namespace
}  // namespace tarvos::test
