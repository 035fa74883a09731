// The objective manager's and the objective templates' commands on the running engine's console: when
// they apply, what they read and store, the completion keys of the timer objectives, and that every
// setting survives a save and a reload.
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/objective/CompositeObjective.h"
#include "world/game/objective/DestroyTargetObjective.h"
#include "world/game/objective/ObjectiveManager.h"
#include "world/game/objective/TimerObjective.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;

// Drives the objective commands through the console of a running engine and checks both the reply
// text and the C++ state behind it. Template commands act on the active template, which
// ObjectTemplate.create sets, so the order of create and setting lines decides what a command
// reaches. The timer completion keys belong to the class and outlive a fixture, so the test that
// changes them also has to put one back.
constexpr const char* kNotFound = "Unknown object or method!";

class ObjectiveCommandsTest : public ::testing::Test {
protected:
    std::string run(const std::string& line) { return engine.run(line); }
    // The cast is unchecked, so the name must belong to a timer template that the test has already
    // created.
    TimerObjectiveTemplate* timer(const std::string& name) {
        return static_cast<TimerObjectiveTemplate*>(objectTemplateManager->getTemplate(name));
    }

    // The engine has to stay declared before the read-back helper: members are built in this
    // order, and the helper's initializer takes the engine's disk.
    RunningEngine engine;
    ScriptReadBack scripts{engine.disk()};
};

TEST_F(ObjectiveCommandsTest, ManagerCommandsNeedAManagerAndReachIt) {
    EXPECT_EQ(run("objectiveManager.setDefender 2"), kNotFound);
    EXPECT_EQ(run("objectiveManager.attackerLoseTicketsOnDeath"), kNotFound);
    ObjectiveManager manager;
    // Declared after the manager, so it is destroyed first, while the manager it points to still
    // exists.
    ScopedSlot<IObjectiveManager*> slot(objectiveManager, &manager);
    // The starting values are read before anything is written. The writes below flip both flags,
    // so a lost write would show in the checks on the manager.
    EXPECT_EQ(run("objectiveManager.attackerLoseTicketsOnDeath"), "1");
    EXPECT_EQ(run("objectiveManager.defenderLoseTicketsOnDeath"), "0");
    EXPECT_EQ(run("objectiveManager.setDefender 2"), "");
    EXPECT_EQ(run("objectiveManager.defenderLoseTicketsOnDeath 1"), "");
    EXPECT_EQ(run("objectiveManager.attackerLoseTicketsOnDeath 0"), "");
    // The quotes keep a name with a space together as one argument; an empty reply is what a
    // storing command gives on success.
    EXPECT_EQ(run("objectiveManager.registerObjectSpawner \"north gate\""), "");
    EXPECT_EQ(run("objectiveManager.setRootObjectSpawner 1 \"north gate\""), "");
    EXPECT_EQ(manager.getDefender(), 2);
    EXPECT_TRUE(manager.getDefenderLoseTicketsOnDeath());
    EXPECT_FALSE(manager.getAttackerLoseTicketsOnDeath());
    // The refusal must also leave the stored defender alone: it is still the 2 set earlier.
    EXPECT_NE(run("objectiveManager.setDefender two"), "");  // not a number: refused
    EXPECT_EQ(manager.getDefender(), 2);
}

