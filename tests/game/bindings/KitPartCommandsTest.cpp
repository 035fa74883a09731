// The commands of kit part and active kit part templates on the running engine's console: what they read
// and store (per-second values kept per tick), how they refuse, which template kinds they reach, the
// lines the templates write, and that every setting survives a save and a reload.
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/kit/ActiveKitPart.h"

#include <gtest/gtest.h>

#include <map>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Runs the kit part and active kit part commands on a live console and compares three views of
// each setting: what the console reads back, what the template stores and what its script says.
// The views differ on purpose. Rates are typed per second but stored per tick, a burst frequency
// is stored as a period, and flags typed as numbers are written as words. Active kit parts take
// every kit part command tried here, but not the other way round. Templates are fetched by name,
// so a test can look at one after creating others.
class KitPartCommandsTest : public ::testing::Test {
protected:
    std::string run(const std::string& line) { return engine.run(line); }
    // Gives null when the template of that name is not an active kit part, so the tests assert the
    // result before using it.
    static ActiveKitPartTemplate* pack(const std::string& name) {
        return dynamic_cast<ActiveKitPartTemplate*>(objectTemplateManager->getTemplate(name));
    }
    // Also finds active kit parts, which derive from this type; the bone comparison below relies
    // on that.
    static KitPartTemplate* part(const std::string& name) {
        return dynamic_cast<KitPartTemplate*>(objectTemplateManager->getTemplate(name));
    }

    RunningEngine engine;
    ScriptReadBack scripts{engine.disk()};
};

TEST_F(KitPartCommandsTest, RatesAreGivenPerSecondAndKeptPerTick) {
    ASSERT_TRUE(engine.started());
    // An accepted create answers with the new template's name, unlike a setting, which answers
    // with empty text.
    EXPECT_EQ(run("ObjectTemplate.create ActiveKitPart pack"), "pack");
    // burstFrequency reads as inf on a new template because the stored value is a period: with a
    // period of 0, one divided by it is infinite. The other lines check that the conversion to the
    // stored form and back returns the number that was typed.
    engine.expectSteps({
        {"ObjectTemplate.damping", "1"},
        {"ObjectTemplate.burstFrequency", "inf"},
        {"ObjectTemplate.activeHeatIncrement 0.6", ""},
        {"ObjectTemplate.activeHeatIncrement", "0.6"},
        {"ObjectTemplate.passiveHeatIncrement 3", ""},
        {"ObjectTemplate.passiveHeatIncrement", "3"},
        {"ObjectTemplate.coolingFactor 1.5", ""},
        {"ObjectTemplate.coolingFactor", "1.5"},
        {"ObjectTemplate.burstFrequency 4", ""},
        {"ObjectTemplate.burstFrequency", "4"},
        {"ObjectTemplate.activeEffectPersistance 2", ""},
        {"ObjectTemplate.activeEffectPersistance", "2"},
        {"ObjectTemplate.burstTime 0.75", ""},
        {"ObjectTemplate.burstTime", "0.75"},
    });
    ActiveKitPartTemplate* t = pack("pack");
    ASSERT_NE(t, nullptr);
    // A second counts as 30 ticks, so a rate is divided by 30: 0.6 becomes 0.02, 3 becomes 0.1 and
    // 1.5 becomes 0.05. The comparisons allow for rounding, as these quotients are not exact in
    // binary.
    EXPECT_FLOAT_EQ(t->activeSettings().activeHeatIncrement, 0.02f);
    EXPECT_FLOAT_EQ(t->activeSettings().passiveHeatIncrement, 0.1f);
    EXPECT_FLOAT_EQ(t->activeSettings().coolingFactor, 0.05f);
    // A frequency of 4 is kept as 1 / 4 = 0.25, a period in seconds that is not turned into ticks.
    EXPECT_FLOAT_EQ(t->activeSettings().burstPeriod, 0.25f);
    // A duration converts the opposite way to a rate: 2 seconds times 30 gives 60 ticks.
    EXPECT_FLOAT_EQ(t->activeSettings().activeEffectPersistance, 60.0f);
    // A frequency of 0 is an endless pause, read back as 0.
    EXPECT_EQ(run("ObjectTemplate.burstFrequency 0"), "");
    // Dividing by 0 stores an infinite period, and one divided by infinity gives 0 again, so the
    // value survives the conversion both ways.
    EXPECT_EQ(run("ObjectTemplate.burstFrequency"), "0");
}

