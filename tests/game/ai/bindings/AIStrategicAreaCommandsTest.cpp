// The AIStrategicArea commands as a level's strategic-area script runs them in the running engine, on the real
// strategic-object manager, landing zones, settings and console facade: making and selecting areas, what a
// new area holds, flags, neighbours and zones, side and statuses, categories, vehicle groups, order positions
// (over a stand-in of path finding), what is found when, and the arguments the console refuses.
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"

#include "game/ai/strategic/AIStrategicArea.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

using quor::gw::ai::strategic::AIStrategicArea;
using quor::gw::ai::strategic::AIStrategicObjectManager;
using quor::gw::ai::aiStrategicObjectManagerImpl;

// The tests drive areas through console lines and compare the answers, going to the manager object
// only for state no command reads. Most commands act on the one active area, so the order of lines
// matters: a successful create or setActive chooses it, and a failed one leaves none. Without an
// active area some commands answer with a neutral value such as empty text, 0/0 or -1, while
// others are unknown to the console. AI.reset in the constructor clears the areas left in the
// manager by an earlier test.
class AIStrategicAreaCommandsTest : public ::testing::Test {
protected:
    // The manager lives for the whole run: each test starts from no area.
    AIStrategicAreaCommandsTest() { EXPECT_EQ(engine.run("AI.reset"), "AI reseted."); }

    // Follows the manager's active pointer without checking it, so a test must have made or
    // selected an area first. It is read anew at each call and so follows a change of the active
    // area.
    static AIStrategicArea& activeArea() { return *aiStrategicObjectManagerImpl()->getActiveStrategicArea(); }

    RunningEngine engine;
};

// A create with a taken name does more than fail: it also drops the current selection. The area
// that owns the name is untouched and can be selected again, with its corner and position as first
// given.
TEST_F(AIStrategicAreaCommandsTest, CreateMakesTheActiveAreaAndATakenNameLeavesNone) {
    // The search radius is worked out once, at creation: from 0/0 to 10/10 is the root of 200,
    // printed as 14.1421. Moving the position to 3/4 and the corner to -1/0.5 leaves it alone, and
    // only the property itself changes it. A create without a category name gives category 0. The
    // two names that differ in case and separator are separate areas.
    engine.expectSteps({
        {"AIStrategicArea.getActive", ""},
        {"AIStrategicArea.getPosition", "0/0"},
        {"AIStrategicArea.getTopLeftCorner", "Unknown object or method!"},
        {"AIStrategicArea.create \"North Hill\" 0/0 10/10 5", "1"},
        {"AIStrategicArea.getActive", "North Hill"},
        {"AIStrategicArea.category", "0"},
        {"AIStrategicArea.create north/hill 1/2 3/4 5", "1"},
        {"AIStrategicArea.getActive", "north/hill"},
        {"AIStrategicArea.create \"North Hill\" 7/7 8/8 1", "0"},
        {"AIStrategicArea.getActive", ""},
        {"AIStrategicArea.getTopLeftCorner", "Unknown object or method!"},
        {"AIStrategicArea.setActive nowhere", "0"},
        {"AIStrategicArea.getSide", "Unknown object or method!"},
        {"AIStrategicArea.setActive \"North Hill\"", "1"},
        {"AIStrategicArea.getTopLeftCorner", "0/0"},
        {"AIStrategicArea.getPosition", "10/10"},
        {"AIStrategicArea.setPosition 3/4", "1"},
        {"AIStrategicArea.setTopLeftCorner -1/0.5", "1"},
        {"AIStrategicArea.getPosition", "3/4"},
        {"AIStrategicArea.getTopLeftCorner", "-1/0.5"},
        {"AIStrategicArea.vehicleSearchRadius", "14.1421"},  // from the corner to the position as created
        {"AIStrategicArea.vehicleSearchRadius 2.5", ""},
        {"AIStrategicArea.vehicleSearchRadius", "2.5"},
        {"AIStrategicArea.list", "North Hill\nnorth/hill\n"},
    });
}

