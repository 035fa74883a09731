// The infantry firing positions: the away search around a threat, the throw-range move towards or away from
// a last known position, the poses and portals that need no geometry, and the cover searches that fail
// without touching their outputs.
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/IPICover.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/generator/FireWorld.h"
#include "tests/game/ai/generator/PortalWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test::firing_positions {
namespace {

using namespace quor::gw::ai;
using namespace quor::gw::ai::infantery_positions;
using quor::tal2::Pos2;
using quor::tal2::Vec3;

// Traces reach at most the length the test gives from their start; they succeed unless failing is set.
struct ShortTraces : FakeAIPathfinding {
    using FakeAIPathfinding::trace;
    using FakeAIPathfinding::traceValidPoint;
    // Records the request, then cuts the end point to reach. With reach 5, a trace from (10, 0) to
    // (30, 0) has length 20 and ends at 10 + 20 * 5/20 = 15. A shortened trace still counts as a
    // success; only failing changes the return value, and failed traces are recorded too.
    bool trace(int vehicle, const Pos2& from, const Pos2& to, Pos2* end) override {
        traced.push_back({vehicle, from, to});
        Pos2 reached = to;
        const Pos2 step = to - from;
        const float length = step.getMagnitude();
        // A zero-length trace does not get as far as the division, as long as reach is not
        // negative.
        if (length > reach)
            reached = from + step * (reach / length);
        if (end)
            *end = reached;
        return !failing;
    }
    // Gives back the start point itself; on failure out keeps its old value.
    bool traceValidPoint(int, const Pos2& from, const Pos2&, Pos2& out) override {
        if (failing)
            return false;
        out = from;
        return true;
    }
    float reach = 1000.0f;
    bool failing = false;
};

// The gun's range runs from 20 to 60, and the expected numbers in the tests below are worked out
// from these two limits.
class FiringPositions : public PortalWorld {
protected:
    FiringPositions() {
        kind->setMinRange(20.0f);
        kind->setMaxRange(60.0f);
    }
    // The record carries no plug-ins, so it has a position but no cover, soldier or physical view.
    unsigned int place(const quor::tal2::Pos3& at, unsigned int types = 0) {
        return records().insert(new InformationDummy(at, 1, types));
    }
    ShortTraces paths;
    quor::tal2::SmartPtr<WeaponTemplateImpl> kind{new WeaponTemplateImpl(6)};
    // Built from kind, so kind must stay declared above it.
    quor::tal2::SmartPtr<FakeBallisticWeapon> weapon{new FakeBallisticWeapon(kind.get())};
};

TEST_F(FiringPositions, TheAwaySearchTakesTheFarthestReachedPointAroundTheThreat) {
    Vec3 result;
    // The bot stands on the +x side of the threat, so straight away from it at distance 30 is (30,
    // 0, 0). The bot's height of 3 is dropped.
    BBPFireInfantery::calculateAwayPosition(Pos3(10, 3, 0), Pos3(0, 0, 0), 4, result, 30.0f);
    EXPECT_NEAR(result.x, 30.0f, 1e-4f);
    EXPECT_FLOAT_EQ(result.y, 0.0f);
    EXPECT_NEAR(result.z, 0.0f, 1e-4f);
    ASSERT_EQ(paths.traced.size(), 1u) << "the first point is far enough";
    EXPECT_EQ(paths.traced[0].vehicle, 4);

    paths.traced.clear();
    paths.reach = 5.0f;
    // Thirteen traces are one straight ahead plus six steps of 15 degrees on both sides. From (10,
    // 0, 0) a step of 5 can get at most 15 from the threat, and only straight along +x, so the
    // first point stays the best while the search goes through the other twelve.
    BBPFireInfantery::calculateAwayPosition(Pos3(10, 0, 0), Pos3(0, 0, 0), 4, result, 30.0f);
    EXPECT_EQ(paths.traced.size(), 13u) << "0, then 15 degrees either side in turn, to 90 and -90";
    EXPECT_NEAR(result.x, 15.0f, 1e-3f) << "the first of the farthest";

    paths.traced.clear();
    paths.failing = true;
    // The bot's true direction from the threat is diagonal, which would put the first point at
    // about x = 21.2. The expected 30 shows that a bot this close is given the x axis instead.
    BBPFireInfantery::calculateAwayPosition(Pos3(0.1f, 7, 0.1f), Pos3(0, 0, 0), 4, result, 30.0f);
    EXPECT_EQ(result, Vec3(0.1f, 0.0f, 0.1f)) << "no trace succeeds: the bot's own place, on the ground";
    ASSERT_FALSE(paths.traced.empty());
    EXPECT_NEAR(paths.traced[0].to.x, 30.0f, 1e-4f) << "on top of the threat the search starts along x";
}

// The aim point lies 10 short of the last known position, towards the bot, and the move puts the
// bot 3 inside the limit it breaks. For 100 the aim is 90, and 90 - (60 - 3) = 33. For 25 the aim
// is 15, and 15 - (20 + 3) = -8. For 70 the aim is exactly 60, which still counts as in range.
TEST_F(FiringPositions, TheThrowRangeMoveBringsTheAimPointThreeInsideTheRanges) {
    struct Case {
        const char* what;
        float lastKnown;
        bool moves;
        float moveX;
    };
    const Case cases[] = {
        {"beyond the maximum range: closer", 100.0f, true, 33.0f},
        {"exactly the maximum range plus 10", 70.0f, false, 0.0f},
        {"inside the minimum range: back", 25.0f, true, -8.0f},
        {"in range", 50.0f, false, 0.0f},
    };
    const unsigned int own = place(Pos3(0, 0, 0));
    // The target's real place is far beyond every range, so the in-range rows hold only if the
    // last known position is used and not the record's own.
    const unsigned int target = place(Pos3(500, 0, 0));
    for (const Case& c : cases) {
        // The sevens are a marker: they show that move is untouched when the function returns
        // false. The aim is written in either case.
        Vec3 move(7, 7, 7), aim;
        EXPECT_EQ(throwRangePosition(move, aim, *record(own), nullptr, *weapon, *record(target),
                      Pos3(c.lastKnown, 0, 0)),
            c.moves)
            << c.what;
        EXPECT_EQ(aim, Vec3(c.lastKnown - 10.0f, 0, 0)) << c.what;
        if (c.moves) {
            EXPECT_NEAR(move.x, c.moveX, 1e-4f) << c.what;
            EXPECT_FLOAT_EQ(move.y, 0.0f) << c.what;
        } else {
            EXPECT_EQ(move, Vec3(7, 7, 7)) << c.what << ": left as it was";
        }
    }
    paths.failing = true;
    Vec3 move, aim;
    ASSERT_TRUE(throwRangePosition(move, aim, *record(own), nullptr, *weapon, *record(target), Pos3(100, 0, 0)));
    EXPECT_NEAR(move.x, 33.0f, 1e-4f) << "a failed trace keeps the desired point";
    // With no direction between the two points, +x stands in for it. The aim falls at 0 - 10 =
    // -10, and 23 further back gives -33.
    ASSERT_TRUE(throwRangePosition(move, aim, *record(own), nullptr, *weapon, *record(target), Pos3(0, 0, 0)));
    EXPECT_NEAR(move.x, -33.0f, 1e-4f) << "on the last known position itself the bot backs off along -x";
}

TEST_F(FiringPositions, PosesAndPortalsThatNeedNoGeometry) {
    const unsigned int vehicle = place(Pos3(0, 0, 0));
    const unsigned int target = place(Pos3(30, 0, 0));
    // Starts as true so that the false expected below must have been written by the call.
    bool found = true;
    SoldierPose pose = SPStanding;
    findFiringPose(found, pose, *record(vehicle), *record(target), Pos3(30, 0, 0), true);
    EXPECT_FALSE(found) << "no soldier, no firing pose";
    EXPECT_EQ(pose, SPStanding);

    const unsigned int coverA = place(Pos3(5, 0, 0));
    const unsigned int coverB = place(Pos3(25, 0, 0));
    IPICover* viewA = nullptr;
    IPICover* viewB = nullptr;
    Information& own = *record(vehicle);
    Information& aim = *record(target);
    // The own cover and its view come before the target's cover and its view. Both views are null
    // here, so these answers come without a portal being looked at: 0 for own cover alone, -1 for
    // the other combinations.
    EXPECT_EQ(chooseCoverPortal(own, *weapon, record(coverA), viewA, aim, nullptr, nullptr), 0) << "own cover";
    EXPECT_EQ(chooseCoverPortal(own, *weapon, record(coverA), viewA, aim, record(coverB), viewB), -1) << "both";
    EXPECT_EQ(chooseCoverPortal(own, *weapon, nullptr, nullptr, aim, nullptr, nullptr), -1) << "none";
    EXPECT_EQ(chooseCoverPortal(own, *weapon, nullptr, nullptr, aim, record(coverB), viewB), -1)
        << "a target cover without portals";
}

TEST_F(FiringPositions, CoverSearchesWithoutAPortalLeaveTheirOutputs) {
    const unsigned int own = place(Pos3(0, 0, 0));
    const unsigned int cover = place(Pos3(5, 0, 0));
    // Six different numbers, so that a write to even a single component shows up in the
    // comparisons at the end.
    Vec3 position(1, 2, 3), direction(4, 5, 6);
    EXPECT_FALSE(portalThrowPosition(position, direction, *record(own), nullptr, *weapon, *record(own), *record(cover),
        nullptr, 0));
    EXPECT_FALSE(
        coverRetreatPosition(position, *record(own), nullptr, *record(cover), nullptr, *weapon, *record(own), 0));
    EXPECT_EQ(position, Vec3(1, 2, 3));
    EXPECT_EQ(direction, Vec3(4, 5, 6));
}

TEST_F(FiringPositions, TheCoverSearchesOverPortals) {
    Information& own = *record(place(Pos3(100, 0, 0)));
    Information& target = *record(place(Pos3(0, 0, 0)));
    // Portal 0 stands at x = 5 and faces +x, towards the bot; portal 1 stands at z = 5 and faces
    // +z. The cover is the target's, so the bot's own cover arguments stay null.
    Information& shelter =
        *record(cover({{Vec3(5, 0, 0), Vec3(1, 0, 0), 20.0f}, {Vec3(0, 0, 5), Vec3(0, 0, 1), 0.0f}}));
    IPICover* view = static_cast<IPICover*>(shelter.getPlugIn(IPTCover));
    // The lower score wins, so portal 1 is chosen with 32.9 although portal 0 is nearer to the
    // bot.
    EXPECT_EQ(chooseCoverPortal(own, *weapon, nullptr, nullptr, target, &shelter, view), 1)
        << "36.5 for the near but wide portal against 32.9";

    Vec3 position(1, 2, 3), direction(4, 5, 6);
    ASSERT_TRUE(portalThrowPosition(position, direction, own, nullptr, *weapon, target, shelter, view, 0));
    // The bounds are the portal's x of 5 plus the gun's range: 5 + 20 = 25 and 5 + 60 = 65. A z of
    // 0 keeps the bot on the portal's axis, and the direction is the portal's own, reversed.
    EXPECT_GE(position.x, 25.0f);
    EXPECT_LE(position.x, 65.0f);
    EXPECT_FLOAT_EQ(position.z, 0.0f);
    EXPECT_EQ(direction, Vec3(-1, 0, 0)) << "back to the portal";

    Vec3 retreat(7, 7, 7);
    ASSERT_TRUE(coverRetreatPosition(retreat, own, nullptr, shelter, view, *weapon, target, 0));
    // The retreat ends exactly on the position of portal 0.
    EXPECT_EQ(retreat, Vec3(5, 0, 0));
    paths.failing = true;
    // Set back to the marker because the successful call above has overwritten it.
    retreat = Vec3(7, 7, 7);
    EXPECT_FALSE(coverRetreatPosition(retreat, own, nullptr, shelter, view, *weapon, target, 0));
    EXPECT_EQ(retreat, Vec3(7, 7, 7)) << "a failed trace leaves the position";
    // Failing is still set from above, so portal 1 is tried with no trace succeeding.
    EXPECT_FALSE(portalThrowPosition(position, direction, own, nullptr, *weapon, target, shelter, view, 1));
}

}  // namespace
}  // namespace tarvos::test::firing_positions
