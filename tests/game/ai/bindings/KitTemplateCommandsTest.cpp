// The kitTemplate commands as the AI scripts run them in the running engine, on the module's kit template
// manager: a new kit's values, a kit word that names no kit and a taken name (both leave no kit active), the
// strategic and battle strengths with the indexes outside their tables refused, and the sides' flags.
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"

#include "game/ai/templates/KitTemplateRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;

// Each test sends command lines to its own running engine through expectSteps, as pairs of command
// and expected answer, and in places also reads the stored kits straight from the module's
// manager. The order of the steps matters: a successful create makes the new kit active, and the
// strength, flag and type commands act on whichever kit is active then. A refused create, or an
// active with a name that matches nothing, leaves no kit active, and those commands then answer as
// unknown.
class KitTemplateCommandsTest : public ::testing::Test {
protected:
    // Dereferences the manager unchecked, so call it only while the module has one, not between
    // AI.kill and AI.reset.
    KitTemplateRegistry& kits() { return *kitTemplateManagerImpl(); }

    RunningEngine engine;
};

TEST_F(KitTemplateCommandsTest, ANewKitIsActiveAndFiledUnderItsType) {
    // The first query runs before any create, so there is no active kit to ask. A kit word is
    // taken with or without its prefix (Medic, KTScout), and getType answers with the prefixed
    // form. The refused "yes" leaves the stored 0 in place.
    engine.expectSteps({
        {"kitTemplate.getType", "Unknown object or method!"},
        {"kitTemplate.create K Medic", "KitTemplate 'K' successfully created"},
        {"kitTemplate.active", "K"},
        {"kitTemplate.getType", "KTMedic"},
        {"kitTemplate.allowedAllied", "1"},
        {"kitTemplate.allowedAxis", "1"},
        {"kitTemplate.getStrategicStrength 0", "0"},
        {"kitTemplate.getBattleStrength CSTAir", "0"},
        {"kitTemplate.allowedAxis 0", ""},
        {"kitTemplate.allowedAxis", "0"},
        {"kitTemplate.allowedAxis yes", "Wrong argument 1: \"yes\" does not read as bool!"},
        {"kitTemplate.allowedAxis", "0"},
        {"kitTemplate.create \"Field Kit\" KTScout", "KitTemplate 'Field Kit' successfully created"},
        {"kitTemplate.getType", "KTScout"},
        {"kitTemplate.active", "Field Kit"},
    });
    // The look-ups by type and by name must give the same object. Field Kit is the active one by
    // now, so K's flag is read from the stored kit and not by a command.
    EXPECT_EQ(kits().getTemplate(quor::gw::KTMedic), kits().getTemplate("K"));
    EXPECT_FALSE(kits().getTemplate("K")->getAllowedAxis());
}

TEST_F(KitTemplateCommandsTest, AKitWordThatNamesNoKitAndATakenNameLeaveNoKitActive) {
    // The 40 marks K: had the 5 after the failed create reached it, the later read would give 5.
    // The name "k" matches nothing, so kit names heed case, and asking for it also drops the
    // active kit.
    engine.expectSteps({
        {"kitTemplate.create K Medic", "KitTemplate 'K' successfully created"},
        {"kitTemplate.setStrategicStrength 1 40", ""},
        // The lines after a mistyped kit word fail instead of rewriting K.
        {"kitTemplate.create K2 Foo", "Error: Template 'K2' is of type 'KTNoKit'"},
        {"kitTemplate.active", ""},
        {"kitTemplate.setStrategicStrength 1 5", "Unknown object or method!"},
        {"kitTemplate.create K2 KTNoKit", "Error: Template 'K2' is of type 'KTNoKit'"},
        {"kitTemplate.active K", ""},
        {"kitTemplate.getStrategicStrength 1", "40"},
        {"kitTemplate.create K Scout", "Error: Template 'K' already exists"},
        {"kitTemplate.active", ""},
        {"kitTemplate.getType", "Unknown object or method!"},
        {"kitTemplate.active k", ""},
        {"kitTemplate.getType", "Unknown object or method!"},
        {"kitTemplate.active K", ""},
        {"kitTemplate.getType", "KTMedic"},
        {"kitTemplate.create K3", "Too few arguments, the min no of arguments is 2!"},
    });
    // The refused creates leave nothing behind: there is no K2, and no kit is filed under Scout
    // although the second create of K asked for that type.
    EXPECT_EQ(kits().getTemplate("K2"), nullptr);
    EXPECT_EQ(kits().getTemplate(quor::gw::KTScout), nullptr);
}