TEST_F(AIStrategicAreaCommandsTest, ANewAreaIsNeutralTakeableAndAtItsPosition) {
    // Provides the two path vehicles, "wheels" and "keel", whose order positions the area lists.
    // It is in place before the areas are made and stays alive until the test ends.
    TwoPathVehicles paths;
    // Makes negative x invalid for path finding, which is what lets the order position -1/2 be
    // refused further down.
    paths.minimumX = 0.0f;
    // Areas are listed by name and not by age, so "a" comes first though "b" is older. Because "a"
    // was made last it is the active one, and "b" has to be selected before it is examined. Its
    // search radius is 5, the distance from 0/0 to 3/4. Each order position starts at the area's
    // own position, and setting one vehicle's leaves the other's as it was.
    engine.expectSteps({
        {"AIStrategicArea.create b 0/0 3/4 7.5", "1"},
        {"AIStrategicArea.create a 0/0 1/1 1", "1"},
        {"AIStrategicArea.list", "a\nb\n"},
        {"AIStrategicArea.setActive b", "1"},
        {"AIStrategicArea.isTakeable 1", "1"},
        {"AIStrategicArea.isTakeable 2", "1"},
        {"AIStrategicArea.getStatus 1", "Neutral"},
        {"AIStrategicArea.getStatus 2", "Neutral"},
        {"AIStrategicArea.getSide", "0"},
        {"AIStrategicArea.getBasicTemperature", "7.5"},
        {"AIStrategicArea.getTemperature 2", "7.5"},
        {"AIStrategicArea.getObjectTypeFlags", "0"},
        {"AIStrategicArea.getNeighbours", ""},
        {"AIStrategicArea.listLandingZones", ""},
        {"AIStrategicArea.showNeighbours", "0"},
        {"AIStrategicArea.vehicleSearchRadius", "5"},
        {"AIStrategicArea.getNumberOfPresentUnits 1", "0"},
        {"AIStrategicArea.getNumberOfAvailableAttackers 2", "0"},
        {"AIStrategicArea.getNumberOfAvailableDefenders 1", "0"},
        {"AIStrategicArea.getNumberOfAssignedUnits 2", "0"},
        {"AIStrategicArea.listOrderPositions", "0 wheels 3/4\n1 keel 3/4\n"},
        {"AIStrategicArea.setOrderPosition keel 1.5/2", "1"},
        {"AIStrategicArea.setOrderPosition boat 1/2", "0"},
        {"AIStrategicArea.setOrderPosition wheels -1/2", "0"},  // not a valid position
        {"AIStrategicArea.listOrderPositions", "0 wheels 3/4\n1 keel 1.5/2\n"},
        {"AIStrategicArea.setBasicTemperature 0.25", ""},
        {"AIStrategicArea.getBasicTemperature", "0.25"},
        {"AIStrategicArea.showNeighbours 1", ""},
        {"AIStrategicArea.showNeighbours", "1"},
    });
}

TEST_F(AIStrategicAreaCommandsTest, FlagsAreSetInvertedAndReplacedOnTheActiveArea) {
    std::string mapping;
    // The order of the words is their numbering: the first is 1 and the last is 20. These numbers
    // are also the bit positions the flag commands use.
    const char* const words[] = {"Flank", "Centre", "Base", "Close", "Remote", "AirSpawner", "LandSpawner",
        "NavalSpawner", "SoldierSpawner", "StrongPoint", "ChokePoint", "Bridge", "AirField", "SupplyPoint", "Route",
        "ControlPoint", "North", "West", "South", "East"};
    // The numbers start at 1 while the array starts at 0, hence the n - 1.
    for (int n = 1; n <= 20; ++n)
        mapping += std::to_string(n) + " " + words[n - 1] + "\n";
    // Flag n is the bit 1 << n, so Flank adds 2 and Centre adds 4, giving 6. Removing inverts the
    // bit: Base is 8 and not set, so 6 becomes 14, and removing Flank, which is set, gives 12. An
    // unknown word answers -1 and changes nothing. The answer -1 is therefore ambiguous, since it
    // also comes back when there is no active area and when every bit is really set.
    engine.expectSteps({
        {"AIStrategicArea.addObjectTypeFlag Flank", "-1"},
        {"AIStrategicArea.getObjectTypeFlags", "-1"},
        {"AIStrategicArea.setObjectTypeFlags 3", "-1"},
        {"AIStrategicArea.create area 0/0 10/10 1", "1"},
        {"AIStrategicArea.addObjectTypeFlag Flank", "2"},
        {"AIStrategicArea.addObjectTypeFlag Centre", "6"},
        {"AIStrategicArea.removeObjectTypeFlag Base", "14"},
        {"AIStrategicArea.removeObjectTypeFlag Flank", "12"},
        {"AIStrategicArea.addObjectTypeFlag nowhere", "-1"},
        {"AIStrategicArea.removeObjectTypeFlag nowhere", "-1"},
        {"AIStrategicArea.getObjectTypeFlags", "12"},
        {"AIStrategicArea.removeAllObjectTypeFlags", ""},
        {"AIStrategicArea.getObjectTypeFlags", "0"},
        {"AIStrategicArea.setObjectTypeFlags -1", "-1"},
        {"AIStrategicArea.getObjectTypeFlags", "-1"},
        {"AIStrategicArea.getObjectTypeFlagMapping", mapping.c_str()},
    });
}

