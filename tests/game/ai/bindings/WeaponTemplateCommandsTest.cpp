// The weaponTemplate commands as the AI scripts run them in the running engine, on the module's weapon
// template manager: a new template's values, names taken and mistyped, each value written and read back, the
// strengths by strength word with the words outside the table refused, and the manager gone with AI.kill.
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"

#include "game/ai/templates/WeaponTemplateRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;

// Runs weaponTemplate command lines in a fresh engine for each test and compares the answers, in
// places also with the values held by the template itself. The commands for values and strengths
// act on the active template, so a create or an active has to come before them. They answer as
// unknown both when no template is active and when the manager is gone, while
// weaponTemplate.active tells these two states apart.
class WeaponTemplateCommandsTest : public ::testing::Test {
protected:
    // Asks for the manager at each call and keeps no pointer, because AI.kill and AI.reset change
    // which manager there is.
    WeaponTemplateImpl* weapon(const std::string& name) { return weaponTemplateManagerImpl()->getTemplate(name); }

    RunningEngine engine;
};

TEST_F(WeaponTemplateCommandsTest, ANewTemplateIsActiveWithItsDefaultsAndATakenNameLeavesNoneActive) {
    // The 2.5 marks the first Rifle: it still reads 2.5 after the refused second create, while the
    // new Pistol starts at 5. The name "rifle" finds nothing although WEAPONTEMPLATE.ACTIVE is
    // understood, so template names heed case and command words do not.
    engine.expectSteps({
        {"weaponTemplate.active", ""},
        {"weaponTemplate.burst", "Unknown object or method!"},
        {"weaponTemplate.create Rifle", "WeaponTemplate 'Rifle' successfully created"},
        {"weaponTemplate.active", "Rifle"},
        {"weaponTemplate.deviation", "5"},
        {"weaponTemplate.deviationCorrectionTime", "10"},
        {"weaponTemplate.drag", "0"},
        {"weaponTemplate.burst", "0"},
        {"weaponTemplate.exitVelocity", "0"},
        // Not set by creation: a new template reads "no input" until written.
        {"weaponTemplate.weaponActivate", "PINone"},
        {"weaponTemplate.weaponFire", "PINone"},
        {"weaponTemplate.deviation 2.5", ""},
        {"weaponTemplate.create Rifle", "Error: Template 'Rifle' already exists"},
        {"weaponTemplate.active", ""},
        {"weaponTemplate.burst", "Unknown object or method!"},
        {"weaponTemplate.getStrength CSTAir", "Unknown object or method!"},
        {"weaponTemplate.active rifle", ""},
        {"weaponTemplate.burst", "Unknown object or method!"},
        {"WEAPONTEMPLATE.ACTIVE Rifle", ""},
        {"weaponTemplate.getDeviation", "2.5"},
        {"weaponTemplate.create Pistol", "WeaponTemplate 'Pistol' successfully created"},
        {"weaponTemplate.deviation", "5"},
        {"weaponTemplate.create \"Light Mortar\"", "WeaponTemplate 'Light Mortar' successfully created"},
        {"weaponTemplate.active Pistol", ""},
        {"weaponTemplate.active \"Light Mortar\"", ""},
        {"weaponTemplate.active", "Light Mortar"},
    });
    EXPECT_EQ(weapon("Rifle")->getDeviation(), 2.5f);
    // 55 is the stored number that reads back as PINone; nothing has been written to Pistol.
    EXPECT_EQ(weapon("Pistol")->getWeaponActivate(), 55);
}

TEST_F(WeaponTemplateCommandsTest, EveryValueReadsBackWhatWasWritten) {
    // Written and read are separate columns because the text can change on the way: 1234567 fits a
    // float exactly but is printed with six significant digits, as 1.23457e+06.
    const struct {
        const char* command;
        const char* written;
        const char* read;
    } cases[] = {
        {"burst", "1", "1"},
        {"indirect", "1", "1"},
        {"healing", "1", "1"},
        {"useAimerOnly", "1", "1"},
        {"isThrown", "1", "1"},
        {"drag", "0.25", "0.25"},
        {"minRange", "-3", "-3"},  // stored unchanged, also below the maximum
        {"maxRange", "1234567", "1.23457e+06"},
        {"soundSphereRadius", "40", "40"},
        {"exitVelocity", "300.5", "300.5"},
        {"deviation", "0.1", "0.1"},
        {"deviationCorrectionTime", "0", "0"},
        {"weaponActivate", "PIAction", "PIAction"},
        {"weaponFire", "PIFire", "PIFire"},
    };
    // Every row below needs an active template, so the test ends here if there is none.
    ASSERT_EQ(engine.run("weaponTemplate.create Rifle"), "WeaponTemplate 'Rifle' successfully created");
    for (const auto& c : cases) {
        const std::string command = std::string("weaponTemplate.") + c.command;
        // An accepted write answers with empty text, so the value takes a second command without
        // an argument.
        EXPECT_EQ(engine.run(command + " " + c.written), "") << c.command;
        EXPECT_EQ(engine.run(command), c.read) << c.command;
    }
    // The last row of the table wrote PIFire, which is held as 8.
    EXPECT_EQ(weapon("Rifle")->getWeaponFire(), 8);
    // A word that names no player input stores -1, which has no word.
    EXPECT_EQ(engine.run("weaponTemplate.weaponFire Trigger"), "");
    // Empty text alone could mean several things here, so the stored -1 is checked as well. An
    // unknown input word is accepted and replaces the 8, unlike an unknown strength word, which is
    // refused.
    EXPECT_EQ(engine.run("weaponTemplate.weaponFire"), "");
    EXPECT_EQ(weapon("Rifle")->getWeaponFire(), -1);
}