TEST_F(KitPartCommandsTest, MasksAccumulateKnownFlagsAndRefuseOthers) {
    run("ObjectTemplate.create ActiveKitPart pack");
    // Flag words work with or without the leading Is, but "isJumping" fails on its small first
    // letter. Input words are stricter about the prefix: PIFire is known, and plain Fire is not.
    engine.expectSteps({
        {"ObjectTemplate.addToPossitiveMask Crouching", ""},
        {"ObjectTemplate.addToPossitiveMask IsLying", ""},
        // The refused word adds nothing, not even the previous call's flag.
        {"ObjectTemplate.addToPossitiveMask Sitting",
            "Wrong argument 1: \"Sitting\" does not read as GWSoldierTemplate::AsmFlags!"},
        {"ObjectTemplate.addToNegativeMask 7", ""},
        {"ObjectTemplate.addToNegativeMask isJumping",
            "Wrong argument 1: \"isJumping\" does not read as GWSoldierTemplate::AsmFlags!"},
        {"ObjectTemplate.setTrigger PIFire", ""},
        {"ObjectTemplate.setActivater Fire", ""},
    });
    ActiveKitPartTemplate* t = pack("pack");
    ASSERT_NE(t, nullptr);
    // 96 is 0x20 + 0x40, one bit for each accepted word. Each call adds to the mask instead of
    // replacing it.
    EXPECT_EQ(t->activeSettings().positiveMask, 96u);
    // A number names a bit position and not a mask value: 7 sets 1 << 7, which is 0x80. The
    // refused word after it left the mask as it was.
    EXPECT_EQ(t->activeSettings().negativeMask, 0x80u);
    EXPECT_EQ(t->activeSettings().trigger, io::PIFire);
    // An unknown input word gives no input (never pressed), not a refusal.
    EXPECT_EQ(t->activeSettings().activater, static_cast<io::PlayerInputMap>(-1));
}

TEST_F(KitPartCommandsTest, OverrideNamesEmptyClearsAHalfOfAPair) {
    run("ObjectTemplate.create ActiveKitPart pack");
    // The lying pair is filled first, so the later "empty Empty" has something to clear, and it
    // shows that the word counts in either case. The last line is refused for its missing second
    // name and must not bring Lb_JetLie back.
    engine.expectSteps({
        {"ObjectTemplate.setDefaultAnims Empty run", ""},
        {"ObjectTemplate.setLyingAnims Lb_JetLie Ub_JetLie", ""},
        {"ObjectTemplate.setLyingAnims empty Empty", ""},
        {"ObjectTemplate.setLyingFallbackAnimOverride Empty", ""},
        {"ObjectTemplate.setLyingAnims Lb_JetLie", "Too few arguments, the min no of arguments is 2!"},
    });
    ActiveKitPartTemplate* t = pack("pack");
    ASSERT_NE(t, nullptr);
    // setDefaultAnims fills the Standing pair. Only the half given as Empty is blank; the other
    // keeps its name.
    EXPECT_EQ(t->getAnims(ActiveKitPartTemplate::Standing).lower, "");
    EXPECT_EQ(t->getAnims(ActiveKitPartTemplate::Standing).upper, "run");
    EXPECT_EQ(t->getAnims(ActiveKitPartTemplate::Lying).lower, "");
    EXPECT_EQ(t->getAnims(ActiveKitPartTemplate::Lying).upper, "");
    // Fall-back names are kept as given.
    EXPECT_EQ(t->getFallbackAnimOverride(ActiveKitPartTemplate::Lying), "Empty");
}