// The zones are attached to both areas beforehand because removeAllNeighbours reaches past the
// active area: with "a" active, the zone list of "b" is emptied as well. Only the attachments go,
// and the landing zone itself is still listed afterwards.
TEST_F(AIStrategicAreaCommandsTest, NeighboursRepeatAndRemovingThemEmptiesEveryAreasLinksAndZones) {
    // Links are kept as given, without a check for repeats, so adding "b" or the zone twice lists
    // it twice. addNeighbour tells success by 1 or 0, but attachLandingZone answers empty either
    // way, so only the list shows that "nowhere" attached nothing.
    engine.expectSteps({
        {"AILandingZone.createLandingZone \"blue beach\" 0/0 5/5 ZMin", ""},
        {"AIStrategicArea.create b 0/0 1/1 1", "1"},
        {"AIStrategicArea.attachLandingZone \"blue beach\"", ""},
        {"AIStrategicArea.create a 0/0 1/1 1", "1"},
        {"AIStrategicArea.addNeighbour b", "1"},
        {"AIStrategicArea.addNeighbour b", "1"},
        {"AIStrategicArea.addNeighbour nobody", "0"},
        {"AIStrategicArea.getNeighbours", "b\nb\n"},
        {"AIStrategicArea.attachLandingZone \"blue beach\"", ""},
        {"AIStrategicArea.attachLandingZone nowhere", ""},
        {"AIStrategicArea.attachLandingZone \"blue beach\"", ""},
        {"AIStrategicArea.listLandingZones", "blue beach\nblue beach\n"},
        {"AIStrategicArea.removeAllNeighbours", ""},
        {"AIStrategicArea.getActive", "a"},
        {"AIStrategicArea.getNeighbours", ""},
        {"AIStrategicArea.listLandingZones", ""},
        {"AIStrategicArea.setActive b", "1"},
        {"AIStrategicArea.listLandingZones", ""},
        {"AILandingZone.listZones", "blue beach 0/0 5/5 1\n"},
        {"AIStrategicArea.setActive nobody", "0"},
        {"AIStrategicArea.getNeighbours", ""},
        {"AIStrategicArea.addNeighbour a", "0"},
    });
    // Looked up by name, because the failed setActive above left no active area to ask.
    EXPECT_TRUE(aiStrategicObjectManagerImpl()->getStrategicArea("b")->getNeighbouringObjects().empty());
}

