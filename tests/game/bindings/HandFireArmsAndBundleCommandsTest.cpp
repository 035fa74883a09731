// The commands of hand-held firearm and firearm bundle templates on the running engine's console: which
// kinds each reaches, what they store and refuse, the lines the templates write, and that every setting
// survives a save and a reload.
#include "game/bindings/CommandSlots.h"
#include "tests/game/bindings/RowNames.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/firearms/FireArmsBundle.h"
#include "world/game/firearms/HandFireArms.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Creates hand-held firearm, plain firearm and firearm bundle templates through a running engine's
// console and checks what each kind accepts, stores and writes. A create line makes the new
// template the active one, and the lines after it act on that template until another is created.
// The step lists pair a line with its exact reply, where an empty reply is an accepted setting.
// The stored fields are then read in C++ through the same active template, so a setting that goes
// to the wrong field shows up. The last two tests go through ScriptReadBack, which works on the
// engine's own disk.
class HandFireArmsAndBundleCommandsTest : public ::testing::Test {
protected:
    std::string run(const std::string& line) { return engine.run(line); }
    // T has to be the type that belongs to classId, because the cast is not checked. The active
    // template has to implement that id as well: a bundle answers null for the firearm id, and the
    // callers use the result at once.
    template <class T>
    T* active(unsigned int classId) {
        return static_cast<T*>(objectTemplateManager->getActiveObjectTemplate()->queryImplementation(classId));
    }

    RunningEngine engine;
    // Members are built in the order they are declared, so the engine has to stay above this one,
    // which takes its disk.
    ScriptReadBack scripts{engine.disk()};
};

TEST_F(HandFireArmsAndBundleCommandsTest, RowsOfTheTwoFamilies) {
    using namespace quor::gw::bindings;
    // The whole list is compared, so adding, renaming, retyping or moving a row fails here. A
    // row's text names a single type even where the command takes more arguments: setTurnDev needs
    // four numbers and still reads "setTurnDev float".
    EXPECT_EQ(rowNames(handFireArmsTemplateCommands()),
        (std::vector<std::string>{"itemIndex int", "itemType int", "setTurnDev float", "setSpeedDev float",
            "setMiscDev float", "setDevMod float", "cantSelectWhenNoAmmo bool"}));
    EXPECT_EQ(rowNames(fireArmsBundleTemplateCommands()),
        (std::vector<std::string>{"fireAllAtOnce bool", "roundOfFire float", "reloadTime float", "inputReload int",
            "inputFire int", "numOfMag int"}));
}

