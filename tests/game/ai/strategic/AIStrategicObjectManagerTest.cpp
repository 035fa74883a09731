// The registry of strategic areas as the level's strategic-area script builds it: creating and selecting
// areas, categories, neighbours both ways, type flags and order positions on the active area, the closest
// object for a placement, objectives, and the two resets.
#include "game/ai/settings/AISettings.h"
#include "game/ai/strategic/AILandingZoneManager.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeStrategicAreas.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::AILandingZoneManager;
using quor::gw::ai::strategic::AIStrategicArea;
using quor::gw::ai::strategic::AIStrategicObjectManager;
using quor::tal2::Pos2;
using quor::tal2::Vec3;
using tarvos::test::ScopedSlot;
using SOT = quor::gw::ai::AIStrategicObject;

// Two search maps, "wheels" and "keel"; a position is valid where x is not negative.
struct TwoMaps : tarvos::test::FakeAIPathfinding {
    unsigned int getNSearchMaps() override { return 2; }
    std::string getVehicleName(int vehicle) override { return vehicle == 0 ? "wheels" : "keel"; }
    // An unknown name gives -1, the answer that makes setOrderPosition refuse a vehicle such as
    // "wings".
    int getVehicleIndex(const std::string& name) override { return name == "wheels" ? 0 : name == "keel" ? 1 : -1; }
    // The vehicle is ignored, so both maps accept and refuse the same points.
    bool isValidPosition(int, const Vec2& at) override { return at.x >= 0.0f; }
};

// Members are built in the order written and destroyed in reverse. The settings, path finding and
// environment therefore exist before the slots point at them, and the manager, declared last, goes
// first, while the slots are still filled. Keep that order when adding a member.
class AIStrategicObjectManagerTest : public ::testing::Test {
protected:
    // The body runs once the members are in place. Vehicle type 0 joins the group "land"; type 1
    // is put into no group here.
    AIStrategicObjectManagerTest() {
        settings->createVehicleGroup("land");
        settings->setNVehiclesTypes(2);
        settings->addVehicleToVehicleGroup(0, "land");
    }
    // The landing zone manager is the program's own instance and outlives the fixture. Without
    // this reset a zone made by one test, such as "Blue beach", would still be there for the next.
    ~AIStrategicObjectManagerTest() override { aiLandingZoneManagerImpl()->reset(); }
    // The area's position is the second point, not the first: an x of 10 gives an area at (13, 4).
    // Success also makes the new area the active one, which later calls on the manager rely on.
    bool create(const std::string& name, float x = 0.0f, const std::string& category = "") {
        return manager.create(name, Pos2(x, 0.0f), Pos2(x + 3.0f, 4.0f), 1.0f, category);
    }

    quor::tal2::SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    TwoMaps paths;
    ScopedSlot<IAIPathfinding*> pathSlot{aiPathfinding, &paths};
    tarvos::test::FakeAreaEnvironment environment;
    ScopedSlot<IAIEnvironment*> environmentSlot{aiEnvironment, &environment};
    AIStrategicObjectManager manager;
};

// This looks at the program's own instance; the other tests work on the fixture's separate
// manager, which starts empty each time.
TEST_F(AIStrategicObjectManagerTest, TheProgramsInstanceFillsTheSlot) {
    EXPECT_EQ(aiStrategicObjectManager, aiStrategicObjectManagerImpl());
}