TEST_F(KitPartCommandsTest, KitPartCommandsReachActiveKitPartsButNotTheReverse) {
    run("ObjectTemplate.create KitPart helmet");
    // Both setTeamGeometry lines are accepted, though they name the same team. The last two
    // commands belong to active kit parts and are unknown here, whether reading or setting.
    engine.expectSteps({
        {"ObjectTemplate.boneName", ""},
        {"ObjectTemplate.copyLinksCount", "0"},
        {"ObjectTemplate.boneName Kit_Helmet", ""},
        {"ObjectTemplate.boneName", "Kit_Helmet"},
        {"ObjectTemplate.setTeamGeometry 1 helmet_blue", ""},
        {"ObjectTemplate.setTeamGeometry 1 helmet_red", ""},
        {"ObjectTemplate.burstTime", "Unknown object or method!"},
        {"ObjectTemplate.damping 0.5", "Unknown object or method!"},
    });
    // The first geometry given for a team stays, and a later one is ignored without a message.
    EXPECT_EQ(part("helmet")->kitPartSettings().teamGeometry.at(1), "helmet_blue");
    run("ObjectTemplate.create ActiveKitPart pack");
    // Bone names match regardless of case and keep the spelling seen first, so KIT_HELMET reads
    // back as Kit_Helmet. This depends on the helmet having been set up earlier in the test.
    engine.expectSteps({
        {"ObjectTemplate.boneName KIT_HELMET", ""},
        {"ObjectTemplate.boneName", "Kit_Helmet"},
        {"ObjectTemplate.copyLinksCount 3", ""},
        {"ObjectTemplate.copyLinksCount", "3"},
        {"ObjectTemplate.burstTime", "0"},
    });
    // Both templates hold the same index, so the two spellings stand for one bone and not two.
    EXPECT_EQ(part("pack")->getBoneNameIndex(), part("helmet")->getBoneNameIndex());
    // An obstacle is no kit part, so even the shared commands are unknown to it.
    run("ObjectTemplate.create Obstacle wire");
    EXPECT_EQ(run("ObjectTemplate.boneName"), "Unknown object or method!");
}