TEST_F(AIStrategicAreaCommandsTest, SideSetsBothStatusesAndOtherSidesOnlyTheInitialOnes) {
    // Setting side 3 makes the side 0 but leaves side 1's current status at Owned, so the side
    // cannot be worked out from the statuses alone at that point. A later setStatus does move it:
    // after side 2, marking 2 as Hostile gives side 0, and marking 1 as Owned gives side 1. A
    // status word that is not known is stored as Unknown and is not refused.
    engine.expectSteps({
        {"AIStrategicArea.create area 0/0 1/1 1", "1"},
        {"AIStrategicArea.setSide 1", ""},
        {"AIStrategicArea.getStatus 1", "Owned"},
        {"AIStrategicArea.getStatus 2", "Hostile"},
        {"AIStrategicArea.getSide", "1"},
        {"AIStrategicArea.setSide 3", ""},
        {"AIStrategicArea.getSide", "0"},
        {"AIStrategicArea.getStatus 1", "Owned"},
        {"AIStrategicArea.setSide 2", ""},
        {"AIStrategicArea.getSide", "2"},
        {"AIStrategicArea.setStatus 2 Hostile", "Hostile"},
        {"AIStrategicArea.getSide", "0"},
        {"AIStrategicArea.setStatus 1 Owned", "Owned"},
        {"AIStrategicArea.getSide", "1"},
        {"AIStrategicArea.setStatus 1 Captured", "Unknown"},
        {"AIStrategicArea.getStatus 1", "Unknown"},
        {"AIStrategicArea.setTakeable 2 0", ""},
        {"AIStrategicArea.isTakeable 2", "0"},
        {"AIStrategicArea.isTakeable 1", "1"},
    });
}

// An area holds values for sides 1 and 2 only: any other side refuses the command with that reason (a word
// that is no number at all with the argument-type message), and nothing changes.
TEST_F(AIStrategicAreaCommandsTest, ASideOtherThanOneOrTwoIsRefused) {
    // The area has to exist and be active, otherwise the lines below would fail for want of an
    // area and not because of the side.
    ASSERT_EQ(engine.run("AIStrategicArea.create area 0/0 1/1 1"), "1");
    // Begins with the closing quote of the refused argument, so each row adds only the opening
    // text and the number as it was typed.
    const std::string noSide = "\" is no side of an area: a side is 1 or 2!";
    // The answer is a std::string because most rows join it from two pieces at run time.
    const struct {
        const char* line;
        std::string answer;
    } cases[] = {
        {"AIStrategicArea.setStatus 3 Owned", "Wrong argument 1: \"3" + noSide},
        {"AIStrategicArea.setStatus 0 Hostile", "Wrong argument 1: \"0" + noSide},
        {"AIStrategicArea.getStatus 3", "Wrong argument 1: \"3" + noSide},
        {"AIStrategicArea.getTemperature 0", "Wrong argument 1: \"0" + noSide},
        {"AIStrategicArea.setTakeable -1 0", "Wrong argument 1: \"-1" + noSide},
        {"AIStrategicArea.isTakeable 3", "Wrong argument 1: \"3" + noSide},
        {"AIStrategicArea.getNumberOfPresentUnits 3", "Wrong argument 1: \"3" + noSide},
        {"AIStrategicArea.getNumberOfAvailableAttackers 0", "Wrong argument 1: \"0" + noSide},
        {"AIStrategicArea.getNumberOfAvailableDefenders 3", "Wrong argument 1: \"3" + noSide},
        {"AIStrategicArea.getNumberOfAssignedUnits 3", "Wrong argument 1: \"3" + noSide},
        {"AIStrategicArea.getStatus two", "Wrong argument 1: \"two\" does not read as int!"},
        {"AIStrategicArea.setTakeable 1 x", "Wrong argument 2: \"x\" does not read as bool!"},
    };
    for (const auto& c : cases) {
        DebugCapture capture;
        EXPECT_EQ(engine.run(c.line), c.answer) << c.line;
        EXPECT_TRUE(capture.errors().empty()) << c.line << ": the line's error is the report";
    }
    // Reads back what the refused setStatus and setTakeable lines could have altered. Both sides
    // still have the values of a new area.
    engine.expectSteps({
        {"AIStrategicArea.getStatus 1", "Neutral"},
        {"AIStrategicArea.getStatus 2", "Neutral"},
        {"AIStrategicArea.isTakeable 1", "1"},
        {"AIStrategicArea.isTakeable 2", "1"},
    });
}