TEST_F(AIStrategicObjectManagerTest, CreateNumbersTheAreasAndADuplicateLeavesNoneActive) {
    // Before the first create there is no active area, and the queries on it answer with an empty
    // name and the origin instead of failing.
    EXPECT_EQ(manager.getActive(), "");
    EXPECT_EQ(manager.getPosition(), Pos2(0.0f, 0.0f));
    ASSERT_TRUE(create("North Hill"));
    ASSERT_TRUE(create("hill/top", 10.0f));
    EXPECT_EQ(manager.getActive(), "hill/top");
    EXPECT_EQ(manager.getPosition(), Pos2(13.0f, 4.0f));
    // Ids count up from 0 in order of creation, so "North Hill" is 0, "hill/top" is 1 and 2 is
    // past the end. An id out of range, negative or too large, gives null.
    EXPECT_EQ(manager.getStrategicArea("North Hill")->getId(), 0);
    EXPECT_EQ(manager.getStrategicArea(1), manager.getStrategicArea("hill/top"));
    EXPECT_EQ(manager.getStrategicArea(2), nullptr);
    EXPECT_EQ(manager.getStrategicObject(-1), nullptr);
    EXPECT_EQ(manager.getStrategicArea("hill/top")->getCategory(), 0) << "without categories";
    EXPECT_EQ(manager.list(), "North Hill\nhill/top\n");

    // A refused duplicate adds nothing, so two objects remain, but it does clear the active area:
    // "hill/top" is not active any more. A caller that ignores the result then gets -1 from the
    // flag calls.
    EXPECT_FALSE(create("North Hill", 50.0f));
    EXPECT_EQ(manager.getActiveArea(), nullptr);
    EXPECT_EQ(manager.addObjectTypeFlag(SOT::SOTBase), -1);
    EXPECT_EQ(manager.getStrategicObjects().size(), 2u);
    EXPECT_TRUE(manager.setActive("North Hill"));
    EXPECT_EQ(manager.getActiveArea()->getName(), "North Hill");
    // Names must match in full. A failed setActive also drops the area that was active before,
    // here "North Hill".
    EXPECT_FALSE(manager.setActive("North"));
    EXPECT_EQ(manager.getActiveArea(), nullptr);
}

TEST_F(AIStrategicObjectManagerTest, NamesWithBlanksAndSlashesAreTakenAsGivenByEveryCreate) {
    AILandingZoneManager& zones = *aiLandingZoneManagerImpl();
    for (const std::string name : {"North Hill", "hill/top", "back\\slash"}) {
        SCOPED_TRACE(name);
        // The category has to exist before the area is created, because create looks the name up
        // at that moment and stores the index.
        manager.createNewCategory(name);
        EXPECT_EQ(manager.getCategoryName(manager.getCategoryFromName(name)), name);
        ASSERT_TRUE(manager.create(name, Pos2(0.0f, 0.0f), Pos2(1.0f, 1.0f), 1.0f, name));
        EXPECT_EQ(manager.getActive(), name);
        EXPECT_EQ(manager.getStrategicArea(name)->getCategory(), manager.getCategoryFromName(name));
        // The zone is made first, since attachLandingZone finds it by name in the program's
        // landing zone manager. It returns the name of the attached zone.
        ASSERT_NE(zones.createLandingZone(name, Pos2(0.0f, 0.0f), Pos2(1.0f, 1.0f), LZZMax), nullptr);
        EXPECT_EQ(manager.getStrategicArea(name)->attachLandingZone(name), name);
    }
}

