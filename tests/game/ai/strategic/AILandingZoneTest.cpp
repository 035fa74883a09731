// Landing zones and their manager: corner ordering, lookups by name with duplicates, the active zone, the
// listing, distances towards the centre, and the beach and approach points with their draws from the shared
// generator.
#include "core/Random.h"
#include "game/ai/strategic/AILandingZoneManager.h"
#include "tests/fakes/FakeAIPathfinding.h"

#include <gtest/gtest.h>

namespace {

using quor::gw::ai::LandingZoneDirection;
using quor::gw::ai::strategic::AILandingZone;
using quor::gw::ai::strategic::AILandingZoneManager;
using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Rand;
using quor::tal2::Random;
namespace ai = quor::gw::ai;

// Refuses the first points it is asked about and remembers them.
struct RefusingPathfinding : tarvos::test::FakeAIPathfinding {
    // Records the question before judging it, so the count already includes the current point:
    // with refusals at 19 the twentieth question is the first one accepted, and with 0 the first
    // one is.
    bool isValidPosition(int vehicle, const quor::tal2::Vec2& position) override {
        asked.push_back({vehicle, position});
        return static_cast<int>(asked.size()) > refusals;
    }
    using FakeAIPathfinding::isValidPosition;
    int refusals = 0;
    std::vector<std::pair<int, quor::tal2::Vec2>> asked;
};

// Seeds the shared generator before each test and puts the default seed back afterwards, so the
// draws repeat and no test passes its generator state on.
class LandingZoneTest : public ::testing::Test {
protected:
    void SetUp() override { Rand.setSeed(12345); }
    void TearDown() override { Rand.setSeed(Random::DEFAULT_SEED); }
    // The generator's state after n more draws from now.
    static int32_t stateAfterDraws(int n) {
        // Draws from a copy, so predicting the state leaves the shared generator where it was.
        Random copy = Rand;
        for (int i = 0; i < n; ++i)
            copy.getUniform();
        return copy.getState();
    }

    AILandingZoneManager manager;
    AILandingZone zone{"square", 0, Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f), ai::LZXMin};
};

TEST_F(LandingZoneTest, ManagerOrdersCornersNumbersZonesAndActivatesTheNewest) {
    // The corners are crossed in x only. Each axis is sorted by itself, so x gives 20 to 100 and y
    // stays 50 to 80.
    AILandingZone* first = manager.createLandingZone("Blue beach", Pos2(100.0f, 50.0f), Pos2(20.0f, 80.0f), ai::LZZMin);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getMinCorner(), Pos2(20.0f, 50.0f));
    EXPECT_EQ(first->getMaxCorner(), Pos2(100.0f, 80.0f));
    EXPECT_EQ(first->getId(), 0);
    EXPECT_EQ(manager.activeZone(), "Blue beach");
    AILandingZone* second = manager.createLandingZone("hill/top", Pos2(0.0f, 0.0f), Pos2(1.0f, 1.0f), ai::LZXMax);
    EXPECT_EQ(second->getId(), 1);
    EXPECT_EQ(manager.getActiveZone(), second);
    // Called with a name, activeZone also selects: the older zone becomes active again, which the
    // next check reads back.
    EXPECT_EQ(manager.activeZone("Blue beach"), "Blue beach");
    EXPECT_EQ(manager.getActiveZone(), first);
    EXPECT_EQ(manager.getAILandingZone("hill/top"), second);
}

TEST_F(LandingZoneTest, UnknownNameClearsTheActiveZone) {
    manager.createLandingZone("beach", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f), ai::LZXMin);
    // A failed selection does not keep the previous zone, although "beach" was active from its
    // creation.
    EXPECT_EQ(manager.activeZone("nowhere"), "No valid zone is active");
    EXPECT_EQ(manager.getActiveZone(), nullptr);
    EXPECT_EQ(manager.activeZone(), "No valid zone is active");
    EXPECT_EQ(manager.getAILandingZone("nowhere"), nullptr);
}