TEST_F(KitPartCommandsTest, TemplatesWriteEveryChangedSetting) {
    scripts.expectScriptReadsBack("helmet", "ObjectTemplate.create KitPart helmet\n");
    // Team 0 is an ordinary key and gets its own line. The teams are kept in a map, so they are
    // written in ascending order.
    scripts.expectScriptReadsBack("helmet",
        "ObjectTemplate.create KitPart helmet\n"
        "ObjectTemplate.boneName Kit_Helmet\n"
        "ObjectTemplate.copyLinksCount 2\n"
        "ObjectTemplate.setTeamGeometry 0 helmet_grey\n"
        "ObjectTemplate.setTeamGeometry 2 \"helmet red\"\n");
    scripts.expectScriptReadsBack("pack", "ObjectTemplate.create ActiveKitPart pack\n");
    // Each flag in a mask gets a line of its own. Rates are turned back to per second before
    // writing, so the stored 0.02 has to come out as 0.6 again. For each posture the fall-back
    // name comes before the pair, a cleared half is written as Empty, and a posture with nothing
    // set is skipped. In a fall-back line, Empty is the literal name.
    scripts.expectScriptReadsBack("pack",
        "ObjectTemplate.create ActiveKitPart pack\n"
        "ObjectTemplate.boneName Kit_Back\n"
        "ObjectTemplate.setActiveAcceleration 0/25/1234.5677\n"
        "ObjectTemplate.setPassiveAcceleration 0/-9.5/0\n"
        "ObjectTemplate.setTrigger PIFire\n"
        "ObjectTemplate.setActivater PIAction\n"
        "ObjectTemplate.addToPossitiveMask IsCrouching\n"
        "ObjectTemplate.addToPossitiveMask IsJumping\n"
        "ObjectTemplate.addToNegativeMask HideWeapon\n"
        "ObjectTemplate.addToNegativeMask IsSwimming\n"
        "ObjectTemplate.overrideAirMovementInhibitations 1\n"
        "ObjectTemplate.burstTime 0.5\n"
        "ObjectTemplate.burstFrequency 4\n"
        "ObjectTemplate.activeHeatIncrement 0.6\n"
        "ObjectTemplate.passiveHeatIncrement 0.3\n"
        "ObjectTemplate.coolingFactor 0.15\n"
        "ObjectTemplate.damping 0.25\n"
        "ObjectTemplate.activeEffectPersistance 2\n"
        "ObjectTemplate.defaultEffectTemplate \"jet flame\"\n"
        "ObjectTemplate.setDefaultFallbackAnimOverride Ub_JetAim\n"
        "ObjectTemplate.setDefaultAnims Empty Ub_Jet\n"
        "ObjectTemplate.setInAirAnims Lb_Fly Empty\n"
        "ObjectTemplate.setCrouchingFallbackAnimOverride Empty\n"
        "ObjectTemplate.setLyingFallbackAnimOverride \"Ub Lie\"\n"
        "ObjectTemplate.setLyingAnims Lb_Lie Ub_Lie\n");
    // Words and digits are written as the commands' first words; an unknown input as a word that reads
    // as none.
    scripts.expectScriptReadsBack("pack",
        "ObjectTemplate.create ActiveKitPart pack\n"
        "ObjectTemplate.setTrigger Nothing\n"
        "ObjectTemplate.addToPossitiveMask 2\n"
        "ObjectTemplate.addToPossitiveMask Lying\n"
        "ObjectTemplate.burstFrequency 0\n",
        "ObjectTemplate.create ActiveKitPart pack\n"
        "ObjectTemplate.setTrigger -1\n"
        "ObjectTemplate.addToPossitiveMask LockFreeLook\n"
        "ObjectTemplate.addToPossitiveMask IsLying\n"
        "ObjectTemplate.burstFrequency 0\n");
}

TEST_F(KitPartCommandsTest, EverySettingSurvivesASaveAndAReload) {
    // The count may be negative, and a bone name with a space has to keep its quotes in the
    // script.
    scripts.expectSettingsReadBack("ObjectTemplate.create KitPart \"arm band\"",
        {
            {"ObjectTemplate.boneName \"Kit Arm\"", "ObjectTemplate.boneName", "Kit Arm"},
            {"ObjectTemplate.copyLinksCount -3", "ObjectTemplate.copyLinksCount", "-3"},
        });
    // The long numbers pass through the per-tick or period form and back. The console's six digits
    // hide the small rounding this leaves, so the text is still 1234.57. A damping of 0 has to be
    // written, because a missing line would reload as the default of 1.
    scripts.expectSettingsReadBack("ObjectTemplate.create ActiveKitPart \"jet pack\"",
        {
            {"ObjectTemplate.boneName Kit_Back", "ObjectTemplate.boneName", "Kit_Back"},
            {"ObjectTemplate.copyLinksCount 2", "ObjectTemplate.copyLinksCount", "2"},
            {"ObjectTemplate.activeHeatIncrement 1234.5678", "ObjectTemplate.activeHeatIncrement", "1234.57"},
            {"ObjectTemplate.passiveHeatIncrement 1234.5678", "ObjectTemplate.passiveHeatIncrement", "1234.57"},
            {"ObjectTemplate.coolingFactor 1234.5678", "ObjectTemplate.coolingFactor", "1234.57"},
            {"ObjectTemplate.damping 0", "ObjectTemplate.damping", "0"},
            {"ObjectTemplate.burstTime 1234.5678", "ObjectTemplate.burstTime", "1234.57"},
            {"ObjectTemplate.burstFrequency 1234.5678", "ObjectTemplate.burstFrequency", "1234.57"},
            {"ObjectTemplate.overrideAirMovementInhibitations 1", "ObjectTemplate.overrideAirMovementInhibitations",
                "1"},
            {"ObjectTemplate.activeEffectPersistance 1234.5678", "ObjectTemplate.activeEffectPersistance", "1234.57"},
            {"ObjectTemplate.defaultEffectTemplate \"jet flame\"", "ObjectTemplate.defaultEffectTemplate", "jet flame"},
        });
}

