// A strategic area apart from its update: what a new area holds, its per-side members (where a side outside 1
// and 2 changes nothing), its sets of bots, allowed and expelled units, type flags, landing zones, order
// positions, geometry and pull.
#include "game/ai/settings/AISettings.h"
#include "game/ai/strategic/AILandingZoneManager.h"
#include "game/ai/strategic/AIStrategicArea.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeStrategicAreas.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::AIStrategicArea;
using quor::gw::ai::strategic::AILandingZoneManager;
using quor::tal2::Pos2;
using quor::tal2::Vec2;
using quor::tal2::Vec3;
using tarvos::test::ScopedSlot;
using SOT = quor::gw::ai::AIStrategicObject;

// The area sizes its order positions by the number of search maps, so this count of 3 is what
// makes 0, 1 and 2 the valid order position indexes in the tests below.
struct ThreeSearchMaps : tarvos::test::FakeAIPathfinding {
    unsigned int getNSearchMaps() override { return 3; }
};

class AIStrategicAreaTest : public ::testing::Test {
protected:
    // Groups land (vehicle type 0) and air (type 1), before the area is made.
    static AISettings* twoGroups() {
        // Creation order fixes the group numbers that the tests read as bits: "land" is group 0
        // (0b01) and "air" is group 1 (0b10). Changing the order would change the masks expected
        // in the allowed-group test.
        auto* settings = new AISettings();
        settings->createVehicleGroup("land");
        settings->createVehicleGroup("air");
        settings->setNVehiclesTypes(2);
        settings->addVehicleToVehicleGroup(0, "land");
        settings->addVehicleToVehicleGroup(1, "air");
        return settings;
    }
    // The landing zone manager is reached through a global accessor and outlives the fixture, so
    // zones made by one test would still be there for the next without this reset. The body runs
    // before the members are destroyed.
    ~AIStrategicAreaTest() override { aiLandingZoneManagerImpl()->reset(); }

    // Declaration order matters from here on. Members are built top to bottom, so settings,
    // pathfinding and environment are in their slots before the area's constructor runs; they are
    // destroyed in reverse, so the area goes first and each slot ends before the object it points
    // to.
    quor::tal2::SmartPtr<AISettings> settings{twoGroups()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    ThreeSearchMaps paths;
    ScopedSlot<IAIPathfinding*> pathSlot{aiPathfinding, &paths};
    tarvos::test::FakeAreaEnvironment environment;
    ScopedSlot<IAIEnvironment*> environmentSlot{aiEnvironment, &environment};
    // Corner (10, 20), centre (13, 24): radius 5, extents 6 by 8.
    AIStrategicArea area{"North Hill", Pos2(10.0f, 20.0f), Pos2(13.0f, 24.0f), 25.0f};
};

TEST_F(AIStrategicAreaTest, ANewAreaIsNeutralTakeableDirtyAndAllowsEveryGroup) {
    EXPECT_EQ(area.getName(), "North Hill");
    EXPECT_EQ(area.getType(), 0);
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        // Going through a const reference means only a const getStatus can be chosen, so the check
        // is a pure read.
        EXPECT_EQ(std::as_const(area).getStatus(side), StatusMap::Neutral);
        EXPECT_EQ(area.getInitialStatus(side), StatusMap::Neutral);
        EXPECT_EQ(area.getTacticalStatus(side), 25);
        EXPECT_TRUE(area.isTakeable(side));
        EXPECT_TRUE(area.isAttack(side));
        EXPECT_TRUE(area.isDirty(side));
        EXPECT_TRUE(area.isDirtyGroup(side, 0));
        EXPECT_TRUE(area.isDirtyGroup(side, 1));
        // Only groups known to the settings are dirty. The fixture makes groups 0 and 1, so 2
        // answers false.
        EXPECT_FALSE(area.isDirtyGroup(side, 2));
        EXPECT_EQ(area.getTemperature(side), 25.0f);
        EXPECT_EQ(area.getStaticTemperature(side), 25.0f);
        EXPECT_EQ(area.getRadius(side), 5.0f);
        EXPECT_EQ(area.getPosition(side), Pos2(13.0f, 24.0f));
        EXPECT_EQ(area.getSecurity(side), 0.0f);
    }
    // As a bit mask, -1 has all 32 bits set, which is how a new area allows every group without
    // knowing how many there are.
    EXPECT_EQ(area.getAllowedVehicleGroups(), -1);
    EXPECT_EQ(area.getCategory(), -1);
    EXPECT_EQ(area.getSide(), 0);
    EXPECT_EQ(area.getVehicleSearchRadius(), 5.0f);
    EXPECT_EQ(area.getNumberOfOrderPositions(), 3);
    // Until an order position is set it holds the area's centre.
    EXPECT_EQ(area.getOrderPos(2, 1), Pos2(13.0f, 24.0f));
    // Asking for no flags at all succeeds even on an area that has none, because the check is
    // whether every requested bit is present.
    EXPECT_TRUE(area.hasObjectTypeFlags(0));
    EXPECT_FALSE(area.getShowNeighbours());
}