TEST_F(LandingZoneTest, DuplicateNameIsListedAndActiveButLooksUpTheFirst) {
    AILandingZone* first = manager.createLandingZone("beach", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f), ai::LZXMin);
    AILandingZone* again = manager.createLandingZone("beach", Pos2(20.0f, 0.0f), Pos2(30.0f, 10.0f), ai::LZZMax);
    EXPECT_EQ(manager.getActiveZone(), again);
    EXPECT_EQ(manager.getLandingZones().size(), 2u);
    EXPECT_EQ(manager.getAILandingZone("beach"), first);
    // Selecting by name goes through the same first match as the lookup, so the second "beach" can
    // no longer be made active by its name.
    EXPECT_EQ(manager.activeZone("beach"), "beach");
    EXPECT_EQ(manager.getActiveZone(), first);
}

TEST_F(LandingZoneTest, ListingAndReset) {
    manager.createLandingZone("beach", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f), ai::LZXMin);
    EXPECT_EQ(manager.listZones(), "beach 0/0 10/10 0\n");
    manager.createLandingZone("North Hill", Pos2(2.5f, -1.0f), Pos2(1.0f, 3.0f), ai::LZUndefined);
    // Each line holds the name, the lower corner, the upper corner and the direction's number. The
    // corners are printed sorted: 2.5/-1 and 1/3 come out as 1/-1 and 2.5/3.
    EXPECT_EQ(manager.listZones(), "beach 0/0 10/10 0\nNorth Hill 1/-1 2.5/3 4\n");
    manager.reset();
    EXPECT_EQ(manager.getAILandingZone("beach"), nullptr);
    EXPECT_EQ(manager.getActiveZone(), nullptr);
    EXPECT_EQ(manager.listZones(), "");
    EXPECT_TRUE(manager.getLandingZones().empty());
    // Reset restarts the numbering too, so the next zone gets id 0 again.
    EXPECT_EQ(manager.createLandingZone("again", Pos2(0.0f, 0.0f), Pos2(1.0f, 1.0f), ai::LZXMin)->getId(), 0);
}

