// The aiSettings commands as the AI scripts run them in the running engine: the settings' defaults and
// writes, the summary, the weight sets, the interpreter entries, the level-of-detail manager (a stand-in of
// the manager's interface, made through its maker slot), and the arguments and counts the console refuses.
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAISettingsModifier.h"
#include "game/ai/behaviour/BotBehaviourManager.h"
#include "game/ai/behaviour/UrgeCurve.h"
#include "game/ai/bot/BotMain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;

// The level-of-detail manager as the commands see it.
struct StandInLODManager : IAILODManager {
    void reset() override { ++resets; }
    float getBasicLODDistance() override { return basic; }
    void setBasicLODDistance(float distance) override { basic = distance; }
    bool lodEnable() override { return on; }
    void lodEnable(bool value) override { on = value; }
    // The interface methods overridden here give no way to read the second distance, so the test
    // takes it from this field directly.
    float basic = 0.0f, second = 0.0f;
    bool on = true;
    int resets = 0;
};

// One object with static lifetime, because the maker hands out a plain pointer that nobody has to
// delete.
StandInLODManager gLODManager;

// Called through the createAILODManager slot when the console runs aiSettings.createLODManager.
// Besides returning the manager it stores it in aiLODManager itself, which is where the later
// commands look for it.
IAILODManager* makeStandInLODManager(float basic, float second) {
    // A whole new value is assigned first, so the switch, the counter and the distances of an
    // earlier test do not carry over.
    gLODManager = StandInLODManager();
    gLODManager.basic = basic;
    gLODManager.second = second;
    aiLODManager = &gLODManager;
    return &gLODManager;
}

// The write side of the settings, recording the interpreter entries it is handed.
struct EntryRecorder : IAISettingsModifier {
    // The text differs by overload: this one writes "add 1", the one with a level writes "add 1 at
    // 1". The recorded string therefore tells which operation the command chose.
    bool addInterpreterEntry(int vehicle, BAPEntry*) override {
        calls.push_back("add " + std::to_string(vehicle));
        return true;
    }
    bool addInterpreterEntry(int vehicle, BotLodLevel level, BAPEntry*) override {
        calls.push_back("add " + std::to_string(vehicle) + " at " + std::to_string(level));
        return true;
    }
    bool removeInterpreterEntry(int vehicle, BotLodLevel level, BAPEntry*) override {
        calls.push_back("remove " + std::to_string(vehicle) + " at " + std::to_string(level));
        return true;
    }
    // These two are left empty because the test that installs the recorder sends it only
    // interpreter entry lines.
    void setViewDistance(float) override {}
    void setBotSkill(float) override {}
    // Holds the calls in the order they arrived, and a line that is dropped before reaching the
    // settings leaves no trace here.
    std::vector<std::string> calls;
};

// Member order matters in this fixture. The behaviour count is read before the engine is built,
// and both slots are taken after it. Destruction runs the other way round, so the slots are
// released while the engine still exists, and the destructor body runs before any of them.
class AISettingsCommandsTest : public ::testing::Test {
protected:
    // The behaviour count is static in BotMain and aiSettings.setNBehaviours changes it, so
    // without this a count such as 255 would stay for whichever test runs next.
    ~AISettingsCommandsTest() override { BotMain::setNBehaviours(mBehaviours); }

    // Sends a line with a chosen access level instead of the one engine.run uses. Only the answer
    // text is handed back, which is where a refusal appears.
    std::string runAs(int access, const std::string& line) {
        std::string result;
        engine.console().handleCommand(line, result, access);
        return result;
    }

    const unsigned char mBehaviours = BotMain::getNBehaviours();
    RunningEngine engine;
    // Starts each test without a manager, so the level-of-detail commands are unknown until
    // createLODManager has run.
    ScopedSlot<IAILODManager*> lodSlot{aiLODManager, nullptr};
    ScopedSlot<IAILODManager* (*)(float, float)> lodMaker{createAILODManager, makeStandInLODManager};
};

TEST_F(AISettingsCommandsTest, AFreshAIHasTheDefaultSettings) {
    // The three counts print as -1 until they are set, which keeps "not set" apart from a real
    // count of 0. The second line repeats the first in capitals, since object and method names are
    // matched without regard to case.
    engine.expectSteps({
        {"aiSettings.getViewDistance", "600"},
        {"AISETTINGS.GETVIEWDISTANCE", "600"},
        {"aiSettings.getStatsViewDistance", "512"},
        {"aiSettings.getBotSkill", "0.75"},
        {"aiSettings.getInformationGridDimension", "32"},
        {"aiSettings.getNSides", "0"},
        {"aiSettings.getSAIUpdateFrequency", "35"},
        {"aiSettings.isRespawnAllowed", "1"},
        {"aiSettings.getVehicle 0", ""},
        {"aiSettings.listBehaviourModifiers", ""},
        {"aiSettings.getActiveBehaviourModifiers", ""},
        {"aiSettings.showAISettings",
            "Number of vehicle types: -1\nMaximum number of bots: -1\nNumber of behaviours: -1\n"
            "World size (x,z): (0, 0)\n"},
    });
}

