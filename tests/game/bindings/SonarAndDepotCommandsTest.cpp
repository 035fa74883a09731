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

// Drives sonar and supply depot templates through the console of a running engine, one fresh
// engine per test. Two tests compare the registered rows and then type commands at the template
// created last; the other two push whole scripts and single settings through a save and a reload.
// Commands carry no template name, so which template was created last decides what each line acts
// on.
class SonarAndDepotCommandsTest : public ::testing::Test {
protected:
    std::string run(const std::string& line) { return engine.run(line); }

    // Must stay above the script helper: members are built in declaration order, and the helper
    // takes the engine's disk when it is built.
    RunningEngine engine;
    ScriptReadBack scripts{engine.disk()};
};

TEST_F(SonarAndDepotCommandsTest, SonarCommandsReadAndStoreOnSonarTemplatesOnly) {
    using namespace quor::gw::bindings;
    // A row lists the command name and one type. The comparison covers order as well as content,
    // so moving a registration fails here.
    EXPECT_EQ(rowNames(sonarTemplateCommands()),
        (std::vector<std::string>{"detectionRadius float", "scanForEnemySonars bool", "enableRadarMode bool"}));
    ASSERT_TRUE(engine.started());
    EXPECT_EQ(run("ObjectTemplate.create SonarObject ears"), "ears");
    // The steps share one template and depend on their order: the first three read the defaults,
    // then -5 is stored without a clamp. The radius and damage commands exist, but for depots and
    // obstacles, so a sonar template answers as if they were unknown.
    engine.expectSteps({
        {"ObjectTemplate.detectionRadius", "50"},
        {"ObjectTemplate.scanForEnemySonars", "0"},
        {"ObjectTemplate.enableRadarMode", "0"},
        {"ObjectTemplate.detectionRadius -5", ""},
        {"ObjectTemplate.detectionRadius", "-5"},
        {"ObjectTemplate.radius", "Unknown object or method!"},
        {"ObjectTemplate.damage", "Unknown object or method!"},
    });
    // Creating the obstacle makes it the current template, so the command that answered a moment
    // ago is now refused.
    run("ObjectTemplate.create Obstacle wire");
    EXPECT_EQ(run("ObjectTemplate.detectionRadius"), "Unknown object or method!");
}

TEST_F(SonarAndDepotCommandsTest, SonarTemplatesWriteTheirChangedSettings) {
    scripts.expectScriptReadsBack("ears", "ObjectTemplate.create SonarObject ears\n");
    // The three values differ from the defaults 50, 0 and 0. With the defaults, as in the script
    // before, the create line stands alone.
    scripts.expectScriptReadsBack("ears",
        "ObjectTemplate.create SonarObject ears\n"
        "ObjectTemplate.detectionRadius 75\n"
        "ObjectTemplate.scanForEnemySonars 1\n"
        "ObjectTemplate.enableRadarMode 1\n");
    scripts.expectSettingsReadBack("ObjectTemplate.create SonarObject \"deep ears\"",
        {
            {"ObjectTemplate.detectionRadius 1234.5678", "ObjectTemplate.detectionRadius", "1234.57"},
            {"ObjectTemplate.scanForEnemySonars 1", "ObjectTemplate.scanForEnemySonars", "1"},
            {"ObjectTemplate.enableRadarMode 1", "ObjectTemplate.enableRadarMode", "1"},
        });
}

TEST_F(SonarAndDepotCommandsTest, DepotCommandsReadStoreAndAppend) {
    using namespace quor::gw::bindings;
    // The add and set rows name only their first argument's type; addAmmoType shows int although
    // it needs four arguments.
    EXPECT_EQ(rowNames(supplyDepotTemplateCommands()),
        (std::vector<std::string>{"radius float", "team int", "addAmmoType int", "addVehicleType std::string",
            "setHealth int", "workOnVehicles bool", "workOnSoldiers bool"}));
    ASSERT_TRUE(engine.started());
    EXPECT_EQ(run("ObjectTemplate.create SupplyDepot crate"), "crate");
    // Arguments are counted before they are used: three for addAmmoType fall short of four. The
    // setHealth line passes that count and fails on the text x, with arguments numbered from 1.
    engine.expectSteps({
        {"ObjectTemplate.team", "0"},
        {"ObjectTemplate.workOnSoldiers", "1"},
        {"ObjectTemplate.workOnVehicles", "0"},
        {"ObjectTemplate.radius", "2"},
        {"ObjectTemplate.radius -3", ""},
        {"ObjectTemplate.radius", "-3"},
        {"ObjectTemplate.addAmmoType 3 30 2", "Too few arguments, the min no of arguments is 4!"},
        {"ObjectTemplate.setHealth x 1 1", "Wrong argument 1: \"x\" does not read as int!"},
        {"ObjectTemplate.detectionRadius", "Unknown object or method!"},
    });
    run("ObjectTemplate.create SonarObject ears");
    EXPECT_EQ(run("ObjectTemplate.workOnSoldiers"), "Unknown object or method!");
}

TEST_F(SonarAndDepotCommandsTest, DepotTemplatesWriteTheirSuppliesAndAlwaysTheHealthLine) {
    scripts.expectScriptReadsBack("crate",
        "ObjectTemplate.create SupplyDepot crate\n"
        "ObjectTemplate.setHealth -1 0.5 0.25\n");
    // The two ammo lines share the first argument 3 and both stay in their order, so adding
    // appends and does not replace. workOnSoldiers appears as 0 because its default is 1.
    scripts.expectScriptReadsBack("crate",
        "ObjectTemplate.create SupplyDepot crate\n"
        "ObjectTemplate.radius 5\n"
        "ObjectTemplate.team 2\n"
        "ObjectTemplate.workOnSoldiers 0\n"
        "ObjectTemplate.workOnVehicles 1\n"
        "ObjectTemplate.addAmmoType 3 30 2 0\n"
        "ObjectTemplate.addAmmoType 3 -1 0.5 1\n"
        "ObjectTemplate.addVehicleType \"big tank\" 100 5 0.25\n"
        "ObjectTemplate.setHealth 100 10 1\n");
    // Only settings that the console can read back fit this table; supplies and health are covered
    // by the scripts above.
    scripts.expectSettingsReadBack("ObjectTemplate.create SupplyDepot \"field crate\"",
        {
            {"ObjectTemplate.radius 1234.5678", "ObjectTemplate.radius", "1234.57"},
            {"ObjectTemplate.team -2", "ObjectTemplate.team", "-2"},
            {"ObjectTemplate.workOnSoldiers 0", "ObjectTemplate.workOnSoldiers", "0"},
            {"ObjectTemplate.workOnVehicles 1", "ObjectTemplate.workOnVehicles", "1"},
        });
}

}  // namespace
}  // namespace tarvos::test