// Each setter is called with a bad side first and the getters are read afterwards, so a value that
// was stored anyway would show up as something other than the neutral answer.
TEST_F(AIStrategicAreaTest, SideArgumentsOutsideOneAndTwoChangeNothingAndReadNeutral) {
    for (int side : {0, 3, -1}) {
        SCOPED_TRACE(side);
        area.setStatus(side, StatusMap::Owned);
        area.setAttack(false, side);
        area.setTakeable(side, false);
        area.setPosition(side, Pos2(99.0f, 99.0f));
        area.setWantedStrength(side, 4);
        area.registerAvailableAttacker(7, side);
        area.setAsPresentUnit(8, side);
        EXPECT_EQ(std::as_const(area).getStatus(side), StatusMap::Neutral);
        EXPECT_FALSE(area.isAttack(side));
        EXPECT_FALSE(area.isTakeable(side));
        EXPECT_EQ(area.getTemperature(side), 0.0f);
        EXPECT_EQ(area.getPosition(side), Pos2(0.0f, 0.0f));
        EXPECT_EQ(area.getWantedStrength(side), 0);
        EXPECT_EQ(area.getNumberOfAvailableAttackers(side), 0);
        EXPECT_EQ(area.getNumberOfPresentUnits(side), 0);
        // There is no neutral statistics object to hand out, so callers must check the pointer for
        // null when the side may be outside 1 and 2.
        EXPECT_EQ(area.getBattleStatistics(side), nullptr);
        EXPECT_EQ(area.getXExtent(side), 0.0f);
        EXPECT_EQ(area.gravity(0.5f, side), 0.0f);
    }
    // The writes above must not have landed in a valid side's storage either. For attack and
    // takeable this is the telling check, since false is both the value written and the fallback
    // read.
    for (int side : {1, 2}) {
        EXPECT_EQ(std::as_const(area).getStatus(side), StatusMap::Neutral);
        EXPECT_TRUE(area.isAttack(side) && area.isTakeable(side));
        EXPECT_EQ(area.getPosition(side), Pos2(13.0f, 24.0f));
        EXPECT_EQ(area.getNumberOfAvailableAttackers(side) + area.getNumberOfPresentUnits(side), 0);
    }
}

TEST_F(AIStrategicAreaTest, SetSideGivesBothStatusesAndANeutralSideOnlyTheInitialOnes) {
    area.setSide(2);
    EXPECT_EQ(area.getSide(), 2);
    EXPECT_EQ(std::as_const(area).getStatus(1), StatusMap::Hostile);
    EXPECT_EQ(std::as_const(area).getStatus(2), StatusMap::Owned);
    // Neutral ownership resets the owner and the initial statuses but leaves the current ones, so
    // side 2 still reads Owned until resetStatus copies the initial status back.
    area.setSide(0);
    EXPECT_EQ(area.getSide(), 0);
    EXPECT_EQ(std::as_const(area).getStatus(2), StatusMap::Owned) << "kept until resetStatus";
    area.resetStatus();
    EXPECT_EQ(std::as_const(area).getStatus(2), StatusMap::Neutral);
    // The link also works the other way: giving a side the status Owned makes it the area's side,
    // without a call to setSide.
    area.setStatus(1, StatusMap::Owned);
    EXPECT_EQ(area.getSide(), 1);
}

