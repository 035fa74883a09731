// Every soldier template setting that the console reads survives a save and a reload, one awkward value each.
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

// Sets up one running engine and hands a table of soldier settings to the read-back helper, which
// works on that engine's disk. Each row holds the line that sets a value, the line that asks for
// it and the answer expected after the reload. Numbers come back with six significant digits, so
// 1234.5678 answers 1234.57 and 0.33333334 answers 0.333333, while 1e-07 and 1e+06 keep their
// exponent form.
TEST(SoldierTemplateReadBackTest, EveryReadableSettingReadsBack) {
    RunningEngine engine;
    // A failed start ends the test here, before a row could report a misleading mismatch.
    ASSERT_TRUE(engine.started());
    ScriptReadBack scripts(engine.disk());
    // The template name holds a blank, so the quotes must survive the save too. Quoted texts
    // answer without their quotes.
    scripts.expectSettingsReadBack("ObjectTemplate.create GWSoldier \"green soldier\"",
        {
            {"ObjectTemplate.center1pHands 0.1/-0.2/1234.5678", "ObjectTemplate.center1pHands", "0.1/-0.2/1234.57"},
            {"ObjectTemplate.healFactor 1234.5678", "ObjectTemplate.healFactor", "1234.57"},
            {"ObjectTemplate.selfHealFactor 0", "ObjectTemplate.selfHealFactor", "0"},
            {"ObjectTemplate.repairFactor -0.5", "ObjectTemplate.repairFactor", "-0.5"},
            {"ObjectTemplate.repairDistance 1e-07", "ObjectTemplate.repairDistance", "1e-07"},
            {"ObjectTemplate.disarmMinesDistance 0.33333334", "ObjectTemplate.disarmMinesDistance", "0.333333"},
            {"ObjectTemplate.healDistance 1e+06", "ObjectTemplate.healDistance", "1e+06"},
            {"ObjectTemplate.slowDownMod 1", "ObjectTemplate.slowDownMod", "1"},
            {"ObjectTemplate.soldierStandingIcon \"stand icon.tga\"", "ObjectTemplate.soldierStandingIcon",
                "stand icon.tga"},
            {"ObjectTemplate.soldierCrouchIcon crouch.tga", "ObjectTemplate.soldierCrouchIcon", "crouch.tga"},
            {"ObjectTemplate.soldierProneIcon prone.tga", "ObjectTemplate.soldierProneIcon", "prone.tga"},
            {"ObjectTemplate.controlPointIcon cp.tga", "ObjectTemplate.controlPointIcon", "cp.tga"},
            {"ObjectTemplate.minimapIcon map.tga", "ObjectTemplate.minimapIcon", "map.tga"},
            {"ObjectTemplate.ticketIcon ticket.tga", "ObjectTemplate.ticketIcon", "ticket.tga"},
            {"ObjectTemplate.teamFlagIcon flag.tga", "ObjectTemplate.teamFlagIcon", "flag.tga"},
            {"ObjectTemplate.radioLanguage \"old english\"", "ObjectTemplate.radioLanguage", "old english"},
        });
}

}  // namespace
}  // namespace tarvos::test