// The same console name answers different commands as the active template changes: timeLimit works
// while the timer is active and is unknown once the destroy-target template has been created.
TEST_F(ObjectiveCommandsTest, EachTemplateCommandAppliesToItsKind) {
    run("ObjectTemplate.create TimerObjectiveTemplate clock");
    EXPECT_EQ(run("objectTemplate.team"), "1");
    EXPECT_EQ(run("objectTemplate.targetName"), kNotFound);
    EXPECT_EQ(run("objectTemplate.addObjectiveSpawnerToComposite a"), kNotFound);
    EXPECT_EQ(run("objectTemplate.timeLimit 90"), "");
    EXPECT_EQ(timer("clock")->objectiveSettings().timeLimit, 90.0f);

    run("ObjectTemplate.create DestroyTargetObjectiveTemplate bridge");
    EXPECT_EQ(run("objectTemplate.timeLimit"), kNotFound);
    EXPECT_EQ(run("objectTemplate.targetName \"bridge spawner\""), "");
    EXPECT_EQ(run("objectTemplate.getTargetName"), "bridge spawner");

    run("ObjectTemplate.create ANDCompositeObjectiveTemplate all");
    EXPECT_EQ(run("objectTemplate.addObjectiveSpawnerToComposite a"), "");
    // A repeated name is kept, not merged: adding a twice has to leave {"a", "a"} in the template.
    EXPECT_EQ(run("objectTemplate.addObjectiveSpawnerToComposite a"), "");
    EXPECT_EQ(run("objectTemplate.setTeam 2"), "");
    auto* all = static_cast<ANDCompositeObjectiveTemplate*>(objectTemplateManager->getTemplate("all"));
    EXPECT_EQ(all->objectiveSettings().objectiveSpawnerNames, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(all->objectiveSettings().team, 2);
}

TEST_F(ObjectiveCommandsTest, CompletionKeysReachEveryTimerTemplateWithoutAnActiveOne) {
    // Has to be read before a timer template is created here. The first one in the process sets up
    // the keys and replaces EARLY; if an earlier test already did that, the default text cannot be
    // expected.
    const bool first = !TimerObjectiveTemplate::completionKeysInitiated();
    EXPECT_EQ(run("ObjectTemplate.setObjectiveCompletetionString1 EARLY 2"), "");
    run("ObjectTemplate.create TimerObjectiveTemplate a");
    if (first) {
        EXPECT_EQ(timer("a")->getObjectiveCompletetionString1(2), "ALLIES_OBJECTIVE_TIMER_TIMED_OUT1");
    }
    run("ObjectTemplate.create TimerObjectiveTemplate b");
    // Kept to show that writing the key of team 2 leaves the key of team 1 as it was.
    const std::string team1 = timer("a")->getObjectiveCompletetionString1(1);
    // With no active template the command still has to work, and both existing templates must see
    // the new text.
    objectTemplateManager->setActiveObjectTemplate(nullptr);
    EXPECT_EQ(run("ObjectTemplate.setObjectiveCompletetionString1 \"TIME UP\" 2"), "");
    for (const char* name : {"a", "b"}) {
        EXPECT_EQ(timer(name)->getObjectiveCompletetionString1(2), "TIME UP") << name;
        EXPECT_EQ(timer(name)->getObjectiveCompletetionString1(1), team1) << name;
    }
    DebugCapture capture;
    // Team 3 is outside the range: one error is logged, its key reads as empty and the key of team
    // 2 stays.
    run("ObjectTemplate.setObjectiveCompletetionString1 OTHER 3");
    EXPECT_EQ(capture.errors().size(), 1u);
    EXPECT_EQ(timer("a")->getObjectiveCompletetionString1(3), "");
    EXPECT_EQ(timer("a")->getObjectiveCompletetionString1(2), "TIME UP");
    // Puts the default text of team 2 back, since the shared keys would otherwise carry TIME UP
    // into later tests of the same process.
    run("ObjectTemplate.setObjectiveCompletetionString1 ALLIES_OBJECTIVE_TIMER_TIMED_OUT1 2");
}

TEST_F(ObjectiveCommandsTest, EverySettingSurvivesASaveAndAReload) {
    // Every entry holds the line that sets, the command that reads and the expected reply;
    // std::nullopt gives no fixed reply text.
    const std::vector<ScriptSetting> common{
        {"ObjectTemplate.objectiveDelay 1234.5678", "ObjectTemplate.objectiveDelay", std::nullopt},
        {"ObjectTemplate.team 2", "ObjectTemplate.team", "2"},
        {"ObjectTemplate.objectiveName \"Hold the bridge\"", "ObjectTemplate.objectiveName", "Hold the bridge"},
    };
    // A copy, so that timeLimit does not end up in the lists for the other two kinds, which do not
    // have that command.
    std::vector<ScriptSetting> timerSettings = common;
    timerSettings.push_back({"ObjectTemplate.timeLimit 1234.5678", "ObjectTemplate.timeLimit", std::nullopt});
    scripts.expectSettingsReadBack("ObjectTemplate.create TimerObjectiveTemplate \"my clock\"", timerSettings);

    std::vector<ScriptSetting> targetSettings = common;
    targetSettings.push_back(
        {"ObjectTemplate.targetName \"north bridge\"", "ObjectTemplate.targetName", "north bridge"});
    scripts.expectSettingsReadBack("ObjectTemplate.create DestroyTargetObjectiveTemplate target", targetSettings);

    scripts.expectSettingsReadBack("ObjectTemplate.create ANDCompositeObjectiveTemplate all", common);
    // The composite's names have no reading command: its lines are read back whole.
    scripts.expectScriptReadsBack("all",
        "ObjectTemplate.create ANDCompositeObjectiveTemplate all\n"
        "ObjectTemplate.addObjectiveSpawnerToComposite \"spawner one\"\n"
        "ObjectTemplate.addObjectiveSpawnerToComposite b\n"
        "ObjectTemplate.addObjectiveSpawnerToComposite b\n");
}

}  // namespace
}  // namespace tarvos::test