TEST_F(AIStrategicAreaTest, BotSetsEraseAtAnIteratorAndLeaveItOnTheNext) {
    // The set keeps its bots sorted, so inserting 4, 2, 9 gives 2, 4, 9 and begin() is bot 2, not
    // the first one registered.
    for (int bot : {4, 2, 9})
        EXPECT_TRUE(area.registerAvailableDefender(bot, 1));
    EXPECT_FALSE(area.unregisterAvailableDefender(5, 1));
    auto it = area.getAvailableDefenders(1).begin();
    // The iterator is taken by reference and moved on to the next bot, here from 2 to 4. That lets
    // a loop erase while it walks the set, provided it does not also advance after an erase.
    EXPECT_TRUE(area.unregisterAvailableDefender(it, 1));
    EXPECT_EQ(*it, 4);
    it = area.getAvailableDefenders(1).end();
    // An end iterator is accepted and erases nothing; false tells the caller so.
    EXPECT_FALSE(area.unregisterAvailableDefender(it, 1));
    // Comparing addresses shows that getAvailableBots returns the defenders' own set and not a
    // copy, so changes made through it reach the area.
    EXPECT_EQ(&area.getAvailableBots(false, 1), &area.getAvailableDefenders(1));
    EXPECT_EQ(area.getNumberOfAvailableDefenders(2), 0);

    EXPECT_TRUE(area.setAsPresentUnit(3, 2).second);
    // The result follows std::set::insert: a duplicate leaves the set as it was and gives false in
    // second.
    EXPECT_FALSE(area.setAsPresentUnit(3, 2).second);
    area.setAsPresentUnit(6, 2);
    // Removal returns the iterator after the erased unit. It can be dereferenced here only because
    // 6 is also present; removing an absent unit returns end().
    EXPECT_EQ(*area.removeAsPresentUnit(3, 2), 6);
    EXPECT_EQ(area.removeAsPresentUnit(3, 2), area.getPresentUnits(2).end());
    EXPECT_TRUE(area.isPresentUnit(6, 2));
    EXPECT_FALSE(area.isPresentUnit(6, 1));
}

TEST_F(AIStrategicAreaTest, TheAssignedPartIsTheWholeQuotientOfAssignedAndWanted) {
    // The division is done on integers before the result becomes a float: 7 / 4 gives 1, 3 / 4
    // gives 0 and 5 / 2 gives 2. A wanted strength of 0 would divide by zero, so it counts as
    // fully met and gives 1.
    const struct {
        int wanted, assigned;
        float part;
    } cases[] = {{4, 7, 1.0f}, {4, 3, 0.0f}, {0, 0, 1.0f}, {0, 5, 1.0f}, {2, 5, 2.0f}};
    for (const auto& c : cases) {
        area.setWantedStrength(1, c.wanted);
        area.setAssignedStrength(1, c.assigned);
        EXPECT_EQ(area.getAssignedPartOfWantedStrength(1), c.part) << c.wanted << " " << c.assigned;
    }
}

TEST_F(AIStrategicAreaTest, AllowedGroupsStartWithEveryGroupAndTheFirstAddRestricts) {
    EXPECT_TRUE(area.isAllowedVehicleGroup(1));
    EXPECT_TRUE(area.isAllowedVehicleGroup(-1)) << "a vehicle without a group, where settings have none";
    // The first add drops the "every group" mask before setting a bit. Group -1 has no bit to set,
    // so the mask ends at 0 and even group 0 is refused.
    EXPECT_EQ(area.addAllowedVehicleGroup(-1), 0) << "a group outside 0-31 turns every group into none";
    EXPECT_FALSE(area.isAllowedVehicleGroup(0));
    EXPECT_EQ(area.addAllowedVehicleGroup("air"), 0b10);
    // The argument is a vehicle type, which is mapped to its group first: type 0 is in "land", so
    // bit 0 joins the "air" bit and 0b10 becomes 0b11.
    EXPECT_EQ(area.addAllowedUnit(0), 0b11);
    // One shared group is enough: 0b101 and 0b011 meet in bit 0, while 0b100 meets nothing.
    EXPECT_TRUE(area.allowsSomeVehicleGroups(0b100 | 0b1));
    EXPECT_FALSE(area.allowsSomeVehicleGroups(0b100));

    // Expelled units start from an empty mask, unlike the allowed groups, and a number beyond the
    // 32 bits, such as 40, leaves the mask unchanged.
    EXPECT_EQ(area.addExpelledUnit(1), 0b10);
    EXPECT_EQ(area.addExpelledUnit(40), 0b10);
    EXPECT_TRUE(area.isExpelledUnit(1));
    EXPECT_FALSE(area.isExpelledUnit(-1));
}