TEST_F(AIStrategicObjectManagerTest, CategoriesNameAreasAndListThemByIndex) {
    // This area is created while there are no categories and takes id 0, so it fills the first
    // place in the list compared below.
    create("early");
    manager.createNewCategory("front line");
    manager.createNewCategory("rear");
    // A repeated name still adds an entry: the count becomes 3, with indices 0 to 2, while the
    // lookup by name stops at the first match, index 0.
    manager.createNewCategory("front line");
    EXPECT_EQ(manager.getNumberOfCategories(), 3);
    EXPECT_EQ(manager.getCategoryFromName("front line"), 0) << "the older index is kept";
    EXPECT_EQ(manager.getCategoryFromName("flank"), -1);
    EXPECT_EQ(manager.getCategoryName(1), "rear");
    EXPECT_EQ(manager.getCategoryName(3), "");
    create("back", 10.0f, "rear");
    // An unknown category does not stop the area from being created; it is stored with category
    // -1.
    create("lost", 20.0f, "flank");
    EXPECT_EQ(manager.getStrategicArea("back")->getCategory(), 1);
    EXPECT_EQ(manager.getStrategicArea("lost")->getCategory(), -1);
    // The result has one place per object, indexed by object id, with null where the category
    // differs: "early" is 0, "back" is 1 and "lost" is 2.
    const std::vector<quor::gw::ai::strategic::AIStrategicObject*> rear = {nullptr, manager.getStrategicArea("back"),
        nullptr};
    EXPECT_EQ(manager.getStrategicObjectsOfCategory(1), rear);
    EXPECT_TRUE(manager.getStrategicObjectsOfCategory(7).empty());
    // Category -1 gives an empty list although "lost" carries that value, so areas with an unknown
    // category cannot be listed this way.
    EXPECT_TRUE(manager.getStrategicObjectsOfCategory(-1).empty());
}

TEST_F(AIStrategicObjectManagerTest, NeighboursLinkBothWaysAndRemovingThemEmptiesEveryList) {
    aiLandingZoneManagerImpl()->createLandingZone("Blue beach", Pos2(0, 0), Pos2(5, 5), LZXMin);
    create("a");
    create("b", 10.0f);
    create("c", 20.0f);
    manager.getStrategicArea("c")->attachLandingZone("Blue beach");
    // The last created area, "c", is active, so the next three calls act on it. An unknown name is
    // refused.
    EXPECT_FALSE(manager.addNeighbour("d"));
    ASSERT_TRUE(manager.addNeighbour("a"));
    ASSERT_TRUE(manager.addNeighbour("b"));
    manager.setActive("a");
    manager.addNeighbour("b");
    AIStrategicArea* a = manager.getStrategicArea("a");
    AIStrategicArea* b = manager.getStrategicArea("b");
    AIStrategicArea* c = manager.getStrategicArea("c");
    // An area's own neighbour list holds what was added while it was active. "c" added "a", yet
    // "a" lists just "b".
    EXPECT_EQ(manager.getNeighbours(), "b\n");
    EXPECT_TRUE(c->isNeighbour(a));
    // The neighbouring objects work in both directions: "b" added nothing itself, but knows "c"
    // and "a" because they added it.
    EXPECT_TRUE(b->isNeighbouringObject(c));
    EXPECT_TRUE(b->isNeighbouringObject(a));
    EXPECT_EQ(manager.getActiveArea()->getNeighbours().front(), &b->consoleFace());

    // The active area is "a", but the lists of the other areas are emptied too. The attached
    // landing zones go with them, which is why "c" loses "Blue beach".
    manager.removeAllNeighbours();
    for (AIStrategicArea* area : {a, b, c}) {
        EXPECT_TRUE(area->getNeighbourList().empty()) << area->getName();
        EXPECT_TRUE(area->getNeighbouringObjects().empty()) << area->getName();
        EXPECT_TRUE(area->getLandingZones().empty()) << area->getName();
    }
    EXPECT_FALSE(b->isNeighbouringObject(c));
    EXPECT_EQ(manager.getNeighbours(), "");
}

