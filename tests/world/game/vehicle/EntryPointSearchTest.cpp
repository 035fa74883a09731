// Vehicle entry points: the search around a point (distances in hundredths, the squared-radius bound, the
// world's grid asked as far as an entry radius reaches, the preference bit on ties, teams, occupied positions,
// destroyed vehicles), the test of one candidate, a position's own entry point, and nothing while the object
// editor is active.
#include "tests/fakes/FakeEditors.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/world/game/vehicle/VehicleTest.h"
#include "world/api/SpawnNeighbours.h"
#include "world/game/vehicle/EntryPointSearch.h"
#include "world/template/EntryPoint.h"

namespace tarvos::test {
namespace {

// The world's grid around a point: it answers an object only when the bounds (1 unit about the centre) of the
// vehicle it belongs to reach into the asked radius, as the grid's circle test does.
class GridOfVehicles : public FakeNearObjectManager {
public:
    void getObjectsFromGrid(const quor::tal2::Pos3& position, float radius, quor::tal2::world::ObjectVector& result,
        quor::tal2::world::ObjectPredicator* predicator) override {
        FakeNearObjectManager::getObjectsFromGrid(position, radius, result, predicator);
        std::erase_if(result, [&](IObject* object) {
            IObject* root = object;
            while (root->getParent())
                root = root->getParent();
            return !(distance(root->getAbsolutePosition(), position) < radius + 1.0f);
        });
    }
};

// A search's radius and flag, and whether it finds a free vehicle whose entry point (of the entry radius) lies
// the distance away.
struct Case {
    float radius;
    bool useEntryRadius;
    float entryRadius;
    float distance;
    bool found;
};

struct Car {
    PlayerControlObject* root;
    EntryPoint* door;
};

class EntryPointSearchTest : public VehicleTest {
protected:
    // A vehicle at x with one entry point (of the entry radius) at offset doorX from its centre, on the
    // team, its template flags as given, with or without armour.
    Car car(float x, int team = 1, float entryRadius = 3.0f, unsigned int templateFlags = 0, float doorX = 0.0f,
        bool armoured = true) {
        const std::string n = std::to_string(++mCount);
        auto* door = make<EntryPointTemplate>(CID_EntryPointTemplate, "door" + n);
        door->entrySettings().entryRadius = entryRadius;
        PlayerControlObjectTemplate* t = position("car" + n, 0, {door->getName().c_str()});
        t->setPosition(Vec3(doorX, 0, 0), 0);
        t->updateFlags(templateFlags, 0);
        t->settings().hasArmor = armoured;
        PlayerControlObject* root = build(t);
        root->setAbsolutePosition(Pos3(x, 0, 0));
        if (team)
            root->setTeam(team);
        auto* entry = dynamic_cast<EntryPoint*>(root->getChild());
        entry->handleUpdate(0.0f, 0);
        return {root, entry};
    }
    IPlayerControlObject* pick(std::vector<IObject*> found, float radius, int team, bool useEntryRadius,
        IPlayerControlObject** occupied = nullptr) {
        return pickEntryPoint(found, Pos3(0, 0, 0), radius, team, useEntryRadius, occupied);
    }