TEST_F(KitTemplateCommandsTest, StrengthsAreKeptPerIndexAndIndexesOutsideTheTablesAreRefused) {
    // A battle index may be a word or a number: 9 is written under CSTHeavyArmour and read back
    // under 2. "1x" and "4.5" already fail as arguments and get an answer in text.
    engine.expectSteps({
        {"kitTemplate.create K Medic", "KitTemplate 'K' successfully created"},
        {"kitTemplate.setStrategicStrength 1 40", ""},
        {"kitTemplate.getStrategicStrength 1", "40"},
        {"kitTemplate.getStrategicStrength 0", "0"},
        {"kitTemplate.setBattleStrength CSTHeavyArmour 9", ""},
        {"kitTemplate.getBattleStrength 2", "9"},
        {"kitTemplate.getBattleStrength CSTLightArmour", "0"},
        {"kitTemplate.setStrategicStrength 1x 4", "Wrong argument 1: \"1x\" does not read as int!"},
        {"kitTemplate.setBattleStrength CSTAir 4.5", "Wrong argument 2: \"4.5\" does not read as int!"},
    });
    // These arguments do read, so it is the index that gets them refused, with an empty answer and
    // a debug error. The strategic table takes 0 and 1, which makes 2 and -1 the nearest misses on
    // either side.
    const char* refused[] = {
        "kitTemplate.setStrategicStrength 2 1",
        "kitTemplate.setStrategicStrength -1 1",
        "kitTemplate.getStrategicStrength 2",
        "kitTemplate.getStrategicStrength -2147483648",
        "kitTemplate.setBattleStrength All 3",
        "kitTemplate.setBattleStrength CSTNumberOfTypes 3",
        "kitTemplate.setBattleStrength Tanks 3",
        "kitTemplate.getBattleStrength All",
    };
    for (const char* line : refused) {
        // Made anew for each line, so that the one error expected below belongs to this line
        // alone.
        DebugCapture capture;
        EXPECT_EQ(engine.run(line), "") << line;
        // An assertion that ends the test, because the check below reads the first error.
        ASSERT_EQ(capture.errors().size(), 1u) << line;
        // Takes the characters before the first space, so "kitTemplate.getBattleStrength All"
        // gives "kitTemplate.getBattleStrength", which the error has to contain.
        const std::string command(line, std::string(line).find(' '));
        EXPECT_NE(capture.errors()[0].find(command), std::string::npos) << capture.errors()[0];
    }
    // After all the refused writes the tables hold just the accepted ones, 40 at strategic index 1
    // and 9 at battle index 2.
    const KitTemplate& kit = *kits().getTemplate("K");
    EXPECT_EQ(kit.getStrategicStrength(0), 0);
    EXPECT_EQ(kit.getStrategicStrength(1), 40);
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(kit.getBattleStrength(type), type == 2 ? 9 : 0) << type;
}

TEST_F(KitTemplateCommandsTest, TheCommandsGoWithTheManager) {
    // Without the manager even active is unknown, while with a manager and no active kit it
    // answers with empty text. The last create succeeds instead of finding K taken, so the kit
    // from before AI.kill is gone.
    engine.expectSteps({
        {"kitTemplate.create K Medic", "KitTemplate 'K' successfully created"},
        {"AI.kill", "AI shut down."},
        {"kitTemplate.create K Medic", "Unknown object or method!"},
        {"kitTemplate.active", "Unknown object or method!"},
        {"AI.reset", "AI reseted."},
        {"kitTemplate.active", ""},
        {"kitTemplate.create K Medic", "KitTemplate 'K' successfully created"},
    });
}

}  // namespace
}  // namespace tarvos::test