// A type's value is its bit number: SOTFlank is bit 1 and SOTBridge bit 12. The calls return the
// whole set of flags after the change, or -1 for SOTNone, which has no bit of its own.
TEST_F(AIStrategicObjectManagerTest, TypeFlagsOnTheActiveAreaRefuseNoType) {
    create("bridge");
    EXPECT_EQ(manager.removeObjectTypeFlag(SOT::SOTBridge), 1 << 12) << "removing a flag it lacks sets it";
    EXPECT_EQ(manager.removeObjectTypeFlag(SOT::SOTBridge), 0);
    EXPECT_EQ(manager.addObjectTypeFlag(SOT::SOTNone), -1);
    EXPECT_EQ(manager.removeObjectTypeFlag(SOT::SOTNone), -1);
    EXPECT_EQ(manager.addObjectTypeFlag(SOT::SOTFlank), 1 << 1);
    // Setting replaces the whole set, so the flank bit from the line before is gone and the result
    // is 32 + 64 = 96.
    EXPECT_EQ(manager.setObjectTypeFlags(1 << 5 | 1 << 6), 1 << 5 | 1 << 6);
    manager.removeAllObjectTypeFlags();
    EXPECT_EQ(manager.getObjectTypeFlags(), 0);

    const std::string mapping = manager.getObjectTypeFlagMapping();
    // The mapping has one line per type, a number and a name. Both compared pieces are eight
    // characters long with their line break, and the 20 breaks show that SOTNone gets no line.
    EXPECT_EQ(mapping.substr(0, 8), "1 Flank\n");
    EXPECT_EQ(mapping.substr(mapping.size() - 8), "20 East\n");
    EXPECT_EQ(std::count(mapping.begin(), mapping.end(), '\n'), 20);
}

TEST_F(AIStrategicObjectManagerTest, OrderPositionsNeedAKnownVehicleAndAValidPosition) {
    // There is no active area yet, so even a known vehicle at a valid position is refused and the
    // list is empty.
    EXPECT_FALSE(manager.setOrderPosition("wheels", Pos2(1.0f, 1.0f)));
    EXPECT_EQ(manager.listOrderPositions(), "");
    create("depot");
    EXPECT_TRUE(manager.setOrderPosition("keel", Pos2(1.5f, 2.0f)));
    EXPECT_FALSE(manager.setOrderPosition("wings", Pos2(1.0f, 1.0f)));
    EXPECT_FALSE(manager.setOrderPosition("wheels", Pos2(-1.0f, 1.0f)));
    // Both requests for "wheels" failed, so it still has the area's own position, (3, 4). "keel"
    // shows the accepted one.
    EXPECT_EQ(manager.listOrderPositions(), "0 wheels 3/4\n1 keel 1.5/2\n");
}

TEST_F(AIStrategicObjectManagerTest, TheClosestObjectPullsMostAndTheVehicleTypesPassObjectsOver) {
    EXPECT_EQ(manager.getClosestObject(Vec3(0, 0, 0), 1), nullptr);
    create("far", 1000.0f);
    // A single object is returned however far away it is, here about 1003 from the origin.
    EXPECT_EQ(manager.getClosestObject(Vec3(0, 0, 0), 1), manager.getStrategicArea("far"));
    create("near", 0.0f);
    create("twin", 0.0f);
    AIStrategicArea* near = manager.getStrategicArea("near");
    AIStrategicArea* twin = manager.getStrategicArea("twin");
    // The point's x and z are compared with the area's position, so (3, 0, 4) lies exactly on
    // "near" and "twin". With nothing to separate them, the one created first wins.
    EXPECT_EQ(manager.getClosestObject(Vec3(3, 0, 4), 1), near) << "the first of equals";
    EXPECT_EQ(manager.getClosestObject(Vec3(3, 0, 4), 0, -1, 1), near);
    near->addToLandingZoneUsers(1);
    // The third argument is the vehicle type, and -1 leaves the vehicle checks out. That is why
    // the same query with -1 still gives "near" on the next line.
    EXPECT_EQ(manager.getClosestObject(Vec3(3, 0, 4), 0, 1, 1), twin) << "vehicles of type 1 land at near";
    EXPECT_EQ(manager.getClosestObject(Vec3(3, 0, 4), 0, -1, 1), near);
    // Once a group is allowed, vehicles outside it are passed over. Type 1 is not in group 5, and
    // "near" is already out as a landing area, so "far" is left.
    twin->addAllowedVehicleGroup(5);
    EXPECT_EQ(manager.getClosestObject(Vec3(3, 0, 4), 0, 1, 1), manager.getStrategicArea("far"));
    // The second argument of the query is the unit. Unit 0 is now expelled from the three areas,
    // so nothing is left to return.
    for (int i = 0; i < 3; ++i)
        manager.getStrategicObject(i)->addExpelledUnit(0);
    EXPECT_EQ(manager.getClosestObject(Vec3(3, 0, 4), 0, -1, 1), nullptr);
}

