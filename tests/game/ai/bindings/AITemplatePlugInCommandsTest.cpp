// The AITemplatePlugIn commands of creation, cover, vehicle and strength as the AI scripts run them in the
// running engine: plug-ins made by type word and name and selected, each command found only while the
// active plug-in is of its kind, the fresh values and where each write lands, and the strength indexes and
// arguments the console refuses.
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"

#include "game/ai/templates/AITemplateCover.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/templates/AITemplateRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test::template_plugin_commands {
namespace {

using namespace quor::gw::ai;

// Checks plug-in commands from two sides: the replies to console lines, and the values in the
// plug-in that the registry returns by name. The commands work on the one active plug-in, whose
// kind decides which of them are found, so a test first creates or selects a plug-in and then
// writes. The direct lookups go by name instead, which lets a test fill several plug-ins in turn
// and check them all at the end. This is the reply for a command that is not found, as opposed to
// one that ran and returned nothing.
constexpr const char* kUnknown = "Unknown object or method!";

// A new engine for each test, so names such as legs and squad are free again every time.
class AITemplatePlugInCommandsTest : public ::testing::Test {
protected:
    // Null if the plug-in is of another kind than asked for. The tests dereference the result
    // unchecked, so the name and kind have to match an earlier create that succeeded.
    template <class Kind>
    Kind* plugIn(const std::string& name) {
        return dynamic_cast<Kind*>(aiTemplatePlugInManagerImpl()->getTemplatePlugIn(name));
    }