// The write-only settings: written as their lines, they reload exactly.
TEST_F(KitPartCommandsTest, WriteOnlySettingsReloadExactly) {
    // The first script is run and the second is the text expected from the template. They differ
    // because the kit part settings are written before the active ones, the second geometry for
    // team 5 is dropped, bit 4 is written as its word, and setActivater PINone leaves no line.
    scripts.expectScriptReadsBack("pack",
        "ObjectTemplate.create ActiveKitPart pack\n"
        "ObjectTemplate.setActiveAcceleration 1234.5678/-1/0.1\n"
        "ObjectTemplate.setPassiveAcceleration 0/0/-0.5\n"
        "ObjectTemplate.setTrigger PIAltFire\n"
        "ObjectTemplate.setActivater PINone\n"
        "ObjectTemplate.addToNegativeMask 4\n"
        "ObjectTemplate.setInAirFallbackAnimOverride \"Ub Fly\"\n"
        "ObjectTemplate.setCrouchingAnims Empty Ub_Crouch\n"
        "ObjectTemplate.setTeamGeometry 5 \"pack five\"\n"
        "ObjectTemplate.setTeamGeometry 5 other\n",
        "ObjectTemplate.create ActiveKitPart pack\n"
        "ObjectTemplate.setTeamGeometry 5 \"pack five\"\n"
        "ObjectTemplate.setActiveAcceleration 1234.5677/-1/0.1\n"
        "ObjectTemplate.setPassiveAcceleration 0/0/-0.5\n"
        "ObjectTemplate.setTrigger PIAltFire\n"
        "ObjectTemplate.addToNegativeMask IsClimbing\n"
        "ObjectTemplate.setInAirFallbackAnimOverride \"Ub Fly\"\n"
        "ObjectTemplate.setCrouchingAnims Empty Ub_Crouch\n");
    // The reloaded template.
    ActiveKitPartTemplate* t = pack("pack");
    ASSERT_NE(t, nullptr);
    // This exact comparison holds although the script says 1234.5677: floats near that size are
    // about 0.00012 apart, and both spellings round to the same one.
    EXPECT_EQ(t->activeSettings().activeAcceleration, Vec3(1234.5678f, -1, 0.1f));
    EXPECT_EQ(t->activeSettings().passiveAcceleration, Vec3(0, 0, -0.5f));
    EXPECT_EQ(t->activeSettings().trigger, io::PIAltFire);
    // The saved script carries no setActivater line, so this value is the template's own default.
    EXPECT_EQ(t->activeSettings().activater, io::PINone);
    EXPECT_EQ(t->activeSettings().negativeMask, static_cast<unsigned int>(AsmIsClimbing));
    EXPECT_EQ(t->getFallbackAnimOverride(ActiveKitPartTemplate::InAir), "Ub Fly");
    // Empty in the script clears the half on reload and is not stored as a name.
    EXPECT_EQ(t->getAnims(ActiveKitPartTemplate::Crouching).lower, "");
    EXPECT_EQ(t->getAnims(ActiveKitPartTemplate::Crouching).upper, "Ub_Crouch");
    // Comparing the whole map also shows that the ignored geometry "other" was not kept under
    // another key.
    EXPECT_EQ(t->kitPartSettings().teamGeometry, (std::map<int, std::string>{{5, "pack five"}}));
}

}  // namespace
}  // namespace tarvos::test