    FakeObjectEditor editor;
    ScopedSlot<quor::tal2::tool::IObjectEditor*> editorSlot{quor::tal2::tool::objectEditor, &editor};
    int mCount = 0;
};

TEST_F(EntryPointSearchTest, DistancesAreBoundByTheRadiusSquaredAndTheEntryRadiusOrTheRadius) {
    const Case cases[] = {
        {3, true, 5, 4, true},  // the radius only bounds through its square
        {3, true, 20, 10, false},
        {3, true, 4, 4, false},  // the entry radius must exceed the distance
        {15, false, 3, 14.999f, true},  // counted as 14.99
        {15, false, 3, 15.0f, false},
        {0.5f, false, 3, 0.3f, false},  // below the radius but beyond its square
    };
    for (const Case& c : cases) {
        Car free = car(c.distance, 1, c.entryRadius);
        EXPECT_EQ(pick({free.door}, c.radius, 1, c.useEntryRadius) == free.root, c.found)
            << c.radius << " " << c.distance;
    }
}

TEST_F(EntryPointSearchTest, TheSearchOfTheWorldReachesAsFarAsTheEntryRadiusAllows) {
    GridOfVehicles grid;
    ScopedSlot<IObjectManager*> managerSlot{objectManager, &grid};
    const Case cases[] = {
        {3, true, 8, 7, true},        // a player's search: a boat's wide entry radius, its hull beyond 3 units
        {3, true, 8, 8.5f, false},    // beyond the entry radius
        {3, true, 20, 9.5f, false},   // beyond the radius squared
        {5, true, 6, 5.5f, true},     // the map's search for the tool tip
        {15, false, 3, 14.5f, true},  // a spawn point's search, without the entry radius
        {15, false, 3, 15.5f, false},
    };
    for (const Case& c : cases) {
        Car free = car(c.distance, 1, c.entryRadius);
        grid.near = {free.root, free.door};
        IPlayerControlObject* found = findEntryPoint(Pos3(0, 0, 0), c.radius, 1, c.useEntryRadius, nullptr, false);
        EXPECT_EQ(found == free.root, c.found) << c.radius << " " << c.entryRadius << " " << c.distance;
    }
}

TEST_F(EntryPointSearchTest, NearTiesGoToTheFirstOnlyWithThePreferenceBit) {
    for (unsigned int flags : {0u, 1u}) {
        Car first = car(2.004f, 1, 3, flags);
        Car second = car(2.009f, 1, 3, flags);
        EXPECT_EQ(pick({first.door, second.door}, 15, 1, false), flags ? first.root : second.root) << flags;
        // A nearer one always wins.
        Car nearer = car(1.99f, 1);
        EXPECT_EQ(pick({first.door, nearer.door, second.door}, 15, 1, false), nearer.root);
    }
}

TEST_F(EntryPointSearchTest, OnlyTheTeamsOwnVehiclesAndThoseOfNoTeamAreFound) {
    Car other = car(2, 2);
    Car none = car(3, 0);
    Car own = car(4, 1);
    EXPECT_EQ(pick({other.door}, 15, 1, false), nullptr);
    EXPECT_EQ(pick({none.door}, 15, 1, false), none.root);
    EXPECT_EQ(pick({other.door, own.door}, 15, 1, false), own.root);
    EXPECT_EQ(pick({other.door}, 15, 2, false), other.root);
}

TEST_F(EntryPointSearchTest, OccupiedPositionsComeOutThroughThePointerAndDestroyedOnesNowhere) {
    Rider driver("driver", 1, 1);
    Car taken = car(2, 1);
    taken.root->enter(&driver, false);
    Car free = car(5, 1);
    IPlayerControlObject* occupied = free.root;
    EXPECT_EQ(pick({taken.door, free.door}, 15, 1, false, &occupied), free.root);
    EXPECT_EQ(occupied, taken.root);
    EXPECT_EQ(pick({taken.door}, 15, 1, false, &occupied), nullptr);
    EXPECT_EQ(occupied, taken.root);

    // Destroyed vehicles are skipped, free or occupied; an entry point without armour above it stays.
    armor(0).destroyed = true;
    armor(1).destroyed = true;
    occupied = nullptr;
    EXPECT_EQ(pick({taken.door, free.door}, 15, 1, false, &occupied), nullptr);
    EXPECT_EQ(occupied, nullptr);
    Car bare = car(3, 1, 3, 0, 0, false);
    EXPECT_EQ(pick({bare.door}, 15, 1, false), bare.root);
    EXPECT_EQ(validateGWEntryPoint(bare.root, Pos3(3, 0, 0), 5, false), nullptr);
}

TEST_F(EntryPointSearchTest, ACandidateIsMeasuredFromItselfNotFromItsEntryPoint) {
    // The vehicle's centre at 10, its door 8 units nearer the searcher.
    Car candidate = car(10, 1, 3, 0, -8);
    EXPECT_EQ(validateGWEntryPoint(candidate.root, Pos3(0, 0, 0), 3, false), nullptr);
    EXPECT_EQ(validateGWEntryPoint(candidate.root, Pos3(0, 0, 0), 10, false), candidate.root);
    EXPECT_EQ(validateGWEntryPoint(candidate.root, Pos3(2, 0, 0), 1, true), nullptr);  // at the door
    EXPECT_EQ(validateGWEntryPoint(candidate.root, Pos3(8, 0, 0), 1, false), nullptr);
    EXPECT_EQ(validateGWEntryPoint(candidate.root, Pos3(8, 0, 0), 0, true), candidate.root);  // radius 3
    // Occupied: refused.
    Rider driver("driver", 1, 1);
    candidate.root->enter(&driver, false);
    EXPECT_EQ(validateGWEntryPoint(candidate.root, Pos3(0, 0, 0), 10, false), nullptr);
}

TEST_F(EntryPointSearchTest, APositionsEntryPointIsSearchedBreadthFirstOutsideNestedPositions) {
    make<EntryPointTemplate>(CID_EntryPointTemplate, "hatch");
    make<EntryPointTemplate>(CID_EntryPointTemplate, "rear");
    make<MessagePartTemplate>(kMessagePartClass, "part");
    position("turret", 1, {"hatch"});
    auto* box = make<BundleTemplate>(CID_BundleTemplate, "box");
    box->addTemplate("rear");
    PlayerControlObject* tank = build(position("tank", 0, {"part", "turret", "box"}));
    IObject* rear = getEntryPoint(tank);
    ASSERT_NE(rear, nullptr);
    EXPECT_EQ(rear->getTemplate()->getName(), "rear");
    auto* turret = dynamic_cast<PlayerControlObject*>(tank->getChild()->getSibling());
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(getEntryPoint(turret)->getTemplate()->getName(), "hatch");
    build(position("empty", 0, {"part"}));
}

TEST_F(EntryPointSearchTest, NothingIsFoundWhileTheEditorIsActive) {
    Car free = car(2, 1);
    EXPECT_EQ(GWfindEntryPoint, &findEntryPointObject);
    editor.active = true;
    IPlayerControlObject* untouched = free.root;
    EXPECT_EQ(findEntryPoint(Pos3(0, 0, 0), 15, 1, false, &untouched, false), nullptr);
    EXPECT_EQ(untouched, free.root);
    EXPECT_EQ(validateGWEntryPoint(free.root, Pos3(0, 0, 0), 15, false), nullptr);
    EXPECT_EQ(getEntryPoint(free.root), nullptr);
    editor.active = false;
    EXPECT_EQ(validateGWEntryPoint(free.root, Pos3(0, 0, 0), 15, false), free.root);
    EXPECT_EQ(getEntryPoint(free.root), free.door);
}

}  // namespace
}  // namespace tarvos::test