TEST_F(AIStrategicAreaTest, CarryingControlPointLooksUpTheWorldsControlPoint) {
    environment.controlPoint = 4;
    // Adding a flag that is not the control point must not query the environment, so the look-up
    // count stays 0 and the id stays -1.
    EXPECT_EQ(area.addObjectTypeFlag(SOT::SOTBridge), 1 << 12);
    EXPECT_EQ(environment.controlPointLookUps, 0);
    EXPECT_EQ(area.getControlPointId(), -1);
    area.addObjectTypeFlag(SOT::SOTControlPoint);
    EXPECT_EQ(area.getControlPointId(), 4);
    EXPECT_TRUE(area.hasObjectTypeFlags(1 << 12 | 1 << 16));
    EXPECT_FALSE(area.hasObjectTypeFlags(1 << 12 | 1 << 3));
    environment.controlPoint = 6;
    // Setting the flags replaces the whole mask, which drops bit 12, and looks the control point
    // up again although bit 16 was already set. That is how the id moves from 4 to 6.
    EXPECT_EQ(area.setObjectTypeFlags(1 << 16), 1 << 16);
    EXPECT_EQ(area.getControlPointId(), 6);
    EXPECT_EQ(area.toggleObjectTypeFlag(SOT::SOTBase), 1 << 16 | 1 << 3);
    EXPECT_EQ(area.toggleObjectTypeFlag(SOT::SOTBase), 1 << 16);
}

TEST_F(AIStrategicAreaTest, LandingZonesAttachByNameAndTheFirstOfTheNearestWins) {
    AILandingZoneManager& zones = *aiLandingZoneManagerImpl();
    zones.createLandingZone("Blue beach", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f), LZXMin);
    zones.createLandingZone("east/cove", Pos2(20.0f, 0.0f), Pos2(30.0f, 10.0f), LZXMax);
    // Zones that exist in the manager do not count until they are attached to the area.
    EXPECT_EQ(area.getClosestLandingZone(Pos2(15.0f, 5.0f)), nullptr);
    // The return value is text for display: the zone's name on success, a message on failure. A
    // failed attach adds nothing, as the list below shows.
    EXPECT_EQ(area.attachLandingZone("nowhere"), "No zone by that name found");
    // Attaching in the reverse of the creation order lets the tie below tell the two orders apart.
    EXPECT_EQ(area.attachLandingZone("east/cove"), "east/cove");
    EXPECT_EQ(area.attachLandingZone("Blue beach"), "Blue beach");
    EXPECT_EQ(area.listLandingZones(), "east/cove\nBlue beach\n");
    // (15, 5) lies 5 from both zones: the one attached first.
    EXPECT_EQ(area.getClosestLandingZone(Pos2(15.0f, 5.0f)), zones.findZone("east/cove"));
    EXPECT_EQ(area.getClosestLandingZone(quor::tal2::Pos3(2.0f, 7.0f, 5.0f)), zones.findZone("Blue beach"));
    // Users are kept as a bit mask, so user 3 is 1 << 3, and -1, which has no bit, is never a
    // user.
    EXPECT_EQ(area.addToLandingZoneUsers(3), 0b1000);
    EXPECT_TRUE(area.isLandingZoneUser(3));
    EXPECT_FALSE(area.isLandingZoneUser(-1));
}