TEST_F(AIStrategicObjectManagerTest, ObjectiveRelationsKeepTheirFirstValueThroughReset) {
    // The relation names an area that does not exist yet; it is stored by name and takes effect
    // once there is such an area.
    EXPECT_TRUE(manager.setAreaObjectiveRelation("flag", 2.5f, "North Hill"));
    EXPECT_FALSE(manager.setAreaObjectiveRelation("flag", 9.0f, "other"));
    // Neither call finds anything to heat: the area is missing in the first and the relation in
    // the second. Both must pass without harm.
    manager.objectiveActivated("flag");
    manager.objectiveActivated("unrelated");
    create("North Hill");
    manager.createNewCategory("c");
    manager.enableDebug(true);
    manager.setDrawVehicleSearchRadi(true);
    // The reset drops areas, categories, the active area and the debug switch. The objective
    // relations and the drawing of search radii survive it.
    manager.reset();
    EXPECT_EQ(manager.getNumberOfCategories(), 0);
    EXPECT_TRUE(manager.getStrategicObjects().empty());
    EXPECT_EQ(manager.getActiveArea(), nullptr);
    EXPECT_FALSE(manager.isDebugEnabled());
    EXPECT_TRUE(manager.getDrawVehicleSearchRadi());
    create("North Hill");
    // Activations add up: 2.5 + 2.5 - 2.5 leaves 2.5. The activation made before the area existed
    // is not counted.
    manager.objectiveActivated("flag");
    manager.objectiveActivated("flag");
    manager.objectiveDeactivated("flag");
    EXPECT_EQ(manager.getStrategicArea("North Hill")->getObjectiveTemperature(), 2.5f);
    ASSERT_EQ(manager.getObjectiveRelations().size(), 1u);
    EXPECT_EQ(manager.getObjectiveRelations()[0].value, 2.5f);
}

TEST_F(AIStrategicObjectManagerTest, ResetAreasRestoresStatusesAndFreesTheBots) {
    quor::tal2::SmartPtr<tarvos::test::FakeAIMain> main{new tarvos::test::FakeAIMain()};
    // resetAreas reaches the strategic AIs of the sides through aiMain, so the slot must be filled
    // before the call.
    ScopedSlot<IAIMain*> mainSlot{aiMain, main.get()};
    tarvos::test::FakeAreaSAI first{1}, second{2};
    main->sais[0] = &first;
    main->sais[1] = &second;
    create("b");
    create("a", 10.0f);
    AIStrategicArea* a = manager.getStrategicArea("a");
    a->setSide(1);
    a->setStatus(2, StatusMap::Neutral);
    a->registerAvailableAttacker(3, 1);
    a->registerAvailableDefender(4, 2);
    manager.enableDebug(true);
    EXPECT_TRUE(manager.resetAreas());
    // The const view picks the const overload of getStatus, which only reads.
    EXPECT_EQ(std::as_const(*a).getStatus(1), StatusMap::Owned);
    EXPECT_EQ(a->getNumberOfAvailableAttackers(1) + a->getNumberOfAvailableDefenders(2), 0);
    EXPECT_FALSE(manager.isDebugEnabled());
    // Areas in name order, both sides each.
    EXPECT_EQ(first.released, (std::vector<std::pair<int, int>>{{1, 1}, {0, 1}}));
    // The pairs are area id and side. "a" was created second and has id 1, but comes first by
    // name, so 1 stands before 0.
    EXPECT_EQ(second.released, (std::vector<std::pair<int, int>>{{1, 2}, {0, 2}}));
}

}  // namespace