TEST_F(HandFireArmsAndBundleCommandsTest, EachKindTakesItsOwnCommandsAndTheFirearmsWhereItIsOne) {
    ASSERT_TRUE(engine.started());
    run("ObjectTemplate.create HandFireArms pistol");
    // The three-number setTurnDev is refused before the full one is given, while setFireDev is
    // complete with three. The last two lines belong to other families, the bundle's and the
    // item's, so a hand firearm does not know them.
    engine.expectSteps({
        {"ObjectTemplate.magSize 8", ""},
        {"ObjectTemplate.magSize", "8"},
        {"ObjectTemplate.delayToUse", "0.5"},
        {"ObjectTemplate.itemIndex", "-1"},
        {"ObjectTemplate.itemIndex 2", ""},
        {"ObjectTemplate.cantSelectWhenNoAmmo 1", ""},
        {"ObjectTemplate.autoFire 1", ""},
        {"ObjectTemplate.setFireDev 1 2 3", ""},
        {"ObjectTemplate.setTurnDev 1 2 3", "Too few arguments, the min no of arguments is 4!"},
        {"ObjectTemplate.setTurnDev 1 2 3 4", ""},
        {"ObjectTemplate.setDevMod 1 0.5 0.25", ""},
        {"ObjectTemplate.useAsBone 1/2/3", ""},
        {"ObjectTemplate.fireAllAtOnce", "Unknown object or method!"},
        {"ObjectTemplate.yawSpeed", "Unknown object or method!"},
    });
    auto* pistol = active<HandFireArmsTemplate>(CID_HandFireArmsTemplate);
    EXPECT_EQ(pistol->fireArmsSettings().magSize, 8);
    EXPECT_EQ(pistol->handSettings().itemIndex, 2);
    EXPECT_TRUE(pistol->handSettings().cantSelectWhenNoAmmo);
    EXPECT_EQ(pistol->fireArmsSettings().fireDevMax, 1.0f);
    // The four numbers of setTurnDev fill maximum, growth, growth2 and recovery in that order.
    // They all differ, so two swapped fields cannot pass unnoticed.
    EXPECT_EQ(pistol->handSettings().turnDev.maximum, 1.0f);
    EXPECT_EQ(pistol->handSettings().turnDev.growth, 2.0f);
    EXPECT_EQ(pistol->handSettings().turnDev.growth2, 3.0f);
    EXPECT_EQ(pistol->handSettings().turnDev.recovery, 4.0f);
    // The third number of setDevMod is the one for lying, hence 0.25 and not 0.5.
    EXPECT_EQ(pistol->handSettings().devMod.lying, 0.25f);
    EXPECT_TRUE(pistol->getFlags() & TFCreateNotInGrid);

    run("ObjectTemplate.create FireArms cannon");
    // A plain firearm shares setFireDev with the hand-held kind but has none of the hand settings.
    // Its setDevMod line carries all three numbers, so the refusal is about the command and not
    // its arguments.
    engine.expectSteps({
        {"ObjectTemplate.cantSelectWhenNoAmmo", "Unknown object or method!"},
        {"ObjectTemplate.setDevMod 1 1 1", "Unknown object or method!"},
        {"ObjectTemplate.itemIndex", "Unknown object or method!"},
        {"ObjectTemplate.setFireDev 1 2 3", ""},
    });

    run("ObjectTemplate.create FireArmsBundle pod");
    // The row is called inputFire, yet the console also takes it as setInputFire. The input is
    // given as a word and reads back as its number, 23.
    engine.expectSteps({
        {"ObjectTemplate.magSize 8", "Unknown object or method!"},
        {"ObjectTemplate.numOfMag", "3"},
        {"ObjectTemplate.numOfMag 5", ""},
        {"ObjectTemplate.roundOfFire", "10"},
        {"ObjectTemplate.inputReload", "9"},
        {"ObjectTemplate.setInputFire c_PIAltFire", ""},
        {"ObjectTemplate.inputFire", "23"},
        {"ObjectTemplate.useAsBone 1/2/3", "Unknown object or method!"},
    });
    auto* pod = active<FireArmsBundleTemplate>(CID_FireArmsBundleTemplate);
    EXPECT_EQ(pod->bundleSettings().numOfMag, 5);
    // A bundle holds firearms but is not one itself, which fits magSize and useAsBone being
    // unknown to it above.
    EXPECT_EQ(objectTemplateManager->getActiveObjectTemplate()->queryImplementation(CID_FireArmsTemplate), nullptr);
}