    RunningEngine engine;
};

// A create that fails, whether for its type word or for its name, leaves no plug-in active, and
// the steps after it must select one again. Names are taken across kinds: a Mobile can't be called
// wall while a Cover is. The old wall stays a Cover with its 0.4, so maxSpeed is not found on it.
TEST_F(AITemplatePlugInCommandsTest, APlugInIsMadeByTypeWordAndNameAndSelectedByName) {
    DebugCapture debug;
    // Selecting w2 after the refused create still leaves none active, which shows that nothing was
    // registered under that name. The last two lines fail on the number of arguments alone.
    engine.expectSteps({
        {"AITemplatePlugIn.active", ""},
        {"AITemplatePlugIn.coverValue", kUnknown},
        {"AITemplatePlugIn.create Cover wall", "AITemplatePlugIn 'wall' successfully created"},
        {"AITemplatePlugIn.active", "wall"},
        {"AITemplatePlugIn.coverValue", "1"},
        {"AITemplatePlugIn.transparency", "0"},
        {"AITemplatePlugIn.coverValue 0.4", ""},
        {"AITemplatePlugIn.transparency 0.125", ""},
        {"AITemplatePlugIn.coverValue", "0.4"},
        {"AITemplatePlugIn.transparency", "0.125"},
        // Type words compare with their case.
        {"AITemplatePlugIn.create cover w2", "TemplatePlugIn type 'cover' doesn't exist"},
        {"AITemplatePlugIn.active", ""},
        {"AITemplatePlugIn.coverValue", kUnknown},
        {"AITemplatePlugIn.active w2", ""},
        {"AITemplatePlugIn.active", ""},
        {"AITemplatePlugIn.create Mobile wall", "Error: TemplatePlugIn 'wall' already exists"},
        {"AITemplatePlugIn.active", ""},
        {"AITemplatePlugIn.active wall", ""},
        {"AITemplatePlugIn.coverValue", "0.4"},
        {"AITemplatePlugIn.maxSpeed", kUnknown},
        {"AITemplatePlugIn.active Wall", ""},
        {"AITemplatePlugIn.transparency", kUnknown},
        {"AITemplatePlugIn.create Cover", "Too few arguments, the min no of arguments is 2!"},
        {"AITemplatePlugIn.create Cover a b", "Too many arguments, the max no of arguments is 2!"},
    });
    // Just one entry: the unknown type word is answered to the script but not reported as a debug
    // error, while the taken name is both.
    EXPECT_EQ(debug.errors(), (std::vector<std::string>{"TemplatePlugIn 'wall' already exists"}));
}

// Which commands each kind's plug-in makes found: the kind's own, and for the 3d control info the control
// info's as well.
TEST_F(AITemplatePlugInCommandsTest, EachCommandIsFoundOnlyWhileThePlugInOfItsKindIsActive) {
    // One command for each kind, in the order of the first seven cases. The anti-aircraft one
    // carries an argument as it is a setter; the others are plain reads. A new probe needs a
    // further letter in every row and a higher bound in the loop below.
    const char* probes[] = {"coverValue", "getStrType", "maxSpeed", "equipmentType", "setIsAntiAircraft 1",
        "throttleSensitivity", "maxClimbAngle"};
    // The last row runs after the 3d control info has been active, so it also shows that commands
    // once found are lost again when nothing is selected.
    const struct {
        const char* type;   // nullptr: none active
        const char* found;  // one letter per probe: y found, n not
    } cases[] = {
        {"Cover", "ynnnnnn"},
        {"Physical", "nynnnnn"},
        {"Mobile", "nnynnnn"},
        {"Unit", "nnnynnn"},
        {"Armament", "nnnnynn"},
        {"ControlInfo", "nnnnnyn"},
        {"ControlInfo3d", "nnnnnyy"},
        {nullptr, "nnnnnnn"},
    };
    // Numbers the names p0 to p6, so no create meets a taken one; the row without a type uses
    // none.
    int made = 0;
    for (const auto& c : cases) {
        const std::string line = c.type
                                     ? "AITemplatePlugIn.create " + std::string(c.type) + " p" + std::to_string(made++)
                                     : std::string("AITemplatePlugIn.active none");
        // The reply is not checked here, but a failed create would leave none active and the row's
        // y would then fail.
        engine.run(line);
        // Any reply other than the not-found one counts as found, be it a value or the empty
        // answer to a write.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(engine.run("AITemplatePlugIn." + std::string(probes[i])) != kUnknown, c.found[i] == 'y')
                << line << ": " << probes[i];
    }
}

// Defaults that a command can read are checked through the console, the limits of sound and
// hearing in the settings.
TEST_F(AITemplatePlugInCommandsTest, FreshPlugInsHoldTheirKindsDefaults) {
    engine.expectSteps({
        {"AITemplatePlugIn.create Mobile legs", "AITemplatePlugIn 'legs' successfully created"},
        {"AITemplatePlugIn.vehicleNumber", "-1"},
        {"AITemplatePlugIn.maxSpeed", "0"},
        {"AITemplatePlugIn.lodHeight", "0.75"},
        {"AITemplatePlugIn.turnRadius", "0"},
        {"AITemplatePlugIn.coverSearchRadius", "0"},
        {"AITemplatePlugIn.avoidCollisionLookAhead", "5"},
        {"AITemplatePlugIn.isTurnable", "0"},
        {"AITemplatePlugIn.create Unit squad", "AITemplatePlugIn 'squad' successfully created"},
        {"AITemplatePlugIn.equipmentType", "777"},
        {"AITemplatePlugIn.selectKey", "PIMenuSelect1"},
        {"AITemplatePlugIn.create Physical body", "AITemplatePlugIn 'body' successfully created"},
        {"AITemplatePlugIn.getStrType", "0"},
    });
    // Two more plug-ins have been made since, so legs is no longer active; the lookup by name
    // reaches it all the same.
    const MobileSettings& legs = plugIn<AITemplateMobile>("legs")->settings();
    EXPECT_EQ(legs.soundSphereRadiusMin, 10.0f);
    EXPECT_EQ(legs.soundSphereRadiusMax, 100.0f);
    EXPECT_EQ(legs.hearingProbabilityMin, 0.01f);
    EXPECT_EQ(legs.hearingProbabilityMax, 0.1f);
}

// Values within a plug-in differ from each other and from the defaults, so a command bound to the
// wrong field shows up either as a wrong number or as a default left standing.
TEST_F(AITemplatePlugInCommandsTest, EachWriteLandsInItsOwnValue) {
    // The three unit flags are spread over two plug-ins, two set on squad and the third on crew,
    // because flags that were all true on one unit could not reveal a swap. The strength type is
    // written twice, 2 and then 6, so the second word must replace the first.
    engine.expectSteps({
        {"AITemplatePlugIn.create Mobile legs", "AITemplatePlugIn 'legs' successfully created"},
        {"AITemplatePlugIn.vehicleNumber 3", ""},
        {"AITemplatePlugIn.maxSpeed 12.5", ""},
        {"AITemplatePlugIn.lodHeight 1.5", ""},
        {"AITemplatePlugIn.turnRadius 7", ""},
        {"AITemplatePlugIn.coverSearchRadius 20", ""},
        {"AITemplatePlugIn.avoidCollisionLookAhead 9", ""},
        {"AITemplatePlugIn.isTurnable 1", ""},
        {"AITemplatePlugIn.setSoundSphereRadius 20 200", ""},
        {"AITemplatePlugIn.setHearingProbability 0.2 0.9", ""},
        {"AITemplatePlugIn.maxSpeed", "12.5"},
        {"AITemplatePlugIn.isTurnable", "1"},
        {"AITemplatePlugIn.create Unit squad", "AITemplatePlugIn 'squad' successfully created"},
        {"AITemplatePlugIn.equipmentType 4", ""},
        {"AITemplatePlugIn.setUseNoPathfindingToGetToObject 1", ""},
        {"AITemplatePlugIn.setAlwaysTargetSoldier 1", ""},
        {"AITemplatePlugIn.equipmentType", "4"},
        {"AITemplatePlugIn.selectKey PIFire", ""},
        {"AITemplatePlugIn.selectKey", "PIFire"},
        {"AITemplatePlugIn.create Unit crew", "AITemplatePlugIn 'crew' successfully created"},
        {"AITemplatePlugIn.setHasExposedSoldier 1", ""},
        // A word of another case names no input: -1, which has no word.
        {"AITemplatePlugIn.selectKey pifire", ""},
        {"AITemplatePlugIn.selectKey", ""},
        {"AITemplatePlugIn.create Physical body", "AITemplatePlugIn 'body' successfully created"},
        {"AITemplatePlugIn.setStrType CSTHeavyArmour", ""},
        {"AITemplatePlugIn.getStrType", "2"},
        {"AITemplatePlugIn.setStrType Tank", ""},
        {"AITemplatePlugIn.getStrType", "6"},
        {"AITemplatePlugIn.create Armament guns", "AITemplatePlugIn 'guns' successfully created"},
        {"AITemplatePlugIn.setIsAntiAircraft 1", ""},
    });
    // A reference into the plug-in itself, so these are the stored values and not the console's
    // text.
    const MobileSettings& legs = plugIn<AITemplateMobile>("legs")->settings();
    EXPECT_EQ(legs.vehicleNumber, 3);
    EXPECT_EQ(legs.maxSpeed, 12.5f);
    EXPECT_EQ(legs.lodHeight, 1.5f);
    EXPECT_EQ(legs.turnRadius, 7.0f);
    EXPECT_EQ(legs.coverSearchRadius, 20.0f);
    EXPECT_EQ(legs.avoidCollisionLookAhead, 9.0f);
    EXPECT_TRUE(legs.isTurnable);
    // Each of the two pair commands writes the minimum first and the maximum second.
    EXPECT_EQ(legs.soundSphereRadiusMin, 20.0f);
    EXPECT_EQ(legs.soundSphereRadiusMax, 200.0f);
    EXPECT_EQ(legs.hearingProbabilityMin, 0.2f);
    EXPECT_EQ(legs.hearingProbabilityMax, 0.9f);
    const AITemplateUnit* squad = plugIn<AITemplateUnit>("squad");
    EXPECT_EQ(squad->getEquipmentType(), 4);
    EXPECT_TRUE(squad->getUseNoPathfindingToGetToObject());
    // The flag that squad was not given; with the two around it true, a setter that landed here
    // would be seen.
    EXPECT_FALSE(squad->getHasExposedSoldier());
    EXPECT_TRUE(squad->getAlwaysTargetSoldier());
    EXPECT_EQ(squad->getSelectKey(), quor::tal2::io::PIFire);
    const AITemplateUnit* crew = plugIn<AITemplateUnit>("crew");
    EXPECT_TRUE(crew->getHasExposedSoldier());
    // The reverse of squad: here only the exposed soldier was set.
    EXPECT_FALSE(crew->getAlwaysTargetSoldier());
    // The unknown word did not leave the fresh key in place but stored -1, and that is why the
    // read gave an empty reply.
    EXPECT_EQ(crew->getSelectKey(), -1);
    EXPECT_TRUE(plugIn<AITemplateArmament>("guns")->isAntiAircraft());
}

// The unit's tables are as long as the settings' counts (6 battle, 2 strategic); nothing past them is
// written, and the script hears of it.
TEST_F(AITemplatePlugInCommandsTest, StrengthIndexesOutsideTheUnitsTablesAreRefused) {
    // Writes to the first and last battle index and to the last strategic one, the edges that must
    // still be accepted.
    engine.expectSteps({
        {"AITemplatePlugIn.create Unit squad", "AITemplatePlugIn 'squad' successfully created"},
        {"AITemplatePlugIn.setBattleStrength 0 11", ""},
        {"AITemplatePlugIn.setBattleStrength 5 40", ""},
        {"AITemplatePlugIn.setStrategicStrength 1 7", ""},
    });
    const AITemplateUnit* squad = plugIn<AITemplateUnit>("squad");
    // The counts are asserted because the refused indexes 6 and 2 are one past the end only for
    // these lengths, and because the loop at the end reads battle indexes 0 to 5.
    ASSERT_EQ(squad->getNBattleStrengths(), 6);
    ASSERT_EQ(squad->getNStrategicStrengths(), 2);
    // For both tables, the index just past the end and the one just before the start.
    const char* refused[] = {"AITemplatePlugIn.setBattleStrength 6 1", "AITemplatePlugIn.setBattleStrength -1 1",
        "AITemplatePlugIn.setStrategicStrength 2 1", "AITemplatePlugIn.setStrategicStrength -1 1"};
    for (const char* line : refused) {
        // Made anew in each pass, so the count of one error belongs to that line alone.
        DebugCapture debug;
        // The reply is as empty as that of a good write; the refusal shows only in the debug
        // error.
        EXPECT_EQ(engine.run(line), "") << line;
        EXPECT_EQ(debug.errors().size(), 1u) << line;
    }
    // These fail earlier, on reading or counting the arguments, and the reply says so. 2.5 is
    // refused as an int and not cut to 2.
    engine.expectSteps({
        {"AITemplatePlugIn.setBattleStrength x 1", "Wrong argument 1: \"x\" does not read as int!"},
        {"AITemplatePlugIn.setBattleStrength 1 2.5", "Wrong argument 2: \"2.5\" does not read as int!"},
        {"AITemplatePlugIn.setStrategicStrength 0", "Too few arguments, the min no of arguments is 2!"},
    });
    // Just the two good writes, 11 at index 0 and 40 at index 5. The refused lines carried the
    // value 1, so a stray write inside the table would break a zero or one of these.
    const int battle[] = {11, 0, 0, 0, 0, 40};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(squad->getBattleStrength(i), battle[i]) << i;
    EXPECT_EQ(squad->getStrategicStrength(0), 0);
    EXPECT_EQ(squad->getStrategicStrength(1), 7);
}

// maxSpeed is first set to 12 so that keeping the value can be told from falling back to the
// default 0.
TEST_F(AITemplatePlugInCommandsTest, ArgumentsThatDoNotReadAreRefusedAndTheValueKept) {
    engine.expectSteps({
        {"AITemplatePlugIn.create Mobile legs", "AITemplatePlugIn 'legs' successfully created"},
        {"AITemplatePlugIn.maxSpeed 12", ""},
        {"AITemplatePlugIn.maxSpeed fast", "Wrong argument 1: \"fast\" does not read as float!"},
        {"AITemplatePlugIn.vehicleNumber 2x", "Wrong argument 1: \"2x\" does not read as int!"},
        {"AITemplatePlugIn.isTurnable yes", "Wrong argument 1: \"yes\" does not read as bool!"},
        {"AITemplatePlugIn.setSoundSphereRadius 20 far", "Wrong argument 2: \"far\" does not read as float!"},
        {"AITemplatePlugIn.maxSpeed", "12"},
        {"AITemplatePlugIn.vehicleNumber", "-1"},
        {"AITemplatePlugIn.isTurnable", "0"},
        {"AITemplatePlugIn.maxSpeed 1 2", "Properties only takes one argument!"},
    });
    // The line "20 far" had a good first argument, yet the minimum is still the default 10: no
    // argument is applied unless all of them read.
    EXPECT_EQ(plugIn<AITemplateMobile>("legs")->settings().soundSphereRadiusMin, 10.0f);
}

}  // namespace
}  // namespace tarvos::test::template_plugin_commands