TEST_F(LandingZoneTest, InsideIncludesBordersAndFindsTheFirstZone) {
    AILandingZone* first = manager.createLandingZone("a", Pos2(0.0f, 0.0f), Pos2(10.0f, 10.0f), ai::LZXMin);
    manager.createLandingZone("b", Pos2(5.0f, 5.0f), Pos2(20.0f, 20.0f), ai::LZXMin);
    EXPECT_TRUE(first->isInZone(Pos2(10.0f, 10.0f)));
    // The height of 99 plays no part; a Pos3 is tested by its x and z.
    EXPECT_TRUE(first->isInZone(Pos3(0.0f, 99.0f, 0.0f)));
    EXPECT_FALSE(first->isInZone(Pos2(10.001f, 5.0f)));
    AILandingZone* found = nullptr;
    // The point (7, 7) lies in both zones, and the one created first is reported.
    EXPECT_TRUE(manager.isInsideLandingZone(Pos3(7.0f, 0.0f, 7.0f), found));
    EXPECT_EQ(found, first);
    // A miss must also clear the pointer, which still holds the zone from the hit above.
    EXPECT_FALSE(manager.isInsideLandingZone(Pos3(30.0f, 0.0f, 7.0f), found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(LandingZoneTest, DistanceRunsTowardsTheCentre) {
    struct Case {
        Pos2 point;
        float distanceSqr;
    };
    // The centre is (5, 5). From (15, 5) the way to it meets the border at (10, 5), 5 away, giving
    // 25; from (15, 15) it meets the corner (10, 10), giving 25 + 25 = 50. The centre itself lies
    // inside and gives 0.
    for (const Case& c : {Case{Pos2(15.0f, 5.0f), 25.0f}, Case{Pos2(15.0f, 15.0f), 50.0f}, Case{Pos2(5.0f, 5.0f), 0.0f},
             Case{Pos2(5.0f, -3.0f), 9.0f}}) {
        EXPECT_NEAR(zone.getDistanceSqr(c.point), c.distanceSqr, 1e-4f) << c.point.x << " " << c.point.y;
        EXPECT_NEAR(zone.getDistanceSqr(Pos3(c.point.x, 7.0f, c.point.y)), c.distanceSqr, 1e-4f);
    }
}

TEST_F(LandingZoneTest, PointOnASideIsFixedAcrossAndDrawsTwice) {
    struct Case {
        int side;
        bool fixedX;
        float fixed;
    };
    // The inset of 2 is measured inwards from the chosen side: 0 + 2 for the two lower sides, 10 -
    // 2 = 8 for the two upper ones.
    for (const Case& c : {Case{ai::LZXMin, true, 2.0f}, Case{ai::LZZMin, false, 2.0f}, Case{ai::LZXMax, true, 8.0f},
             Case{ai::LZZMax, false, 8.0f}}) {
        // Must be taken before the zone draws, since it counts from the generator's present state.
        const int32_t expected = stateAfterDraws(2);
        Pos2 out;
        zone.getRandomPosOnSide(c.side, 0, out, 2.0f);
        EXPECT_EQ(Rand.getState(), expected) << c.side;
        EXPECT_FLOAT_EQ(c.fixedX ? out.x : out.y, c.fixed) << c.side;
        const float along = c.fixedX ? out.y : out.x;
        EXPECT_GE(along, 0.0f);
        EXPECT_LE(along, 10.0f);
    }
}

TEST_F(LandingZoneTest, UndefinedSideDrawsOverTheWholeZone) {
    // The z range differs from the x range in both start and length, so exchanged draws or a
    // missing offset would show.
    AILandingZone wide("wide", 0, Pos2(0.0f, 100.0f), Pos2(10.0f, 200.0f), ai::LZUndefined);
    Random copy = Rand;
    const float u1 = copy.getUniform();
    const float u2 = copy.getUniform();
    Pos2 out;
    EXPECT_TRUE(wide.getBeachPosition(0, out));
    EXPECT_EQ(Rand.getState(), copy.getState());
    EXPECT_FLOAT_EQ(out.x, 10.0f * u1);
    EXPECT_FLOAT_EQ(out.y, 100.0f + 100.0f * u2);
}

TEST_F(LandingZoneTest, ApproachDrawsOppositeTheBeach) {
    // The zone is never handed this fake; its existence during the test is enough for the zone's
    // questions to arrive in asked.
    RefusingPathfinding pathfinding;
    struct Case {
        LandingZoneDirection beach;
        bool fixedX;
        float fixed;
    };
    // With an inset of 1, a beach on a lower side puts the approach at 10 - 1 = 9 and one on an
    // upper side at 0 + 1 = 1. An undefined beach gives the same result as LZXMin.
    for (const Case& c : {Case{ai::LZZMin, false, 9.0f}, Case{ai::LZXMin, true, 9.0f}, Case{ai::LZZMax, false, 1.0f},
             Case{ai::LZUndefined, true, 9.0f}}) {
        zone.setBeachDirection(c.beach);
        Pos2 out;
        EXPECT_TRUE(zone.getApproachPosition(3, out, 1.0f));
        EXPECT_FLOAT_EQ(c.fixedX ? out.x : out.y, c.fixed) << c.beach;
    }
    EXPECT_EQ(pathfinding.asked.front().first, 3);
}

TEST_F(LandingZoneTest, ApproachGivesUpAfterTwentyRefusals) {
    RefusingPathfinding pathfinding;
    pathfinding.refusals = 20;
    // Two draws a point make 42 draws 21 points, while only 20 are asked about: the last point is
    // drawn after the refusals and left unchecked.
    const int32_t expected = stateAfterDraws(42);
    Pos2 out;
    EXPECT_FALSE(zone.getApproachPosition(1, out, 0.0f));
    EXPECT_EQ(pathfinding.asked.size(), 20u);
    EXPECT_EQ(Rand.getState(), expected);
    // Even on failure the output is filled, here with a point on the upper x side, opposite the
    // LZXMin beach.
    EXPECT_FLOAT_EQ(out.x, 10.0f);

    // The fake compares the length of this list with refusals, so the old questions would
    // otherwise count towards the new limit.
    pathfinding.asked.clear();
    pathfinding.refusals = 19;
    EXPECT_TRUE(zone.getApproachPosition(1, out, 0.0f));
    EXPECT_EQ(pathfinding.asked.size(), 20u);
    EXPECT_FLOAT_EQ(out.x, pathfinding.asked.back().second.x);
    EXPECT_FLOAT_EQ(out.y, pathfinding.asked.back().second.y);
}

TEST(LandingZoneSlotTest, TheManagerFillsItsSlot) {
    EXPECT_EQ(ai::aiLandingZoneManager, ai::aiLandingZoneManagerImpl());
}

}  // namespace
