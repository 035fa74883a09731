// The path-finding service's set-up: declaring search maps (and refusing those that cannot be built, in
// place), search types and vehicles, the brushes, the per-map and per-vehicle settings, and creating, saving,
// loading and checking a level's maps with their reports.
#include "game/ai/path/AIPathfinding.h"
#include "game/ai/path/CellMap.h"
#include "tests/game/ai/path/PathTest.h"

namespace tarvos::test {
namespace {

using quor::gw::ai::AIPathfinding;
using quor::gw::ai::Brush;
using quor::gw::ai::MapPos;
using quor::tal2::Vec2;

class PathfindingSetupTest : public PathTest {
protected:
    PathfindingSetupTest() : PathTest(8) {}
    // Only the name, the levels and the brush vary between the tests; the other settings are fixed
    // to values that are accepted.
    bool addMap(const std::string& name, unsigned int minLevel = 0, unsigned int maxLevel = 2, float brush = 0.0f) {
        return service.addSearchMap(name, false, 1.0f, 45.0f, brush, 0.5f, 1.5f, false, minLevel, maxLevel);
    }

    AIPathfinding service;
};

TEST_F(PathfindingSetupTest, FillsAndEmptiesTheSlots) {
    EXPECT_EQ(quor::gw::ai::aiPathfinding, &service);
    EXPECT_EQ(quor::gw::ai::aiPathfindingSetup, &service);
    {
        // The newest service takes the slot, and its destruction empties it instead of putting the
        // earlier service back, so the slot is null although service still lives.
        AIPathfinding other;
        EXPECT_EQ(quor::gw::ai::aiPathfinding, &other);
    }
    EXPECT_EQ(quor::gw::ai::aiPathfinding, nullptr);
}

TEST_F(PathfindingSetupTest, BrushesAreDiscsOfTheirRadius) {
    const Brush single = [] {
        Brush b(1, 1);
        b.set(0, 0);
        return b;
    }();
    // The sign of the radius does not count. With 1.5 the corners of the 3 x 3 square, 1.41 from
    // the centre, are still inside; with 2.5 those of the 5 x 5 square, 2.83 away, are not.
    struct Case {
        float radius;
        Brush expected;
    } cases[] = {{0.4f, single}, {-0.4f, single}, {1.5f, square(3)}, {2.5f, disc5()}};
    for (const Case& c : cases) {
        const Brush made = quor::gw::ai::discBrush(c.radius);
        EXPECT_EQ(made.mWidth, c.expected.mWidth) << c.radius;
        EXPECT_EQ(made.mBits, c.expected.mBits) << c.radius;
    }
}

TEST_F(PathfindingSetupTest, RefusedSearchMapsKeepTheirPlaceAndNamesStayInTheGamesFolders) {
    // A name may use either slash for a subfolder, but an empty one, one that climbs with .. or
    // one with a drive is refused. "high" has its minimum level above its maximum, and "wide" a
    // brush of radius 200 on a map of 256 cells.
    struct Case {
        std::string name;
        unsigned int minLevel, maxLevel;
        float brush;
        bool accepted;
    } cases[] = {
        {"ground", 0, 2, 1.5f, true},
        {"../x", 0, 2, 0.0f, false},
        {"sub/ground", 0, 2, 0.0f, true},
        {"sub\\deep", 0, 1, 0.0f, true},
        {"", 0, 2, 0.0f, false},
        {"temp:/x", 0, 2, 0.0f, false},
        {"high", 3, 2, 0.0f, false},
        {"coarse", 0, 3, 0.0f, false},  // level 3 blocks are 512 cells, the map 256
        {"wide", 0, 2, 200.0f, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(addMap(c.name, c.minLevel, c.maxLevel, c.brush), c.accepted) << c.name;
        // The count grows for refused maps too, so the indices that search types use do not shift:
        // "sub/ground" is map 2 although map 1 was refused.
        EXPECT_EQ(service.getNSearchMaps(), i + 1) << c.name;
    }
    // The refused second map is inert: its settings are ignored and read 0, and no type goes on it.
    service.setBrush(1, 3.0f);
    EXPECT_EQ(service.getBrush(1), 0.0f);
    EXPECT_EQ(service.getBrush(0), 1.5f);
    EXPECT_FALSE(service.addSearchType("lost", 1, 0));
    EXPECT_TRUE(service.addSearchType("sub", 2, 0));
    // The refused type "lost" left no vehicle behind, so "sub" is vehicle 0.
    EXPECT_EQ(service.getVehicleLocalMapName(0), "sub/ground");
    EXPECT_EQ(service.getNVehicles(), 1u);
}

TEST_F(PathfindingSetupTest, SearchTypesAreSharedAndAVehicleWithoutOneIsNotUsed) {
    ASSERT_TRUE(addMap("ground", 1, 2));
    // A type that asks for a bad map or level is refused outright and adds no vehicle, as the
    // count of 0 below shows.
    EXPECT_FALSE(service.addSearchType("low", 0, 0)) << "below the map's minimum";
    EXPECT_FALSE(service.addSearchType("high", 0, 3)) << "above the map's maximum";
    EXPECT_FALSE(service.addSearchType("nowhere", 5, 1));
    EXPECT_EQ(service.getNVehicles(), 0u);
    EXPECT_TRUE(service.addSearchType("soldier", 0, 1));
    // False has another meaning here: no new type was made, but the vehicle was added. "medic"
    // shares the soldier's type and "walker" has none, which gives one type and three vehicles.
    EXPECT_FALSE(service.addSearchType("medic", 0, 1));
    EXPECT_FALSE(service.addSearchType("walker", ~0u, 0));
    EXPECT_EQ(service.getNSearchTypes(), 1u);
    EXPECT_EQ(service.getNVehicles(), 3u);
    EXPECT_EQ(service.getVehicle(0), service.getVehicle(1));
    EXPECT_EQ(service.getVehicleIndex("medic"), 1);
    EXPECT_EQ(service.getVehicleStrategicMapName(1), "soldier");
    // -1 means no path finding and counts as used. Vehicle 2 is the walker without a map, 3 is one
    // past the end, and -2 is no valid index.
    struct Case {
        int vehicle;
        bool used;
    } cases[] = {{-1, true}, {0, true}, {1, true}, {2, false}, {3, false}, {-2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(service.isVehicleUsed(c.vehicle), c.used) << c.vehicle;
    EXPECT_EQ(service.getVehicleName(7), "");
    EXPECT_EQ(service.getVehicleMinLevel(2), 0u);
}

TEST_F(PathfindingSetupTest, ATypeMaySpanAtMostSixLevels) {
    // Blocks double with each level from 64 cells at level 0, so level 7 needs 64 * 128 = 8192
    // cells, which is 13 bits. The grid goes back to the fixture's 8 bits when the test ends.
    ScopedGrid grid(13);
    ASSERT_TRUE(addMap("deep", 0, 7));
    // From level 0 to 7 there are seven steps, one too many; starting at level 1 leaves six and is
    // accepted.
    EXPECT_FALSE(service.addSearchType("fine", 0, 0));
    EXPECT_TRUE(service.addSearchType("coarse", 0, 1));
}

TEST_F(PathfindingSetupTest, VehicleSettingsStayWithinTheirLevels) {
    ASSERT_TRUE(addMap("ground", 0, 2));
    service.addSearchType("soldier", 0, 1);
    service.addSearchType("walker", ~0u, 0);
    EXPECT_EQ(service.getSmoothing(0), 5u);
    EXPECT_EQ(service.getSmoothingLevel(0), 1u);
    // The smoothing level is clamped between the type's own level and the map's maximum, here 1
    // and 2: 9 becomes 2 and 0 becomes 1. The walker has no map, so its level stays 0.
    service.setSmoothingLevel(0, 9);
    EXPECT_EQ(service.getSmoothingLevel(0), 2u);
    service.setSmoothingLevel(0, 0);
    EXPECT_EQ(service.getSmoothingLevel(0), 1u);
    service.setSmoothingLevel(1, 4);
    EXPECT_EQ(service.getSmoothingLevel(1), 0u);
    // Setting an unknown vehicle is ignored, and reading one gives 0.
    service.setSmoothing(7, 3);
    EXPECT_EQ(service.getSmoothing(7), 0u);
    service.setLocalLevelCost(0, {9, 8});
    EXPECT_EQ(service.getVehicle(0)->getLevelCost(1), 8u);
    service.setSearchMapMaxSlope(0, 0.25f);
    EXPECT_EQ(service.getSearchMapMaxSlope(0), 0.25f);
    EXPECT_EQ(service.getWaterCutOffDepth(0), 1.0e9f);
    EXPECT_EQ(service.getWaterDepth(5), 0.0f);
}

// A level of 256 x 256 cells with a wall along z = 128 open at x = 200..210.
class PathfindingMapsTest : public PathfindingSetupTest {
protected:
    // The terrain and the rendering switches must be set before a test creates maps. Objects are
    // switched off because this fixture supplies only a terrain.
    PathfindingMapsTest() {
        steepWhere([](int x, int z) { return z == 128 && !(x >= 200 && x <= 210); });
        service.setLandscapeRendering(true);
        service.setObjectsRendering(false);
    }
    // Declares two maps and a type on each. The tests call it again after clearMaps, which drops
    // the declarations along with the maps.
    void declare(AIPathfinding& on) {
        on.addSearchMap("ground", false, 1.0f, 45.0f, 0.0f, 0.5f, 1.5f, false, 0, 2);
        on.addSearchMap("hover", false, 1.0f, 45.0f, 0.0f, 0.5f, 1.5f, false, 1, 2);
        on.addSearchType("soldier", 0, 0);
        on.addSearchType("tank", 1, 1);
    }
};

TEST_F(PathfindingMapsTest, CreatesSavesLoadsAndChecksTheLevelsMaps) {
    declare(service);
    // The report lists all local maps before the strategic ones, which are built from them.
    EXPECT_EQ(service.createAllMaps(),
        "Local search map ground created \nLocal search map hover created \n\n"
        "Strategic search map created for soldier.\nStrategic search map created for tank.\n");
    // An empty report means that every strategic map fits its local map.
    EXPECT_EQ(service.validateMaps(), "");
    for (const char* file : {"Pathfinding/groundLevel0Map.raw", "Pathfinding/hoverLevel2Map.raw",
             "Pathfinding/soldier.raw", "Pathfinding/soldierInfo.raw", "Pathfinding/tank.raw"})
        EXPECT_TRUE(disk->has(file)) << file;
    // Remakes the maps of one vehicle only, the tank at index 1, and names that vehicle in each
    // line.
    EXPECT_EQ(service.createMaps(1),
        "Loading maps for tank\nLocal search map for tank:hover created\nStrategic search map created for tank:tank\n");

    service.clearMaps();
    EXPECT_EQ(service.getNVehicles(), 0u);
    declare(service);
    // The maps come from the files that creation wrote to the disk in memory; loading needs the
    // same maps and types declared first. The wall found below shows that the cells themselves
    // came back.
    ASSERT_TRUE(service.loadMaps());
    EXPECT_EQ(service.validateMaps(), "");
    EXPECT_TRUE(service.isValidPosition(0, MapPos(10, 0, 10)));
    EXPECT_FALSE(service.isValidPosition(0, MapPos(10, 0, 128)));
    EXPECT_EQ(service.createSearchTypes(5), "Vehicle 5 has no search map");
}

TEST_F(PathfindingMapsTest, AMissingLocalMapMakesNoStrategicMapAtAll) {
    declare(service);
    // Only map 0 is built, so "hover" is missing. The soldier's own map is there, yet the run for
    // all types stops before writing even the soldier's file.
    service.createSearchMaps(0);
    EXPECT_EQ(service.createAllSearchTypes(),
        "Unable to load local map hover that is necessary for the generation of the strategic map.");
    EXPECT_FALSE(disk->has("Pathfinding/soldier.raw"));
    EXPECT_EQ(service.createSearchTypes(1), "Unable to load local map tank:hover");
    EXPECT_FALSE(service.loadMaps());
}

TEST_F(PathfindingMapsTest, ValidationNamesTheMapsThatNoLongerFit) {
    declare(service);
    service.createAllMaps();
    // The local maps built again over a level now closed where the representatives stand.
    steepWhere([](int x, int z) { return x % 64 > 16 && z % 64 > 16; });
    // Only the local maps are built again. The strategic maps keep the representatives chosen on
    // the old terrain, which is the mismatch that validation reports.
    service.createAllSearchMaps();
    EXPECT_EQ(service.validateMaps(), "ground:soldier is incompatible\nhover:tank is incompatible\n");
}

}  // namespace
}  // namespace tarvos::test