TEST_F(AIStrategicAreaTest, OrderPositionsBelongToSearchMapsAndOtherVehiclesReadTheSidesPosition) {
    EXPECT_TRUE(area.setOrderPos(1, Pos2(1.0f, 2.0f)));
    EXPECT_FALSE(area.setOrderPos(3, Pos2(5.0f, 5.0f)));
    EXPECT_FALSE(area.setOrderPos(-1, Pos2(5.0f, 5.0f)));
    // An order position is shared by both sides: it was set without a side and is read here for
    // side 2.
    EXPECT_EQ(area.getOrderPos(1, 2), Pos2(1.0f, 2.0f));
    area.setPosition(2, Pos2(14.0f, 25.0f));
    // An index with no search map is not an error when reading; the answer falls back to the
    // position of the side asked for, so sides 2 and 1 differ here.
    EXPECT_EQ(area.getOrderPos(3, 2), Pos2(14.0f, 25.0f));
    EXPECT_EQ(area.getOrderPos(-1, 1), Pos2(13.0f, 24.0f));
}

TEST_F(AIStrategicAreaTest, TheRectangleIsCentredOnThePositionAndPullsByDistance) {
    EXPECT_EQ(area.getXExtent(1), 6.0f);
    EXPECT_EQ(area.getYExtent(1), 8.0f);
    // The borders belong to the rectangle: x runs over 13 ± 3 and y over 24 ± 4, so (10, 20) and
    // (16, 28) are inside and 16.1 is not.
    EXPECT_TRUE(area.isInside(Vec2(10.0f, 20.0f)));
    EXPECT_TRUE(area.isInside(Vec2(16.0f, 28.0f)));
    EXPECT_FALSE(area.isInside(Vec2(16.1f, 28.0f)));
    // For a Vec3 the middle component is height and is ignored; x and z are the ground position,
    // so 500 has no effect.
    EXPECT_TRUE(area.isInside(Vec3(12.0f, 500.0f, 27.0f)));
    // The pull falls with the square of the distance, but distances below 1 count as 1, which
    // keeps it from growing without limit near the centre: 5 at 0.5 and at 1, then 5 / 4 at 2.
    EXPECT_EQ(area.gravity(0.5f, 1), 5.0f);
    EXPECT_EQ(area.gravity(1.0f, 1), 5.0f);
    EXPECT_EQ(area.gravity(2.0f, 1), 5.0f / 4.0f);
    // 3 by 4 from the centre: distance 5.
    EXPECT_FLOAT_EQ(area.gravity(Vec2(16.0f, 28.0f), 2), 0.2f);
    EXPECT_FLOAT_EQ(area.gravity(Vec3(16.0f, -9.0f, 28.0f), 2), 0.2f);
    // Without a side the position moves for both sides. The corner stays at (10, 20), so the x
    // extent grows to 2 × (20 - 10) = 20 while the radius keeps its old value.
    area.setPosition(Pos2(20.0f, 30.0f));
    EXPECT_EQ(area.getRadius(1), 5.0f) << "moving keeps the radius";
    EXPECT_EQ(area.getXExtent(2), 20.0f);
}

TEST_F(AIStrategicAreaTest, ObjectivesRaiseAndLowerTheObjectiveTemperature) {
    // Both calls return the amount passed in, not the running total, which goes 2.5, 3.5 and back
    // to 1.0.
    EXPECT_EQ(area.objectiveActivated(2.5f), 2.5f);
    EXPECT_EQ(area.objectiveActivated(1.0f), 1.0f);
    EXPECT_EQ(area.objectiveDeactivated(2.5f), 2.5f);
    EXPECT_EQ(area.getObjectiveTemperature(), 1.0f);
}

TEST_F(AIStrategicAreaTest, ReleasingAssignedBotsAsksTheSidesStrategicAI) {
    quor::tal2::SmartPtr<tarvos::test::FakeAIMain> main{new tarvos::test::FakeAIMain()};
    ScopedSlot<IAIMain*> mainSlot{aiMain, main.get()};
    tarvos::test::FakeAreaSAI first{1}, second{2};
    main->sais[0] = &first;
    main->sais[1] = &second;
    // The id is what the strategic AI is told, together with the side, so the expected record is
    // {3, 2}. Sides 0 and 3 have no strategic AI and reach neither fake.
    area.setId(3);
    for (int side : {2, 0, 3})
        area.releaseAssignedResources(side);
    EXPECT_TRUE(first.released.empty());
    EXPECT_EQ(second.released, (std::vector<std::pair<int, int>>{{3, 2}}));
}

}  // namespace