TEST_F(WeaponTemplateCommandsTest, ArgumentsThatDoNotReadRefuseTheCommandAndKeepTheValue) {
    // Each kind of value is set first and read again after the refusals. A bool takes 1 but not
    // "true", and a number with letters after it is refused whole, not cut to 2. A bad second
    // argument also stops the command, so CSTAir keeps its 7.
    engine.expectSteps({
        {"weaponTemplate.create Rifle", "WeaponTemplate 'Rifle' successfully created"},
        {"weaponTemplate.burst 1", ""},
        {"weaponTemplate.burst true", "Wrong argument 1: \"true\" does not read as bool!"},
        {"weaponTemplate.burst", "1"},
        {"weaponTemplate.drag 0.5", ""},
        {"weaponTemplate.drag fast", "Wrong argument 1: \"fast\" does not read as float!"},
        {"weaponTemplate.drag 2m", "Wrong argument 1: \"2m\" does not read as float!"},
        {"weaponTemplate.drag", "0.5"},
        {"weaponTemplate.setStrength CSTAir 7", ""},
        {"weaponTemplate.setStrength CSTAir x", "Wrong argument 2: \"x\" does not read as int!"},
        {"weaponTemplate.getStrength CSTAir", "7"},
        {"weaponTemplate.drag 1 2", "Properties only takes one argument!"},
        {"weaponTemplate.create", "Too few arguments, the min no of arguments is 1!"},
    });
}

TEST_F(WeaponTemplateCommandsTest, StrengthsAreKeptPerStrengthWordAndWordsOutsideTheTableAreRefused) {
    // CSTAir, Air and 5 all name the same entry, so the 7 written under the first is read under
    // the others.
    engine.expectSteps({
        {"weaponTemplate.create Rifle", "WeaponTemplate 'Rifle' successfully created"},
        {"weaponTemplate.setStrength CSTAir 7", ""}, {"weaponTemplate.getStrength Air", "7"},
        {"weaponTemplate.getStrength 5", "7"},
        {"weaponTemplate.setStrength CSTInfantry -4", ""},  // no plausibility check
    });
    // Types 0 and 5 have been written; the four between them must still read 0.
    for (int type = 1; type < 5; ++type)
        EXPECT_EQ(engine.run("weaponTemplate.getStrength " + std::to_string(type)), "0") << type;
    EXPECT_EQ(engine.run("weaponTemplate.getStrength CSTInfantry"), "-4");

    // "All", the count word and unknown words give the type 6, one past the table.
    for (const char* word : {"All", "CSTNumberOfTypes", "Tanks"}) {
        // Covers both commands for the word, the write and the read, hence the two errors expected
        // below.
        DebugCapture capture;
        EXPECT_EQ(engine.run(std::string("weaponTemplate.setStrength ") + word + " 3"), "") << word;
        EXPECT_EQ(engine.run(std::string("weaponTemplate.getStrength ") + word), "") << word;
        ASSERT_EQ(capture.errors().size(), 2u) << word;
        EXPECT_NE(capture.errors()[0].find("weaponTemplate.setStrength"), std::string::npos) << capture.errors()[0];
    }
    const WeaponTemplateImpl* rifle = weapon("Rifle");
    // The values next to the refused index are unchanged: none of the three words wrote its 3 into
    // the first or the last entry.
    EXPECT_EQ(rifle->getStrength(0), -4);
    EXPECT_EQ(rifle->getStrength(5), 7);
    // Six entries are the types 0 to 5, which is why type 6 is refused.
    EXPECT_EQ(rifle->getStrengthCount(), 6);
}

TEST_F(WeaponTemplateCommandsTest, TheCommandsGoWithTheManagerAndResetStartsAnEmptyOne) {
    // After AI.kill active is unknown, and after AI.reset it answers with empty text: a manager
    // with no active template. Rifle can then be created again, so its name is no longer taken.
    engine.expectSteps({
        {"weaponTemplate.create Rifle", "WeaponTemplate 'Rifle' successfully created"},
        {"AI.kill", "AI shut down."},
        {"weaponTemplate.active", "Unknown object or method!"},
        {"weaponTemplate.create Rifle", "Unknown object or method!"},
        {"weaponTemplate.deviation", "Unknown object or method!"},
        {"AI.reset", "AI reseted."},
        {"weaponTemplate.active", ""},
        {"weaponTemplate.deviation", "Unknown object or method!"},
        {"weaponTemplate.create Rifle", "WeaponTemplate 'Rifle' successfully created"},
    });
}

}  // namespace
}  // namespace tarvos::test