TEST_F(AISettingsCommandsTest, WritesReadBackAndTheSummaryShowsThem) {
    // A number prints with six significant digits, so 1234567 reads back as 1.23457e+06. Indexes
    // outside the table, here -1 and 2 with two vehicle types, answer empty text and not an error.
    // Groups are numbered from 0 in the order they are made, which is why vehicle 1 reports group
    // 0 for "armour".
    engine.expectSteps({
        {"aiSettings.setWorldMapSize 1024 2048", ""},
        {"aiSettings.setViewDistance 250.5", ""},
        {"aiSettings.getViewDistance", "250.5"},
        {"aiSettings.setBotSkill 0.3", ""},
        {"aiSettings.getBotSkill", "0.3"},
        {"aiSettings.setNSides 2", ""},
        {"aiSettings.getNSides", "2"},
        {"aiSettings.setSAIUpdateFrequency 1234567", ""},
        {"aiSettings.getSAIUpdateFrequency", "1.23457e+06"},
        {"aiSettings.setRespawnAllowed 0", ""},
        {"aiSettings.isRespawnAllowed", "0"},
        {"aiSettings.setNVehiclesTypes 2", ""},
        {"aiSettings.setVehicle 0 tank", ""},
        {"aiSettings.setVehicle 1 plane", ""},
        {"aiSettings.getVehicle 1", "plane"},
        {"aiSettings.getVehicle -1", ""},
        {"aiSettings.getVehicle 2", ""},
        {"aiSettings.createVehicleGroup armour", ""},
        {"aiSettings.addVehicleToVehicleGroup 1 armour", ""},
        {"aiSettings.getNumberOfVehicleGroups", "1"},
        {"aiSettings.getVehicleGroup 1", "0"},
        {"aiSettings.getVehicleGroupName 0", "armour"},
        {"aiSettings.setMaxNBots 12", ""},
        {"aiSettings.setNBehaviours 1", ""},
        {"aiSettings.setBehaviour 0 idle", ""},
        {"aiSettings.getBehaviour 0", "idle"},
        {"aiSettings.getBehaviour 1", ""},
        {"aiSettings.showAISettings",
            "Number of vehicle types: 2\nMaximum number of bots: 12\nNumber of behaviours: 1\n"
            "World size (x,z): (1024, 2048)\nVehicle 'tank'\n{\n  idle, HasGenerator=FALSE\n"
            "Vehicle 'plane'\n{\n  idle, HasGenerator=FALSE\n"},
    });
}

TEST_F(AISettingsCommandsTest, WeightSetsAreMadeOnceAndOneOfThemIsActive) {
    // Making a set also makes it the active one, and setBehaviourModifier writes to the active set
    // only: A is 0.5 in W but still 0 in V. Making W again neither clears its 0.5 nor moves the
    // active set. Selecting an unknown name keeps the current set, and an unknown behaviour such
    // as C reads as 0. The active set's command works as a property: without an argument it reads,
    // with one it selects.
    engine.expectSteps({
        {"aiSettings.createBehaviourModifiers early", ""},  // no number of behaviours yet: nothing
        {"aiSettings.setNBehaviours 2", ""},
        {"aiSettings.setBehaviour 0 A", ""},
        {"aiSettings.setBehaviour 1 B", ""},
        {"aiSettings.listBehaviourModifiers", ""},
        {"aiSettings.createBehaviourModifiers W", ""},
        {"aiSettings.activeBehaviourModifiers", "W"},
        {"aiSettings.setBehaviourModifier A 0.5", ""},
        {"aiSettings.listBehaviourModifiers", "A = 0.500000\nB = 0.000000\n"},
        {"aiSettings.getBehaviourModifier A", "0.5"},
        {"aiSettings.getBehaviourModifier C", "0"},
        {"aiSettings.createBehaviourModifiers V", ""},
        {"aiSettings.getActiveBehaviourModifiers", "V"},
        {"aiSettings.setActiveBehaviourModifiers W", ""},
        {"aiSettings.createBehaviourModifiers W", ""},  // exists: kept, and the active set stays
        {"aiSettings.createBehaviourModifiers V", ""},
        {"aiSettings.activeBehaviourModifiers", "W"},
        {"aiSettings.getBehaviourModifier A", "0.5"},
        {"aiSettings.activeBehaviourModifiers nobody", ""},
        {"aiSettings.activeBehaviourModifiers", "W"},
        {"aiSettings.activeBehaviourModifiers V", ""},
        {"aiSettings.listBehaviourModifiers", "A = 0.000000\nB = 0.000000\n"},
    });
}

