// The vehicle-component console commands: each acts on the active template of its class, converts its
// argument whole or refuses the line, reads floats back in six digits, and every template's settings
// survive a save and a reload.
#include "tests/fakes/FakeEffects.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/physics/EngineTemplate.h"
#include "world/physics/FloatingBundleTemplate.h"
#include "world/physics/LandingGearTemplate.h"
#include "world/api/WorldModules.h"
#include "world/physics/SpringTemplate.h"
#include "world/physics/WingTemplate.h"

namespace tarvos::test {
namespace {

// Feeds console lines to the vehicle module's templates and compares the text each line returns,
// where an empty text means that a setting was accepted. Creating a template also makes it the
// active one, so the following lines act on it until another is created or selected. Where the
// returned text could hide the stored value, the tests look at the template's fields directly. The
// last tests send settings through a save and a reload, first by their read commands and then by
// the saved text itself.
class VehicleCommandsTest : public BaseTemplateTest {
protected:
    // The module is registered with the class manager before it is initialised, and both are done
    // before a test runs its first line.
    VehicleCommandsTest() {
        classManager->registerServer(mModule);
        EXPECT_TRUE(mModule->init());
        addInputConstants();
    }
    ~VehicleCommandsTest() override {
        EXPECT_TRUE(mModule->close());
        // The flag is static and Sound.startEngines can switch it on, so without this it would
        // stay on for the tests that follow in the same process.
        Engine::m_alwaysPlaySound = false;
    }

    struct Step {
        std::string line, result;
    };
    // The steps share one state and run in order, so a read sees what the lines before it wrote. A
    // mismatch prints its line and the rest still run.
    void expectSteps(const std::vector<Step>& steps) {
        for (const Step& step : steps)
            EXPECT_EQ(run(step.line), step.result) << step.line;
    }

