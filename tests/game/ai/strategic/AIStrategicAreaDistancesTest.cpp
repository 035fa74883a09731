// An area's distances along the neighbour links: the search with its costs through ground the side does not
// hold and its corrections, the groups an area lets through, the cache that searches a group only while it
// is due, and the merge of the group lists into one list ordered by distance.
#include "tests/game/ai/strategic/AreaBotsWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::AIStrategicArea;
using quor::gw::ai::strategic::AIStrategicObject;
using quor::gw::ai::strategic::ObjectDistanceMap;
using quor::gw::ai::strategic::ObjectDistances;
using quor::gw::ai::strategic::ObjectPath;
using quor::gw::ai::strategic::ObjectPaths;
using quor::tal2::Pos2;

class AreaDistancesTest : public tarvos::test::AreaBotsWorld {
protected:
    struct Search {
        ObjectDistances result;
        ObjectPaths paths;
        ObjectDistanceMap distances;
    };
    static Search search(AIStrategicArea& from, int groups, int side = 1) {
        Search made;
        from.getDistances(side, made.result, made.paths, made.distances, groups);
        return made;
    }
    // The merged list as (groups, object name, distance).
    static std::vector<std::tuple<int, std::string, float>> merged(AIStrategicArea& from, int side = 1) {
        std::vector<std::tuple<int, std::string, float>> list;
        for (const auto& entry : from.getDistanceCache().getUnitDistances(side))
            list.emplace_back(entry.vehicleGroups, static_cast<AIStrategicArea*>(entry.object)->getName(),
                entry.distance);
        return list;
    }
};

TEST_F(AreaDistancesTest, TheSearchChargesForGroundNotHeldAndCorrectsLongerPaths) {
    AIStrategicArea& a = area("a", Pos2(0.0f, 0.0f));
    AIStrategicArea& b = area("b", Pos2(100.0f, 0.0f));
    AIStrategicArea& c = area("c", Pos2(200.0f, 0.0f));
    b.setStatus(1, StatusMap::Neutral);
    c.setStatus(1, StatusMap::Hostile);
    // The direct link to c is found first (1000), the way through b later (110 + 500).
    a.addNeighbour(&c);
    a.addNeighbour(&b);
    b.addNeighbour(&c);
    const Search found = search(a, 1);
    EXPECT_EQ(found.result, (ObjectDistances{{0.0f, &a}, {110.0f, &b}, {610.0f, &c}}));
    EXPECT_EQ(found.paths.at(&a), ObjectPath{&a});
    EXPECT_EQ(found.paths.at(&c), (ObjectPath{&a, &b, &c}));
    EXPECT_EQ(found.distances.at(&c), 610.0f);
    EXPECT_FLOAT_EQ(search(a, 1, 2).distances.at(&c), 220.0f) << "side 2 holds nothing: neutral all the way";
}

TEST_F(AreaDistancesTest, AnAreaThatAllowsNoneOfTheGroupsIsNeitherReachedNorPassed) {
    AIStrategicArea& a = area("a", Pos2(0.0f, 0.0f));
    AIStrategicArea& b = area("b", Pos2(100.0f, 0.0f));
    AIStrategicArea& c = area("c", Pos2(200.0f, 0.0f));
    link(a, b);
    link(b, c);
    b.addAllowedVehicleGroup(1);
    EXPECT_EQ(search(a, 1 << 0).result, (ObjectDistances{{0.0f, &a}}));
    EXPECT_EQ(search(a, 1 << 1).result, (ObjectDistances{{0.0f, &a}, {100.0f, &b}, {200.0f, &c}}));
    const Search none = search(b, 1 << 0);
    EXPECT_TRUE(none.result.empty() && none.paths.empty() && none.distances.empty());
}

TEST_F(AreaDistancesTest, TheCacheSearchesAGroupAgainOnlyOnceTheSideIsMarkedDue) {
    AIStrategicArea& a = area("a", Pos2(0.0f, 0.0f));
    AIStrategicArea& b = area("b", Pos2(100.0f, 0.0f));
    link(a, b);
    EXPECT_TRUE(a.isDirtyGroup(1, 0) && a.isDirtyGroup(1, 1));
    a.validateDistances(1);
    EXPECT_FALSE(a.isDirtyGroup(1, 0) || a.isDirtyGroup(1, 1));
    EXPECT_TRUE(a.isDirty(1)) << "the merged list is rebuilt at every call";
    EXPECT_TRUE(a.isDirtyGroup(2, 0)) << "the other side is untouched";

    AIStrategicArea& c = area("c", Pos2(200.0f, 0.0f));
    link(b, c);
    a.validateDistances(1);
    EXPECT_EQ(merged(a).size(), 2u) << "the groups' searches stay cached";
    a.setAsDirty(1);
    EXPECT_TRUE(a.isDirtyGroup(1, 0) && a.isDirtyGroup(1, 1));
    a.validateDistances(1);
    EXPECT_EQ(merged(a),
        (std::vector<std::tuple<int, std::string, float>>{{3, "a", 0.0f}, {3, "b", 100.0f}, {3, "c", 200.0f}}));
    EXPECT_EQ(a.getDistanceCache().getPath(1, 1, &c), (ObjectPath{&a, &b, &c}));
    EXPECT_TRUE(a.getDistanceCache().getPath(1, 0, &a).size() == 1);
    EXPECT_TRUE(a.getDistanceCache().getPath(1, 5, &a).empty()) << "no such group";
}

TEST_F(AreaDistancesTest, GroupListsMergeByDistanceAndOnlyTheSameObjectSharesAnEntry) {
    // Group 0 reaches a, b and c; group 1 also e (nearer than b) and f (as far as b).
    AIStrategicArea& a = area("a", Pos2(0.0f, 0.0f));
    AIStrategicArea& b = area("b", Pos2(100.0f, 0.0f));
    AIStrategicArea& c = area("c", Pos2(200.0f, 0.0f));
    AIStrategicArea& e = area("e", Pos2(0.0f, 50.0f));
    AIStrategicArea& f = area("f", Pos2(0.0f, -100.0f));
    link(a, b);
    link(b, c);
    link(a, e);
    link(a, f);
    e.addAllowedVehicleGroup(1);
    f.addAllowedVehicleGroup(1);
    a.validateDistances(1);
    EXPECT_EQ(merged(a), (std::vector<std::tuple<int, std::string, float>>{{3, "a", 0.0f}, {2, "e", 50.0f},
                             {3, "b", 100.0f}, {2, "f", 100.0f}, {3, "c", 200.0f}}));
}

}  // namespace