TEST_F(AISettingsCommandsTest, TheLevelOfDetailCommandsWaitForItsManager) {
    // The bool argument is read from 0 or 1, and "yes" is refused without touching the switch.
    // lodEnable answers with the resulting state even when it sets one, while setBasicLODDistance
    // answers empty.
    engine.expectSteps({
        {"aiSettings.lodEnable", "Unknown object or method!"},
        {"aiSettings.setBasicLODDistance 40", "Unknown object or method!"},
        {"aiSettings.createLODManager 100 300", "LODManager created."},
        {"aiSettings.createLODManager 5 6", "LODManager already created."},
        {"aiSettings.lodEnable", "1"},
        {"aiSettings.lodEnable 0", "0"},
        {"aiSettings.lodEnable", "0"},
        {"aiSettings.lodEnable 1", "1"},
        {"aiSettings.lodEnable yes", "Wrong argument 1: \"yes\" does not read as bool!"},
        {"aiSettings.setBasicLODDistance 40", ""},
    });
    // Still the 300 of the first createLODManager line: the second one, with 5 and 6, was answered
    // without the maker running again, as that would have replaced this value.
    EXPECT_EQ(gLODManager.second, 300.0f);
    EXPECT_EQ(gLODManager.basic, 40.0f);
    EXPECT_TRUE(gLODManager.on);
}

TEST_F(AISettingsCommandsTest, TheConsoleRefusesAccessCountsAndArgumentsBeforeAnythingRuns) {
    // Access is refused although the line is otherwise well formed and runs for engine.run further
    // down.
    EXPECT_EQ(runAs(quor::tal2::io::EndUserAccess, "aiSettings.setMaxNBots 4"), "Unauthorised method!");
    // The count lines miss the limit by one: four arguments where three are allowed, seven where
    // eight are needed. A number must be readable to its end, so "12abc" is refused whole and not
    // taken as 12. Values set before a refused line, such as respawn 0, stay as they were.
    engine.expectSteps({
        {"aiSettings.addInterpreterEntry tank", "Too few arguments, the min no of arguments is 2!"},
        {"aiSettings.addInterpreterEntry tank TankMoveTo BLLFull x",
            "Too many arguments, the max no of arguments is 3!"},
        {"aiSettings.setVehicleBehaviour a b c d 1 2 e", "Too few arguments, the min no of arguments is 8!"},
        {"aiSettings.setMaxNBots 12", ""},
        {"aiSettings.setMaxNBots x", "Wrong argument 1: \"x\" does not read as int!"},
        {"aiSettings.setMaxNBots 12abc", "Wrong argument 1: \"12abc\" does not read as int!"},
        {"aiSettings.setRespawnAllowed 0", ""},
        {"aiSettings.setRespawnAllowed true", "Wrong argument 1: \"true\" does not read as bool!"},
        {"aiSettings.isRespawnAllowed", "0"},
        {"aiSettings.setViewDistance far", "Wrong argument 1: \"far\" does not read as float!"},
        {"aiSettings.getViewDistance", "600"},
    });
    EXPECT_NE(engine.run("aiSettings.showAISettings").find("Maximum number of bots: 12\n"), std::string::npos);
}