    SmartPtr<IModule> mModule{newObjTemplVehicleModule()};
};

TEST_F(VehicleCommandsTest, EngineSettingsReadBackAsSetInSixDigits) {
    run("ObjectTemplate.create Engine motor");
    auto* engine = static_cast<EngineTemplate*>(templates().getTemplate("motor"));
    // Both spellings reach the same setting: setTorque writes what torque and getTorque read. An
    // accepted value is not always kept as given: 9 gears read back as 5. The heat bar type is set
    // by a letter and read as a number; g gives 5, while x gives 4, the value read before any
    // letter was set.
    expectSteps({
        {"ObjectTemplate.setTorque 500", ""},
        {"ObjectTemplate.torque", "500"},
        {"ObjectTemplate.getTorque", "500"},
        {"ObjectTemplate.gearChangeTime 0.25", ""},
        {"ObjectTemplate.gearChangeTime", "0.25"},
        {"ObjectTemplate.gearChangeTime 1234567", ""},
        {"ObjectTemplate.gearChangeTime", "1.23457e+06"},
        {"ObjectTemplate.engineType 6", ""},
        {"ObjectTemplate.engineType", "6"},
        {"ObjectTemplate.numberOfGears 9", ""},
        {"ObjectTemplate.numberOfGears", "5"},
        {"ObjectTemplate.inverseHeatBar 1", ""},
        {"ObjectTemplate.inverseHeatBar", "1"},
        {"ObjectTemplate.getHeatBarType", "4"},
        {"ObjectTemplate.setHeatBarType g", ""},
        {"ObjectTemplate.getHeatBarType", "5"},
        {"ObjectTemplate.setHeatBarType x", ""},
        {"ObjectTemplate.getHeatBarType", "4"},
    });
    // The stored float is exact; the rounding to 1.23457e+06 happens only in the text that is read
    // back.
    EXPECT_EQ(engine->mGearChangeTime, 1234567.0f);
}

// The active template is a Wing, so the engine's torque is answered as if the command did not
// exist, while the wing's own command works.
TEST_F(VehicleCommandsTest, ACommandActsOnlyOnItsOwnTemplateClass) {
    run("ObjectTemplate.create Wing flap");
    EXPECT_EQ(run("ObjectTemplate.torque"), "Unknown object or method!");
    EXPECT_EQ(run("ObjectTemplate.setWingLift 2"), "");
    EXPECT_EQ(static_cast<WingTemplate*>(templates().getTemplate("flap"))->mWingLift, 2.0f);
    // No template at all: only Sound.startEngines, which needs none.
    templates().deleteAll();
    // With no active template, a command that worked a moment ago gives the same answer as one of
    // the wrong class.
    EXPECT_EQ(run("ObjectTemplate.setWingLift 3"), "Unknown object or method!");
    expectSteps({
        {"Sound.startEngines", "0"},
        {"Sound.startEngines 1", ""},
        {"Sound.startEngines", "1"},
    });
    EXPECT_TRUE(Engine::m_alwaysPlaySound);
}

TEST_F(VehicleCommandsTest, VectorsReadWithAnySeparatorAndMethodsTakeExactlyTheirArguments) {
    run("ObjectTemplate.create Spring wheel");
    auto* spring = static_cast<SpringTemplate*>(templates().getTemplate("wheel"));
    EXPECT_EQ(run("ObjectTemplate.setPositionalFixation 1/0/1"), "");
    EXPECT_EQ(spring->mPositionalFixation, Vec3(1, 0, 1));
    // Cleared so that the comma form has to write the value itself and cannot pass on what the
    // slash form left.
    spring->mPositionalFixation = Vec3();
    EXPECT_EQ(run("ObjectTemplate.setPositionalFixation 1,0,1"), "");
    EXPECT_EQ(spring->mPositionalFixation, Vec3(1, 0, 1));

    run("ObjectTemplate.create FloatingBundle buoy");
    auto* buoy = static_cast<FloatingBundleTemplate*>(templates().getTemplate("buoy"));
    // A missing argument must give some message, whose wording is left open here, and must not
    // touch the height.
    EXPECT_NE(run("ObjectTemplate.setWaterHeight"), "");
    EXPECT_EQ(buoy->mWaterHeight, 0.0f);
    EXPECT_EQ(run("ObjectTemplate.setWaterHeight 2.5"), "");
    EXPECT_EQ(buoy->mWaterHeight, 2.5f);
}

// An argument that does not read whole as its type refuses the line, and nothing changes.
TEST_F(VehicleCommandsTest, AnArgumentThatDoesNotReadIsRefused) {
    run("ObjectTemplate.create Engine motor");
    auto* engine = static_cast<EngineTemplate*>(templates().getTemplate("motor"));
    run("ObjectTemplate.create Spring wheel");
    auto* spring = static_cast<SpringTemplate*>(templates().getTemplate("wheel"));
    struct Case {
        const char* active;
        std::string line, message;
    };
    const Case cases[] = {
        {"motor", "ObjectTemplate.torque abc", "Wrong argument 1: \"abc\" does not read as float!"},
        {"motor", "ObjectTemplate.torque 12abc", "Wrong argument 1: \"12abc\" does not read as float!"},
        {"motor", "ObjectTemplate.numberOfGears 3x", "Wrong argument 1: \"3x\" does not read as int!"},
        {"motor", "ObjectTemplate.inverseHeatBar yes", "Wrong argument 1: \"yes\" does not read as bool!"},
        {"wheel", "ObjectTemplate.strength 12abc", "Wrong argument 1: \"12abc\" does not read as float!"},
        {"wheel", "ObjectTemplate.setAxisFixation 1/2", "Wrong argument 1: \"1/2\" does not read as Math::Vec3!"},
    };
    // Both templates exist at once and the wheel, created last, is active, so each case first
    // selects the one its command belongs to.
    for (const Case& c : cases) {
        run(std::string("ObjectTemplate.active ") + c.active);
        EXPECT_EQ(run(c.line), c.message) << c.line;
    }
    // These are the values the fresh templates started with. A reader that kept the leading digits
    // would show up here as a torque or strength of 12, or as 3 gears.
    EXPECT_EQ(engine->mTorque, 60.0f);
    EXPECT_EQ(engine->mNumberOfGears, 1);
    EXPECT_FALSE(engine->mInverseHeatBar);
    EXPECT_EQ(spring->mStrength, 1.0f);
    EXPECT_EQ(spring->mAxisFixation, Vec3(0, 1, 0));
}

// A wing without members gives an empty listing, not an error.
TEST_F(VehicleCommandsTest, AWingListsItsMembersNumbered) {
    run("ObjectTemplate.create Wing flap");
    EXPECT_EQ(run("ObjectTemplate.listTemplates"), "");
    run("ObjectTemplate.create SimpleObject aileron");
    run("ObjectTemplate.create SimpleObject rudder");
    // Creating the two members made them active in turn, so the wing has to be selected again
    // before it can take them.
    run("ObjectTemplate.active flap");
    run("ObjectTemplate.addTemplate aileron");
    run("ObjectTemplate.addTemplate rudder");
    const std::string listing = run("ObjectTemplate.listTemplates");
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // listing begins with member 0. The next check wants member 1 at the start of a later line.
    EXPECT_EQ(listing.rfind("0 ", 0), 0u) << listing;
    EXPECT_NE(listing.find("\n1 "), std::string::npos) << listing;
    EXPECT_NE(listing.find("aileron"), std::string::npos);
    EXPECT_NE(listing.find("rudder"), std::string::npos);
}

// One awkward value per setting, set on a fresh template, saved, reloaded and read back.
TEST_F(VehicleCommandsTest, EveryPartTemplatesSettingsReadBack) {
    // Each entry holds the lines to set, the command to read and the text expected. The name is
    // quoted because it contains a space, which must survive the save too. Six digits turn
    // 1234.5678 into 1234.57, and the constant c_ETTorpedo reads back as its number, 25.
    scripts.expectSettingsReadBack("ObjectTemplate.create Engine \"big motor\"",
        {
            {"ObjectTemplate.engineType c_ETTorpedo", "ObjectTemplate.engineType", "25"},
            {"ObjectTemplate.torque 1234.5678", "ObjectTemplate.torque", "1234.57"},
            {"ObjectTemplate.differential 0.001", "ObjectTemplate.differential", "0.001"},
            {"ObjectTemplate.numberOfGears 4", "ObjectTemplate.numberOfGears", "4"},
            {"ObjectTemplate.gearUp 0.95", "ObjectTemplate.gearUp", "0.95"},
            {"ObjectTemplate.gearDown 0", "ObjectTemplate.gearDown", "0"},
            {"ObjectTemplate.gearChangeTime 1234.5678", "ObjectTemplate.gearChangeTime", "1234.57"},
            {"ObjectTemplate.noPropellerEffectAtSpeed -3", "ObjectTemplate.noPropellerEffectAtSpeed", "-3"},
            {"ObjectTemplate.heatIncrement 0.5\nObjectTemplate.coolingFactor 1e-05", "ObjectTemplate.coolingFactor",
                "1e-05"},
            {"ObjectTemplate.heatIncrement 0.5\nObjectTemplate.inverseHeatBar 1", "ObjectTemplate.inverseHeatBar", "1"},
            {"ObjectTemplate.heatIncrement 0.5\nObjectTemplate.setHeatBarType b", "ObjectTemplate.getHeatBarType", "6"},
        });
    // Zero damping has to be written out like any other value: left out of the saved lines, it
    // would come back as the 0.5 a fresh spring has.
    scripts.expectSettingsReadBack("ObjectTemplate.create Spring \"front wheel\"",
        {
            {"ObjectTemplate.strength 1234.5678", "ObjectTemplate.strength", "1234.57"},
            {"ObjectTemplate.damping 0", "ObjectTemplate.damping", "0"},
        });
    // Six digits print a million as 1e+06, so the value is given in that form and has to be read
    // in it as well.
    scripts.expectSettingsReadBack("ObjectTemplate.create LandingGear \"nose gear\"",
        {
            {"ObjectTemplate.gearDownHeight 1234.5678", "ObjectTemplate.gearDownHeight", "1234.57"},
            {"ObjectTemplate.gearUpHeight -0.5", "ObjectTemplate.gearUpHeight", "-0.5"},
            {"ObjectTemplate.gearDownEngineInput 0", "ObjectTemplate.gearDownEngineInput", "0"},
            {"ObjectTemplate.gearUpEngineInput 1e+06", "ObjectTemplate.gearUpEngineInput", "1e+06"},
        });
}

// The settings without a read command: the written lines themselves read back, in their shortest exact
// form (six digits would lose 1234.5678).
TEST_F(VehicleCommandsTest, WriteOnlySettingsAreSavedExactly) {
    // A float cannot hold 1234.5678 exactly; the nearest one is about 1234.56775, and 1234.5677 is
    // its shortest exact spelling. In the same way 0.33333334 is the float nearest to a third.
    // Texts in this form can come back unchanged to the last digit.
    const std::string wing =
        "ObjectTemplate.create Wing \"left wing\"\n"
        "ObjectTemplate.setPitchOffset 1234.5677\n"
        "ObjectTemplate.setPositionOffset 0.1/1234.5677/-3e-05\n"
        "ObjectTemplate.setWingLift 0\n"
        "ObjectTemplate.setFlapLift 1234.5677\n"
        "ObjectTemplate.setRegulateToLift 4.91\n"
        "ObjectTemplate.setWingToRegulatorRatio 0.33333334\n";
    // The editor line belongs in the expected text although no test line asks for it, because a
    // spring is visible in the editor from its creation.
    const std::string spring =
        "ObjectTemplate.create Spring \"rear wheel\"\n"
        "ObjectTemplate.createVisibleInEditor 1\n"
        "ObjectTemplate.setPositionalFixation 1234.5677/0/1\n"
        "ObjectTemplate.setAxisFixation 0/1/2\n"
        "ObjectTemplate.setStrength 1234.5677\n"
        "ObjectTemplate.setDamping 0\n";
    const std::string buoy =
        "ObjectTemplate.create FloatingBundle \"bow float\"\n"
        "ObjectTemplate.setWaterHeight 1234.5677\n"
        "ObjectTemplate.setHullHeight 0.33333334\n"
        "ObjectTemplate.setFloatMaxLift 20\n"
        "ObjectTemplate.setFloatMinLift 0\n"
        "ObjectTemplate.setDragModifier -1\n";
    // The lookup name stands without the quotes that the script needs around it.
    for (const auto& [name, text] :
        {std::pair{"left wing", wing}, std::pair{"rear wheel", spring}, std::pair{"bow float", buoy}}) {
        // Starting from no templates, each text must create its template itself and cannot lean on
        // an earlier round.
        templates().deleteAll();
        expectScriptReadsBack(name, text);
    }
}

}  // namespace
}  // namespace tarvos::test