TEST_F(HandFireArmsAndBundleCommandsTest, ScriptsWriteTheSettingsBackInTheirOrder) {
    ASSERT_TRUE(engine.started());
    run("ObjectTemplate.create HandFireArms pistol");
    const std::string base = ScriptReadBack::scriptOf(objectTemplateManager->getActiveObjectTemplate());
    // Only the tail from this line on is pinned, so the firearm lines before it may change freely.
    // If the line were missing, find would return npos and substr would throw, failing the test.
    // The deviation lines are written even at their defaults, while itemType, itemIndex and
    // cantSelectWhenNoAmmo are absent until changed.
    EXPECT_EQ(base.substr(base.find("ObjectTemplate.timeToNotAllowChange")),
        "ObjectTemplate.timeToNotAllowChange -1\n"
        "ObjectTemplate.setTurnDev 0 0 0 0\n"
        "ObjectTemplate.setSpeedDev 0 0 0 0\n"
        "ObjectTemplate.setMiscDev 0 0 0\n"
        "ObjectTemplate.setDevMod 1 1 1\n");
    // The expected text reuses the template's own leading lines and replaces the tail. The lines
    // have to stand in the writer's order, with itemType before itemIndex, although the command
    // rows list them the other way round.
    scripts.expectScriptReadsBack("pistol", base.substr(0, base.find("ObjectTemplate.timeToNotAllowChange")) +
                                                "ObjectTemplate.timeToNotAllowChange -1\n"
                                                "ObjectTemplate.itemType 5\n"
                                                "ObjectTemplate.itemIndex 2\n"
                                                "ObjectTemplate.setTurnDev 1 2 3 4\n"
                                                "ObjectTemplate.setSpeedDev 10 1 0.5 0.25\n"
                                                "ObjectTemplate.setMiscDev 3 0.125 1234.5677\n"
                                                "ObjectTemplate.setDevMod 1 0.5 0\n"
                                                "ObjectTemplate.cantSelectWhenNoAmmo 1\n");

    // A bundle of defaults writes nothing of its own.
    run("ObjectTemplate.create FireArmsBundle pod");
    EXPECT_EQ(ScriptReadBack::scriptOf(objectTemplateManager->getActiveObjectTemplate()),
        "ObjectTemplate.create FireArmsBundle pod\n");
    // The writer's order is the reverse of the command rows. Inputs are saved as words, although
    // the console reads them out as numbers.
    scripts.expectScriptReadsBack("pod",
        "ObjectTemplate.create FireArmsBundle pod\n"
        "ObjectTemplate.numOfMag -1\n"
        "ObjectTemplate.inputFire c_PIAltFire\n"
        "ObjectTemplate.inputReload c_PIReload\n"
        "ObjectTemplate.reloadTime 2\n"
        "ObjectTemplate.roundOfFire 4\n"
        "ObjectTemplate.fireAllAtOnce 1\n");
}

TEST_F(HandFireArmsAndBundleCommandsTest, EverySettingSurvivesASaveAndAReload) {
    ASSERT_TRUE(engine.started());
    // Each entry is a line that sets, a line that reads and the text expected after the reload.
    // The console shows six significant digits, so 1234.5678 reads as 1234.57. A delayToUse of 0
    // has to be written out: left out of the script, it would come back as this kind's default of
    // 0.5.
    scripts.expectSettingsReadBack("ObjectTemplate.create HandFireArms \"service pistol\"",
        {
            {"ObjectTemplate.itemIndex 3", "ObjectTemplate.itemIndex", "3"},
            {"ObjectTemplate.itemType 1234", "ObjectTemplate.itemType", "1234"},
            {"ObjectTemplate.cantSelectWhenNoAmmo 1", "ObjectTemplate.cantSelectWhenNoAmmo", "1"},
            // A default the firearm does not share.
            {"ObjectTemplate.delayToUse 0", "ObjectTemplate.delayToUse", "0"},
            {"ObjectTemplate.delayToUse 1234.5678", "ObjectTemplate.delayToUse", "1234.57"},
            {"ObjectTemplate.magSize 8", "ObjectTemplate.magSize", "8"},
            {"ObjectTemplate.projectileTemplate \"9 mm\"", "ObjectTemplate.projectileTemplate", "9 mm"},
        });
    // Zero and -1 are real values here and have to reach the script like any other; a numOfMag
    // dropped as unset would reload as the default 3.
    scripts.expectSettingsReadBack("ObjectTemplate.create FireArmsBundle \"rocket pod\"",
        {
            {"ObjectTemplate.fireAllAtOnce 1", "ObjectTemplate.fireAllAtOnce", "1"},
            {"ObjectTemplate.roundOfFire 1234.5678", "ObjectTemplate.roundOfFire", "1234.57"},
            {"ObjectTemplate.reloadTime 0", "ObjectTemplate.reloadTime", "0"},
            {"ObjectTemplate.inputReload 24", "ObjectTemplate.inputReload", "24"},
            {"ObjectTemplate.inputFire 77", "ObjectTemplate.inputFire", "77"},
            {"ObjectTemplate.numOfMag -1", "ObjectTemplate.numOfMag", "-1"},
        });
}

}  // namespace
}  // namespace tarvos::test