TEST_F(AIStrategicAreaCommandsTest, CategoriesKeepTheFirstNumberOfARepeatedName) {
    // A repeated name still takes a number of its own, so "a b" is both 0 and 2, but looking the
    // name up finds the lower one. That is also the category an area made with "a b" receives.
    // Setting a category by number is not checked against the list: 7 is stored although only
    // three exist. AI.reset forgets the categories.
    engine.expectSteps({
        {"AIStrategicArea.getCategoryName 0", ""},
        {"AIStrategicArea.createNewCategory \"a b\"", ""},
        {"AIStrategicArea.createNewCategory rear", ""},
        {"AIStrategicArea.createNewCategory \"a b\"", ""},
        {"AIStrategicArea.getCategoryName 2", "a b"},
        {"AIStrategicArea.getCategoryName 3", ""},
        {"AIStrategicArea.getCategoryName -1", ""},
        {"AIStrategicArea.getCategoryFromName \"a b\"", "0"},
        {"AIStrategicArea.getCategoryFromName rear", "1"},
        {"AIStrategicArea.create x 0/0 1/1 1 rear", "1"},
        {"AIStrategicArea.category", "1"},
        {"AIStrategicArea.category 7", ""},
        {"AIStrategicArea.category", "7"},
        {"AIStrategicArea.create y 0/0 1/1 1 \"a b\"", "1"},
        {"AIStrategicArea.category", "0"},
        {"AI.reset", "AI reseted."},
        {"AIStrategicArea.getCategoryName 0", ""},
    });
}

// Vehicle types and groups are the settings'; no command reads an area's masks, the area does.
TEST_F(AIStrategicAreaCommandsTest, AllowedGroupsExpelledAndLandingTypesGoByName) {
    // The order of the settings lines gives the numbers tested below: tank 0, boat 1 and landing
    // craft 2 as types, land 0 and sea boats 1 as groups. Only boat is put into a group.
    engine.expectSteps({
        {"aiSettings.setNVehiclesTypes 3", ""},
        {"aiSettings.setVehicle 0 tank", ""},
        {"aiSettings.setVehicle 1 boat", ""},
        {"aiSettings.setVehicle 2 \"landing craft\"", ""},
        {"aiSettings.createVehicleGroup land", ""},
        {"aiSettings.createVehicleGroup \"sea boats\"", ""},
        {"aiSettings.addVehicleToVehicleGroup 1 \"sea boats\"", ""},
        {"AIStrategicArea.addAllowedUnit tank", ""},  // no active area: nothing
        {"AIStrategicArea.create area 0/0 1/1 1", "1"},
        {"AIStrategicArea.addAllowedVehicleGroup nothing", ""},
    });
    // All bits set is the state of an area to which no group has been added yet.
    EXPECT_EQ(activeArea().getAllowedVehicleGroups(), -1) << "a name that is no group changes nothing";
    engine.expectSteps({
        {"AIStrategicArea.addAllowedVehicleGroup land", ""},
        {"AIStrategicArea.addAllowedVehicleGroup nothing", ""},
    });
    // The first group takes the place of -1 and is not merged into it, as -1 combined with any bit
    // would stay -1. Group 0 alone gives 0b1, and the unknown name after it adds nothing.
    EXPECT_EQ(activeArea().getAllowedVehicleGroups(), 0b1);
    engine.expectSteps({
        {"AIStrategicArea.addAllowedUnit boat", ""},
        {"AIStrategicArea.addAllowedUnit submarine", ""},
        {"AIStrategicArea.addExpelledUnit tank", ""},
        {"AIStrategicArea.addExpelledUnit submarine", ""},
        {"AIStrategicArea.addLandingZoneUnit \"landing craft\"", ""},
        {"AIStrategicArea.addLandingZoneUnit submarine", ""},
    });
    // Boat has type 1 and belongs to group 1, so bit 1 joins the bit of land. Submarine is no
    // vehicle type and leaves all the masks as they are.
    EXPECT_EQ(activeArea().getAllowedVehicleGroups(), 0b11);
    // This mask counts vehicle types and not groups: tank is type 0, hence bit 0, though it is in
    // no group.
    EXPECT_EQ(activeArea().getExpelledVehicleTypes(), 0b1);
    EXPECT_TRUE(activeArea().isLandingZoneUser(2));
    EXPECT_FALSE(activeArea().isLandingZoneUser(0));
}