// Counts that size tables are refused by the settings with an error, the value before them kept.
TEST_F(AISettingsCommandsTest, CountsOutsideTheirRangeAreRefused) {
    // Each row pairs a line that must be refused with the line that reads the setting back and the
    // text it must still contain.
    const struct {
        const char* set;
        const char* get;  // the line and the text the kept value reads as
        const char* kept;
    } cases[] = {
        {"aiSettings.setMaxNBots 257", "aiSettings.showAISettings", "Maximum number of bots: 256\n"},
        {"aiSettings.setMaxNBots -1", "aiSettings.showAISettings", "Maximum number of bots: 256\n"},
        {"aiSettings.setNVehiclesTypes 257", "aiSettings.showAISettings", "Number of vehicle types: 0\n"},
        {"aiSettings.setNVehiclesTypes -1", "aiSettings.showAISettings", "Number of vehicle types: 0\n"},
        {"aiSettings.setNBehaviours 300", "aiSettings.showAISettings", "Number of behaviours: 255\n"},
        {"aiSettings.setNBehaviours -1", "aiSettings.showAISettings", "Number of behaviours: 255\n"},
        {"aiSettings.setInformationGridDimension 0", "aiSettings.getInformationGridDimension", "1"},
        {"aiSettings.setInformationGridDimension 257", "aiSettings.getInformationGridDimension", "1"},
    };
    // First come values that must be accepted, each at or next to the limit its rows then cross:
    // 256 bots against 257, 0 vehicle types against -1, a grid of 1 against 0. They are also the
    // values the table expects to be kept.
    engine.expectSteps({
        {"aiSettings.setMaxNBots 256", ""},
        {"aiSettings.setNVehiclesTypes 0", ""},
        {"aiSettings.setNBehaviours 255", ""},
        {"aiSettings.setInformationGridDimension 1", ""},
    });
    EXPECT_EQ(BotMain::getNBehaviours(), 255);
    for (const auto& c : cases) {
        // A new capture for each row ties exactly one error to exactly one refused line.
        DebugCapture capture;
        EXPECT_EQ(engine.run(c.set), "") << c.set;
        EXPECT_EQ(capture.errors().size(), 1u) << c.set;
        // The summary has several lines, so the kept value is searched for inside the answer and
        // not compared with all of it.
        EXPECT_NE(engine.run(c.get).find(c.kept), std::string::npos) << c.set;
    }
    // Stored in 8 bits, 300 would have become 44. For -1 the wrapped value would also be 255, so
    // there only the error counted in the loop shows the refusal.
    EXPECT_EQ(BotMain::getNBehaviours(), 255) << "the bots' 8-bit count is not wrapped";
}

TEST_F(AISettingsCommandsTest, InterpreterEntriesGoToTheOperationOfTheirArgumentCount) {
    engine.expectSteps({
        {"aiSettings.setNVehiclesTypes 2", ""},
        {"aiSettings.setVehicle 1 tank", ""},
    });
    // The recorder is declared before the slot, so the slot gives the pointer up before the
    // recorder is destroyed.
    EntryRecorder recorder;
    ScopedSlot<IAISettingsModifier*> modifier{aiSettingsModifier, &recorder};
    engine.expectSteps({
        {"aiSettings.addInterpreterEntry tank TankMoveTo", ""},
        {"aiSettings.addInterpreterEntry tank TankMoveTo Medium", ""},
        {"aiSettings.addInterpreterEntry tank TankMoveTo", ""},
        {"aiSettings.addInterpreterEntry tank Nothing Light", ""},
        {"aiSettings.addInterpreterEntry boat TankMoveTo Light", ""},
        {"aiSettings.removeInterpreterEntry tank TankTurnTo BLLLight", ""},
    });
    // Six lines ran but four calls arrived: the operation "Nothing" and the vehicle "boat" match
    // no name, so those lines stop early with empty answers. The vehicle name becomes its index,
    // tank being 1, and the level words become numbers, Medium 1 and BLLLight 2.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"add 1", "add 1 at 1", "add 1", "remove 1 at 2"}));
}

TEST_F(AISettingsCommandsTest, UrgeCurvesAreStoredByNameWithoutAWord) {
    // The last line reuses the name "rising" with too few arguments. It is refused before anything
    // is stored, so the curve made with 2 and -1 must still answer below.
    engine.expectSteps({
        {"aiSettings.createUCConstant calm 0.5", ""},
        {"aiSettings.createUCLinear rising 2 -1", ""},
        {"aiSettings.createUCXInverse falling 1 2 3 4", ""},
        {"aiSettings.createUCLinear rising 2", "Too few arguments, the min no of arguments is 3!"},
    });
    // The curves are looked up on the concrete manager, and no console command here reads them.
    // The assertion ends the test if the slot holds something else, before the pointer is used.
    auto* behaviours = dynamic_cast<BotBehaviourManager*>(botBehaviourManager);
    ASSERT_NE(behaviours, nullptr);
    // The linear curve multiplies by 2 and adds -1: at 3 that is 5, and at 0 it would be -1, but
    // the expected urge is 0, so the result does not go negative. The constant curve gives 0.5
    // even at 9.
    const struct {
        const char* name;
        float x, urge;
    } cases[] = {{"calm", 9.0f, 0.5f}, {"rising", 3.0f, 5.0f}, {"rising", 0.0f, 0.0f}, {"falling", 2.0f, 4.125f}};
    for (const auto& c : cases) {
        UrgeCurve* curve = behaviours->getUrgeCurve(c.name);
        ASSERT_NE(curve, nullptr) << c.name;
        EXPECT_FLOAT_EQ(curve->calculate(c.x), c.urge) << c.name << " " << c.x;
    }
}

}  // namespace
}  // namespace tarvos::test