TEST_F(AIStrategicAreaCommandsTest, TheManagersCommandsOutliveAIKillAndTheFacadesComeBackWithReset) {
    // After AI.kill the areas are gone, yet list, getActive, create and the drawing switch still
    // answer. saveAll and the three unit commands are unknown until AI.reset. getSide is unknown
    // here for another reason, the missing active area. The drawing switch keeps its 1 through the
    // kill, so the last line sets it back to 0 for the tests that follow in the same run.
    engine.expectSteps({
        {"AIStrategicArea.create area 0/0 1/1 1", "1"},
        {"AIStrategicArea.drawVehicleSearchRadi", "0"},
        {"AIStrategicArea.drawVehicleSearchRadi 1", ""},
        {"AIStrategicArea.enableDebug 1", "1"},
        {"AI.kill", "AI shut down."},
        {"AIStrategicArea.list", ""},
        {"AIStrategicArea.getActive", ""},
        {"AIStrategicArea.getSide", "Unknown object or method!"},
        {"AIStrategicArea.saveAll", "Unknown object or method!"},
        {"AIStrategicArea.addAllowedUnit tank", "Unknown object or method!"},
        {"AIStrategicArea.addExpelledUnit tank", "Unknown object or method!"},
        {"AIStrategicArea.addLandingZoneUnit tank", "Unknown object or method!"},
        {"AIStrategicArea.drawVehicleSearchRadi", "1"},
        {"AIStrategicArea.create area 0/0 1/1 1", "1"},
        {"AI.reset", "AI reseted."},
        {"AIStrategicArea.addExpelledUnit tank", ""},
        {"AIStrategicArea.drawVehicleSearchRadi 0", ""},
    });
    // Debugging was switched on above and no line switched it off, so unlike the drawing switch it
    // does not last through the kill and the reset.
    EXPECT_FALSE(aiStrategicObjectManagerImpl()->isDebugEnabled());
}

TEST_F(AIStrategicAreaCommandsTest, ArgumentsThatDoNotReadRefuseTheCommand) {
    // A create refused for its arguments never reaches the manager, so "area" stays active,
    // whereas a create with a taken name would have cleared the selection. The message quotes the
    // whole argument, "1x/1", even if only one half is unreadable. Methods and properties word an
    // excess of arguments differently, as getSide and category show. The closing reads confirm
    // that the flags, the category and the takeable state kept their first values.
    engine.expectSteps({
        {"AIStrategicArea.create area 0/0 1/1 1", "1"},
        {"AIStrategicArea.create other 0/0 1/1 warm", "Wrong argument 4: \"warm\" does not read as float!"},
        {"AIStrategicArea.create other 0/0 1x/1 1", "Wrong argument 3: \"1x/1\" does not read as tal2::Pos2!"},
        {"AIStrategicArea.create other 0/0", "Too few arguments, the min no of arguments is 4!"},
        {"AIStrategicArea.create a 0/0 1/1 1 b c", "Too many arguments, the max no of arguments is 5!"},
        {"AIStrategicArea.getActive", "area"},
        {"AIStrategicArea.list", "area\n"},
        {"AIStrategicArea.setObjectTypeFlags 3x", "Wrong argument 1: \"3x\" does not read as int!"},
        {"AIStrategicArea.category two", "Wrong argument 1: \"two\" does not read as int!"},
        {"AIStrategicArea.setTakeable 1 true", "Wrong argument 2: \"true\" does not read as bool!"},
        {"AIStrategicArea.enableDebug yes", "Wrong argument 1: \"yes\" does not read as bool!"},
        {"AIStrategicArea.getCategoryName first", "Wrong argument 1: \"first\" does not read as int!"},
        {"AIStrategicArea.setAreaObjectiveRelation flag much area",
            "Wrong argument 2: \"much\" does not read as float!"},
        {"AIStrategicArea.getSide 1", "Too many arguments, the max no of arguments is 0!"},
        {"AIStrategicArea.category 1 2", "Properties only takes one argument!"},
        {"AIStrategicArea.getObjectTypeFlags", "0"},
        {"AIStrategicArea.category", "0"},
        {"AIStrategicArea.isTakeable 1", "1"},
    });
}

}  // namespace
}  // namespace tarvos::test
